// Save file, settings and the file routines, through a booted headless game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/config.h"
#include "core/save.h"
#include "engine/files.h"
#include "platform/analytics.h"
#include "support/harness.h"

namespace {

using eng::Value;
namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A data folder that already holds `save` as survivor.json, then a booted game.
std::unique_ptr<test::Harness> BootWithSave(const std::string& save) {
    std::string dir = test::TempDir("survivor-save");
    WriteAll(dir + "/survivor.json", save);
    test::HarnessOptions opt;
    opt.dataDir = dir;
    return std::make_unique<test::Harness>(opt);
}

double Num(std::string_view key) { return game::Cfg(key).num(-999); }

TEST(SaveData, SettingsStatsAndUnlocksSurviveARestart) {
    std::string dir;
    {
        test::Harness h;
        dir = h.dataDir();
        auto& c = game::config();
        game::CfgSet("cfgMusicLevel", 0.25);
        game::CfgSet("cfgLanguage", "de");
        game::CfgSet("cfgShowBlood", true);
        c.statsTotal["coins"] = 1234;
        c.statsBest["enemiesKilled"] = 77;
        c.unlocks["itemHatCap"] = 3;
        c.inventories[0]["slotHead"] = "tophat";
        game::CfgSave();
        h.step(1);
        EXPECT_FALSE(c.saveNeeded);
        ASSERT_TRUE(fs::exists(dir + "/survivor.json"));
    }
    Value saved = Value::parse(ReadAll(dir + "/survivor.json"));
    ASSERT_TRUE(saved.isRecord());
    for (const char* member : {"time", "version", "cfg", "inventories", "stats", "unlocks"})
        EXPECT_TRUE(saved.has(member)) << member;
    EXPECT_EQ(saved.get("version").num(), 1);
    EXPECT_EQ(saved.get("inventories").size(), 4u);

    test::HarnessOptions opt;
    opt.dataDir = dir;
    test::Harness h(opt);
    auto& c = game::config();
    EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.25);
    EXPECT_EQ(game::Cfg("cfgLanguage").str(), "de");
    EXPECT_TRUE(game::Cfg("cfgShowBlood").truthy());
    EXPECT_EQ(c.unlocks.get("itemHatCap").num(), 3);
    EXPECT_EQ(c.inventories[0].get("slotHead").str(), "tophat");
    // Statistics come back into keys the stores hold.
    c.statsTotal["coins"] = 0;
    c.statsBest["enemiesKilled"] = 0;
    game::DataLoad();
    EXPECT_EQ(c.statsTotal.get("coins").num(), 1234);
    EXPECT_EQ(c.statsBest.get("enemiesKilled").num(), 77);
    EXPECT_FALSE(fs::exists(dir + "/survivor.json.bad"));
}

TEST(SaveData, SaveRequestsInOneFrameGiveOneWrite) {
    test::Harness h;
    const std::string file = h.dataDir() + "/survivor.json";
    h.step(200);  // past the run start's own level changes
    h.step(1);
    fs::remove(file);
    ASSERT_FALSE(game::config().saveNeeded);

    game::CfgSet("cfgMusicLevel", 0.5, true);
    game::CfgSet("cfgSoundLevel", 0.4, true);
    game::IniSaveSettings();
    EXPECT_TRUE(game::config().saveNeeded);
    EXPECT_FALSE(fs::exists(file));  // nothing is written before the begin-frame update
    h.step(1);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(game::config().saveNeeded);
    Value saved = Value::parse(ReadAll(file));
    EXPECT_DOUBLE_EQ(saved.get("cfg").get("cfgSoundLevel").num(), 0.4);

    fs::remove(file);
    h.step(1);
    EXPECT_FALSE(fs::exists(file)) << "a second write followed the coalesced one";
}

TEST(SaveData, DefaultsWithoutAFile) {
    test::Harness h;
    EXPECT_TRUE(game::Cfg("cfgFirstRun").truthy());
    EXPECT_TRUE(game::Cfg("cfgGpsLogin").truthy());
    EXPECT_EQ(game::Cfg("cfgLanguage").str(), "en");
    EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.3);
    EXPECT_DOUBLE_EQ(Num("cfgSoundLevel"), 0.6);
    EXPECT_DOUBLE_EQ(Num("cfgMusicPrevious"), 0);
    EXPECT_DOUBLE_EQ(Num("cfgSoundPrevious"), 0);
    EXPECT_DOUBLE_EQ(Num("cfgLastAdTime"), 0);
    EXPECT_TRUE(game::Cfg("cfgScreenShake").isUndefined());
    EXPECT_FALSE(fs::exists(h.dataDir() + "/survivor.json.bad"));
}

