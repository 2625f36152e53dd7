// The executable itself: options, the state dump and a headless screenshot.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/harness.h"

namespace {

int RunBin(const std::string& args) { return std::system((test::GameBin() + " " + args + " > /dev/null 2>&1").c_str()); }

TEST(Cli, DumpStateOfAHeadlessRunIsDeterministic) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    std::string dir = test::TempDir();
    ASSERT_EQ(RunBin("--headless --frames 200 --seed 7 --data-dir " + dir + "/a --dump-state " + dir + "/a.json"), 0);
    ASSERT_EQ(RunBin("--headless --frames 200 --seed 7 --data-dir " + dir + "/b --dump-state " + dir + "/b.json"), 0);
    auto a = nlohmann::json::parse(test::ReadAll(dir + "/a.json"));
    auto b = nlohmann::json::parse(test::ReadAll(dir + "/b.json"));
    EXPECT_EQ(a["room"], "RoomGame");
    EXPECT_EQ(a["game"]["state"], "gameRunning");
    EXPECT_EQ(a["levelControl"]["firstLevelHold"], true);
    a.erase("log");
    b.erase("log");
    EXPECT_EQ(a, b);
}

TEST(Cli, BadOptionsAndScriptsAreRefused) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    std::string dir = test::TempDir();
    EXPECT_NE(RunBin("--headless --no-such-flag"), 0);
    std::ofstream(dir + "/bad.txt") << "10 key down NoSuchKey\n";
    EXPECT_NE(RunBin("--headless --frames 5 --input " + dir + "/bad.txt --data-dir " + dir), 0);
}

// A screenshot of the arena is a real picture: many distinct colours, not black.
TEST(Cli, HeadlessScreenshotShowsTheArena) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    std::string dir = test::TempDir();
    std::string png = dir + "/shot.png";
    ASSERT_EQ(RunBin("--headless --frames 240 --data-dir " + dir + " --screenshot 230:" + png), 0);
    std::string data = test::ReadAll(png);
    ASSERT_GT(data.size(), 8u);
    EXPECT_EQ(data.substr(1, 3), "PNG");
    // A flat black or single-colour frame compresses to almost nothing.
    EXPECT_GT(data.size(), 20000u);
}

}  // namespace

namespace {

nlohmann::json DumpOf(const std::string& path);

// --window sizes the headless frame as it would a window: the layouts scale
// for it from the first frame, and the screenshot has its size.
TEST(Cli, TheWindowOptionSizesTheViewAndTheScreenshot) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    struct Case {
        const char* size;
        int w, h;
        bool portrait;
        double guiW, guiH;
    };
    const Case cases[] = {
        {"720x1280", 720, 1280, true, 562.5, 1000},
        {"1280x720", 1280, 720, false, 1000, 562.5},
        {"1920x1080", 1920, 1080, false, 1000, 562.5},
        {"100x4096", 100, 4096, true, 550, 22528},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string dir = test::TempDir();
        ASSERT_EQ(RunBin(std::string("--headless --frames 31 --window ") + c.size + " --data-dir " + dir +
                         " --screenshot 30:" + dir + "/shot.png --dump-state " + dir + "/dump.json"),
                  0);
        auto cam = DumpOf(dir + "/dump.json")["camera"];
        EXPECT_EQ(cam["width"], c.w);
        EXPECT_EQ(cam["height"], c.h);
        EXPECT_EQ(cam["portrait"], c.portrait);
        EXPECT_NEAR(cam["guiWidth"].get<double>(), c.guiW, 1e-6);
        EXPECT_NEAR(cam["guiHeight"].get<double>(), c.guiH, 1e-6);
        // The PNG header's own width and height.
        const std::string png = test::ReadAll(dir + "/shot.png");
        ASSERT_GT(png.size(), 24u);
        auto be32 = [&](size_t at) {
            return int((unsigned char)png[at]) << 24 | int((unsigned char)png[at + 1]) << 16 |
                   int((unsigned char)png[at + 2]) << 8 | int((unsigned char)png[at + 3]);
        };
        EXPECT_EQ(be32(16), c.w);
        EXPECT_EQ(be32(20), c.h);
    }
}

