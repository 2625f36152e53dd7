// The pause menu, the sound-settings panel, and the pause panel and actions
// of an online game that this side may not pause.
#include "core/core.h"
#include "engine/world.h"
#include "online/online.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"

namespace game {

namespace {

constexpr int kToggleTint = eng::RgbHex(0x89A02C);

// Adds a tinted on/off button that starts in the state given by on. It gets no press action here.
Button& Toggle(Menu& m, const char* id, const char* key, int icon, bool on) {
    Button& b = MenuCreateButton(m, id, _s(key), icon);
    b.toggler = true;
    b.on = on;
    b.iconBlend = kToggleTint;
    b.scaleMax = 0.8;
    MenuAddItem(m, b);
    return b;
}

void AddSoundToggles(Menu& m) {
    Toggle(m, "btnSound", "settings_sound", 6, SoundOn());
    Toggle(m, "btnMusic", "settings_music", 5, SoundMusicOn());
}

}  // namespace

void MenuShowPause() {
    Menu& m = MenuCreate();
    // Named like the sound panel, so the end of a run can find it.
    m.ID = kPauseMenuId;
    AddSoundToggles(m);
    Button& resume = MenuCreateButton(m, "btnResume", _s("label_resume"), 0);
    resume.toggler = true;
    resume.on = true;
    MenuAddItem(m, resume);
    MenuAddItem(m, MenuCreateButton(m, "btnItemSelectMenu", _s("label_outfits"), 16,
                                    [](UiElement&) { OutfitButtonClicked(); }));
    UiFocusItem(&resume);
}

void MenuShowSoundSettings() {
    Menu& m = MenuCreate();
    m.ID = "MenuShowSoundSettings";
    AddSoundToggles(m);
}

// Builds the pause panel for a networked game. The text depends on whether the game is still
// running or may not be paused by this side, and the restart row appears for the host only.
void MenuShowOnlinePause() {
    MenuHideAll();
    Menu& m = MenuCreate();
    const bool cantPause = GameRunning() || !NetGameCanBePaused();
    m.info = cantPause ? _s("net_cant_be_paused_by_you") : _s("net_paused_by_the_host");
    // Captures m by reference, which is fine because add is used only inside this function; the
    // press actions stored in the buttons capture nothing.
    auto add = [&m](const char* key, int icon, UiElement::Action call) -> Button& {
        Button& b = MenuCreateButton(m, key, _s(key), icon, std::move(call));
        b.value = 0;
        b.toggler = true;
        b.on = true;
        MenuAddItem(m, b);
        return b;
    };
    Button& resume = add("label_resume", 0, [](UiElement&) { NetworkGameResume(); });
    if (IsHost()) add("label_restart", 0, [](UiElement&) { NetworkGameRestart(); });
    add("label_leave", 2, [](UiElement&) { NetworkGameLeave(); });
    UiFocusItem(&resume);
}

// Where pausing is allowed, GamePause handles the resume. Otherwise only the menus on this side
// are closed and the state is set back to running.
void NetworkGameResume() {
    if (NetGameCanBePaused()) {
        GamePause();
        return;
    }
    MenuHideAll();
    GameSetState("gameRunning");
}

// Clears the network stats before the new run starts, and sends the restart event only after
// GameStart has been called with the current network mode.
void NetworkGameRestart() {
    NetStatsReset();
    GameStart(GameModsForMode(NetGetGameMode()));
    SendGameEvent("gameRestart");
}

void NetworkGameLeave() {
    // The network session is left first, before the run's stats are cleared and the room changes.
    NetworkLeave();
    GameClearRunStats();
    RoomTransition("RoomMain", 0, true, false);
}

}  // namespace game
