#pragma once
// What the core asks of the game above it. The core never includes a folder
// above it; the run flow fills this table in at boot (flow::InstallUpcalls).
// Until then every entry does nothing and answers "no", which is what a bare
// world in a unit test wants.
#include <string>

#include "engine/handle.h"
#include "engine/value.h"

namespace game {

struct Upcalls {
    // Config's creation, in its order: particle systems, the camera, the
    // ground layer (made by Game), the session, the digit glyphs, the
    // translation set-up of the flavour.
    void (*createParticleSystem)() = [] {};
    void (*createCamera)() = [] {};
    void (*createShadows)() = [] {};
    void (*createNetwork)() = [] {};
    void (*digitSpritesInit)() = [] {};
    void (*translationSetup)() = [] {};

    // The first scene start: the enemy table (with the defaults), the
    // catalogues and services before the save is read, the content titles after.
    void (*enemiesInit)() = [] {};
    void (*subsystemsInit)() = [] {};
    void (*translateContent)() = [] {};
    void (*portalInit)() = [] {};

    // Every frame and every scene start.
    void (*screenCheck)(bool force) = [](bool) {};
    int (*gamepadCheck)() = [] { return -1; };
    void (*interfaceControls)() = [] {};
    void (*devControls)() = [] {};

    // Asynchronous results routed by Config: the ad network's events, web
    // replies (the string sheets) and system events (gamepads).
    void (*socialEvent)(const eng::Value& data) = [](const eng::Value&) {};
    void (*httpEvent)(const eng::Value& data) = [](const eng::Value&) {};
    void (*systemEvent)(const eng::Value& data) = [](const eng::Value&) {};

    // Settings and save loading.
    void (*soundButtonsRefresh)(bool on) = [](bool) {};
    // Every open settings slider of that setting number shows the value.
    void (*settingSliderSet)(int settingId, double value) = [](int, double) {};
    void (*particlesBloodStyle)(bool drops) = [](bool) {};
    bool (*translationLoad)(const std::string& languageId) = [](const std::string&) { return false; };
    void (*statsLoad)(const eng::Value& stats) = [](const eng::Value&) {};
    void (*inventoryLoad)(const eng::Value& inventories) = [](const eng::Value&) {};
    void (*unlocksCheckAll)() = [] {};
    void (*statsTotalSave)() = [] {};
    void (*runStatsInit)() = [] {};
    void (*statUpdateStrings)() = [] {};
    // The saved missions, read with the rest of the saved data.
    void (*missionsLoad)() = [] {};

    // Game states and the run.
    // Before the state changes: the pointer, the pause menu, the mission cards.
    void (*stateChanging)(const std::string& name, bool silent) = [](const std::string&, bool) {};
    // After it changed: shots, saws and characters follow whether the run runs.
    void (*runningChanged)(bool running) = [](bool) {};
    // A silent pause (a dialog): mission cards out, players stopped, shots gone.
    void (*pausedSilently)() = [] {};
    // An online run that cannot pause shows the online pause menu instead: true then.
    bool (*onlinePauseInstead)() = [] { return false; };
    bool (*npcEngaged)() = [] { return false; };
    void (*portalCall)(const std::string& what) = [](const std::string&) {};
    void (*coinBackground)(bool on) = [](bool) {};
    void (*onlineGameSet)(bool online) = [](bool) {};
    void (*upgradesInit)() = [] {};
    void (*createRunController)() = [] {};
    void (*grantUpgradePoint)(int n) = [](int) {};
    void (*gameEnd)(const std::string& state, bool force) = [](const std::string&, bool) {};
    void (*quickStart)() = [] {};
    void (*sceneEnd)() = [] {};
    eng::Handle (*playerFind)(int index, bool local) = [](int, bool) { return eng::Handle{}; };

    // The back key: the banner, then the menus in their order (true when one
    // took the key), the main menu's own step, and the tutorial's end marks.
    bool (*adsHideBanner)() = [] { return false; };
    bool (*menusTakeBack)() = [] { return false; };
    bool (*mainMenuBack)() = [] { return false; };
    int (*tutorialsAtEnd)() = [] { return 0; };
};

// The installed table.
Upcalls& Up();

}  // namespace game
