// Level objects and props: what sets each one off, and what it does then.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/core.h"
#include "strip_support.h"
#include "view/view.h"

namespace {

using eng::Value;
using strip_test::Strip;

// Builds a fresh forest strip for each test, puts doors, signs, decorations or small props on it,
// and counts the frames until they react to the hero, a key press or the state of the stage.
// Conditions such as a cleared stage or a roll are often written straight into the game's fields,
// so no fight has to be played out. Doors, signs and pickups are placed by spot, while decorations
// and obstacles take pixels, with SpotToDistance between the two. Where an object is expected to
// vanish, its handle is kept and the world is asked about it. The Look tests check nothing and
// only save pictures.
int Count(eng::World& w, eng::KindId k) { return w.countKind(k); }

// Goes through one stage in order: an enemy alive, the door's warning, the warning gone, the stage
// cleared, the door used. The near and the far door share each phase, so what depends on distance
// shows as a difference between them.
TEST(Door, WarnsOnceWhileEnemiesRemainThenOnePressTakesOneDoor) {
    Strip s("forest", 0);
    game::LevelControl& lc = *s.lc;
    lc.spawnHold = true;  // no new enemies: the test decides when the stage clears
    lc.stageEnemyCount = 0;
    game::Enemy* e = s.spawnAt(30, "enemyBazooka");
    ASSERT_NE(e, nullptr);
    s.step(60);  // the camera settles on the hero; a check counts the enemy
    game::Door* near = game::DoorCreate(3, "snow", 2);
    game::Door* far = game::DoorCreate(30, "dungeon", 0);
    s.step(2);
    EXPECT_EQ(near->locationString, "Snow");
    EXPECT_EQ(near->y, near->ground + near->offset + 20);
    EXPECT_TRUE(near->errorShown) << "the hero stands by it";
    EXPECT_FALSE(far->errorShown);
    EXPECT_EQ(Count(s.world(), game::ChatBubble::StaticKind()), 1);
    EXPECT_FALSE(near->canBeTriggered);
    s.press(eng::KeyEnter);
    EXPECT_EQ(lc.level, 0) << "a door does not open with enemies about";
    s.step(300);
    EXPECT_EQ(Count(s.world(), game::ChatBubble::StaticKind()), 0) << "said once, not again";

    s.killAll();
    // The stage is looked over at intervals, so one whole interval and a frame more makes sure
    // that a check falls after the last enemy is gone.
    s.step(lc.spawnCheckSteps + 1);
    ASSERT_TRUE(lc.stageClear);
    EXPECT_TRUE(near->canBeTriggered);
    EXPECT_TRUE(near->showIcon);
    EXPECT_TRUE(far->canBeTriggered) << "once clear, from any distance";
    EXPECT_FALSE(far->showIcon);
    // Both doors can be triggered now, so one press could open two. The level must go from 0 to 1
    // and not 2, and the biome must be the near door's snow, not the far one's dungeon.
    s.press(eng::KeySpace);
    EXPECT_EQ(lc.level, 1) << "one press, one door";
    EXPECT_EQ(lc.biome, "snow") << "the first door in line";
}

TEST(Door, TheArrowTrailStartsThirtyFramesAfterTheStageClears) {
    Strip s("forest", 0);
    game::LevelControl& lc = *s.lc;
    game::Door* door = game::DoorCreate(12, "forest");
    // Set by hand, with spawning held, so the count of frames starts at a known moment and no new
    // enemy can undo it.
    lc.stageClear = true;
    lc.spawnHold = true;
    s.step();
    EXPECT_TRUE(door->activated);
    s.step(29);
    // One frame activates the door and 29 more leave the trail unstarted; the next is the
    // thirtieth after activation.
    EXPECT_EQ(door->times, 0);
    s.step();
    EXPECT_EQ(door->times, 1);
    EXPECT_EQ(door->arrowStartX, s.hero->x + 128);
    s.step(1 + 4 * door->arrowDelay);
    EXPECT_EQ(door->arrowCount, door->arrowMax);
    s.step(door->arrowSetDelay);
    EXPECT_EQ(door->times, 2) << "the trail comes round again";
}

// The doorway is tested by its edges: 200 right and 100 left of the door are cleared, 300 right is
// not. The piece at the bottom of the road stays although it sits at the very centre, so the kind
// of position counts as well as the distance.
TEST(Door, ClearsDecorationsFromItsDoorwayAndGoesOnceFarBehind) {
    Strip s("forest", 0);
    auto* inside = game::DecorationCreate(game::SpotToDistance(10) + 200, 690, "sprite_forest_chopping_block");
    auto* wall = game::DecorationCreate(game::SpotToDistance(10) - 100, 690, "sprite_forest_hive", game::POS_ON_THE_WALL);
    auto* below = game::DecorationCreate(game::SpotToDistance(10), 690, "sprite_forest_hive", game::POS_ROAD_BOTTOM);
    auto* away = game::DecorationCreate(game::SpotToDistance(10) + 300, 690, "sprite_forest_chopping_block");
    // Collected before any frame runs, because the pointers to cleared decorations can no longer
    // be used afterwards.
    const eng::Handle ids[] = {inside->id(), wall->id(), below->id(), away->id()};
    game::Door* door = game::DoorCreate(10, "forest");
    const eng::Handle d = door->id();
    s.step(2);
    EXPECT_FALSE(s.world().exists(ids[0]));
    EXPECT_FALSE(s.world().exists(ids[1]));
    EXPECT_TRUE(s.world().exists(ids[2]));
    EXPECT_TRUE(s.world().exists(ids[3]));
    // Moves the camera's left bound 65 past the door instead of walking the hero there; one frame
    // later the door is gone.
    game::camera().leftBound = door->x + 65;
    s.step();
    EXPECT_FALSE(s.world().exists(d));
}

TEST(Sign, AnIdZeroSignFiresOnceThePlayersHaveStayedPastIt) {
    Strip s("forest", 0);
    game::Sign* sign = game::SignCreate(4, 0);
    s.step(2);
    EXPECT_EQ(sign->plateIndex, 0);
    EXPECT_EQ(sign->y, 690 - 40);
    s.standAt(5);  // right of it
    s.step(119);
    // One frame short of the 120 needed. Stepping back must restore the full count: had it merely
    // paused, the second stay would fire on its first frame and not on its 120th.
    EXPECT_EQ(sign->rotate, 0);
    s.standAt(3);  // back left: the count starts over
    s.step();
    EXPECT_EQ(sign->countdown, 120);
    s.standAt(5);
    s.step(119);
    EXPECT_EQ(sign->rotate, 0);
    s.step();
    EXPECT_GT(sign->rotate, 0) << "its plate turns";
    const double turned = sign->angle;
    s.step(200);
    EXPECT_GT(sign->angle, turned);
    // The count rests at 0 and does not start again, although the hero has stayed past the sign
    // for 200 frames more.
    EXPECT_EQ(sign->countdown, 0) << "it fires once";
}

TEST(Sign, LooksAndInputsByIdAndTheInputRoad) {
    Strip s("forest", 0);
    struct Case {
        int id;
        const char* sprite;
        int input;
        double iconTarget, angle;
    };
    const Case cases[] = {
        {2, "sprite_sign_controls", 3, 214, 0},  {3, "sprite_sign_shooting", 3, 214, 0},
        {5, "sprite_sign_tap", 2, 164, 5},        {6, "sprite_sign_hold", 2, 164, 5},
        {7, "sprite_sign_swipe", 2, 164, -5},     {8, "sprite_sign_controls_wasd", 2, 164, 0},
        {4, "sprite_sign_story_completed", 3, 214, 0},
    };
    for (const Case& c : cases) {
        // Placed at spot 20, well away from the hero, so its looks are read without anything
        // setting it off, and removed before the next one is made at the same place.
        game::Sign* sign = game::SignCreate(20, c.id);
        s.step();
        EXPECT_EQ(eng::SpriteName(sign->sprite), c.sprite) << c.id;
        EXPECT_EQ(sign->triggerInput, c.input) << c.id;
        EXPECT_EQ(sign->iconOffTarget, c.iconTarget) << c.id;
        EXPECT_EQ(sign->imageAngle, c.angle) << c.id;
        EXPECT_EQ(sign->plateIndex, -1) << c.id;
        s.world().destroy(sign);
    }
    game::Sign* controls = game::SignCreate(2.5, 2);
    s.step(2);
    EXPECT_EQ(controls->message, "Press arrow keys to move around and fight!");
    EXPECT_TRUE(controls->showIcon);
    // The wrong input is tried first, because the right one sets the sign off and turns its plate.
    EXPECT_FALSE(game::LevelObjectsTriggerByInput(*s.hero, 2)) << "it waits for a press up";
    EXPECT_TRUE(game::LevelObjectsTriggerByInput(*s.hero, 3));
    EXPECT_GT(controls->rotate, 0);
    s.standAt(12);
    s.step();
    EXPECT_FALSE(controls->showIcon);
    EXPECT_FALSE(game::LevelObjectsTriggerByInput(*s.hero, 3)) << "out of reach";
}

TEST(LevelObjectTrigger, APickupOnlyLogsAndNothingFiresUntilItMay) {
    Strip s("forest", 0);
    game::Pickup* p = game::PickupCreate(3);
    s.step();
    EXPECT_TRUE(p->touchable);
    EXPECT_EQ(p->offset, -54);
    EXPECT_FALSE(game::LevelObjectTrigger(*p, s.hero));
    // Makes sure the message is not in the log yet, so the later check can only be met by the
    // trigger that was let through.
    EXPECT_FALSE(s.h->logHas("LevelObjectTrigger(): trigger missing."));
    p->canBeTriggered = true;
    EXPECT_TRUE(game::LevelObjectTrigger(*p, s.hero));
    EXPECT_TRUE(s.h->logHas("LevelObjectTrigger(): trigger missing."));
    game::Exit* x = game::ExitCreate(5);
    EXPECT_EQ(x->targetType, "targetExit");
    EXPECT_FALSE(x->hitable);
}

TEST(Decoration, ARollIntoTheChoppingBlockThrowsItsAxeOnce) {
    Strip s("forest", 0);
    auto* block = game::DecorationCreate(s.hero->x, 690, "sprite_forest_chopping_block");
    s.step();
    EXPECT_TRUE(block->colBody);
    // Shots are counted against this number, so projectiles already in the level do not matter.
    const int before = s.world().count<game::Projectile>();
    s.step(3);
    EXPECT_EQ(s.world().count<game::Projectile>(), before) << "walking into it does nothing";
    // A roll under way is imitated by setting its angle. The block stands exactly where the hero
    // does, so the roll alone makes the difference from the three frames before.
    s.hero->roll = 90;
    s.step();
    EXPECT_FALSE(block->colBody);
    EXPECT_EQ(eng::SpriteName(block->sprite), "sprite_forest_chopping_block_axless");
    ASSERT_EQ(s.world().count<game::Projectile>(), before + 1);
    game::Projectile* axe = nullptr;
    // Keeps the last projectile visited; the sprite and owner checks that follow confirm that it
    // is the axe.
    s.world().each<game::Projectile>([&](game::Projectile& p) { axe = &p; });
    EXPECT_EQ(eng::SpriteName(axe->sprite), "sprite_projectile_forest_axe");
    EXPECT_EQ(axe->owner, s.hero->id());
    // Set again, so that the second frame tries a real roll too. The count may have dropped if the
    // axe has already ended, hence at most and not exactly one more.
    s.hero->roll = 90;
    s.step();
    EXPECT_LE(s.world().count<game::Projectile>(), before + 1) << "the block stays empty";
}

TEST(Decoration, AMeleeStrikeKnocksTheHiveOffItsBranchOnce) {
    Strip s("forest", 0);
    auto* w = s.world().get<game::Weapon>(s.hero->weapon);
    ASSERT_NE(w, nullptr);
    auto* hive = game::DecorationCreate(w->x, w->y - 40, "sprite_forest_hive");
    auto shots = [&] {
        int n = 0;
        s.world().each<game::Projectile>([&](game::Projectile& p) { n += p.ID == "projectileBeeHive"; });
        return n;
    };
    s.step(2);
    EXPECT_TRUE(hive->colWeapon);
    EXPECT_EQ(shots(), 0) << "a weapon at rest does not break it";
    // Up to three tries. The weapon moves and its state can change from frame to frame, so the
    // hive is put back above it and the strike set again before each step. The loop ends as soon
    // as the hive no longer takes weapon hits.
    for (int i = 0; i < 3 && hive->colWeapon; ++i) {
        hive->x = w->x;
        hive->y = w->y - 40;
        w->state = "strike";
        w->ranged = false;
        s.step();
    }
    EXPECT_FALSE(hive->colWeapon);
    EXPECT_EQ(eng::SpriteName(hive->sprite), "sprite_forest_hive_branch");
    // Flung this low it bursts on the ground at once into its swarm.
    EXPECT_GE(shots(), 1);
}

TEST(Props, ShakeRiseAndShrinkByTheFrame) {
    Strip s("forest", 0);
    game::Obstacle* o = game::ObstacleCreate(1000, 690);
    o->shake = 6;
    s.step(6);
    // The shake falls by 1 a frame, so 6 is gone after six. One further frame is needed before the
    // obstacle stands at its true place again.
    EXPECT_EQ(o->shake, 0);
    s.step();
    EXPECT_EQ(o->x, 1000);
    EXPECT_EQ(o->y, 690 - o->heightFix);

    game::Indicator* ind = game::IndicatorCreate(500, 600, 3);
    const eng::Handle ih = ind->id();
    s.step(3);
    EXPECT_EQ(ind->y, 600);
    s.step(25);
    // The first three frames are the wait given at creation. Then it rises 6 px a frame: 25 x 6 =
    // 150, from 600 to 450.
    EXPECT_EQ(ind->y, 600 - 25 * 6);
    EXPECT_EQ(ind->scale, 1.5) << "the pop";
    s.step(5);
    // Still there after 5 frames of shrinking; the 7 that follow are enough to finish it.
    EXPECT_TRUE(s.world().exists(ih));
    // 1.5 down to 0.1 by 0.2 a frame.
    s.step(7);
    EXPECT_FALSE(s.world().exists(ih));

    game::ArrowGuide* a = game::ArrowGuideCreate({});
    const eng::Handle ah = a->id();
    a->scale = 0.9;
    s.step(3);
    EXPECT_TRUE(s.world().exists(ah)) << "it shrinks first";
    s.step(2);
    EXPECT_FALSE(s.world().exists(ah)) << "an arrow without a target goes";
}

TEST(Props, TheArrowShowsWhileItsTargetLiesPastTheView) {
    Strip s("forest", 0);
    game::Sign* end = game::SignCreate(30, 4);
    game::ArrowGuide* a = game::ArrowGuideCreate(end->id());
    s.step(10);
    EXPECT_TRUE(a->show);
    EXPECT_DOUBLE_EQ(a->scale, 0.9);
    // The hero is nowhere near spot 30, yet the press reaches the zone's end: distance does not
    // hold it back.
    s.press(eng::KeyEnter);
    EXPECT_TRUE(s.h->logHas("ZoneEndReached()"));
    end->active = false;
    s.step(5);
    EXPECT_FALSE(a->show);
    // Hidden means shrunk to 0.1, not removed, as its target still exists. Only an arrow without a
    // target goes altogether.
    EXPECT_DOUBLE_EQ(a->scale, 0.1);
}

// A door and a sign on the strip, for a look (SIDEWORLD_SHOTS=folder).
TEST(Look, ADoorAndASignOnTheStrip) {
    const char* dir = std::getenv("SIDEWORLD_SHOTS");
    if (!dir) GTEST_SKIP() << "set SIDEWORLD_SHOTS to a folder to save the picture";
    test::HarnessOptions o;
    // The picture is bound to frame 400 and is asked for before the strip is built, since the
    // harness takes its options at the start.
    o.screenshots.emplace_back(400, std::string(dir) + "/door_sign.png");
    Strip s("forest", 0, 1, o);
    s.lc->spawnHold = true;
    s.lc->stageEnemyCount = 0;
    s.standAt(4);
    game::SignCreate(3.3, 2);
    game::DoorCreate(4.9, "snow", 1);
    game::DecorationCreate(game::SpotToDistance(1.6), 690, "sprite_forest_chopping_block");
    game::DecorationCreate(game::SpotToDistance(6.6), 520, "sprite_forest_hive", game::POS_ROAD_BOTTOM);
    game::PickupCreate(2.4);
    // Building the strip and placing the hero have already used some frames, so the rest is worked
    // out from the present count. The extra frame carries the run past 400.
    s.step(int(400 - s.h->frames()) + 1);
}

}  // namespace

