// ButtonActivated: the one place where activating an element becomes an
// effect. Feedback and the input pause first, then the guards, select-first,
// the element's own callback, radio selection, and last the case of its ID.
// Actions that belong to screens not built yet go to their owners' entry
// points (ui.h, online.h), which log that they are not there yet.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "online/online.h"
#include "platform/services.h"
#include "platform/store.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace {

// Checks the kind before the cast, so a popup, card or other element that is not a Button gives
// null. Callers have to test the result before using a Button-only field.
Button* AsButton(UiElement& e) { return e.is<Button>() ? static_cast<Button*>(&e) : nullptr; }

void Say(UiElement& e, const std::string& key) { SpeechBubbleSay(e.id(), _s(key)); }

// The ad-paid actions leave the button greyed out until the reward comes.
void AdRequested(UiElement& e) {
    // An inactive element takes no Enter, so the same request cannot be made again from the
    // keyboard while the advertisement runs.
    e.active = false;
    e.bounce = false;
    if (Button* b = AsButton(e)) b->bg = 2;
}

// The network could not show the advertisement after all: the button says so,
// as it does when none is loaded, and one greyed out by the request takes
// presses again.
std::function<void()> NoAdAfterAll(UiElement& e, bool reactivate) {
    // The closure keeps the element's handle and not the reference: the screen may be gone by the
    // time the network answers. The handle then resolves to null and nothing happens.
    return [h = e.id(), reactivate] {
        UiElement* b = eng::W().get<UiElement>(h);
        if (!b) return;
        if (reactivate) {
            b->active = true;
            // The bounce comes back only if the button still has the focus. The player may have
            // moved on while the request was pending.
            b->bounce = b->focused;
            if (Button* button = AsButton(*b)) button->bg = 0;
        }
        Say(*b, "info_no_ads_available");
    };
}

// The mods are reset before the mode is set. A player count of 0 means "leave it as it is", as
// btnPlay does, while btnPlayDemo passes 1 and btnPlayCoop 2.
void StartMode(const std::string& mode, int players) {
    GameModsReset();
    GameSetMode(mode);
    if (players > 0 && GameExists()) game().playerCount = players;
    RoomTransition("RoomGame");
}

eng::Value ListOf(const eng::Value& a) {
    eng::Value l = eng::Value::array();
    l.push(a);
    return l;
}

// A button's value counts as missing when it is undefined or the number -1. The latter is also
// what ValueOf returns for elements that are not Buttons, so the two belong together.
bool IsNone(const eng::Value& v) { return v.isUndefined() || (v.isNumber() && v.num() == -1); }

const eng::Value& ValueOf(UiElement& e) {
    // Static because the function returns a reference, which must outlive the call.
    static const eng::Value kNone = -1;
    Button* b = AsButton(e);
    return b ? b->value : kNone;
}

// Works as a toggle: when DialogClose reports true the main menu returns, and otherwise the
// dailies open.
void CurrentDaily(UiElement&) {
    if (DialogClose()) {
        MenuShowMainMenu();
    } else {
        DialogShowDailies();
    }
}

void RandomCard(UiElement& e) {
    // Acts only if the element's menu handle resolves to a MenuPopup; otherwise the press has no
    // effect.
    if (auto* p = eng::W().get<MenuPopup>(e.menu)) UpgradeChooseRandom(*p);
}

// Without an advertisement TAKE ALL does nothing, so a failed show says nothing either.
void TakeAll(UiElement& e) { AdsShowRewarded("takeAll", eng::Value(e.menu)); }

void Restart(UiElement& e) {
    MenuHideAll();
    // Made inactive so that a second Enter cannot ask for another restart while the advertisement
    // is up.
    e.active = false;
    AdsShow("restart");
}

void DialogDone(UiElement&) {
    DialogClose();
    if (ui::InGameScene()) {
        // In a running game the pause is lifted before the game is ended. Outside a game scene
        // there is nothing to end, and the main menu is shown.
        GameUnpause();
        GameEnd("gameOver", true);
    } else {
        MenuShowMainMenu();
    }
}

void EveryPlayerDies(UiElement&) {
    // The handles are collected before the first death, so nothing PlayerDie does to the world can
    // disturb the walk. Each is resolved again at its turn, and a player already gone is skipped.
    std::vector<eng::Handle> players;
    eng::W().each<Player>([&](Player& p) { players.push_back(p.id()); });
    for (eng::Handle h : players)
        if (Player* p = eng::W().get<Player>(h)) PlayerDie(*p);
}

void WidgetClose(UiElement&) {
    WidgetItemsHideAll();
    eng::W().each<MenuPopup>([](MenuPopup& p) { p.hide = true; });
    PopupSettingsHide();
}