nlohmann::json DumpOf(const std::string& path) { return nlohmann::json::parse(test::ReadAll(path)); }

// Settings changed in one run are there in the next; a broken save starts on
// defaults, is kept aside and never crashes the game.
TEST(Cli, SettingsSurviveARestartAndABrokenSaveIsKeptAside) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    std::string dir = test::TempDir();
    std::ofstream(dir + "/keys.txt") << "100 key down M\n101 key up M\n";
    ASSERT_EQ(RunBin("--headless --frames 200 --data-dir " + dir + "/d --input " + dir + "/keys.txt --dump-state " +
                     dir + "/one.json"),
              0);
    auto one = DumpOf(dir + "/one.json")["config"]["settings"];
    ASSERT_EQ(one["cfgMusicLevel"], 0);
    ASSERT_EQ(RunBin("--headless --frames 50 --data-dir " + dir + "/d --dump-state " + dir + "/two.json"), 0);
    auto two = DumpOf(dir + "/two.json")["config"]["settings"];
    EXPECT_EQ(two["cfgMusicLevel"], 0);
    EXPECT_EQ(two["cfgMusicPrevious"], one["cfgMusicPrevious"]);

    for (const char* junk : {"", "\x01\x02 not json at all", "{\"cfg\": {\"cfgMusicLevel\": \"loud\""}) {
        std::ofstream(dir + "/d/survivor.json", std::ios::binary | std::ios::trunc) << junk;
        ASSERT_EQ(RunBin("--headless --frames 50 --data-dir " + dir + "/d --dump-state " + dir + "/three.json"), 0)
            << junk;
        auto three = DumpOf(dir + "/three.json");
        EXPECT_EQ(three["room"], "RoomGame") << junk;
        EXPECT_TRUE(three["config"]["settings"]["cfgMusicLevel"].is_number()) << junk;
    }
    // Each broken file is kept as it was, under its own name.
    std::multiset<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/d"))
        if (e.path().extension() == ".bad") kept.insert(test::ReadAll(e.path()));
    EXPECT_EQ(kept, (std::multiset<std::string>{"", "\x01\x02 not json at all",
                                                "{\"cfg\": {\"cfgMusicLevel\": \"loud\""}));
}

}  // namespace

namespace {

TEST(Cli, AnUnknownSavedLanguageFallsBackToEnglish) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    std::string dir = test::TempDir();
    std::filesystem::create_directories(dir + "/d");
    std::ofstream(dir + "/d/survivor.json") << R"({"cfg": {"cfgLanguage": "xx"}})";
    ASSERT_EQ(RunBin("--headless --frames 20 --data-dir " + dir + "/d --dump-state " + dir + "/out.json"), 0);
    auto d = DumpOf(dir + "/out.json");
    EXPECT_EQ(d["config"]["language"], "en");
    EXPECT_GE(d["config"]["strings"].get<int>(), 602);
}

}  // namespace