namespace {

// Every door and sign look side by side (SIDEWORLD_SHOTS=folder).
TEST(Look, EveryDoorAndSign) {
    const char* dir = std::getenv("SIDEWORLD_SHOTS");
    if (!dir) GTEST_SKIP() << "set SIDEWORLD_SHOTS to a folder to save the picture";
    test::HarnessOptions o;
    o.screenshots.emplace_back(400, std::string(dir) + "/looks.png");
    Strip s("forest", 0, 1, o);
    s.lc->spawnHold = true;
    s.standAt(6);
    game::game().shootingEnabled = false;
    game::DoorCreate(4.0, "dungeon", 0);
    game::DoorCreate(5.0, "forest", 1);
    game::DoorCreate(7.0, "snow", 2);
    game::ExitCreate(8.0);
    int i = 0;
    // Eight signs at steps of 0.62 run from spot 3.7 to 8.04, across the same stretch as the doors
    // and the exit. Their depth is shifted by 300 to set them apart from those in the drawing
    // order.
    for (int id : {0, 2, 3, 4, 5, 6, 7, 8}) game::SignCreate(3.7 + 0.62 * i++, id)->depth -= 300;
    game::ObstacleCreate(game::SpotToDistance(8.6), 760);
    // The last argument is the wait before it rises. With 340 it is still waiting long after an
    // indicator with the 3 used above would have shrunk away.
    game::IndicatorCreate(game::SpotToDistance(6.0), 500, 340);
    s.step(int(400 - s.h->frames()) + 1);
}

}  // namespace
