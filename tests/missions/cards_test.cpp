// The mission cards on the HUD: the stack's slide, the slots, expanding, the
// check mark's timing and the removal, frame by frame.
#include <string>

#include "engine/input.h"
#include "missions/missions_support.h"

namespace {

using missions_test::Game;
using missions_test::kNoon;

// Two active missions: "mTwo" with two one-line tasks, "mOne" with one.
const char* kTwoMissions = R"([
  {"ID":"mTwo","title":"TWO","state":0,"total":2,"completed":0,
   "tasks":[{"type":3,"key":"shotsFired","value":0,"goal":3,"state":0,"label":"SHOTS"},
            {"type":3,"key":"jumps","value":0,"goal":15,"state":0,"label":"JUMPS"}],
   "rewards":[{"type":1,"value":40}]},
  {"ID":"mOne","title":"ONE","state":0,"total":1,"completed":0,
   "tasks":[{"type":3,"key":"dashes","value":0,"goal":3,"state":0,"label":"DASHES"}],
   "rewards":[{"type":1,"value":10}]}])";

// Both missions are already active when SetUp runs, so a test starts with the stack just built and
// no frame stepped. Cards are looked up by position at the time of the call: once card 0 is
// removed, card(0) is the former card 1. A test that follows one card through a removal therefore
// keeps its pointer from before. The card holds ids of its task lines, which line() resolves in
// the world.
struct Cards : ::testing::Test {
    Game g{kTwoMissions};
    game::MissionControl* stack = nullptr;
    void SetUp() override {
        stack = g.toGameScene();
        ASSERT_TRUE(stack);
        ASSERT_EQ(g.cards().size(), 2u);
    }
    game::MissionItem* card(size_t i) { return g.cards().at(i); }
    double right() const { return eng::OverlayWidth(); }
    game::TaskItem* line(game::MissionItem* c, size_t i) { return g.world().get<game::TaskItem>(c->items.at(i)); }
};

// The stack's offset falls by 10 a frame: -170 at frame 17, -180 at frame 18, and it stays there
// for frames 19 and 20. Both cards add it to the overlay's right edge in the same frame, without
// lag.
TEST_F(Cards, TheStackSlidesInOverEighteenFrames) {
    EXPECT_EQ(stack->xOff, 0);
    for (int f = 1; f <= 20; ++f) {
        g.step();
        const double want = f < 18 ? -10.0 * f : -180.0;
        EXPECT_DOUBLE_EQ(stack->xOff, want) << f;
        EXPECT_DOUBLE_EQ(card(0)->x, right() + want) << f;
        EXPECT_DOUBLE_EQ(card(1)->x, right() + want) << f;
    }
    EXPECT_FALSE(card(0)->expanded);
    EXPECT_FALSE(card(1)->expanded);
}

// A slot is the one above plus 64, that card's contentHeight and a gap of 10. The stack places the
// slots before the cards measure themselves, so a change of height reaches the next slot one frame
// late.
TEST_F(Cards, CollapsedSlotsAndTheSlotsOfAnExpandedCard) {
    g.step();
    EXPECT_EQ(card(1)->yTarget, 128 + 64 + 10) << "the first card has not measured itself yet";
    g.step();
    EXPECT_EQ(card(0)->yTarget, 128);
    // Now the measured 32 counts: 128 + 64 + 32 + 10 = 234.
    EXPECT_EQ(card(1)->yTarget, 234);
    EXPECT_EQ(card(0)->contentHeight, 32);

    card(0)->expanded = true;
    g.step();  // the card lays out its lines, still 48 high; then they are drawn
    // Each undrawn line takes 48 plus a gap of 10, so the content is 32 + 116 = 148.
    EXPECT_EQ(card(0)->contentHeight, 32 + 2 * 58);
    EXPECT_EQ(card(1)->yTarget, 234) << "the stack ran before the card";
    EXPECT_TRUE(line(card(0), 0)->visible);
    EXPECT_NEAR(line(card(0), 0)->height, 68 * 0.6 * 0.6, 1e-9) << "one line of text at scale 0.6";
    g.step();
    // The slot follows the provisional height first: 128 + 64 + 148 + 10 = 350.
    EXPECT_EQ(card(1)->yTarget, 350);
    g.step();
    // The drawn height of 24.48 went into the card's layout a frame ago and reaches the slot now:
    // 128 + 64 + 32 + 2 * 34.48 + 10 = 302.96.
    EXPECT_NEAR(card(1)->yTarget, 128 + 64 + 32 + 2 * (68 * 0.6 * 0.6 + 10) + 10, 1e-9);

    // Lines stand 42 right of the card, one below the other from 32 under its centre.
    game::MissionItem* c = card(0);
    const double h = line(c, 0)->height;
    EXPECT_DOUBLE_EQ(line(c, 0)->x, c->x + 42);
    EXPECT_NEAR(line(c, 1)->y - line(c, 0)->y, h + 10, 1e-9);

    card(0)->expanded = false;
    g.step();
    EXPECT_FALSE(line(card(0), 0)->visible);
    EXPECT_EQ(card(0)->contentHeight, 32);
}