namespace {

bool LogHas(const nlohmann::json& dump, const std::string& text) {
    for (const auto& line : dump["log"])
        if (line.get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

// --ads picks how the local ad network fills; a mobile run boots it and asks
// for one advertisement of each kind.
TEST(Cli, TheAdsSwitchChoosesHowTheLocalNetworkFills) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    if (SURVIVOR_RELEASE != 6) GTEST_SKIP() << "the ad network starts on the mobile flavour";
    struct Case {
        std::string args;
        std::vector<std::string> loaded;
        bool online;
        std::string logged;  // a line the run must have written
    };
    const std::vector<Case> cases = {
        {"", {"Interstitial", "RewardedVideo", "RewardedInterstitial"}, true, "SOCIAL: AdMob_Interstitial_OnLoaded"},
        {"--ads fills", {"Interstitial", "RewardedVideo", "RewardedInterstitial"}, true, "SOCIAL: AdMob_OnInitialized"},
        {"--ads nofill", {}, true, "No fill."},
        {"--ads loadfail", {}, true, "Internal error."},
        {"--ads offline", {}, false, "SOCIAL: AdMob_Consent_OnRequestInfoUpdateFailed"},
        {"--ads showfail", {"Interstitial", "RewardedVideo", "RewardedInterstitial"}, true, "_OnLoaded"},
    };
    std::string dir = test::TempDir();
    int i = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.args);
        const std::string out = dir + "/ads" + std::to_string(i) + ".json";
        ASSERT_EQ(RunBin("--headless --frames 200 " + k.args + " --data-dir " + dir + "/d" + std::to_string(i++) +
                         " --dump-state " + out),
                  0);
        auto d = DumpOf(out);
        EXPECT_EQ(d["ads"]["loaded"], nlohmann::json(k.loaded));
        EXPECT_EQ(d["ads"]["deviceOnline"], k.online);
        EXPECT_EQ(d["ads"]["pending"], nlohmann::json::array());
        EXPECT_TRUE(LogHas(d, k.logged));
        EXPECT_EQ(d["portal"]["present"], false);
    }
    EXPECT_NE(RunBin("--headless --frames 5 --ads sometimes"), 0);
    EXPECT_NE(RunBin("--headless --frames 5 --ads"), 0);
}

struct Outcome {
    int code = -1;       // exit status; 124 when `timeout` had to stop it (30 s)
    std::string output;  // standard output and error
};

// Runs the game in a subshell: `before` holds shell statements run first
// there (limits, the environment), `after` takes its standard output (a
// redirection or a pipe); the output caught is then its standard error only.
Outcome RunGame(const std::string& args, const std::string& before = "", const std::string& after = "") {
    const std::string log = test::TempDir("survivor-cli") + "/output.txt";
    const std::string game = "exec timeout 30 " + test::GameBin() + " " + args;
    std::string cmd = after.empty() ? "(" + before + " " + game + ") > " + log + " 2>&1"
                                    : "(" + before + " " + game + " 2> " + log + ") " + after;
    int rc = std::system(cmd.c_str());
    Outcome o;
    o.code = WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + WTERMSIG(rc);
    o.output = test::ReadAll(log);
    return o;
}

void MakeFifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }

struct HostileLine {
    const char* name;
    std::string args;
    std::string says;  // a piece of the error line
    std::string before = "", after = "";
};

