// The HUD record against the run: counters as the statistics and the run
// controller hold them, the half heart, the experience bar's easing and
// slide, the corner buttons and the presses they take.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/combat.h"
#include "economy/economy.h"
#include "hud_support.h"

namespace {

using namespace game;
using hudtest::Gui;
using hudtest::Hero;

int DrawnOf(GuiPart part) {
    int n = 0;
    // Only the first drawnCount entries belong to the frame, so the loop goes by that count and
    // not by the size of the list. Each comparison adds 1 or 0.
    for (int i = 0; i < Gui().drawnCount; ++i) n += Gui().drawn[size_t(i)].part == part;
    return n;
}

TEST(HudOnARun, CountersFollowTheRunAsItIsPlayed) {
    test::HarnessOptions o;
    o.seed = 1;
    o.script = hudtest::FiveMinutes();
    test::Harness h(o);
    int checked = 0, withKills = 0, hurt = 0;
    // The run is sampled every 300 frames, at most 30 times. Samples without a level, a hero or a
    // running game are skipped, and the pointers are fetched again each time because the run may
    // have replaced what they point to.
    for (int f = 0; f < 9000; f += 300) {
        h.step(300);
        LevelControl* lc = levelControl();
        PlayerFighter* p = Hero();
        if (!lc || !p || !GameRunning()) continue;
        const GuiState& g = Gui();
        ++checked;
        EXPECT_EQ(g.kills().value, StatRun("enemiesKilled")) << "frame " << h.frames();
        EXPECT_EQ(g.kills().draw, StatRun("enemiesKilled") > 0);
        EXPECT_EQ(g.elements[GuiElement::Hearts].value, StatRun("hp")) << "frame " << h.frames();
        EXPECT_EQ(g.coins().value, StatTotal("coins"));
        EXPECT_EQ(g.boxes().value, StatTotal("boxes"));
        // The controller counts waves from 0 and the HUD shows them from 1.
        EXPECT_EQ(g.wave, lc->wave + 1);
        // Whole seconds at 60 frames each, rounded down: 119 frames left shows 1.
        EXPECT_EQ(g.wpnTimeIndCount, p->sWeaponTime / 60);
        // Hearts drawn: one per heart (a half one for a fraction).
        EXPECT_EQ(DrawnOf(GuiPart::Heart), int(std::ceil(StatRun("hp") - 1e-9))) << "frame " << h.frames();
        // These two counts record that the samples saw kills and lost hearts. Without the minimums
        // below, a run that was skipped or uneventful would pass with nothing compared.
        withKills += StatRun("enemiesKilled") > 0;
        hurt += StatRun("hp") < 10;
        const eng::Value d = h.dump();
        EXPECT_EQ(d.get("gui").get("kills").num(), StatRun("enemiesKilled"));
        EXPECT_EQ(d.get("gui").get("hearts").num(), StatRun("hp"));
        EXPECT_EQ(d.get("gui").get("wave").num(), lc->wave + 1);
    }
    EXPECT_GE(checked, 5);
    EXPECT_GE(withKills, 2) << "the run should kill something while it is checked";
    EXPECT_GE(hurt, 1) << "the run should lose hearts while it is checked";
}

struct HudRun : hudtest::RunStart {};

TEST_F(HudRun, CounterTextWidthAndVisibility) {
    struct Row {
        double value;
        int lead;
        const char* text;
        bool draw;
    };
    // The lead is the least number of digits to make room for. It does not pad the text, which
    // stays "7" or "5", and it does not cut longer numbers such as 123. A value of 0 switches the
    // counter off.
    for (const Row& r : {Row{0, 2, "0", false}, Row{7, 2, "7", true}, Row{123, 2, "123", true}, Row{5, 3, "5", true}}) {
        GuiStringUpdate(GuiElement::Coins, r.value, r.lead);
        const GuiString& c = Gui().coins();
        EXPECT_EQ(c.text, r.text);
        EXPECT_EQ(c.draw, r.draw) << r.value;
        EXPECT_EQ(c.lead, r.lead);
        EXPECT_DOUBLE_EQ(c.width, DrawNumberFasterWidth(r.value, r.lead));
    }
    // 7 with two digits is as wide as "07".
    GuiStringUpdate(GuiElement::Kills, 7, 2);
    // The width is the sum of the digit widths with the leading zero included, so room is kept for
    // two digits even though one is in the text.
    EXPECT_DOUBLE_EQ(Gui().kills().width, config().dw[0] + config().dw[7]);
    h->step();
    EXPECT_EQ(DrawnOf(GuiPart::Kills), 2);  // head and digits
    GuiStringUpdate(GuiElement::Kills, 0, 2);
    h->step();
    EXPECT_EQ(DrawnOf(GuiPart::Kills), 0);
}

TEST_F(HudRun, HalfAHeartOfHarmLeavesAHalfHeartDrawn) {
    PlayerFighter* p = Hero();
    ASSERT_NE(p, nullptr);
    // The half heart sums below hold only from a full ten, so the test stops here if the run
    // starts otherwise.
    ASSERT_EQ(StatRun("hp"), 10);
    PlayerDamage(*p, 0.5);
    EXPECT_EQ(StatRun("hp"), 9.5);
    h->step();
    EXPECT_EQ(Gui().elements[GuiElement::Hearts].value, 9.5);
    // A fraction takes up a whole heart's place: 9.5 still draws ten, the last of them halved.
    EXPECT_EQ(DrawnOf(GuiPart::Heart), 10);
    const eng::Value d = h->dump();
    EXPECT_TRUE(d.get("gui").get("halfHeart").truthy());
    EXPECT_EQ(d.get("gui").get("hearts").num(), 9.5);
    // Another half makes it whole again: nine hearts, none halved.
    PlayerDamage(*p, 0.5);
    h->step();
    EXPECT_EQ(DrawnOf(GuiPart::Heart), 9);
    EXPECT_FALSE(h->dump().get("gui").get("halfHeart").truthy());
    // The last half heart alone is still drawn.
    GuiValueUpdate(GuiElement::Hearts, 0.5);
    h->step();
    EXPECT_EQ(DrawnOf(GuiPart::Heart), 1);
}

TEST_F(HudRun, ExperienceBarEasesRestartsAndSlidesIn) {
    GuiState& g = Gui();
    ASSERT_EQ(g.xpBarOffset, 100) << "no experience yet: the bar is out";
    // Kept from before the bar moves, because the toggles are pushed right by as much as the bar
    // comes in.
    const double musicX = g.clicks[GuiClick::Music].x;
    GuiUpdateXp(0.1);
    EXPECT_NEAR(g.xpStarBounce, 0.15, 1e-12);
    Hero()->xpCount = 5;
    h->step();
    // The fill rises by 0.02 a frame, so a target of 0.1 takes five. The bar slides by 5 a frame
    // and needs twenty for its 100.
    EXPECT_NEAR(g.xpProgress, 0.02, 1e-12);
    EXPECT_EQ(g.xpBarOffset, 95);
    EXPECT_EQ(g.clicks[GuiClick::Music].x, musicX + 5);
    h->step(4);
    EXPECT_NEAR(g.xpProgress, 0.1, 1e-12);
    h->step();
    EXPECT_NEAR(g.xpProgress, 0.1, 1e-12) << "it stops at the target";
    h->step(15);
    // By now 21 frames have passed, one more than the slide needs, so the offset also has to stop
    // at 0.
    EXPECT_EQ(g.xpBarOffset, 0);
    EXPECT_EQ(g.clicks[GuiClick::Sound].x, g.width - 36 + 100) << "the toggles went out past the edge";
    EXPECT_NEAR(g.xpStarBounce, 0, 1e-12);
    // A level-up: the target falls below the fill, which restarts from 0.
    GuiUpdateXp(0.05);
    // The frame that finds the target of 0.05 below the fill of 0.1 only resets the fill; it
    // climbs again from the frame after.
    h->step();
    EXPECT_EQ(g.xpProgress, 0);
    h->step();
    EXPECT_NEAR(g.xpProgress, 0.02, 1e-12);
    EXPECT_NEAR(h->dump().get("gui").get("xp").num(), 0.02, 1e-12);
}

TEST_F(HudRun, CornerButtonsSitDownTheRightEdgeAndActOnlyOutsideTheShop) {
    GuiState& g = Gui();
    const double w = g.width;
    // The buttons stand 70 apart, starting 48 from the top, with their centres 36 in from the
    // right edge.
    const double ys[4] = {48, 118, 188, 258};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.clicks[size_t(i)].x, w - 36) << i;
        EXPECT_EQ(g.clicks[size_t(i)].y, ys[i]) << i;
        EXPECT_TRUE(g.clicks[size_t(i)].active);
    }
    GameSetContext(3);
    // The buttons take their active flag from the context during a step, so a frame is needed
    // after each change before clicking.
    h->step();
    for (const Clickable& c : g.clicks) EXPECT_FALSE(c.active);
    const double before = Cfg("cfgSoundLevel").num();
    Click(g.clicks[GuiClick::Sound].x, g.clicks[GuiClick::Sound].y);
    EXPECT_EQ(Cfg("cfgSoundLevel").num(), before) << "no button acts in the shop context";
    GameSetContext(0);
    h->step();
    Click(g.clicks[GuiClick::Sound].x, g.clicks[GuiClick::Sound].y);
    EXPECT_NE(Cfg("cfgSoundLevel").num(), before);
}