// A card covers 15% of the remaining way each frame: from 0 towards 234 the first step is 35.1.
// Two frames go first because the slot is 202 in frame one and 234 from frame two.
TEST_F(Cards, CardsEaseToTheirSlots) {
    g.step(2);
    card(1)->y = 0;
    g.step();
    EXPECT_DOUBLE_EQ(card(1)->y, 234 * 0.15);
    g.step(80);
    EXPECT_NEAR(card(1)->y, 234, 0.01);
}

TEST_F(Cards, ACompletedCardChecksOffWaitsSlidesOutAndItsSuccessorMovesUp) {
    g.step(20);
    game::MissionItem* done = card(0);
    game::MissionItem* next = card(1);
    game::StatChange("shotsFired", 3);
    game::StatChange("jumps", 15);
    // StatChange completes the mission within the call; no frame has to pass before the card is
    // marked and opened.
    ASSERT_TRUE(done->completed);
    EXPECT_TRUE(done->expanded);
    EXPECT_FALSE(next->completed);

    int settled = -1, hidden = -1, ready = -1, removed = -1;
    for (int f = 1; f <= 130 && removed < 0; ++f) {
        g.step();
        if (settled < 0 && done->checkInPlace) settled = f;
        // The size is tested before done is read here and on the next line, since the pointer must
        // not be followed once the stack has dropped the card.
        if (hidden < 0 && g.cards().size() == 2 && done->hide) hidden = f;
        if (ready < 0 && g.cards().size() == 2 && done->destroyReady) ready = f;
        if (g.cards().size() == 1) removed = f;
        if (settled == f) {
            EXPECT_DOUBLE_EQ(done->checkScale, 0.65);
            EXPECT_EQ(done->hideIn, 150);
            EXPECT_NE(game::config().sounds.dump().find("snd_punch"), std::string::npos);
        }
    }
    // The mark settles in frame 9, hideIn's 150 is used up in 75 frames (two a frame), the slide
    // takes 28 and the removal one more: 9 + 75 + 29 = 113, inside the loop's limit of 130.
    EXPECT_EQ(settled, 9);
    EXPECT_EQ(hidden, 9 + 75);
    EXPECT_EQ(ready, 9 + 75 + 28);
    EXPECT_EQ(removed, 9 + 75 + 29);
    // The two lines of "mTwo" are gone; the one left belongs to "mOne".
    EXPECT_EQ(g.world().count<game::TaskItem>(), 1) << "its lines go with it";
    game::MissionItem* left = card(0);
    EXPECT_EQ(left, next);
    g.step();
    EXPECT_EQ(left->yTarget, 128);
}

TEST_F(Cards, ACardCompletedWhileThePanelIsOpenLeavesWithoutComingBack) {
    g.step(20);
    game::StatChange("dashes", 3);
    game::MissionItem* done = card(1);
    ASSERT_TRUE(done->completed);
    int removed = -1;
    for (int f = 1; f <= 40 && removed < 0; ++f) {
        // The hide is asked for again before each frame, as an open panel would do. The completed
        // card is then gone after 30 frames, against 113 when it checks off and waits in view.
        game::MissionCardsTempHide();
        g.step();
        EXPECT_GT(card(0)->xOff, 0) << "every card stays out while the panel is open";
        if (g.cards().size() == 1) removed = f;
    }
    EXPECT_EQ(removed, 30);
    // The other card comes back once the panel is gone.
    g.step(80);
    EXPECT_NEAR(card(0)->xOff, 0, 0.5);
}

