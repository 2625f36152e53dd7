// Mod maps and the mods files named after a mode id.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game.h"
#include "core/mods.h"
#include "engine/files.h"
#include "support/harness.h"

namespace {

using eng::Value;
namespace fs = std::filesystem;

// Checks how a mode's map of settings is built from the defaults, changed, saved to its own file
// in the data folder and loaded back. The tests write good and bad files by hand and compare the
// loaded map with a fresh one, so a refused file or key must leave the map as it was. This helper
// returns a file's bytes, read in binary so that line ends arrive unchanged; a file that can't be
// opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Mods : public ::testing::Test {
protected:
    test::Harness h;
    std::string file(const std::string& name) { return h.dataDir() + "/" + name; }
};

TEST_F(Mods, DefaultsAndModeRows) {
    Value d = game::GameModsDefault();
    EXPECT_EQ(d.size(), 48u);
    EXPECT_EQ(d.get("mPlayerMaxHp").num(), 100);
    EXPECT_TRUE(d.get("mSpellsEnabled").isNumber());
    EXPECT_EQ(d.get("mSpellsEnabled").num(), 1);
    EXPECT_EQ(d.get("mSpawnCheckFreq").num(), 60);
    EXPECT_EQ(d.get("mId").str(), "default");

    // No row bears the id "default", so the lookup logs that and still hands back the plain
    // defaults.
    EXPECT_EQ(game::GameModsForMode("default"), d);
    EXPECT_TRUE(h.logHas("Unable to find a mode: default"));
    EXPECT_TRUE(h.logHas("GameMods: default"));

    Value custom = game::GameModsForMode("zun_custom");
    EXPECT_EQ(custom.size(), 49u);
    EXPECT_EQ(custom.get("mMaxLevels").num(), 1);
    EXPECT_TRUE(custom.get("mLoopLevel").truthy());

    Value coop = game::GameModsForMode("zun_survival_coop");
    EXPECT_EQ(coop.get("mPlayerCount").num(), 2);
    EXPECT_EQ(coop.get("mEnemyDmgMod").num(), 1.5);
    EXPECT_EQ(coop.get("mGameMode").str(), "modeZombieSurvival");
}

TEST_F(Mods, ReadingAndResettingTheRunMap) {
    game::game().mods = game::GameModsForMode("zun_survival");
    // Copying a Value shares the underlying map, so this second handle shows whether the reset
    // changes that map or merely swaps in another.
    Value shared = game::game().mods;
    EXPECT_TRUE(game::ModIs("zun_survival"));
    EXPECT_TRUE(game::Mod("mNoSuchKey").isUndefined());
    EXPECT_TRUE(game::Mod(shared, "mMissions").truthy());
    game::GameModsReset();
    EXPECT_TRUE(game::ModIs("default"));
    EXPECT_EQ(shared.get("mId").str(), "default");  // reset in place
    EXPECT_EQ(game::game().mods.size(), 48u);
}

TEST_F(Mods, SavedMapLoadsBack) {
    Value m = game::GameModsForMode("zun_custom");
    // Without the last argument the change stays in memory; the later call with true writes the
    // whole map, which is why 45 is also found after loading.
    game::ModSet(m, "mSpawnCheckFreq", 45);
    EXPECT_FALSE(fs::exists(file("mods_zun_custom.ini")));
    game::ModSet(m, "mEnemySet", Value::array({"enemyZombie", "enemyBat"}), true);
    ASSERT_TRUE(fs::exists(file("mods_zun_custom.ini")));
    std::string text = ReadAll(file("mods_zun_custom.ini"));
    // The loader reads just the first line of the file, so a line break inside the saved text
    // would cut the map short.
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    EXPECT_TRUE(Value::parse(text).get("mEnemySet").isArray());

    Value loaded = game::GameModsCustom();
    EXPECT_EQ(loaded.get("mSpawnCheckFreq").num(), 45);
    EXPECT_EQ(loaded.get("mEnemySet"), Value::array({"enemyZombie", "enemyBat"}));
    EXPECT_EQ(loaded.size(), 49u);
}

