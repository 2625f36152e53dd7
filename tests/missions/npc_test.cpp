// The talking NPC in the side-view scene: its offer reach, the world's
// slow-down while it offers, engaging it, its talk and walking off, and the
// hold button of its quest offer, counted to the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

#include "brawler/brawler_support.h"
#include "support/landing.h"
#include "missions/missions.h"
#include "ui/ui.h"
#include "view/view.h"

namespace {

using eng::input_feed::KeyDown;
using eng::input_feed::KeyUp;
using game::Npc;
using game::NPCButton;

// Steps a headless game frame by frame to check the NPC's offer, its talk, its hold buttons and
// its shop offers. In the side view a test places the NPC, pins the hero at a distance with
// HeroAt, steps, and then engages by key or by NpcClick; the NPC then works through its action
// list, with actIndex marking how far it has come. HoldButton and ShopOffer build on this fixture,
// while ArenaNpc boots a harness of its own for the arena. The hooks in NpcStory are shared by the
// whole process, so they are emptied before and after each side-view test.
struct NpcScene : brawler_test::Fixture {
    Npc* npc = nullptr;

    void SetUp() override {
        brawler_test::Fixture::SetUp();
        Desktop();
        game::NpcStory() = {};
    }
    void TearDown() override { game::NpcStory() = {}; }