TEST_F(HudRun, AHoveredButtonSwellsAndAPressBumpsIt) {
    GuiState& g = Gui();
    const Clickable& music = g.clicks[GuiClick::Music];
    eng::input_feed::MouseMove(hudtest::WinX(music.x), hudtest::WinY(music.y));
    h->step();
    EXPECT_TRUE(music.hovered);
    EXPECT_NEAR(music.scale, 0.9, 1e-12);
    // The dump lists the buttons in order, and index 2 is the music button.
    EXPECT_TRUE(h->dump().get("gui").get("buttons").at(2).get("hovered").truthy());
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h->step();
    EXPECT_NEAR(music.scaleBump, 0.2, 1e-12);
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    // The bump of 0.2 is added to the hover scale of 0.9 and then wears off by 0.05 a frame: 1.1
    // down to 0.9 in five frames. The mouse stays over the button, so the scale ends at 0.9.
    const double scales[] = {1.1, 1.05, 1.0, 0.95, 0.9};
    for (double s : scales) {
        h->step();
        EXPECT_NEAR(music.scale, s, 1e-9);
    }
    EXPECT_EQ(music.scaleBump, 0) << "the bump never goes below nothing";
}

// A press on a corner button is the button's: no click-to-move, no first
// input, no touch stick. The same press beside the buttons is a move.
TEST_F(HudRun, APressOnACornerButtonGoesNoFurther) {
    GuiState& g = Gui();
    const double level = Cfg("cfgMusicLevel").num();
    const Clickable& music = g.clicks[GuiClick::Music];
    eng::input_feed::MouseMove(hudtest::WinX(music.x), hudtest::WinY(music.y));
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    // The button is held for 20 frames because each of them could be taken for a move; checking
    // only the first would miss a press that leaks through later.
    for (int i = 0; i < 20; ++i) {
        h->step();
        EXPECT_TRUE(levelControl()->firstLevelHold) << "held frame " << i;
        EXPECT_NE(Hero()->controls, ControlScheme::ClickToMove) << "held frame " << i;
        EXPECT_TRUE(camera().uiHovered);
    }
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h->step();
    EXPECT_NE(Cfg("cfgMusicLevel").num(), level) << "the music button acted";
    EXPECT_FALSE(camera().uiHovered);
    // The touch stick does not exist in every build, so it is checked only where it is found.
    if (Joystick* j = JoystickFind()) EXPECT_FALSE(j->touching);
    EXPECT_FALSE(Hero()->isPlaying);

    // The control case: a press in the open field starts the run.
    Click(g.width / 2, 150);
    EXPECT_FALSE(levelControl()->firstLevelHold);
}