TEST(SaveData, EmptyObjectAndZeroLevelsAreSound) {
    {
        auto h = BootWithSave("{}");
        EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.3);
        EXPECT_EQ(game::config().unlocks.size(), 0u);
        // Inventories 0 and 1 are rebuilt with every slot empty.
        for (int i = 0; i < 2; ++i)
            for (const auto& slot : game::config().invSlots)
                EXPECT_EQ(game::config().inventories[i].get(slot).str(), "itemNone") << i << " " << slot;
        EXPECT_FALSE(fs::exists(h->dataDir() + "/survivor.json.bad"));
    }
    {
        auto h = BootWithSave(R"({"cfg":{"cfgMusicLevel":0,"cfgSoundLevel":0}})");
        EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0);
        EXPECT_DOUBLE_EQ(Num("cfgSoundLevel"), 0);
    }
}

struct BadCase {
    const char* name;
    std::string text;
};

class DamagedSave : public ::testing::TestWithParam<BadCase> {};

TEST_P(DamagedSave, DefaultsStandAndTheFileIsKeptAside) {
    const BadCase& bc = GetParam();
    auto h = BootWithSave(bc.text);
    h->step(3);
    EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.3);
    EXPECT_EQ(game::Cfg("cfgLanguage").str(), "en");
    const std::string bad = h->dataDir() + "/survivor.json.bad";
    ASSERT_TRUE(fs::exists(bad));
    EXPECT_EQ(ReadAll(bad), bc.text);
    EXPECT_TRUE(h->logHas("is damaged"));

    // The next save replaces the file but the copy stays.
    game::CfgSave();
    h->step(1);
    EXPECT_TRUE(Value::parse(ReadAll(h->dataDir() + "/survivor.json")).isRecord());
    EXPECT_EQ(ReadAll(bad), bc.text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSave,
    ::testing::Values(
        BadCase{"truncated", R"({"cfg":{"cfgMusicLevel":0.1,"cfgLanguage":"de"},"stats":{"total":{"coi)"},
        BadCase{"garbage", std::string("\x01\x02\xff not json at all")},
        BadCase{"empty", ""},
        BadCase{"top_is_array", "[1,2,3]"},
        BadCase{"top_is_number", "-1"},
        BadCase{"deep_nesting", std::string(100000, '[')},
        BadCase{"cfg_wrong_types", R"({"cfg":{"cfgMusicLevel":"loud","cfgLanguage":5}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveData, WrongTypedValuesAreSkippedAndTheRestIsTaken) {
    auto h = BootWithSave(R"({
        "cfg": {"cfgMusicLevel": "loud", "cfgSoundLevel": 0.2, "cfgFirstRun": false,
                "cfgLanguage": ["de"], "cfgLastAdTime": 45000.5, "cfgScreenShake": {"on": true}},
        "stats": {"total": [1, 2], "best": {"enemiesKilled": 12, "kills": "many"}},
        "inventories": [{"slotHead": 5, "slotPants": "kingsCloak"}, "nope"],
        "unlocks": {"itemHatCap": 1, "itemBad": "yes", "itemBought": 3}
    })");
    auto& c = game::config();
    EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.3);
    EXPECT_DOUBLE_EQ(Num("cfgSoundLevel"), 0.2);
    EXPECT_FALSE(game::Cfg("cfgFirstRun").truthy());
    EXPECT_EQ(game::Cfg("cfgLanguage").str(), "en");
    EXPECT_DOUBLE_EQ(Num("cfgLastAdTime"), 45000.5);
    EXPECT_TRUE(game::Cfg("cfgScreenShake").isUndefined());
    EXPECT_EQ(c.inventories[0].get("slotHead").str(), "itemNone");
    EXPECT_EQ(c.inventories[0].get("slotPants").str(), "kingsCloak");
    EXPECT_EQ(c.inventories[1].get("slotPants").str(), "itemNone");
    EXPECT_EQ(c.unlocks.get("itemHatCap").num(), 1);
    EXPECT_EQ(c.unlocks.get("itemBought").num(), 3);
    EXPECT_FALSE(c.unlocks.has("itemBad"));
    EXPECT_TRUE(fs::exists(h->dataDir() + "/survivor.json.bad"));

    c.statsBest["enemiesKilled"] = 0;
    c.statsBest["kills"] = 4;
    game::DataLoad();
    EXPECT_EQ(c.statsBest.get("enemiesKilled").num(), 12);
    EXPECT_EQ(c.statsBest.get("kills").num(), 4);  // the text value was refused
}