    // The hero at x; without input it stands still there (it would run on).
    void HeroAt(double x, bool input = false) {
        p->booksMut().noControl = input ? 0 : 1000000;
        // The present and the target speed are cleared together; with the target left standing,
        // the hero would speed up again and leave the distance under test.
        p->hSpeed = p->steerMut().thSpeed = 0;
        p->x = p->basex = p->basexp = x;
    }
    // The default trigger 5 offers by icon, 4 engages on touch. The member npc follows the latest
    // call, so a test with two NPCs must keep the returned pointers.
    Npc* Place(double x, int trigger = 5) {
        npc = game::NpcCreate(x, game::kSideViewLineY);
        npc->trigger = trigger;
        return npc;
    }
    // The mouse put over a world point: the window-to-world map is read off
    // two probes (the view does not move in these tests).
    void MouseAtWorld(double wx, double wy) {
        eng::input_feed::MouseMove(0, 0);
        h.step();
        const double x0 = eng::input::MouseWorldX(), y0 = eng::input::MouseWorldY();
        eng::input_feed::MouseMove(100, 100);
        h.step();
        // The map is linear, world = x0 + sx * window, and is solved for the window point. With x0
        // = 800 and sx = 0.5, world 1000 gives window 400. The last move is not stepped, so the
        // caller's next step brings it into effect.
        const double sx = (eng::input::MouseWorldX() - x0) / 100, sy = (eng::input::MouseWorldY() - y0) / 100;
        eng::input_feed::MouseMove((wx - x0) / sx, (wy - y0) / sy);
    }
};

// The reach is measured along x only: 245 is the last distance that offers and 246 the first that
// does not, while a hero 300 up in the air right above the NPC still gets the offer.
TEST_F(NpcScene, OffersItsIconInsideTheTriggerRangeOnly) {
    struct Case {
        double dx, altitude;
        bool offers;
    } cases[] = {{245, 0, true}, {246, 0, false}, {-245, 0, true}, {-300, 0, false}, {0, 300, true}};
    for (const Case& c : cases) {
        Place(1400);
        HeroAt(1400 - c.dx);
        p->altitude = c.altitude;
        h.step(2);
        EXPECT_EQ(npc->showIcon, c.offers) << "dx " << c.dx << " altitude " << c.altitude;
        EXPECT_DOUBLE_EQ(npc->fight().distToTarget, std::abs(c.dx));
        EXPECT_EQ(npc->bdir, c.dx >= 0 ? -1 : 1);  // right of it only when strictly right
        // Each case gets an NPC of its own, so neither a target nor an icon is carried over from
        // the distance before.
        h.world().destroy(npc);
        p->altitude = 0;
        h.step();
    }
}

TEST_F(NpcScene, WithholdsTheOfferWhileTalkDelayCountsAndWhenNotByIcon) {
    Place(1400);
    HeroAt(1300);
    // Four steps leave part of the delay to run, so there is no offer yet; two more take it past
    // its end.
    npc->talkDelay = 5;
    h.step(4);
    EXPECT_FALSE(npc->showIcon);
    h.step(2);
    EXPECT_TRUE(npc->showIcon);
    // A touch NPC never offers the icon by itself.
    Npc* touch = Place(1500, 4);
    h.step(2);
    EXPECT_FALSE(touch->showIcon);
    // The touch NPC is 200 from the hero, well within reach, so the missing icon is due to its
    // trigger and not to the distance.
    EXPECT_LT(touch->fight().distToTarget, 246);
}

TEST_F(NpcScene, TheOfferSlowsTheWorldToEightTenthsInFourFrames) {
    Place(1400);
    HeroAt(1300);
    ASSERT_DOUBLE_EQ(game::misc().spd, 1);
    std::vector<double> seen;
    for (int i = 0; i < 7; ++i) {
        h.step();
        // Repeated steps of 0.05 are not exact in binary, so the values are rounded to hundredths
        // before the exact comparison.
        seen.push_back(std::round(game::misc().spd * 100) / 100);
    }
    // The first frame places the NPC's target; the offer starts on the next.
    EXPECT_EQ(seen, (std::vector<double>{0.95, 0.9, 0.85, 0.8, 0.8, 0.8, 0.8}));
    EXPECT_EQ(game::misc().spdStay, 10);
}

TEST_F(NpcScene, ADoneNpcWaitsOutItsLockThenWalksOffLeftAndGoes) {
    Place(1400);
    HeroAt(1000);
    h.step();
    npc->active = false;
    // The lock must run out before the NPC may leave: after 30 steps it is 0 and x has not
    // changed, and only the next steps show it walking.
    npc->put(&game::Hits::lock, 30);
    const double x0 = npc->x;
    h.step(30);
    EXPECT_DOUBLE_EQ(npc->x, x0);
    EXPECT_EQ(npc->hits().lock, 0);
    h.step(5);
    EXPECT_LT(npc->x, x0);
    EXPECT_DOUBLE_EQ(npc->steer().thSpeed, -6.5);
    EXPECT_EQ(npc->bdir, -1);
    // The NPC is destroyed once it has walked off, after which the pointer must not be used. The
    // handle can still be asked, and gives null then.
    const eng::Handle id = npc->id();
    const double vLeft = game::camera().vLeft;
    ASSERT_GE(h.stepUntil([&] { return h.world().get<Npc>(id) == nullptr; }, 600), 0);
    // The starting place lies to the right of the view's left edge less 64, so the NPC had a way
    // to walk before it was gone and did not vanish on the spot.
    EXPECT_LT(vLeft - 64, x0);
}

TEST_F(NpcScene, UpNearTheOfferEngagesAndTheTalkRunsLineByLine) {
    Place(1400);
    game::NpcAddAction(*npc, "actionChat", "this", "First line");
    game::NpcAddAction(*npc, "actionChat", "other", "Second line");
    HeroAt(1300, true);
    h.step(3);
    ASSERT_TRUE(npc->showIcon);
    Tap(eng::KeyUp);
    EXPECT_TRUE(npc->fight().engaged);
    EXPECT_EQ(p->state, game::CharState::Wait);
    EXPECT_EQ(p->pursuit().target, npc->id());
    // actIndex counts the lines begun: it is 1 while the first line is spoken and 2 with the
    // second.
    EXPECT_EQ(npc->actIndex, 1);
    EXPECT_EQ(p->jumpCount, 0);  // a hop, not a jump
    // Pausing is refused while the NPC talks, and the run goes on.
    EXPECT_FALSE(game::GamePause());
    EXPECT_TRUE(game::GameRunning());
    // A press moves the talk on: the hero says the second line.
    Tap(eng::KeyRight);
    EXPECT_EQ(npc->actIndex, 2);
    bool heroSpeaks = false;
    h.world().each<game::ChatBubble>([&](game::ChatBubble& b) {
        // Hidden bubbles are passed over, as an earlier line's bubble may still exist. The speaker
        // "other" means the hero, so the bubble's owner must be the hero's id.
        heroSpeaks = heroSpeaks || (!b.hide && b.owner == p->id() && b.text == "Second line" && b.npcChat);
    });
    EXPECT_TRUE(heroSpeaks);
    // The end of the last bubble ends the talk: the NPC is done and leaves.
    ASSERT_GE(h.stepUntil([&] { return !npc->fight().engaged; }, 1200), 0);
    EXPECT_FALSE(npc->active);
    EXPECT_TRUE(npc->wasUsed);
    EXPECT_NE(p->state, game::CharState::Wait);
    // The same call was refused during the talk; that it succeeds now shows the end of the talk
    // has lifted the refusal.
    EXPECT_TRUE(game::GamePause());
    EXPECT_TRUE(game::GamePaused());
}

// Both NPCs are within reach, at 100 and 150, so distance is not the cause of a refusal. Each
// block leaves one obstacle in place: another talk, then the paused game, then an NPC that is no
// longer active.
TEST_F(NpcScene, AClickEngagesOnlyARunningFreeNpcWhileNoneTalks) {
    Npc* a = Place(1400);
    game::NpcAddAction(*a, "actionChat", "this", "Hello");
    Npc* b = Place(1450);
    game::NpcAddAction(*b, "actionChat", "this", "Hello");
    HeroAt(1300);
    h.step(2);
    EXPECT_TRUE(game::NpcClick(*a));
    EXPECT_TRUE(a->fight().engaged);
    EXPECT_FALSE(game::NpcClick(*b));  // another one talks
    EXPECT_FALSE(b->fight().engaged);
    EXPECT_FALSE(game::NpcClick(*a));  // already talking
    // Ended by hand so that no talk stands in the way; the refusal that follows can come only from
    // the paused state.
    a->fightMut().engaged = false;
    game::GameSetState("gamePaused");
    EXPECT_FALSE(game::NpcClick(*b));
    game::GameSetState("gameRunning");
    b->active = false;
    EXPECT_FALSE(game::NpcClick(*b));
}

TEST_F(NpcScene, AReleaseWithin64PixelsOfTheIconEngagesAndReachesNothingElse) {
    for (double off : {50.0, 70.0}) {
        Place(1400);
        game::NpcAddAction(*npc, "actionChat", "this", "Hi");
        HeroAt(1300);
        h.step(90);  // the icon has risen and the camera settled
        ASSERT_TRUE(npc->showIcon);
        // Off to the side of the icon, above the NPC's own box.
        MouseAtWorld(npc->x + off, npc->icony);
        eng::input_feed::MouseDown(eng::MouseButton::Left);
        h.step();
        eng::input_feed::MouseUp(eng::MouseButton::Left);
        h.step();
        EXPECT_EQ(npc->fight().engaged, off < 64) << off;
        // A release that engages is used up, so nothing else checked in the same frame sees it as
        // a click.
        if (off < 64) EXPECT_FALSE(eng::input::MouseReleased());
        npc->fightMut().engaged = false;
        // The NPC keeps the state the hero had before the talk. Putting it back by hand frees the
        // hero for the second round.
        p->state = npc->targetStatePrev;
        h.world().destroy(npc);
        h.step();
    }
}

// A hold button standing by itself, over which the mouse is held.
struct HoldButton : NpcScene {
    NPCButton* b = nullptr;
    int acted = 0;
    void Make(bool selectable = true) {
        // The hero stands and the camera settles, so the view stays put.
        HeroAt(1300);
        h.step(90);
        eng::input_feed::MouseMove(640, 300);
        h.step();
        // The button is made under the mouse, wherever the view puts that point, so no window
        // position has to be worked out.
        b = h.world().create<NPCButton>(eng::input::MouseWorldX(), eng::input::MouseWorldY());
        b->ID = "btnTestHold";
        b->selectable = selectable;
        b->callback = [this](game::UiElement&) { ++acted; };
        h.step(3);  // its box is set at the end of a frame
    }
};

TEST_F(HoldButton, ActsOnThe61stHeldFrameOnceThenBuzzes) {
    Make();
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step();
    // The element base's press does not act on a hold button.
    EXPECT_EQ(acted, 0);
    EXPECT_TRUE(b->selected);
    EXPECT_EQ(b->hold, 1);
    // The press frame counted 1, so 59 more make 60, one short of acting; the step after that is
    // the 61st held frame.
    h.step(59);
    EXPECT_EQ(b->hold, 60);
    EXPECT_EQ(acted, 0);
    h.step();
    EXPECT_EQ(acted, 1);
    EXPECT_FALSE(b->available);
    // The mouse is still down, so the count starts again at 1. The button is no longer available,
    // though: it refuses with ignore and shake, and the callback does not run twice.
    h.step();
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(b->hold, 1);
    EXPECT_GT(b->ignore, 0);
    EXPECT_GT(b->shake, 0);
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step();
}

TEST_F(HoldButton, ALetGoHoldStartsOverAndAnUnselectableOneNeverCounts) {
    Make();
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step(40);
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step();
    EXPECT_EQ(b->hold, 0);
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    // If the 40 frames before the release still counted, the button would act on the 21st of
    // these; that it needs the full 61 shows the count began at 0.
    h.step(60);
    EXPECT_EQ(acted, 0);
    h.step();
    EXPECT_EQ(acted, 1);
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step();
    // The first button goes before another is made at the same mouse position, so the second hold
    // reaches just the unselectable one. Its 80 frames are well past the 61 that would act.
    h.world().destroy(b);
    acted = 0;
    Make(false);
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step(80);
    EXPECT_EQ(b->hold, 0);
    EXPECT_FALSE(b->selected);
    EXPECT_EQ(acted, 0);
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step();
}

TEST_F(HoldButton, ALockedButtonRefusesTheHoldAndATapButtonActsOnRelease) {
    Make();
    b->locked = true;
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step();
    EXPECT_EQ(b->hold, 1);
    EXPECT_EQ(b->ignore, 29);  // set to 30, one counted off at the frame's end
    EXPECT_EQ(acted, 0);
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step();
    h.world().destroy(b);
    Make();
    // With responsive off, the button works as a tap: holding it does nothing, and the release
    // runs the callback once.
    b->responsive = false;
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step(5);
    EXPECT_EQ(acted, 0);
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step();
    EXPECT_EQ(acted, 1);
}

bool g_taken = false;
bool TakeQuest(Npc&, const eng::Value& id) {
    // Compares the id as well, so the flag proves both that the hook was called and that the
    // action's value reached it. Tests clear the flag first, since it outlives each of them.
    g_taken = id.strOr("") == "questTest";
    return true;
}

TEST_F(NpcScene, TheQuestOfferIsTakenByHoldingUpPastTheHoldTime) {
    g_taken = false;
    game::NpcStory().questAction = TakeQuest;
    Place(1400);
    game::NpcAddAction(*npc, "actionQuest", "this", "questTest");
    game::NpcAddAction(*npc, "actionChat", "this", "Bye");
    HeroAt(1300, true);
    h.step(3);
    Tap(eng::KeyUp);
    ASSERT_TRUE(npc->fight().engaged);
    NPCButton* btn = game::NpcButtonOf(npc->id());
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->ID, "btnNpcQuest");
    // Up held counts from the frame after its press; presses do not skip the offer.
    KeyDown(eng::KeyUp);
    // The press frame itself does not count, so 61 steps give a hold of 60. The next step brings
    // the 61st counted frame, and the quest is taken.
    h.step(61);
    EXPECT_FALSE(g_taken);
    EXPECT_EQ(btn->hold, 60);
    h.step();
    EXPECT_TRUE(g_taken);
    KeyUp(eng::KeyUp);
    h.step();
    EXPECT_FALSE(npc->hasButtons);
    // The thanks and the last line still come before the NPC leaves.
    EXPECT_TRUE(npc->fight().engaged);
    ASSERT_GE(h.stepUntil([&] { return !npc->fight().engaged; }, 2000), 0);
    EXPECT_EQ(npc->actIndex, 2);
    EXPECT_FALSE(npc->active);
}