// One button serves two roads to the same boost. An ad button has to get an advertisement first,
// and any other button goes straight to AdsRewardFinished with the same arguments.
void BoostUp(UiElement& e) {
    Button* b = AsButton(e);
    const eng::Value boost = ValueOf(e);
    if (b && b->adButton) {
        if (AdsHasRewardedVideo()) {
            AdsShowRewarded("boost", boost, NoAdAfterAll(e, true));
            AdRequested(e);
        } else {
            Say(e, "info_no_ads_available");
        }
    } else {
        AdsRewardFinished("boost", boost);
    }
    // Cleared on every path, so a boost button with selectBefore needs a selecting press again
    // before the next activation.
    e.selected = false;
}

void Rate(UiElement&) {
    CfgSet("CFG_RATE_CLICKED", 1, true);
    platform::Store().openStorePage(platform::ServiceSettings().storeAppId);
}

void Revive(UiElement& e) {
    // Tested before the advertisement is offered, so nobody watches one for a player who cannot
    // come back.
    if (!PlayerCanBeRevived(eng::W().get<Player>(GameGetPlayer()))) {
        Say(e, "info_player_cant_be_revived");
    } else if (AdsHasRewardedVideo()) {
        AdsShowRewarded("revive", -1, NoAdAfterAll(e, true));
        AdRequested(e);
    } else {
        Say(e, "info_no_ads_available");
    }
}

void RewardVideo(UiElement& e) {
    // Passes false because this button is never greyed out by the request, so there is nothing to
    // reactivate on failure.
    if (AdsHasRewardedVideo()) AdsShowRewarded("coins", 50, NoAdAfterAll(e, false));
    else Say(e, "info_no_ads_available");
}

void BossFight(UiElement& e) {
    eng::Value mods = GameModsForMode("zun_custom");
    const eng::Value& v = ValueOf(e);
    eng::Value set = eng::Value::array();
    // A value names the single boss to fight: "bossStomper" gives a set of just that one.
    // Undefined or -1 gives both bosses.
    if (!IsNone(v)) {
        set.push(v);
    } else {
        set.push("bossPumpkin");
        set.push("bossStomper");
    }
    mods["mEnemySet"] = set;
    GameStart(mods);
}

void EnemyFight(UiElement& e) {
    GameSetMode("modeGeneral");
    eng::Value mods = GameModsDefault();
    mods["mAutosave"] = false;
    mods["mSaveFile"] = eng::Value();
    mods["mMaxLevels"] = 1;
    mods["mLoopLevel"] = true;
    mods["mSpawnValueBase"] = 100;
    mods["mSpawnCountBase"] = 50;
    mods["mSpawnCheckFreq"] = 30;
    // Without a value mEnemySet stays as GameModsDefault left it.
    if (const eng::Value& v = ValueOf(e); !IsNone(v)) mods["mEnemySet"] = ListOf(v);
    GameStart(mods);
}

void Settings(UiElement& e) {
    // A second press closes the popup and returns early, so the menus are hidden only on the way
    // to opening it.
    if (PopupSettingsShowing()) {
        PopupSettingsHide();
        if (Button* b = AsButton(e)) b->on = false;
        return;
    }
    MenuHideAll();
    PopupShowSettings();
}

using Case = void (*)(UiElement&);