TEST(SaveData, LevelsOutsideTheirRangeAreClamped) {
    auto h = BootWithSave(R"({"cfg":{"cfgMusicLevel":7,"cfgSoundLevel":-2}})");
    EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 1);
    EXPECT_DOUBLE_EQ(Num("cfgSoundLevel"), 0);
}

TEST(SaveData, CfgReadsAndWrites) {
    test::Harness h;
    game::config().saveNeeded = false;
    EXPECT_TRUE(game::Cfg("cfgNobodySetThis").isUndefined());
    EXPECT_DOUBLE_EQ(game::Cfg("cfgMusicLevel", 0).num(), 0);  // zero is a defined value
    EXPECT_DOUBLE_EQ(game::Cfg("cfgMusicLevel", Value()).num(), 0);
    EXPECT_FALSE(game::config().saveNeeded);
    game::CfgSet("cfgVsync", true);
    EXPECT_FALSE(game::config().saveNeeded);
    game::CfgSet("cfgVsync", false, true);
    EXPECT_TRUE(game::config().saveNeeded);
}

TEST(SaveData, SettingsUpdateAppliesPerformance) {
    test::Harness h;
    game::CfgSet("cfgPerformance", true);
    game::SettingsUpdate();
    EXPECT_TRUE(game::config().performance);
    game::config().cfg.erase("cfgPerformance");
    game::SettingsUpdate();
    EXPECT_FALSE(game::config().performance);
}

TEST(Files, RoutinesOnTheStorageFolder) {
    test::Harness h;
    EXPECT_FALSE(game::FileWrite("", "x"));
    EXPECT_FALSE(game::FileWrite("n.txt", 5));
    EXPECT_TRUE(h.logHas("FileWrite: unsupported data"));
    EXPECT_FALSE(eng::files::Exists("n.txt"));
    EXPECT_FALSE(game::FileWrite("../escape.txt", "x"));

    EXPECT_TRUE(game::FileWrite("a.txt", "line1\nline2\n"));
    EXPECT_EQ(game::FileRead("a.txt"), "line1\nline2\n");
    EXPECT_EQ(game::FileRead("missing.txt"), "");

    EXPECT_EQ(game::JsonLoad("missing.json"), Value(-1));
    EXPECT_TRUE(game::FileWrite("bad.json", "{oops"));
    EXPECT_EQ(game::JsonLoad("bad.json"), Value(-1));
    Value v = Value::record({{"a", 1}, {"list", Value::array({"x", true})}});
    EXPECT_TRUE(game::JsonSave("ok.json", v));
    EXPECT_EQ(game::JsonLoad("ok.json"), v);

    EXPECT_TRUE(game::file_ensure("new.txt", "hello"));
    EXPECT_FALSE(game::file_ensure("new.txt", "other"));
    EXPECT_EQ(game::FileRead("new.txt"), "hello");
    EXPECT_TRUE(game::file_ensure("blank.txt"));
    EXPECT_EQ(game::FileRead("blank.txt"), "");

    // Text with invalid UTF-8 still saves.
    EXPECT_TRUE(game::JsonSave("utf.json", Value::record({{"name", std::string("a\xff" "b")}})));
    EXPECT_TRUE(game::JsonLoad("utf.json").isRecord());
}

TEST(Files, ReadBufferStopsAtZeroAndReportsALoadFailure) {
    test::Harness h;
    EXPECT_TRUE(game::FileWrite("z.bin", std::string("ab\0cd", 5)));
    EXPECT_EQ(game::FileReadBuffer("z.bin"), "ab");
    EXPECT_EQ(game::FileRead("z.bin"), std::string("ab\0cd", 5));

    // A missing file is no load failure.
    platform::AnalyticsReset();
    EXPECT_EQ(game::FileReadBuffer("missing.bin"), "");
    EXPECT_TRUE(platform::AnalyticsEvents().empty());

    // A path that is there but cannot be loaded: one severity-5 error naming the path.
    fs::create_directories(eng::files::FullPath("folder.bin"));
    EXPECT_EQ(game::FileReadBuffer("folder.bin"), "");
    ASSERT_EQ(platform::AnalyticsEvents().size(), 1u);
    EXPECT_EQ(platform::AnalyticsEvents()[0].severity, 5);
    EXPECT_NE(platform::AnalyticsEvents()[0].message.find("\nfolder.bin"), std::string::npos);
    platform::AnalyticsReset();
}

}  // namespace
