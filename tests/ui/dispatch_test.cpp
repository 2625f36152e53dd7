// The action dispatcher: the feedback every activation gives, its guards,
// select-first, callbacks, radio selection and the cases by ID.
#include <gtest/gtest.h>

#include <string>

#include "combat/combat.h"
#include "online/online.h"
#include "platform/ads.h"
#include "support/scripted_platform.h"
#include "ui/ui_support.h"

namespace {

using game::Button;
using game::UiElement;
using ui_test::MakeButton;

// Fixture for direct calls to the dispatcher inside a running game. Most buttons come from
// MakeButton, which can be activated at once, while those made through MenuCreateButton first need
// five frames.
class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test::BootToRun(h);
        // Booting may log lines of its own; clearing them leaves logHas to see only what the test
        // causes.
        game::LogClear();
    }
    test::Harness h;
};

// Each row changes one thing on a fresh button. ButtonActivated returns whether the button acted,
// but the log line, the shake, the cleared point and the input pause are expected in all four
// rows.
TEST_F(Dispatch, EveryActivationClicksLogsShakesAndPausesEvenWhenRefused) {
    struct Case {
        const char* name;
        void (*set)(Button&);
        bool acts;
        bool buzz;
    } cases[] = {
        {"plain", [](Button&) {}, true, false},
        {"hiding", [](Button& b) { b.hide = true; }, false, false},
        {"ignoring", [](Button& b) { b.ignore = 3; }, false, false},
        {"locked", [](Button& b) { b.locked = true; }, false, true},
    };
    for (const Case& c : cases) {
        Button& b = MakeButton("btnMystery");
        int called = 0;
        // The callback captures the loop's local counter by reference, so the button is destroyed
        // at the end of the round, before the counter goes out of scope.
        b.callback = [&](UiElement&) { ++called; };
        b.point = true;
        c.set(b);
        // Zeroed so that the 10 expected below can only come from this round's activation, not
        // from the round before.
        game::config().inputDelay = 0;
        game::LogClear();
        EXPECT_EQ(game::ButtonActivated(b), c.acts) << c.name;
        EXPECT_EQ(called, c.acts ? 1 : 0) << c.name;
        EXPECT_TRUE(h.logHas("ButtonActivated / btnMystery")) << c.name;
        // A locked button shakes for 10 where the others shake for 5, so the player can tell a
        // lock from a press that was merely ignored.
        EXPECT_EQ(b.shake, c.buzz ? 10 : 5) << c.name;
        EXPECT_FALSE(b.point) << c.name;
        EXPECT_EQ(game::config().inputDelay, 10) << c.name;
        eng::W().destroy(&b);
    }
}

// The button bears an ID that has a case of its own, so the unchanged scene name also shows that
// the lock stops that case from running.
TEST_F(Dispatch, ALockedButtonSaysItsMessageOnlyWhenItHasOne) {
    Button& b = MakeButton("btnPlay");
    b.locked = true;
    game::ButtonActivated(b);
    EXPECT_FALSE(ui_test::Said(h, ""));
    b.lockedMsg = "Play the tutorial first";
    game::ButtonActivated(b);
    EXPECT_TRUE(ui_test::Said(h, "Play the tutorial first"));
    EXPECT_EQ(h.world().sceneName(), "RoomGame");
}

// With selectBefore, the first activation only moves the selection: it clears the other button,
// spins the icon and runs onSelect. The callback waits for an activation that finds the button
// already selected.
TEST_F(Dispatch, SelectBeforeSelectsFirstAndActsOnTheSecondActivation) {
    Button& other = MakeButton("other");
    other.selected = other.bounce = true;
    Button& b = MakeButton("btnMystery");
    b.selectBefore = true;
    int called = 0, selected = 0;
    b.callback = [&](UiElement&) { ++called; };
    b.onSelect = [&](UiElement&) { ++selected; };
    game::ButtonActivated(b);
    EXPECT_TRUE(b.selected && b.bounce);
    EXPECT_EQ(b.iconRotate, 360);
    EXPECT_FALSE(other.selected || other.bounce);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(selected, 1);
    // This works without stepping a frame because the input pause set by the first activation
    // holds back the input road, not direct calls to the dispatcher.
    game::ButtonActivated(b);
    EXPECT_EQ(called, 1);
    // Still 1: the button was already selected, so onSelect does not run a second time.
    EXPECT_EQ(selected, 1);
}

