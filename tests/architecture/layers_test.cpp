// The layout rules of the source tree, checked on the sources themselves:
// which folder may include which, one public header per game folder, and
// no weak symbols (a stub must clash with its real definition, not hide it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSrc = fs::path(SURVIVOR_SOURCE_DIR) / "src";

// The game folders above the core, each with its public header <folder>/<folder>.h.
const std::set<std::string> kSubsystems = {"view", "characters", "combat", "arena", "economy",
                                           "ui", "missions", "localisation", "online"};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Source {
    std::string rel;     // path under src/
    std::string folder;  // first path part; "" for src/main.cpp
    std::string text;
};

std::vector<Source> Sources() {
    std::vector<Source> out;
    for (const auto& e : fs::recursive_directory_iterator(kSrc)) {
        if (!e.is_regular_file()) continue;
        const auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        Source s;
        s.rel = fs::relative(e.path(), kSrc).generic_string();
        const auto slash = s.rel.find('/');
        s.folder = slash == std::string::npos ? "" : s.rel.substr(0, slash);
        s.text = ReadFile(e.path());
        out.push_back(std::move(s));
    }
    return out;
}

// Every `#include "x/y.h"` of a source.
std::vector<std::string> QuotedIncludes(const std::string& text) {
    static const std::regex re(R"re(^\s*#\s*include\s*"([^"]+)")re", std::regex::multiline);
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

// Why the include breaks the rules, or "" when it is allowed.
std::string IncludeProblem(const Source& from, const std::string& inc) {
    const auto slash = inc.find('/');
    if (slash == std::string::npos) return "names no folder";
    const std::string to = inc.substr(0, slash);
    const std::string& f = from.folder;
    if (to == f) return "";
    if (to == "engine") return f == "platform" || f != "engine" ? "" : "engine includes only itself";
    if (f == "engine") return "engine includes nothing of the game or the platform";
    if (to == "platform") return "";
    if (f == "platform") return "platform includes only the engine";
    if (to == "core") {
        if (f == "core") return "";
        return inc == "core/core.h" ? "" : "outside the core only core/core.h";
    }
    if (f == "core") return "the core includes nothing above it (use the upcalls)";
    if (to == "flow") return f.empty() ? "" : "only the executable includes the run flow";
    if (kSubsystems.count(to)) return inc == to + "/" + to + ".h" ? "" : "outside " + to + " only its public header";
    return "unknown folder " + to;
}

TEST(Layers, IncludesFollowTheAllowedDirection) {
    std::vector<std::string> problems;
    for (const Source& s : Sources())
        for (const std::string& inc : QuotedIncludes(s.text)) {
            std::string why = IncludeProblem(s, inc);
            if (!why.empty()) problems.push_back(s.rel + " includes " + inc + ": " + why);
        }
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

// Beyond the direction rule: folders that must not reach a peer at all.
// The hero's controls ask the screens above them (is a UI element under the
// pointer, open the level-up offer) through ControlsHooks, which the run flow
// fills in; the ad road counts and matches its advertisements, and the run
// flow pays what they give (AdsSetRewardPayer). What stays allowed, and why:
// characters -> combat, economy, arena, online, missions, view (a character
// holds its weapon, wears items, ends the opening hold, buffers co-op input,
// talks to NPCs and draws its bubbles); online -> ui, characters, economy,
// arena, view from the co-op session and the portal (the pause panel of an
// online run, players, statistics and outfits in the snapshots), not from
// the ad controller.
struct Barred {
    std::string from;  // a folder ("characters/") or one file ("online/ads.cpp")
    std::set<std::string> to;
    const char* why;
};
const std::vector<Barred> kBarred = {
    {"characters/", {"ui"}, "the controls reach the screens through ControlsHooks"},
    {"online/ads.cpp", {"economy", "combat", "characters", "ui", "view"},
     "the run flow pays the rewards (AdsSetRewardPayer)"},
};

std::string BarredProblem(const std::string& rel, const std::string& inc) {
    const std::string to = inc.substr(0, inc.find('/'));
    for (const Barred& b : kBarred) {
        const bool applies = b.from.back() == '/' ? rel.rfind(b.from, 0) == 0 : rel == b.from;
        if (applies && b.to.count(to)) return b.why;
    }
    return "";
}

TEST(Layers, BarredPairsStayApart) {
    std::string all;
    for (const Source& s : Sources())
        for (const std::string& inc : QuotedIncludes(s.text))
            if (std::string why = BarredProblem(s.rel, inc); !why.empty())
                all += s.rel + " includes " + inc + ": " + why + "\n";
    EXPECT_TRUE(all.empty()) << all;
    // The check itself sees what it bars, and only that.
    EXPECT_FALSE(BarredProblem("characters/controls.cpp", "ui/ui.h").empty());
    EXPECT_FALSE(BarredProblem("online/ads.cpp", "economy/economy.h").empty());
    EXPECT_TRUE(BarredProblem("characters/controls.cpp", "combat/combat.h").empty());
    EXPECT_TRUE(BarredProblem("online/coop_state.cpp", "economy/economy.h").empty());
}

TEST(Layers, OnlyTheSdlBackendIncludesSdl) {
    static const std::regex re(R"(^\s*#\s*include\s*[<"]SDL)", std::regex::multiline);
    for (const Source& s : Sources()) {
        if (s.rel.rfind("engine/sdl/", 0) == 0) continue;
        EXPECT_FALSE(std::regex_search(s.text, re)) << s.rel;
    }
}

TEST(Layers, EverySubsystemHasItsPublicHeader) {
    for (const std::string& folder : kSubsystems)
        EXPECT_TRUE(fs::exists(kSrc / folder / (folder + ".h"))) << folder;
    EXPECT_TRUE(fs::exists(kSrc / "core" / "core.h"));
    EXPECT_TRUE(fs::exists(kSrc / "flow" / "flow.h"));
}

// The include rule above is only as good as its reading of the folders.
TEST(Layers, TheRuleItselfRefusesTheBadCases) {
    struct Case {
        std::string folder, include;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"core", "engine/world.h", true},       {"core", "platform/analytics.h", true},
        {"core", "view/view.h", false},         {"core", "flow/flow.h", false},
        {"combat", "core/config.h", false},     {"combat", "core/core.h", true},
        {"combat", "arena/arena.h", true},      {"combat", "arena/enemy.h", false},
        {"combat", "combat/weapon.h", true},    {"ui", "flow/flow.h", false},
        {"", "flow/flow.h", true},              {"engine", "core/core.h", false},
        {"engine", "platform/analytics.h", false}, {"platform", "engine/value.h", true},
        {"platform", "core/core.h", false},     {"flow", "economy/economy.h", true},
        {"flow", "economy/stats.h", false},
    };
    for (const Case& c : cases) {
        Source s{c.folder + "/x.cpp", c.folder, ""};
        EXPECT_EQ(IncludeProblem(s, c.include).empty(), c.allowed) << c.folder << " -> " << c.include;
    }
}

// Any spelling of a weak definition: the attribute, the C++ attribute form and the pragma.
bool DeclaresWeak(const std::string& text) {
    static const std::regex re(R"re(__attribute__\s*\(\s*\([^)]*\b(__)?weak(__)?\b|\[\[\s*(gnu\s*::\s*)?(__)?weak(__)?\s*\]\]|#\s*pragma\s+weak\b|\bweakref\b)re");
    return std::regex_search(text, re);
}

TEST(Stubs, NoWeakSymbols) {
    for (const Source& s : Sources()) EXPECT_FALSE(DeclaresWeak(s.text)) << s.rel << " declares a weak symbol";
}

TEST(Stubs, TheWeakCheckSeesEverySpelling) {
    for (const char* text : {"__attribute__((weak)) void F();", "__attribute__ ((__weak__)) int x;",
                             "__attribute__((used, weak)) void F() {}", "[[gnu::weak]] void F();",
                             "#pragma weak F", "  #  pragma   weak F = G", "__attribute__((weakref(\"g\")))"})
        EXPECT_TRUE(DeclaresWeak(text)) << text;
    for (const char* text : {"// weaker enemies first", "int weakest = 0;", "bool weak = true;"})
        EXPECT_FALSE(DeclaresWeak(text)) << text;
}

// Stubs of what is not built yet live in <folder>/<folder>_stubs.cpp, nowhere else.
TEST(Stubs, StubFilesAreNamedAfterTheirFolder) {
    for (const Source& s : Sources()) {
        const std::string name = fs::path(s.rel).filename().string();
        EXPECT_EQ(name.find("_pending"), std::string::npos) << s.rel;
        EXPECT_EQ(name.find("_hooks"), std::string::npos) << s.rel;
        if (name.size() > 10 && name.compare(name.size() - 10, 10, "_stubs.cpp") == 0)
            EXPECT_EQ(name, s.folder + "_stubs.cpp") << s.rel;
    }
}

}  // namespace