// GameEnd raises hide at once, but the stack lives through 40 more frames and takes its cards and
// their lines with it on the 41st. The stack is looked up afresh after stepping, as the fixture's
// pointer outlives it.
TEST_F(Cards, TheEndOfARunSlidesTheStackOutInFortyOneFrames) {
    g.step(20);
    game::GameEnd("gameOver", true);
    EXPECT_TRUE(stack->hide);
    g.step(40);
    ASSERT_TRUE(g.stack());
    EXPECT_EQ(g.cards().size(), 2u);
    g.step();
    EXPECT_FALSE(g.stack());
    EXPECT_EQ(g.cards().size(), 0u);
    EXPECT_EQ(g.world().count<game::TaskItem>(), 0);
}

// No frame is stepped between the calls and the checks: pausing and unpausing set the flags on the
// cards directly.
TEST_F(Cards, PauseOpensEveryCardAndPlayClosesThem) {
    g.step(20);
    ASSERT_TRUE(game::GamePause("test"));
    EXPECT_TRUE(card(0)->expanded);
    EXPECT_TRUE(card(1)->expanded);
    game::GameUnpause();
    EXPECT_FALSE(card(0)->expanded);
    EXPECT_FALSE(card(1)->expanded);
}

TEST_F(Cards, APressOnACardTogglesItsTasks) {
    g.step(20);
    game::MissionItem* c = card(1);
    // Cards are placed in overlay units while the mouse feed takes window pixels, so positions are
    // scaled by window over overlay size.
    const double sx = eng::WindowWidth() / eng::OverlayWidth(), sy = eng::WindowHeight() / eng::OverlayHeight();
    auto press = [&](double ox, double oy) {
        eng::input_feed::MouseMove(ox * sx, oy * sy);
        eng::input_feed::MouseDown(eng::MouseButton::Left);
        // One frame with the button down and one after the release, so the next call counts as a
        // new press.
        g.step();
        eng::input_feed::MouseUp(eng::MouseButton::Left);
        g.step();
    };
    // Near its right end, clear of the HUD's corner buttons (which take their own presses).
    press(c->x + 100, c->y + 20);
    EXPECT_TRUE(c->expanded);
    EXPECT_FALSE(card(0)->expanded);
    press(c->x, c->y);
    EXPECT_FALSE(c->expanded);
    press(c->x - 160, c->y);  // beside the card
    EXPECT_FALSE(c->expanded);
}

// The press also goes the UI road: the dispatcher's click, shake and
// 10-frame input pause, and the missing case of "btnMission" in the log.
// Pressed at the card's centre as the dump shows it, in window pixels.
TEST_F(Cards, APressOnACardAlsoReachesTheDispatcher) {
    g.step(40);
    // An earlier pause must have run out, so that the 10 read below can come from this press
    // alone.
    ASSERT_LE(game::config().inputDelay, 0);
    eng::Value d = g.h->dump();
    const eng::Value& shown = d.get("missionCards").get("cards").at(1);
    const double sx = eng::WindowWidth() / eng::OverlayWidth(), sy = eng::WindowHeight() / eng::OverlayHeight();
    eng::input_feed::MouseMove(shown.get("x").num() * sx, shown.get("y").num() * sy);
    g.step();
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    g.step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    // No frame follows the release, so all of this is the state after the single frame with the
    // button down. Another step would move the counters on.
    EXPECT_TRUE(card(1)->expanded) << "the card opens its tasks as before";
    EXPECT_TRUE(g.h->logHas("ButtonActivated / btnMission"));
    EXPECT_TRUE(g.h->logHas("Button ID is missing: btnMission"));
    EXPECT_EQ(game::config().inputDelay, 10) << "no input pause";
    EXPECT_EQ(card(1)->shake, 4) << "shaken by 5, one frame down";
    game::PlayerFighter* hero = g.world().first<game::PlayerFighter>();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->mPress) << "the hero took the press as well";
    EXPECT_FALSE(card(0)->expanded);
}