// The second argument of MakeButton is the group. Activating b in group 3 clears a, also in group
// 3, and leaves the selected button of group 4 alone.
TEST_F(Dispatch, ASelectableButtonBecomesTheOnlyChoiceOfItsGroupAndStillActs) {
    Button& a = MakeButton("btnShuffle", 3);
    Button& b = MakeButton("btnShuffle", 3);
    Button& elsewhere = MakeButton("btnShuffle", 4);
    a.selected = elsewhere.selected = true;
    b.selectable = true;
    game::ButtonActivated(b);
    EXPECT_TRUE(b.selected);
    EXPECT_FALSE(a.selected);
    EXPECT_TRUE(elsewhere.selected);
    EXPECT_FALSE(b.active);  // the case ran: "btnShuffle" turns itself off
}

TEST_F(Dispatch, ACallbackWinsOverTheCaseOfItsId) {
    Button& b = MakeButton("btnShuffle");
    int called = 0;
    b.callback = [&](UiElement&) { ++called; };
    game::ButtonActivated(b);
    EXPECT_EQ(called, 1);
    // The case for this ID would have switched the button off, so a button still active proves
    // that the callback replaced the case instead of running before it.
    EXPECT_TRUE(b.active);
}

TEST_F(Dispatch, AnIdWithoutACaseIsLogged) {
    Button& b = MakeButton("btnNoSuchThing");
    // An unknown ID still counts as acted upon: the result is true, and only the log tells that no
    // case was found.
    EXPECT_TRUE(game::ButtonActivated(b));
    EXPECT_TRUE(h.logHas("Button ID is missing: btnNoSuchThing"));
    // Any element goes through the dispatcher, not only buttons.
    UiElement& e = ui_test::Element(0, "levelItem");
    game::ButtonActivated(e);
    EXPECT_TRUE(h.logHas("Button ID is missing: levelItem"));
}

TEST_F(Dispatch, CasesThatOnlySpeak) {
    struct Case {
        const char* id;
        const char* says;
    } cases[] = {
        {"btnAchievements", "Not available..."},
        {"btnRevive", "Player can't be revived..."},  // the hero is alive
        {"btnAdRewardVideo", "Sorry, no ads are available..."},
    };
    for (const Case& c : cases) {
        game::LogClear();
        Button& b = MakeButton(c.id);
        game::ButtonActivated(b);
        EXPECT_TRUE(ui_test::Said(h, c.says)) << c.id;
        // The button stays usable, since nothing was started that it would have to wait for.
        EXPECT_TRUE(b.active) << c.id;
        EXPECT_FALSE(h.logHas("Button ID is missing")) << c.id;
    }
}

TEST_F(Dispatch, ReviveOfADeadHeroAsksForAnAdvertisementThatIsNotThere) {
    auto* hero = h.world().first<game::PlayerFighter>();
    // Death gets the button past the refusal given for a living hero, so the answer now comes from
    // the next check, whether an advertisement is available.
    game::PlayerDie(*hero);
    Button& b = MakeButton("btnRevive");
    game::ButtonActivated(b);
    EXPECT_TRUE(ui_test::Said(h, "Sorry, no ads are available..."));
    EXPECT_TRUE(b.active);
}

TEST_F(Dispatch, SoundAndMusicTogglesShowTheNewState) {
    Button& sound = MakeButton("btnSound");
    Button& music = MakeButton("btnMusic");
    // The starting settings are read, not assumed, so the test holds whichever way sound and music
    // were set.
    const bool soundWas = game::SoundOn(), musicWas = game::SoundMusicOn();
    game::ButtonActivated(sound);
    game::ButtonActivated(music);
    EXPECT_EQ(game::SoundOn(), !soundWas);
    EXPECT_EQ(sound.on, game::SoundOn());
    EXPECT_EQ(game::SoundMusicOn(), !musicWas);
    EXPECT_EQ(music.on, game::SoundMusicOn());
    // The N key's toggle refreshes every sound button.
    ui_test::Tap(h, 'N');
    // The key flips the sound a second time, back to where it started, and the button's own flag
    // must follow although nobody activated it.
    EXPECT_EQ(sound.on, game::SoundOn());
    EXPECT_EQ(game::SoundOn(), soundWas);
}

TEST_F(Dispatch, ResumeUnpausesAndTheRunEndsForEveryPlayerWithEnd) {
    // Asserted, because resuming a game that had not paused would prove nothing.
    ASSERT_TRUE(game::GamePause());
    ASSERT_TRUE(game::GamePaused());
    game::ButtonActivated(MakeButton("btnResume"));
    EXPECT_TRUE(game::GameRunning());

    game::ButtonActivated(MakeButton("btnEnd"));
    EXPECT_TRUE(h.world().first<game::PlayerFighter>()->dead);
}