// Every refused command line, unreadable script and failed output says what
// failed and exits non-zero, and none hangs.
TEST(Cli, HostileCommandLinesAreRefusedWithAMessage) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    const std::string dir = test::TempDir("survivor-cli");
    const std::string data = " --data-dir " + dir + "/data";
    std::ofstream(dir + "/huge_frame.txt") << "99999999999999999999 key down M\n";
    std::ofstream(dir + "/zero_byte.txt", std::ios::binary) << std::string("10 key down A\0B\n", 16);
    std::ofstream(dir + "/long_token.txt") << "10 key down " << std::string(5000, 'x') << "\n";
    std::ofstream(dir + "/big.txt") << std::string(5u << 20, '#');
    MakeFifo(dir + "/pipe");

    const HostileLine lines[] = {
        {"frames past 64 bits", "--headless --frames 99999999999999999999",
         "--frames needs a whole number from 0 to 9223372036854775807, got '99999999999999999999'"},
        {"frames negative", "--headless --frames -1", "--frames needs a whole number"},
        {"seed past 64 bits", "--headless --frames 1 --seed 18446744073709551616",
         "--seed needs a whole number from 0 to 18446744073709551615, got '18446744073709551616'"},
        {"seed negative", "--headless --frames 1 --seed -1", "--seed needs a whole number"},
        {"screenshot frame past 64 bits", "--headless --screenshot 99999999999999999999:" + dir + "/x.png",
         "--screenshot needs FRAME:FILE.png"},
        {"script frame past 64 bits", "--headless --frames 5 --input " + dir + "/huge_frame.txt",
         "line 1: a frame number from 0 to 9223372036854775807 must lead the line, got '99999999999999999999'"},
        {"script from a device", "--headless --frames 5 --input /dev/zero",
         "input script '/dev/zero' is not a regular file"},
        {"script that is a folder", "--headless --frames 5 --input " + dir, "is a folder, not a file"},
        {"script that is a pipe", "--headless --frames 5 --input " + dir + "/pipe", "is not a regular file"},
        {"script too large", "--headless --frames 5 --input " + dir + "/big.txt", "is larger than 4 MB"},
        {"script missing", "--headless --frames 5 --input " + dir + "/none.txt",
         "cannot read input script '" + dir + "/none.txt': No such file or directory"},
        {"script name empty", "--headless --frames 5 --input ''", "--input needs a file name"},
        {"token with a zero byte", "--headless --frames 5 --input " + dir + "/zero_byte.txt",
         "line 1: unknown key 'A\\x00B'"},
        {"very long token", "--headless --frames 5 --input " + dir + "/long_token.txt",
         "'... (5000 bytes)"},
        {"dump to a missing folder", "--headless --frames 5 --dump-state " + dir + "/no/such/out.json",
         "could not write the state dump to '" + dir + "/no/such/out.json': No such file or directory"},
        {"dump to a full device", "--headless --frames 5 --dump-state -",
         "could not write the state dump to standard output: No space left on device", "", "> /dev/full"},
        {"dump name empty", "--headless --frames 5 --dump-state ''", "--dump-state needs a file name"},
        {"screenshot to a missing folder", "--headless --frames 10 --screenshot 5:" + dir + "/no/such/x.png",
         "could not write the screenshot of frame 5 to '" + dir + "/no/such/x.png'"},
        {"screenshot never reached", "--headless --frames 10 --screenshot 100:" + dir + "/late.png",
         "no screenshot written to '" + dir + "/late.png': the run ended at frame 10, before frame 100"},
        {"empty data folder", "--headless --frames 5 --data-dir ''", "--data-dir needs a folder name"},
        {"window without a size", "--headless --frames 5" + data + " --window", "--window needs a value"},
        {"window not WxH", "--headless --frames 5 --window 720", "--window needs WxH with each side from 100 to 4096, got '720'"},
        {"window too narrow", "--headless --frames 5 --window 99x1280", "got '99x1280'"},
        {"window too tall", "--headless --frames 5 --window 720x4097", "got '720x4097'"},
        {"window with a sign", "--headless --frames 5 --window -720x1280", "got '-720x1280'"},
        {"window past 64 bits", "--headless --frames 5 --window 99999999999999999999x1", "--window needs WxH"},
        {"window in capitals", "--headless --frames 5 --window 720X1280", "got '720X1280'"},
        {"window without a display", "--frames 5", "no display found",
         "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export SDL_AUDIODRIVER=dummy;"},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.name);
        const bool ownDataDir = l.args.find("--data-dir") != std::string::npos;
        Outcome o = RunGame(l.args + (ownDataDir ? "" : data), l.before, l.after);
        EXPECT_NE(o.code, 0) << o.output;
        EXPECT_NE(o.code, 124) << "it hung";
        EXPECT_NE(o.output.find(l.says), std::string::npos) << o.output;
        for (size_t from = 0, nl; from < o.output.size(); from = nl + 1) {
            nl = o.output.find('\n', from);
            if (nl == std::string::npos) nl = o.output.size();
            EXPECT_LT(nl - from, 600u) << "an error line that long is not read";
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/late.png"));

    Outcome o = RunGame("--frames 5 --data-dir " + dir + "/data", "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER;");
    EXPECT_NE(o.output.find("survivor: could not open a window"), std::string::npos) << o.output;
}

// Values at the very ends of their ranges still run.
TEST(Cli, NumbersAtTheEndsOfTheirRangesAreTaken) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    const std::string dir = test::TempDir("survivor-cli");
    std::ofstream(dir + "/late.txt") << "9223372036854775807 key down M\n";
    Outcome o = RunGame("--headless --frames 3 --seed 18446744073709551615 --input " + dir + "/late.txt --data-dir " +
                    dir + "/data --dump-state " + dir + "/out.json");
    EXPECT_EQ(o.code, 0) << o.output;
    EXPECT_EQ(DumpOf(dir + "/out.json")["frame"], 3);
}