TEST_F(Mods, LoadKeepsTheKeySetAndRefusesWrongTypes) {
    // Each key tries one rule: mExtra is not in the map and is dropped, "fast" can't replace the
    // number 60, 0 may replace a true flag, and a list holding a record is refused, so mEnemySet
    // keeps its -1. The temporary stream closes at the end of the statement, so the text is on
    // disk before the load.
    std::ofstream(file("mods_zun_custom.ini"))
        << R"({"mId":"zun_custom","mExtra":1,"mSpawnCheckFreq":"fast","mBiome":"desert",)"
           R"("mLoopLevel":0,"mEnemySet":[{"deep":1}],"mPlayerDmgMod":2.5})"
        << "\nsecond line ignored\n";
    Value m = game::GameModLoad(game::GameModsForMode("zun_custom"));
    EXPECT_EQ(m.size(), 49u);
    EXPECT_FALSE(m.has("mExtra"));
    EXPECT_EQ(m.get("mSpawnCheckFreq").num(), 60);
    EXPECT_EQ(m.get("mBiome").str(), "desert");
    EXPECT_FALSE(m.get("mLoopLevel").truthy());
    EXPECT_EQ(m.get("mEnemySet").num(), -1);
    EXPECT_EQ(m.get("mPlayerDmgMod").num(), 2.5);
    EXPECT_TRUE(h.logHas("GameModLoad: refused mSpawnCheckFreq"));
}

TEST_F(Mods, MissingEmptyOrGarbageFileChangesNothing) {
    Value fresh = game::GameModsForMode("zun_custom");
    Value m = game::GameModLoad(game::GameModsForMode("zun_custom"));
    EXPECT_EQ(m, fresh);
    EXPECT_TRUE(fs::exists(file("mods_zun_custom.ini")));  // made empty on first load
    // The last two texts are valid JSON but not maps, so parsing alone is not enough to accept a
    // file.
    for (const char* text : {"", "{oops", "[1,2]", "\"text\""}) {
        std::ofstream(file("mods_zun_custom.ini")) << text;
        EXPECT_EQ(game::GameModLoad(game::GameModsForMode("zun_custom")), fresh) << text;
    }
    // Thousands of unclosed brackets test that deep nesting ends in a refusal and not in a crash.
    std::ofstream(file("mods_zun_custom.ini")) << std::string(5000, '[');
    EXPECT_EQ(game::GameModLoad(game::GameModsForMode("zun_custom")), fresh);
}

TEST_F(Mods, OnlyPlainIdsNameAFile) {
    for (const char* good : {"zun_custom", "Mode2", "a"}) EXPECT_TRUE(game::ModIdValid(good)) << good;
    EXPECT_EQ(game::ModFileName("zun_custom"), "mods_zun_custom.ini");

    // The last three are an id of 65 characters, one too long to pass, then a number and an
    // undefined value, which skip the string checks and go straight to save and load.
    const Value badIds[] = {"../evil", "a/b", "", "has space", "dot.ini", "back\\slash", "tab\t", "é",
                            std::string(65, 'a'), 5, Value()};
    auto before = eng::files::List();
    for (const Value& id : badIds) {
        if (id.isString()) {
            EXPECT_FALSE(game::ModIdValid(id.str())) << id.str();
            EXPECT_EQ(game::ModFileName(id.str()), "");
        }
        Value m = game::GameModsDefault();
        m["mId"] = id;
        game::GameModSave(m);
        // A clone is needed because a plain copy would share the map, and a change made by the
        // load would then show on both sides of the comparison.
        Value snapshot = m.clone();
        EXPECT_EQ(game::GameModLoad(m), snapshot);
    }
    // An unchanged listing proves that neither saving nor loading made a file for a bad id, even
    // though loading a valid id creates a missing one.
    EXPECT_EQ(eng::files::List(), before);
    EXPECT_FALSE(fs::exists(h.dataDir() + "/../evil.ini"));
    EXPECT_FALSE(fs::exists(h.dataDir() + "/mods_../evil.ini"));
    EXPECT_TRUE(h.logHas("GameModSave: refused mode id"));
}

TEST_F(Mods, StatNameNeedsAModeKey) {
    Value stat = Value::record({{"external", "KILLS"}});
    // With no mKey in the run's map the answer is the value false instead of a name; once it is
    // set, SURVIVAL and KILLS are joined behind BEST.
    EXPECT_EQ(game::ModStatName(stat), Value(false));
    EXPECT_TRUE(h.logHas("Mod key missing for stats"));
    game::game().mods["mKey"] = "SURVIVAL";
    EXPECT_EQ(game::ModStatName(stat).str(), "BEST_SURVIVAL_KILLS");
}

}  // namespace