TEST_F(Dispatch, RestartHidesThePanelsAndStartsTheModeAgain) {
    game::Menu& m = game::MenuCreate();
    Button& b = game::MenuCreateButton(m, "btnRestart", "Restart", 1);
    game::MenuAddItem(m, b);
    h.step(5);  // a new button takes no input in its first five frames
    game::ButtonActivated(b);
    EXPECT_TRUE(m.hide);
    EXPECT_FALSE(b.active);
    EXPECT_TRUE(game::game().isRestart);
}

TEST_F(Dispatch, DialogDoneClosesThePopupAndEndsTheRunInTheGameScene) {
    game::GamePauseSilent();
    game::MenuPopup& p = game::MenuPopupCreate(game::PopupId::Dailies, "UNLOCK WEAPONS");
    Button& done = game::MenuCreateButton(p, "bgnDialogDone", "Done", 8);
    game::MenuPopupAddSubItem(p, done);
    // The button comes from MenuCreateButton, so it must outlive its deaf frames before it can be
    // activated.
    h.step(5);
    game::ButtonActivated(done);
    EXPECT_TRUE(p.hide);
    EXPECT_EQ(game::game().state, "gameOver");
}

TEST_F(Dispatch, WidgetCloseSendsEveryPopupAway) {
    game::MenuPopup& a = game::MenuPopupCreate();
    game::MenuPopup& b = game::MenuPopupCreate();
    auto* close = eng::W().create<game::CloseButton>(0, 0);
    // A new close button ignores input at first. Zeroing the counter lets it act now, without
    // stepping frames that would also move the popups on.
    close->ignore = 0;
    game::ButtonActivated(*close);
    EXPECT_TRUE(a.hide && b.hide);
}

TEST_F(Dispatch, ScreensOfLaterVersionsAreReachedThroughTheirEntryPoints) {
    struct Case {
        const char* id;
        const char* logs;
    } cases[] = {
        {"btnItemSelectMenu", "Button ID is missing: btnItemSelectMenu"},  // its screen gives it a callback
    };
    for (const Case& c : cases) {
        game::LogClear();
        // Made without the callback its screen would give it, the button falls through to the log
        // line for unknown IDs.
        game::ButtonActivated(MakeButton(c.id));
        EXPECT_TRUE(h.logHas(c.logs)) << c.id;
    }
    game::ButtonActivated(MakeButton("btnCurrentDaily"));
    EXPECT_TRUE(game::PopupIsActive("popupDailes"));
    game::DialogClose();
    game::ButtonActivated(MakeButton("btnSettings"));
    EXPECT_TRUE(game::PopupSettingsShowing());
    game::ButtonActivated(MakeButton("btnShowLevels"));
    EXPECT_NE(game::MenuById("levelSelect"), nullptr);
}

// Not on the fixture: each case starts a mode and so needs a game of its own. The harness lives
// inside the loop, so one game ends before the next begins. The co-op and demo buttons share a
// mode and differ only in the player count, 2 against 1.
TEST(DispatchPlay, ThePlayCasesSetTheModeAndGoToTheGameScene) {
    struct Case {
        const char* id;
        const char* mode;
        int players;
    } cases[] = {
        {"btnPlay", "modeZombieArena", 1},
        {"btnPlayCoop", "modeZombieSurvival", 2},
        {"btnPlayDemo", "modeZombieSurvival", 1},
        {"btnSandbox", "modeSandbox", 1},
        {"btnPlayTutorial", "modeTutorial", 1},
    };
    for (const Case& c : cases) {
        test::Harness run;
        ui_test::BootToRun(run);
        game::ButtonActivated(MakeButton(c.id));
        EXPECT_EQ(game::game().mode, c.mode) << c.id;
        EXPECT_EQ(game::game().playerCount, c.players) << c.id;
        run.step();  // the cover draws its first dots
        EXPECT_TRUE(game::TransitionIsActive()) << c.id;
    }
}

// The same ID takes two roads. With adButton set and no video loaded, the button apologises, loses
// its selection and stays active for another try; without adButton, the boost is granted straight
// away.
TEST_F(Dispatch, BoostButtonsAskForAnAdvertisementOrGrantAtOnce) {
    Button& ad = MakeButton("boostUp");
    ad.adButton = true;
    ad.value = "runeMeleeDamage";
    ad.selected = true;
    game::ButtonActivated(ad);
    EXPECT_TRUE(ui_test::Said(h, "Sorry, no ads are available..."));
    EXPECT_FALSE(ad.selected);
    EXPECT_TRUE(ad.active);

    game::LogClear();
    // The apology from the first half must be gone, or the check that the free boost says nothing
    // would find it.
    ui_test::ClearBubbles(h);
    Button& free = MakeButton("boostUp");
    free.value = "runeDodge";
    game::ButtonActivated(free);
    EXPECT_FALSE(ui_test::Said(h, ""));
    EXPECT_FALSE(free.selected);
    EXPECT_EQ(game::config().restartBoost.strOr(""), "runeDodge");  // granted: a new run with it
}