TEST_F(NpcScene, DownTurnsTheQuestOfferDownAndWithoutAStoryItIsPassedOver) {
    g_taken = false;
    game::NpcStory().questAction = TakeQuest;
    Place(1400);
    game::NpcAddAction(*npc, "actionQuest", "this", "questTest");
    HeroAt(1300, true);
    h.step(3);
    Tap(eng::KeyUp);
    ASSERT_TRUE(npc->hasButtons);
    // Down ends the offer without calling the hook. As the list has no further action, the talk
    // ends in the same go and the NPC is done.
    Tap(eng::KeyDown);
    EXPECT_FALSE(g_taken);
    EXPECT_FALSE(npc->fight().engaged);
    EXPECT_FALSE(npc->active);
    // No story: a quest action is skipped and the talk simply ends.
    game::NpcStory() = {};
    Npc* other = Place(1250);
    game::NpcAddAction(*other, "actionQuest", "this", "questTest");
    game::NpcAddAction(*other, "actionQuest", "this", "QUEST_NONE");
    h.step(40);
    // The click is accepted and returns true, yet both quest actions are passed over within the
    // call, so the NPC is already free again when it returns.
    EXPECT_TRUE(game::NpcClick(*other));
    EXPECT_FALSE(other->fight().engaged);
    EXPECT_FALSE(other->hasButtons);
}

