// The executable itself: options, the state dump and a headless screenshot.
#include <gtest/gtest.h>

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

std::string Bin() {
    const char* b = std::getenv("SURVIVOR_BIN");
    return b ? b : "";
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int RunBin(const std::string& args) { return std::system((Bin() + " " + args + " > /dev/null 2>&1").c_str()); }

TEST(Cli, DumpStateOfAHeadlessRunIsDeterministic) {
    if (Bin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    std::string dir = test::TempDir();
    ASSERT_EQ(RunBin("--headless --frames 200 --seed 7 --data-dir " + dir + "/a --dump-state " + dir + "/a.json"), 0);
    ASSERT_EQ(RunBin("--headless --frames 200 --seed 7 --data-dir " + dir + "/b --dump-state " + dir + "/b.json"), 0);
    auto a = nlohmann::json::parse(Slurp(dir + "/a.json"));
    auto b = nlohmann::json::parse(Slurp(dir + "/b.json"));
    EXPECT_EQ(a["room"], "RoomGame");
    EXPECT_EQ(a["game"]["state"], "gameRunning");
    EXPECT_EQ(a["levelControl"]["firstLevelHold"], true);
    a.erase("log");
    b.erase("log");
    EXPECT_EQ(a, b);
}

TEST(Cli, BadOptionsAndScriptsAreRefused) {
    if (Bin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    std::string dir = test::TempDir();
    EXPECT_NE(RunBin("--headless --no-such-flag"), 0);
    std::ofstream(dir + "/bad.txt") << "10 key down NoSuchKey\n";
    EXPECT_NE(RunBin("--headless --frames 5 --input " + dir + "/bad.txt --data-dir " + dir), 0);
}

// A screenshot of the arena is a real picture: many distinct colours, not black.
TEST(Cli, HeadlessScreenshotShowsTheArena) {
    if (Bin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    std::string dir = test::TempDir();
    std::string png = dir + "/shot.png";
    ASSERT_EQ(RunBin("--headless --frames 240 --data-dir " + dir + " --screenshot 230:" + png), 0);
    std::string data = Slurp(png);
    ASSERT_GT(data.size(), 8u);
    EXPECT_EQ(data.substr(1, 3), "PNG");
    // A flat black or single-colour frame compresses to almost nothing.
    EXPECT_GT(data.size(), 20000u);
}

}  // namespace

namespace {

nlohmann::json DumpOf(const std::string& path) { return nlohmann::json::parse(Slurp(path)); }

// Settings changed in one run are there in the next; a broken save starts on
// defaults, is kept aside and never crashes the game.
TEST(Cli, SettingsSurviveARestartAndABrokenSaveIsKeptAside) {
    if (Bin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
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
        if (e.path().extension() == ".bad") kept.insert(Slurp(e.path()));
    EXPECT_EQ(kept, (std::multiset<std::string>{"", "\x01\x02 not json at all",
                                                "{\"cfg\": {\"cfgMusicLevel\": \"loud\""}));
}

}  // namespace

namespace {

TEST(Cli, AnUnknownSavedLanguageFallsBackToEnglish) {
    if (Bin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    std::string dir = test::TempDir();
    std::filesystem::create_directories(dir + "/d");
    std::ofstream(dir + "/d/survivor.json") << R"({"cfg": {"cfgLanguage": "xx"}})";
    ASSERT_EQ(RunBin("--headless --frames 20 --data-dir " + dir + "/d --dump-state " + dir + "/out.json"), 0);
    auto d = DumpOf(dir + "/out.json");
    EXPECT_EQ(d["config"]["language"], "en");
    EXPECT_GE(d["config"]["strings"].get<int>(), 602);
}

}  // namespace