// With a rewarded video loaded on the scripted ad network.
class DispatchAds : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test::BootToRun(h);
        p.ads.setLoaded(platform::AdKind::RewardedVideo, true);
        // Without a loaded video these tests would take the road that only apologises, so a
        // failure here stops the test early.
        ASSERT_TRUE(game::AdsHasRewardedVideo());
        game::LogClear();
    }
    // The network pays the advertisement on screen.
    void Reward() {
        p.ads.emit(platform::AdEventType(platform::AdKind::RewardedVideo, "OnReward"));
        // The grant is looked for only after a frame has passed, which gives the game time to
        // handle the event.
        h.step();
    }
    // Declared before the harness, so the scripted platform exists when the game starts and is
    // destroyed after it.
    test::ScriptedPlatform p;
    test::Harness h;
};

TEST_F(DispatchAds, ReviveAsksForTheAdvertisementAndGreysOutUntilItPays) {
    auto* hero = h.world().first<game::PlayerFighter>();
    game::PlayerDie(*hero);
    Button& b = MakeButton("btnRevive");
    b.bounce = true;
    game::ButtonActivated(b);
    EXPECT_EQ(p.ads.calls.count("show"), 1);
    // The button is switched off while the advertisement runs, unlike the refusal without a video,
    // which leaves it active.
    EXPECT_FALSE(b.active || b.bounce);
    EXPECT_EQ(b.bg, 2);
    Reward();
    EXPECT_FALSE(hero->dead);
}

// The first round leaves the offer open, so the reward takes all upgrades. The second destroys it
// between the press and the reward, so the reward must notice the loss and log it instead of using
// a popup that no longer exists.
TEST_F(DispatchAds, TakeAllCarriesItsPopupToTheRewardWhichChecksItIsStillThere) {
    for (bool closedMeanwhile : {false, true}) {
        game::MenuPopup& offer = game::MenuPopupCreate(game::PopupId::Upgrades, "POWER UP!");
        Button& takeAll = MakeButton("btnTakeAll");
        game::MenuPopupAddSubItem(offer, takeAll);
        // Without this, the first round's upgrade line would still be in the log and the second
        // round would fail.
        game::LogClear();
        game::ButtonActivated(takeAll);
        if (closedMeanwhile) eng::W().destroy(&offer);
        // The round's press asked for the loaded video, so one is marked loaded again for the next
        // round.
        p.ads.setLoaded(platform::AdKind::RewardedVideo, true);
        Reward();
        EXPECT_EQ(h.logHas("UpgradeTakeAll"), !closedMeanwhile) << closedMeanwhile;
        EXPECT_EQ(h.logHas("TAKE ALL: the level-up offer is gone"), closedMeanwhile) << closedMeanwhile;
        // Ends the advertisement, so that the next round does not start with one still on screen.
        p.ads.emit(platform::AdEventType(platform::AdKind::RewardedVideo, "OnDismissed"));
        h.step();
    }
}

TEST_F(DispatchAds, AnAdvertisedBoostIsGrantedWhenTheAdvertisementPays) {
    Button& b = MakeButton("boostUp");
    b.adButton = true;
    b.value = "runeRangedDamage";
    game::ButtonActivated(b);
    EXPECT_FALSE(b.active);
    // Nothing may be granted on the press alone; the boost appears only once the reward event
    // arrives.
    EXPECT_TRUE(game::config().restartBoost.isUndefined());
    Reward();
    EXPECT_EQ(game::config().restartBoost.strOr(""), "runeRangedDamage");
}

// Uses this fixture for its scripted store, which records the call; no advertisement is involved.
// The changed setting must also raise saveNeeded.
TEST_F(DispatchAds, RateMarksTheSettingAndOpensTheStorePage) {
    game::ButtonActivated(MakeButton("btnRate"));
    EXPECT_EQ(game::Cfg("CFG_RATE_CLICKED").num(), 1);
    EXPECT_EQ(p.store.calls.count("openStorePage"), 1);
    EXPECT_TRUE(game::config().saveNeeded);
}

}  // namespace