TEST_F(NpcScene, TheWardrobeRoutineWaitsForThePanelToClose) {
    Place(1400);
    game::NpcAddAction(*npc, "npcActionExecute", "Npc", "npcWardrobe");
    game::NpcAddAction(*npc, "actionChat", "this", "Looking sharp!");
    HeroAt(1300);
    h.step(2);
    ASSERT_TRUE(game::NpcClick(*npc));
    ASSERT_TRUE(npc->waiting);
    EXPECT_EQ(npc->actIndex, 1);
    ASSERT_NE(game::WidgetGetCurrent(), nullptr);
    h.step(5);
    EXPECT_EQ(npc->actIndex, 1);  // nothing moves the talk on meanwhile
    // No step follows: hiding the panel itself clears the waiting flag and moves the talk on to
    // its next line.
    game::WidgetHideItems();
    EXPECT_FALSE(npc->waiting);
    EXPECT_EQ(npc->actIndex, 2);
    EXPECT_TRUE(npc->fight().engaged);
}

TEST_F(NpcScene, DownClosesAWaitingNpcsShopAndTheTalkGoesOn) {
    Place(1400);
    game::NpcAddAction(*npc, "actionChat", "this", "Have a look!");
    game::NpcAddAction(*npc, "actionChat", "this", "Come again!");
    HeroAt(1300, true);
    h.step(3);
    Tap(eng::KeyUp);
    ASSERT_TRUE(npc->fight().engaged);
    // Its shop stands open: the talk waits and presses do not move it on.
    NPCButton* ware = game::NpcButtonCreate(*npc, "btnWare", 1);
    ware->trigger = 4;
    // The state of an open shop is set by hand. While waiting is set, a press of Right leaves
    // actIndex at 1; Down puts the ware away, ends the waiting and starts the second line.
    npc->waiting = true;
    npc->hasButtons = false;
    Tap(eng::KeyRight);
    EXPECT_EQ(npc->actIndex, 1);
    EXPECT_TRUE(ware->active);
    Tap(eng::KeyDown);
    EXPECT_FALSE(ware->active);
    EXPECT_FALSE(npc->waiting);
    EXPECT_EQ(npc->actIndex, 2);
}