TEST_F(HudRun, APressOnPauseIsAPauseAndNotAMove) {
    GuiState& g = Gui();
    Click(g.clicks[GuiClick::Pause].x, g.clicks[GuiClick::Pause].y);
    EXPECT_EQ(GameState(), "gamePaused");
    EXPECT_TRUE(levelControl()->firstLevelHold);
    // The same button resumes the game. The first level hold survives both presses, so neither was
    // taken as the player's first input.
    Click(g.clicks[GuiClick::Pause].x, g.clicks[GuiClick::Pause].y);
    EXPECT_EQ(GameState(), "gameRunning");
    EXPECT_TRUE(levelControl()->firstLevelHold);
}

TEST_F(HudRun, ATouchOnACornerButtonLeavesTheStickAlone) {
    Joystick* j = JoystickFind();
    if (!j) GTEST_SKIP() << "no touch stick in this build";
    // The stick's place is kept as well as its touching flag, since a touch that moved the stick
    // would show there.
    const double sx = j->x, sy = j->y;
    const Clickable& sound = Gui().clicks[GuiClick::Sound];
    eng::input_feed::TouchDown(0, hudtest::WinX(sound.x), hudtest::WinY(sound.y));
    h->step(5);
    EXPECT_FALSE(j->touching);
    EXPECT_EQ(j->x, sx);
    EXPECT_EQ(j->y, sy);
    EXPECT_TRUE(levelControl()->firstLevelHold);
    eng::input_feed::TouchUp(0);
    // The release gets a frame of its own, so the next touch with the same number counts as a new
    // one.
    h->step();
    // Elsewhere the thumb takes the stick.
    eng::input_feed::TouchDown(0, hudtest::WinX(300), hudtest::WinY(300));
    h->step(2);
    EXPECT_TRUE(j->touching);
    EXPECT_FALSE(levelControl()->firstLevelHold);
    eng::input_feed::TouchUp(0);
}