const std::unordered_map<std::string_view, Case>& Cases() {
    // Built on the first call and kept. The keys are views, so they must point at storage that
    // lasts as long as the map, as string literals do. The handlers are plain function pointers,
    // so a lambda added here cannot capture anything.
    static const std::unordered_map<std::string_view, Case> cases = {
        {"btnCurrentDaily", CurrentDaily},
        {"btnRandom", RandomCard},
        {"btnTakeAll", TakeAll},
        {"btnRestart", Restart},
        {"btnShuffle", [](UiElement& e) { e.active = false; }},
        {"btnBoostPopup",
         [](UiElement& e) {
             MenuHideAll();
             MenuShowPopup(e);
         }},
        {"bgnDialogDone", DialogDone},
        {"btnEnd", EveryPlayerDies},
        {"btnWidgetClose", WidgetClose},
        {"boostUp", BoostUp},
        {"btnRate", Rate},
        {"btnAchievements", [](UiElement& e) { Say(e, "info_not_available"); }},
        {"btnRevive", Revive},
        {"btnAdRewardVideo", RewardVideo},
        {"btnPlay", [](UiElement&) { StartMode("modeZombieArena", 0); }},
        {"btnShowLevels", [](UiElement&) { MenuShowLevelSelect(); }},
        {"btnPlayMod",
         [](UiElement& e) {
             const eng::Value& v = ValueOf(e);
             GameStart(GameModsForMode(v.isString() ? v.str() : ValueText(v)));
         }},
        {"btnPlayDemo", [](UiElement&) { StartMode("modeZombieSurvival", 1); }},
        {"btnPlayCoop", [](UiElement&) { StartMode("modeZombieSurvival", 2); }},
        {"btnBossFight", BossFight},
        {"btnEnemyFight", EnemyFight},
        {"btnPlayTutorial",
         [](UiElement&) {
             GameSetMode("modeTutorial");
             RoomTransition("RoomGame");
         }},
        {"btnContinue", [](UiElement&) { RoomTransition("RoomMain"); }},
        {"btnResume", [](UiElement&) { GamePause(); }},
        {"btnExit", [](UiElement&) { GameExitPressed(); }},
        {"btnBack", [](UiElement&) { GameEscPressed(); }},
        {"btnSandbox",
         [](UiElement&) {
             GameSetMode("modeSandbox");
             RoomTransition("RoomGame");
         }},
        {"btnPerformance",
         [](UiElement& e) {
             PerformanceModeToggle();
             // The lamp is read back from the setting after the toggle, not flipped by itself, so
             // it cannot drift from the real state. Music and sound do the same.
             if (Button* b = AsButton(e)) b->on = PerformanceModeIsOn();
         }},
        {"btnMusic",
         [](UiElement& e) {
             SoundMusicToggle();
             if (Button* b = AsButton(e)) b->on = SoundMusicOn();
         }},
        {"btnSound",
         [](UiElement& e) {
             SoundToggle();
             if (Button* b = AsButton(e)) b->on = SoundOn();
         }},
        {"btnSettings", Settings},
    };
    return cases;
}

// Step 1 of every activation, before any guard.
void ActivationFeedback(const std::string& id, int& shake) {
    PlaySoundSingle("snd_click");
    Log("ButtonActivated / " + id);
    // The shake comes in by reference so that mission cards and UI elements can share this step.
    // On a UiElement the end step takes one off per frame, so 5 lasts five frames.
    shake = 5;
    UiInputDelay(10);
}

}  // namespace

// Mission cards have no callback, selection or case here: a press that passes the guard is only
// logged, and still counts as taken.
bool ButtonActivated(MissionItem& card) {
    ActivationFeedback(card.ID, card.shake);
    if (card.hide || card.ignore > 0) return false;
    Log("Button ID is missing: " + card.ID);
    return true;
}

// Returns false only when a guard refuses the press. An element with an unknown ID still returns
// true.
bool ButtonActivated(UiElement& e) {
    // Cleared ahead of the guards, so even a refused press removes it.
    if (Button* b = AsButton(e)) b->point = false;
    ActivationFeedback(e.ID, e.shake);

    if (e.hide || e.ignore > 0) return false;
    if (e.locked) {
        PlaySoundAtGain("snd_buzz", 0.3);
        // Replaces the 5 set by the feedback, so a refusal shakes for longer than an accepted
        // press.
        e.shake = 10;
        if (e.lockedMsg) SpeechBubbleSay(e.id(), *e.lockedMsg);
        return false;
    }

    // The first press only selects and ends here. The next one finds selected set, falls through,
    // and does the real work. All other Buttons lose their selection, whatever their group.
    if (e.selectBefore && !e.selected) {
        eng::W().each<Button>([&](Button& b) {
            if (&b == &e) return;
            b.selected = false;
            b.bounce = false;
        });
        e.selected = true;
        e.bounce = true;
        if (Button* b = AsButton(e)) b->iconRotate = 360;
        if (e.onSelect) {
            // Runs a copy, because the callback may replace onSelect or destroy the element, which
            // would otherwise destroy the function while it runs.
            auto run = e.onSelect;
            run(e);
        }
        return true;
    }

    // An element with its own callback stops here: neither the radio selection nor the case of its
    // ID is reached. The element is not touched after the call, since it may no longer exist.
    if (e.callback) {
        auto run = e.callback;
        run(e);
        return true;
    }

    // Radio behaviour: the whole group is cleared, this element included, and then this one is
    // set. With A selected in group 2, pressing B of group 2 leaves only B selected, and group 3
    // is untouched.
    if (e.selectable) {
        const int g = e.group;
        eng::W().each<Button>([g](Button& b) {
            if (b.group == g) b.selected = false;
        });
        e.selected = true;
    }

    const auto& cases = Cases();
    if (auto it = cases.find(e.ID); it != cases.end()) it->second(e);
    else Log("Button ID is missing: " + e.ID);
    return true;
}

void SoundButtonsRefresh(bool on) {
    eng::W().each<Button>([on](Button& b) {
        if (b.ID == "btnSound") b.on = on;
    });
}

}  // namespace game