// The actions up to and including actIndex stay, which makes actIndex + 1 of them but no more than
// there are: 1 keeps 2 of the 5, and 7, past the end, keeps all 5.
TEST_F(NpcScene, DeleteActionsKeepsThoseUpToTheCurrentOne) {
    struct Case {
        int actIndex;
        size_t left;
    } cases[] = {{1, 2}, {0, 1}, {4, 5}, {7, 5}};
    for (const Case& c : cases) {
        Npc n;
        for (int i = 0; i < 5; ++i) game::NpcAddAction(n, "actionChat", "this", "line");
        n.actIndex = c.actIndex;
        game::NpcDeleteActions(n);
        EXPECT_EQ(n.actions.size(), c.left) << c.actIndex;
    }
}

TEST_F(NpcScene, EveryPlacedNpcWearsAnOutfitOfItsOwn) {
    // An outfit is the combination of hat, pants, neck and glasses sprites. Single pieces may
    // repeat, but eight NPCs must give eight different combinations.
    std::set<std::tuple<int, int, int, int>> looks;
    for (int i = 0; i < 8; ++i) {
        Npc* n = Place(1400 + i * 10);
        game::NpcDressDistinct(*n, i);
        EXPECT_TRUE(n->parts().hatSprite != -1 || n->parts().pantsSprite != -1) << i;
        looks.insert({n->parts().hatSprite, n->parts().pantsSprite, n->parts().neckSprite, n->parts().glassSprite});
    }
    EXPECT_EQ(looks.size(), 8u);
    // Spawned story NPCs start out dressed apart too.
    Npc* s1 = h.world().get<Npc>(game::SpawnNpc(2, "npcA"));
    Npc* s2 = h.world().get<Npc>(game::SpawnNpc(3, "npcB"));
    ASSERT_TRUE(s1 && s2);
    EXPECT_EQ(s1->trigger, 5);
    EXPECT_NE(std::make_tuple(s1->parts().hatSprite, s1->parts().pantsSprite, s1->parts().neckSprite, s1->parts().glassSprite),
              std::make_tuple(s2->parts().hatSprite, s2->parts().pantsSprite, s2->parts().neckSprite, s2->parts().glassSprite));
    // The wizard of ID 4 dresses itself a frame after it is made.
    Npc* wizard = Place(1600);
    wizard->ID = "4";
    h.step();
    EXPECT_EQ(wizard->parts().hatSprite, eng::SpriteFind("sprite_wizzards_hat"));
    EXPECT_EQ(wizard->parts().neckSprite, -1);
}