TEST_F(HudRun, TheOutfitsHandSlidesInAndComesBackEveryThreeHundredFrames) {
    GuiState& g = Gui();
    PointToClothes();
    EXPECT_TRUE(g.pointToClothes);
    EXPECT_EQ(g.pointOffset, 500);
    h->step();
    // The offset keeps 0.925 of itself each frame, 500 to 462.5 after the first.
    EXPECT_NEAR(g.pointOffset, 500 * 0.925, 1e-9);
    // Shrinking by a factor would leave a small remainder after 200 frames, so this wait also
    // needs the offset to snap to exactly 0.
    ASSERT_GE(h->stepUntil([&] { return g.pointOffset == 0; }, 200), 0);
    // The clock runs from the hand's arrival. It reads 300 after 300 frames, and the next one
    // clears it and sends the hand back out, to 256 this time and not 500.
    h->step(300);
    EXPECT_EQ(g.pointTime, 300);
    h->step();
    EXPECT_EQ(g.pointOffset, 256) << "every 300 frames it slides in again";
    EXPECT_EQ(g.pointTime, 0);
}

TEST_F(HudRun, TheCoinBackdropBlinksLitPlainLitThenPlain) {
    Camera& c = camera();
    const int red = eng::MakeColor(0xC8, 0x37, 0x37);
    // Two blinks of ten frames lit and ten plain take 40 frames; the last ten of the 50 show that
    // no third one follows.
    CoinBgFlash(red, 2, 10);
    std::string seen;
    for (int i = 0; i < 50; ++i) {
        // The colour is noted before the step, so the first mark is the state the call left
        // behind: it lights the backdrop at once.
        seen += c.coinBgColor == red ? 'L' : '.';
        h->step();
    }
    EXPECT_EQ(seen, std::string(10, 'L') + std::string(10, '.') + std::string(10, 'L') + std::string(20, '.'));
    EXPECT_EQ(c.coinBgColor, c.coinBgDef);
}

TEST_F(HudRun, DeadHeroShowsNoButtonsButTheirSquaresStillAct) {
    PlayerFighter* p = Hero();
    // The flag is set by hand, which leaves the rest of the run going: what is hidden is the
    // drawing, while the click squares stay active.
    p->dead = true;
    h->step();
    EXPECT_EQ(DrawnOf(GuiPart::Button), 0);
    const double before = Cfg("cfgSoundLevel").num();
    Click(Gui().clicks[GuiClick::Sound].x, Gui().clicks[GuiClick::Sound].y);
    EXPECT_NE(Cfg("cfgSoundLevel").num(), before);
}

}  // namespace
