// A seeded run of five minutes with scripted movement: waves advance, kinds
// are killed and counted, hearts go, the hero dies and the run ends; the same
// seed gives the same dump.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "arena/arena_support.h"
#include "ui/ui.h"

namespace {

std::string Script() {
    std::ifstream in(std::string(SURVIVOR_SOURCE_DIR) + "/tests/arena/scripts/five_minutes.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

eng::Value Play(uint64_t seed) {
    test::HarnessOptions o;
    o.seed = seed;
    o.script = Script();
    test::Harness h(o);
    // The player takes each level-up offer with RANDOM once it has arrived.
    for (int i = 0; i < 18000; ++i) {
        h.step();
        game::MenuPopup* offer = game::PopupById(game::PopupId::Upgrades);
        if (offer && offer->inPosition && game::PopupIsActive(game::PopupId::Upgrades)) game::UpgradeChooseRandom(*offer);
    }
    eng::Value d = h.dump();
    d.erase("log");  // names of temporary folders
    return d;
}

TEST(SeededRun, FiveMinutesOfPlayEndInGameOver) {
    const std::string script = Script();
    ASSERT_FALSE(script.empty());
    eng::Value d = Play(13);  // a seed whose hero outlives wave 1 beside the opening's cacti
    const eng::Value& lc = d.get("levelControl");
    EXPECT_GE(lc.get("wave").num(), 2);
    const eng::Value& run = d.get("stats").get("run");
    EXPECT_GE(run.get("wavesCleared").num(), 2);
    EXPECT_GE(run.get("enemiesKilled").num(), 10);
    int kinds = 0;
    for (const char* k : {"enemyBat", "enemySlime", "enemyZombie", "enemyShark", "enemyBunnySword", "enemyWoodie"})
        kinds += run.get(k).num() > 0;
    EXPECT_GE(kinds, 3);
    EXPECT_GE(run.get("dmgReceived").num(), 10);
    EXPECT_EQ(run.get("hp").num(), 0);
    // With the pistol's own interval (every 25 frames) the waves come fast
    // and the hero falls after a minute or so of this script.
    EXPECT_GE(run.get("timePlayed").num(), 60);
    EXPECT_TRUE(d.get("players").at(0).get("dead").truthy());
    EXPECT_NE(d.get("game").get("state").str(), "gameRunning");
    EXPECT_TRUE(d.get("enemies").get("byKind").isRecord());
    EXPECT_TRUE(d.get("levelControl").get("waveInfo").get("pool").isArray());

    eng::Value again = Play(13);
    EXPECT_EQ(again.dump(), d.dump());
}

}  // namespace