TEST_F(NpcScene, AStoryNpcShowsItsQuestStateIconOnlyOnceTheZoneIsClear) {
    // Static, so the lambda can read it without a capture while the loop below changes the number
    // between frames.
    static int enemiesLeft = 0;
    game::NpcStory().zoneEnemies = [] { return enemiesLeft; };
    Place(1400);
    HeroAt(1000);
    npc->ID = "9";
    npc->hasQuest = true;
    struct Case {
        const char* state;
        int left, icon;
        bool shows;
    } cases[] = {{"active", 0, 1, true}, {"ready", 0, 0, true}, {"completed", 0, 0, true}, {"ready", 2, 0, false}};
    // Two things are decided apart: the quest's state picks the icon, 1 for active and 0
    // otherwise, and the enemies left decide whether it shows. With 2 left the icon is still
    // chosen but stays hidden.
    for (const Case& c : cases) {
        npc->quest = eng::Value::record({{"state", c.state}});
        enemiesLeft = c.left;
        h.step();
        EXPECT_EQ(npc->icon, c.icon) << c.state;
        EXPECT_EQ(npc->showTypeIcon, c.shows) << c.state << " " << c.left;
    }
}

TEST_F(NpcScene, TheDumpShowsEachNpcsStateAndOffer) {
    Place(1400);
    game::NpcAddAction(*npc, "actionChat", "this", "Hello");
    HeroAt(1300);
    h.step(2);
    eng::Value d = h.dump();
    const eng::Value& list = d.get("npcs");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(0).get("state").str(), "offering");
    EXPECT_FALSE(list.at(0).get("engaged").truthy());
    EXPECT_EQ(list.at(0).get("actions").at(0).get("value").str(), "Hello");
}


// In the arena: the run controller's enemy count and the arena hero's touch.
struct ArenaNpc : ::testing::Test {
    test::Harness h;
    game::PlayerFighter* hero = nullptr;
    void SetUp() override {
        // NPCs are placed relative to the hero, so the fixture waits until it has landed; a place
        // taken during the fall would no longer fit.
        ASSERT_GE(h.stepUntil([&] { return test::HeroLanded(h.world()); }, 1500), 0);
        hero = h.world().first<game::PlayerFighter>();
    }
    Npc* Place(double dx, int trigger) {
        Npc* n = game::NpcCreate(hero->x + dx, hero->y + 58);
        n->trigger = trigger;
        return n;
    }
};

// The two stand equally far from the hero, one on each side, and differ only in blockedByEnemies.
// The count is written straight into the run controller, so no enemy has to be fought or placed.
TEST_F(ArenaNpc, LiveEnemiesWithholdTheOfferUnlessTheNpcIgnoresThem) {
    game::LevelControl* lc = game::levelControl();
    ASSERT_NE(lc, nullptr);
    Npc* blocked = Place(100, 5);
    Npc* free = Place(-100, 5);
    free->blockedByEnemies = false;
    lc->enemyCount = 1;
    h.step(2);
    EXPECT_FALSE(blocked->showIcon);
    EXPECT_TRUE(free->showIcon);
    lc->enemyCount = 0;
    h.step();
    EXPECT_TRUE(blocked->showIcon);
}

TEST_F(ArenaNpc, TheHeroTouchingATouchNpcEngagesItWithTheShopFraming) {
    // Same trigger but out of touch: it shows that a touch NPC is engaged by contact and not
    // merely by being in the arena.
    Npc* far = Place(400, 4);
    Npc* near = Place(0, 4);
    game::NpcAddAction(*near, "actionChat", "this", "Welcome!");
    h.step();
    EXPECT_TRUE(near->fight().engaged);
    EXPECT_FALSE(far->fight().engaged);
    EXPECT_EQ(near->pursuit().target, hero->id());
    EXPECT_EQ(hero->state, game::CharState::Wait);
    bool shopFraming = false;
    h.world().each<game::TrackBall>([&](game::TrackBall& t) { shopFraming = t.type == game::TrackMode::Shop; });
    EXPECT_TRUE(shopFraming);
}

TEST_F(ArenaNpc, AtTheEndOfARunNoNpcShowsItsTypeIcon) {
    Npc* n = Place(600, 0);
    n->icon = 1;
    h.step();
    ASSERT_TRUE(n->showTypeIcon);
    hero->hp = 0;
    // There is no step between this call and the check, so GameEnd itself has to take the icon
    // down, without waiting for the NPC's next frame.
    game::GameEnd("gameOver", true);
    EXPECT_FALSE(n->showTypeIcon);
}

}  // namespace