// The HUD's sound corner button stands over the right end of the second
// card: a press there switches the sound and leaves the card as it was.
TEST_F(Cards, APressOnTheCornerButtonOverACardIsTheButtonsAlone) {
    g.step(20);
    game::MissionItem* c = card(1);
    const eng::Value d = g.h->dump();
    // This points into d, which is why the dump is kept in a local for the whole test.
    const eng::Value* sound = nullptr;
    const eng::Value& buttons = d.get("gui").get("buttons");
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons.at(i).get("id").str() == "sound") sound = &buttons.at(i);
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->get("active").truthy());
    const eng::Value& box = sound->get("box");
    const double wx = (box.at(0).num() + box.at(2).num()) / 2, wy = (box.at(1).num() + box.at(3).num()) / 2;
    // Its centre lies on the card.
    const double ox = wx * eng::OverlayWidth() / eng::WindowWidth(), oy = wy * eng::OverlayHeight() / eng::WindowHeight();
    // Without this overlap the checks that the card stays closed would pass for a press that
    // missed it.
    ASSERT_TRUE(ox >= c->left && ox <= c->right && oy >= c->top && oy <= c->bottom) << ox << "," << oy;
    const bool soundWas = game::SoundOn();
    eng::input_feed::MouseMove(wx, wy);
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    g.step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    g.step();
    EXPECT_NE(game::SoundOn(), soundWas) << "the button acts";
    EXPECT_FALSE(c->expanded) << "the card underneath is not pressed";
    EXPECT_FALSE(g.h->logHas("btnMission")) << "nor does the press reach the dispatcher as the card's";
    // The cards are drawn before the HUD, so the buttons show over them.
    EXPECT_GT(c->depth, game::camera().depth);
    EXPECT_GT(c->depth, line(c, 0)->depth) << "its lines in front of it";
}

TEST_F(Cards, ATaskLineShowsItsCountAndFlashesWhenItMoves) {
    g.step(20);
    card(0)->expanded = true;
    g.step();
    game::TaskItem* jumps = line(card(0), 1);
    EXPECT_EQ(jumps->text(), "JUMPS (0/15)");
    game::StatChange("jumps", 3);
    // The flag carries the change from StatChange to the next drawing, which clears it and starts
    // the flash. That same frame already takes one off lightUp, hence kLightUpFrames - 1 below.
    EXPECT_TRUE(jumps->task()->justChanged);
    g.step();
    EXPECT_EQ(jumps->text(), "JUMPS (3/15)");
    EXPECT_FALSE(jumps->task()->justChanged) << "cleared by the drawing";
    EXPECT_EQ(jumps->lightUp, game::card::kLightUpFrames - 1);
    g.step(game::card::kLightUpFrames);
    EXPECT_EQ(jumps->lightUp, 0);
}

// The game scene is never entered here, so there is no stack to hold a card: creation gives back
// none and showing the tasks has to cope with that.
TEST(CardsWithoutAStack, NothingIsCreated) {
    Game g;
    ASSERT_FALSE(g.stack());
    EXPECT_TRUE(game::MissionItemCreate(game::MissionCreate("mOther")).none());
    game::MissionTasksShow(true);
    EXPECT_EQ(g.world().count<game::MissionItem>(), 0);
}

TEST(CardsOnBuild, AWaitingMissionWhoseWaitIsOverOpensWithItsCard) {
    // The wait began 90000 seconds before noon and lasts 82800, so at noon it has been over for
    // 7200 seconds.
    std::string file = std::string(R"([{"ID":"mOther","state":0,"total":1,"tasks":[{"type":3,"key":"dashes","goal":3}]},)") +
                       R"({"ID":"mDaily","index":1,"state":2,"waitStart":)" + std::to_string(int64_t(kNoon) - 90000) +
                       R"(,"waitSeconds":82800,"total":3,"tasks":[]}])";
    Game g(file);
    eng::clock::Fix(kNoon);  // the wait is tested when the game scene builds its cards
    auto* stack = g.toGameScene();
    ASSERT_TRUE(stack);
    ASSERT_EQ(g.cards().size(), 2u);
    EXPECT_EQ(g.cards()[1]->mission->ID, "mDaily");
    EXPECT_EQ(game::MissionById("mDaily")->state, game::kMissionActive);
    EXPECT_FALSE(g.cards()[0]->expanded);
    EXPECT_FALSE(g.cards()[1]->expanded);
    EXPECT_EQ(g.cards()[1]->xOff, 400) << "an opened mission's card slides in";
    // The opening is written to the file as well, not just changed in memory.
    EXPECT_EQ(g.saved().at(1).get("state").num(), game::kMissionActive);
}

}  // namespace
