// The side-view test scene: what it holds, the hero's jump arc on the
// ground line, and what the state dump shows of it.
#include <gtest/gtest.h>

#include "arena/arena.h"
#include "brawler/brawler_support.h"

namespace {

using brawler_test::Hero;
using eng::input_feed::KeyDown;
using eng::input_feed::KeyUp;

TEST(SideViewScene, HoldsTheHeroWithAMeleeWeaponACactusAndAPetOnTheLine) {
    test::Harness h;
    game::PlayerBrawler* p = brawler_test::OpenScene(h);
    h.step(2);
    EXPECT_EQ(h.world().sceneName(), "RoomSideView");
    EXPECT_TRUE(game::GameState("gameRunning"));
    EXPECT_EQ(h.world().count<game::PlayerBrawler>(), 1);
    EXPECT_EQ(h.world().count<game::Enemy>(), 1);
    EXPECT_EQ(h.world().count<game::Follower>(), 1);
    const game::Enemy* cactus = h.world().first<game::Enemy>();
    ASSERT_NE(cactus, nullptr);
    EXPECT_EQ(cactus->ID, "enemyCactus");
    // For the cactus basey lies bodyHeight above the feet, so the sum is what has to meet the
    // line; hero and pet are checked through their ground value instead.
    EXPECT_DOUBLE_EQ(cactus->basey + cactus->traits().bodyHeight, game::kSideViewLineY) << "its feet on the line";
    EXPECT_DOUBLE_EQ(cactus->hp, game::kSideViewTargetHp);
    EXPECT_GT(cactus->x, p->x);
    const game::Follower* pet = h.world().first<game::Follower>();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->ID, "petChicken");
    EXPECT_DOUBLE_EQ(pet->ground, game::kSideViewLineY);
    EXPECT_LT(pet->x, p->x);
    EXPECT_EQ(h.world().count<game::PlayerFighter>(), 0);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->ground, game::kSideViewLineY);
    EXPECT_DOUBLE_EQ(p->altitude, 0);
    game::Weapon* w = brawler_test::WeaponOf(h);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->data.get("itemId").str(), "weaponSwordx");
    EXPECT_EQ(w->alt.get("itemId").str(), "weaponPistol");
}

TEST(SideViewScene, NoMoveStartsInTheFirstThirtyFrames) {
    test::Harness h;
    game::PlayerBrawler* p = brawler_test::OpenScene(h);
    // The delay counts down in each end-frame update, so the 30th frame is
    // the first whose begin-frame sees it at 0.
    h.step(29);
    // With 1 left, a press in the next step still comes too early. That step's countdown uses up
    // the rest, so the same key two steps later makes the jump.
    ASSERT_EQ(p->books().controlDelay, 1);
    KeyDown(eng::KeyUp);
    h.step();
    EXPECT_EQ(p->jumpCount, 0);
    EXPECT_DOUBLE_EQ(p->altitude, 0);
    // The release gets a step of its own, so the second KeyDown is a new press and not a key still
    // held from the refused one.
    KeyUp(eng::KeyUp);
    h.step();
    KeyDown(eng::KeyUp);
    h.step();
    EXPECT_EQ(p->jumpCount, 1);
    EXPECT_GT(p->altitude, 0);
}

TEST(SideViewScene, AJumpRisesAndFallsBackOntoTheLine) {
    test::Harness h;
    game::PlayerBrawler* p = brawler_test::OpenReady(h);
    // Height is kept in altitude alone, so basey has to hold this value through the whole flight.
    const double line = p->basey;
    KeyDown(eng::KeyUp);
    h.step();
    KeyUp(eng::KeyUp);
    // Eight up, pulled down 0.4 a frame: 8 + 7.6 + ... peaks after 20 frames
    // at 84 and is back at 0 after 41; the next frame's step lands it.
    double peak = 0;
    // Counts the steps after the press frame, which has already raised the hero by 8. Landing on
    // frame 42 of the jump therefore gives 41. The limit of 100 ends the loop if the hero never
    // lands.
    int airborne = 0;
    while (!p->onGround && airborne < 100) {
        // Read before the step, so the height of the press frame is included and the landing
        // frame's is not.
        peak = std::max(peak, p->altitude);
        EXPECT_DOUBLE_EQ(p->basey, line);
        h.step();
        ++airborne;
    }
    // Twenty frames sum to 20 * 8 - 0.4 * (0 + 1 + ... + 19) = 160 - 76 = 84. The tolerance covers
    // the rounding of repeated 0.4 steps.
    EXPECT_NEAR(peak, 84, 1e-9);
    EXPECT_EQ(airborne, 41);
    EXPECT_DOUBLE_EQ(p->altitude, 0);
    EXPECT_EQ(p->jumpCount, 0);
}