std::vector<std::string> LogOf(const nlohmann::json& dump) {
    std::vector<std::string> out;
    for (const auto& l : dump["log"]) out.push_back(l.get<std::string>());
    return out;
}

bool Has(const std::vector<std::string>& log, const std::string& text) {
    for (const auto& l : log)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// Hostile data folders through the real executable: a save out of reach, or
// damaged with no room for a copy, is played over on defaults and kept.
TEST(Cli, ASaveThatWasNotLoadedIsNeverWrittenOver) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    const std::string dir = test::TempDir("survivor-cli");
    const std::string args = "--headless --frames 200 --dump-state - ";

    // A folder where the save should be.
    std::filesystem::create_directories(dir + "/folder/survivor.json");
    std::ofstream(dir + "/folder/survivor.json/mine.txt") << "mine";
    Outcome o = RunGame(args + "--data-dir " + dir + "/folder", "", "> " + dir + "/folder.json");
    EXPECT_EQ(o.code, 0) << o.output;
    EXPECT_TRUE(Has(LogOf(DumpOf(dir + "/folder.json")), "survivor.json cannot be read (a folder)"));
    EXPECT_EQ(test::ReadAll(dir + "/folder/survivor.json/mine.txt"), "mine");

    // A pipe: no hang, and it is still a pipe.
    std::filesystem::create_directories(dir + "/pipe");
    MakeFifo(dir + "/pipe/survivor.json");
    o = RunGame(args + "--data-dir " + dir + "/pipe", "", "> " + dir + "/pipe.json");
    EXPECT_EQ(o.code, 0) << o.output;
    EXPECT_TRUE(std::filesystem::is_fifo(dir + "/pipe/survivor.json"));
    auto dump = DumpOf(dir + "/pipe.json");
    EXPECT_TRUE(Has(LogOf(dump), "survivor.json cannot be read (not a regular file)"));
    EXPECT_EQ(dump["config"]["saveNeeded"], true) << "the save stays pending";

    // Damaged, and the disk has no room for a copy (writes past 32 blocks fail).
    std::filesystem::create_directories(dir + "/full");
    std::string damaged = "{\"cfg\": {\"cfgMusicLevel\": 0.1}, ";
    while (damaged.size() < (256u << 10)) damaged += "junk junk junk ";
    std::ofstream(dir + "/full/survivor.json", std::ios::binary) << damaged;
    o = RunGame(args + "--data-dir " + dir + "/full", "trap '' XFSZ; ulimit -f 32;", "| cat > " + dir + "/full.json");
    EXPECT_EQ(test::ReadAll(dir + "/full/survivor.json"), damaged);
    auto log = LogOf(DumpOf(dir + "/full.json"));
    EXPECT_TRUE(Has(log, "survivor.json is damaged and no copy could be kept")) << o.output;
    EXPECT_TRUE(Has(log, "not written over"));
    // Nothing but the save and the small missions and item-info files, which fit.
    for (const auto& e : std::filesystem::directory_iterator(dir + "/full")) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name == "survivor.json" || name == "missions.json" || name == "items.json")
            << "left behind: " << e.path();
    }
}

// A number past the double range costs its key only; a temporary save left by
// a killed write is gone after the next start.
TEST(Cli, AHugeNumberCostsOneKeyAndStaleTemporarySavesGo) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    const std::string dir = test::TempDir("survivor-cli");
    std::filesystem::create_directories(dir + "/d");
    std::ofstream(dir + "/d/survivor.json")
        << R"({"cfg": {"cfgMusicLevel": 0.1, "cfgLanguage": "de"}, "stats": {"total": {"shotsFired": 1e309}}})";
    const std::string stale = dir + "/d/.survivor.json.4194999.77.tmp";
    std::ofstream(stale) << "{\"cfg\"";
    Outcome o = RunGame("--headless --frames 30 --data-dir " + dir + "/d --dump-state " + dir + "/out.json");
    ASSERT_EQ(o.code, 0) << o.output;
    auto d = DumpOf(dir + "/out.json");
    EXPECT_EQ(d["config"]["settings"]["cfgMusicLevel"], 0.1);
    EXPECT_EQ(d["config"]["language"], "de");
    EXPECT_TRUE(Has(LogOf(d), "stats.total.shotsFired is out of range"));
    EXPECT_FALSE(std::filesystem::exists(stale));
}

}  // namespace