namespace {

// Builds a head item with just the members the comparison needs. A buff with base value 0 stands
// for an ability, which is shown by name without a number.
eng::Value HeadItem(const char* title, double level, std::initializer_list<std::pair<const char*, double>> buffs) {
    eng::Value it = eng::Value::record();
    it["itemId"] = title;
    it["itemTitle"] = title;
    it["itemSLot"] = "slotHead";
    it["itemIcon"] = 3;
    it["itemLevel"] = level;
    eng::Value bs = eng::Value::array();
    for (const auto& [prop, base] : buffs) bs.push(eng::Value::record({{"itemProp", prop}, {"itemPropBaseValue", base}}));
    it["itemBuffs"] = bs;
    return it;
}

// A shop offer beside an NPC, compared with what the hero wears on its head.
struct ShopOffer : NpcScene {
    // Puts the worn item on the hero before the button is made, since the button's set-up does the
    // comparing. Passing something that is no record empties the head slot, which is the case of
    // nothing worn.
    NPCButton* Offer(const eng::Value& item, const eng::Value& worn, bool available = true) {
        Place(1400);
        HeroAt(1300);
        if (worn.isRecord()) p->inventory["slotHead"] = worn;
        else p->inventory.erase("slotHead");
        NPCButton* b = game::NpcButtonCreate(*npc, "btnShopOffer", 1);
        b->type = "shopButton";
        b->responsive = false;
        b->item = item;
        b->price = 30;
        b->available = available;
        h.step(2);  // the set-up runs on the frame after creation
        return b;
    }
    const eng::Value Dumped() {
        const eng::Value d = h.dump();
        const eng::Value& bs = d.get("npcs").at(0).get("buttons");
        EXPECT_EQ(bs.size(), 1u);
        // The entry is cloned because the dump it lies in ends with this function. An empty Value
        // stands in when there is no button.
        return bs.size() ? bs.at(0).clone() : eng::Value();
    }
};

TEST_F(ShopOffer, ComparesWithTheWornItemLikeTheArenaStand) {
    // Flat buffs keep the numbers plain whatever the level.
    game::ItemBuffSetup("propTestNpcA", "", 1, true);
    game::ItemBuffSetup("propTestNpcB", "", 1, true);
    game::ItemBuffSetup("propTestNpcC", "", 1, true);
    const std::string a = game::Str("propTestNpcA"), b = game::Str("propTestNpcB"), c = game::Str("propTestNpcC");
    struct Case {
        const char* name;
        eng::Value offer, worn;
        // A plus or minus with a number is a gain or a loss, "=" an equal value. Abilities have no
        // number: the bare name when both items have it, "+ " when only the offer does, "- " when
        // only the worn one does.
        std::vector<std::string> lines;
        // levelChange is the offer's level less the worn one's: 3 against 5 gives -2, 4 against 1
        // gives 3. levelBubble is 0 for a higher level, 1 for the same and 2 for a lower one.
        int levelChange, levelBubble;
    };
    const std::vector<Case> cases = {
        {"same value, lower level", HeadItem("Cap", 3, {{"propTestNpcA", 5}}), HeadItem("Hat", 5, {{"propTestNpcA", 5}}),
         {"= " + a}, -2, 2},
        {"abilities and what the offer lacks", HeadItem("Cap", 1, {{"propTestNpcA", 0}}),
         HeadItem("Hat", 1, {{"propTestNpcA", 0}, {"propTestNpcB", 4}, {"propTestNpcC", 0}}), {a, "-4 " + b, "- " + c},
         0, 1},
        {"better, higher level", HeadItem("Cap", 4, {{"propTestNpcA", 7}}), HeadItem("Hat", 1, {{"propTestNpcA", 5}}),
         {"+2 " + a}, 3, 0},
        {"nothing worn, level 0", HeadItem("Cap", 0, {{"propTestNpcA", 2}, {"propTestNpcB", 0}}), eng::Value(),
         {"+2 " + a, "+ " + b}, 0, 1},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        NPCButton* btn = Offer(tc.offer, tc.worn);
        // The same lines the arena stand's cell would show.
        EXPECT_EQ(game::ShopCompareLines(tc.offer, tc.worn), tc.lines);
        const eng::Value d = Dumped();
        EXPECT_EQ(d.get("type").str(), "shopButton");
        const eng::Value& lines = d.get("lines");
        ASSERT_EQ(lines.size(), tc.lines.size());
        for (size_t i = 0; i < tc.lines.size(); ++i) EXPECT_EQ(lines.at(i).str(), tc.lines[i]) << i;
        EXPECT_EQ(d.get("levelChange").num(), tc.levelChange);
        EXPECT_EQ(d.get("levelBubble").num(), tc.levelBubble);
        EXPECT_EQ(d.get("bg").num(), 0);
        EXPECT_EQ(btn->title, tc.offer.get("itemTitle").str());
        EXPECT_EQ(btn->typeIcon, 1);  // a head item
        // Dumped reads the first NPC and expects a single button on it, so both must be gone
        // before the next case.
        h.world().destroy(btn);
        h.world().destroy(npc);
        h.step();
    }
}

TEST_F(ShopOffer, AnOfferItCannotTakeHasTheGreyBackgroundAndASelectedOnePopsUp) {
    NPCButton* b = Offer(HeadItem("Cap", 2, {}), HeadItem("Hat", 2, {}), false);
    EXPECT_EQ(Dumped().get("bg").num(), 1);
    EXPECT_EQ(Dumped().get("lines").size(), 0u) << "nothing to compare";
    h.world().destroy(b);
    h.world().destroy(npc);
    h.step();
    b = Offer(HeadItem("Cap", 2, {}), eng::Value());
    EXPECT_EQ(Dumped().get("bg").num(), 0);
    // Selected, its pop-up grows by 0.1 a drawn frame to full size; let go, it shrinks.
    b->selected = true;
    h.step(5);
    EXPECT_NEAR(Dumped().get("popupScale").num(), 0.5, 1e-9);
    // Ten more frames would bring 0.5 to 1.5, but the scale stops at 1. The three frames after the
    // release therefore count down from 1 to 0.7.
    h.step(10);
    EXPECT_NEAR(Dumped().get("popupScale").num(), 1, 1e-9);
    b->selected = false;
    h.step(3);
    EXPECT_NEAR(Dumped().get("popupScale").num(), 0.7, 1e-9);
}

// A shop offer beside an NPC with its pop-up open, for a look (NPC_SHOTS=folder).
TEST(Look, AnNpcShopOffer) {
    const char* dir = std::getenv("NPC_SHOTS");
    if (!dir) GTEST_SKIP() << "set NPC_SHOTS to a folder to save the picture";
    test::HarnessOptions o;
    const int64_t at = 400;  // well after the scene is ready and the pop-up has grown
    // The picture is ordered by frame number before the boot, so everything below has to be in
    // place by that frame.
    o.screenshots.emplace_back(at, std::string(dir) + "/npc_shop_offer.png");
    test::Harness h(o);
    game::PlayerBrawler* p = brawler_test::OpenReady(h);
    // Leaves room for the two steps of the button's set-up and the ten frames the pop-up needs to
    // reach full size.
    ASSERT_LT(h.frames(), at - 20);
    game::config().mobile = game::config().fakeMobile = false;
    p->booksMut().noControl = 1000000;
    // Two catalogue hats: the worn one at level 5, the offer at level 3.
    eng::Value worn = game::ItemGetById("tophat").clone(), offer = game::ItemGetById("wizzardsHat").clone();
    ASSERT_TRUE(worn.isRecord() && offer.isRecord());
    game::ItemBuffSetup("propTestNpcA", "", 1, true);
    game::ItemBuffSetup("propTestNpcB", "", 1, true);
    worn["itemLevel"] = 5;
    worn["itemBuffs"] = HeadItem("", 5, {{"propTestNpcA", 5}, {"propTestNpcB", 4}}).get("itemBuffs").clone();
    offer["itemLevel"] = 3;
    offer["itemBuffs"] = HeadItem("", 3, {{"propTestNpcA", 5}}).get("itemBuffs").clone();
    p->inventory[worn.get("itemSLot").str()] = worn;
    Npc* npc = game::NpcCreate(p->x + 300, game::kSideViewLineY);
    NPCButton* b = game::NpcButtonCreate(*npc, "btnShopOffer", 1);
    b->type = "shopButton";
    b->responsive = false;
    b->item = offer;
    b->price = 30;
    b->hookAngle = 90;
    b->hookDist = 330;
    h.step(2);
    b->selected = true;
    // Runs to one frame past the ordered one: from frame 300 that is 101 steps, so the picture is
    // taken before the harness goes.
    h.step(int(at - h.frames()) + 1);
}

}  // namespace