TEST(SideViewScene, TheDumpShowsTheRunningMove) {
    test::Harness h;
    brawler_test::OpenReady(h);
    game::config().mobile = false;
    KeyDown(eng::KeyUp);
    h.step();
    const eng::Value d = h.dump();
    const eng::Value& players = d.get("players");
    // Has to stop the test on failure, because the next line indexes the first entry.
    ASSERT_EQ(players.size(), 1u);
    const eng::Value& move = players.arr()[0].get("move");
    EXPECT_EQ(move.get("strikeType").str(), "strikeUppercut");
    EXPECT_EQ(move.get("inputAct").num(), 16);
    EXPECT_EQ(move.get("lastInputAct").num(), 16);
    EXPECT_EQ(move.get("jumpCount").num(), 1);
    EXPECT_EQ(move.get("spell").get("style").str(), "holdSides");
    const eng::Value& sv = d.get("sideView");
    ASSERT_TRUE(sv.isRecord());
    // The three are checked by position below, so the order of the dump counts as well: hero,
    // enemy, pet.
    ASSERT_EQ(sv.get("characters").size(), 3u);
    EXPECT_EQ(sv.get("characters").arr()[0].get("kind").str(), "PlayerBrawler");
    EXPECT_EQ(sv.get("characters").arr()[1].get("ID").str(), "enemyCactus");
    EXPECT_EQ(sv.get("characters").arr()[2].get("ID").str(), "petChicken");
    EXPECT_DOUBLE_EQ(sv.get("worldSpeed").num(), 1);
}

}  // namespace

namespace {

TEST(SideViewScene, TheProbeOpensItAsSoonAsTheArenaStarts) {
    EXPECT_TRUE(game::ProbeScreenKnown("sideview"));
    test::Harness h;
    game::ProbeOpenScreen(h.world(), "sideview");
    int arenaAt = -1;
    const int n = h.stepUntil([&] {
        // Latches the frame on which RoomGame is first seen; the arenaAt < 0 test keeps later
        // arena frames from overwriting it, which would make the difference below meaningless.
        if (arenaAt < 0 && h.world().sceneName() == "RoomGame") arenaAt = int(h.frames());
        return h.world().sceneName() == "RoomSideView";
    }, 400);
    ASSERT_GE(n, 0);
    EXPECT_EQ(int(h.frames()), arenaAt + 1) << "the switch happens at the end of the arena's first frame";
    EXPECT_NE(Hero(h), nullptr);
    // The switch leaves no LevelControl behind in the side view.
    EXPECT_EQ(h.world().count<game::LevelControl>(), 0);
}

}  // namespace

namespace {

// The speed sits in game::misc(), outside the hero and the scene, so it would outlast both unless
// leaving the scene restores it.
TEST(SideViewScene, LeavingItMidSlowMotionGivesTheArenaItsNormalSpeed) {
    test::Harness h;
    game::PlayerBrawler* p = brawler_test::OpenReady(h);
    p->rangedSlowmo = true;
    KeyDown(eng::KeyRight);
    h.step(20);
    // Proves that slow motion is running at the moment of leaving; without it the final check
    // could pass with the speed never changed.
    ASSERT_LT(game::misc().spd, 1);
    KeyUp(eng::KeyRight);
    h.world().gotoSceneNow("RoomGame");
    h.step();
    EXPECT_DOUBLE_EQ(game::misc().spd, 1);
    EXPECT_EQ(h.world().count<game::PlayerBrawler>(), 0);
}

}  // namespace