namespace {

nlohmann::json CardsOf(const nlohmann::json& dump) { return dump["missionCards"]["cards"]; }

// The first mission counts jumps and rolls that only the brawler controls
// make: an arena run starts no mission and shows no card; the side-view
// scene and the story start it and show its card; a save that holds it
// keeps it, in the arena too.
TEST(Cli, TheFirstMissionStartsInBrawlerScenesNotInTheArena) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    const std::string dir = test::TempDir();
    ASSERT_EQ(RunBin("--headless --frames 400 --data-dir " + dir + "/arena --dump-state " + dir + "/arena.json"), 0);
    nlohmann::json d = DumpOf(dir + "/arena.json");
    EXPECT_EQ(d["room"], "RoomGame");
    EXPECT_TRUE(d["missions"].empty());
    EXPECT_TRUE(CardsOf(d).empty());
    EXPECT_FALSE(std::filesystem::exists(dir + "/arena/missions.json"));

    for (const std::string screen : {"sideview", "story"}) {
        SCOPED_TRACE(screen);
        const std::string data = dir + "/" + screen, out = dir + "/" + screen + ".json";
        ASSERT_EQ(RunBin("--headless --frames 400 --open-screen " + screen + " --data-dir " + data + " --dump-state " + out), 0);
        d = DumpOf(out);
        ASSERT_EQ(d["missions"].size(), 1u);
        EXPECT_EQ(d["missions"][0]["id"], "mBasicTraining");
        ASSERT_EQ(CardsOf(d).size(), 1u);
        EXPECT_EQ(CardsOf(d)[0]["id"], "mBasicTraining");
        EXPECT_TRUE(std::filesystem::exists(data + "/missions.json"));
    }

    // The story's save holds it: the next arena run keeps it and its card.
    ASSERT_EQ(RunBin("--headless --frames 400 --data-dir " + dir + "/story --dump-state " + dir + "/again.json"), 0);
    d = DumpOf(dir + "/again.json");
    EXPECT_EQ(d["room"], "RoomGame");
    ASSERT_EQ(d["missions"].size(), 1u);
    EXPECT_EQ(d["missions"][0]["id"], "mBasicTraining");
    EXPECT_EQ(CardsOf(d).size(), 1u);
}

}  // namespace

namespace {

// A save that cannot be read (a folder in its place) is reported to the
// offline analytics, which keeps the event in memory: the dump shows it and no
// file of its own appears in the storage folder.
TEST(Cli, AnalyticsEventsStayInMemoryAndWriteNoFile) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    const std::string dir = test::TempDir();
    std::filesystem::create_directories(dir + "/d/survivor.json");
    ASSERT_EQ(RunBin("--headless --frames 60 --data-dir " + dir + "/d --dump-state " + dir + "/out.json"), 0);
    const nlohmann::json a = DumpOf(dir + "/out.json")["analytics"];
    ASSERT_EQ(a["events"], 1);
    ASSERT_EQ(a["last"].size(), 1u);
    EXPECT_EQ(a["last"][0]["severity"], 5);
    EXPECT_EQ(a["last"][0]["message"], "unable to load the file\nsurvivor.json");
    EXPECT_FALSE(std::filesystem::exists(dir + "/d/analytics_events.log"));
    for (const auto& e : std::filesystem::directory_iterator(dir + "/d"))
        EXPECT_EQ(e.path().filename().string().find("analytics"), std::string::npos) << e.path();
}

}  // namespace
