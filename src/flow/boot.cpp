// The scenes, and the wiring of what the core asks of the folders above it.
#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "flow/flow.h"
#include "localisation/localisation.h"
#include "missions/missions.h"
#include "online/online.h"
#include "ui/ui.h"
#include "view/view.h"

namespace game {

namespace {

// Config's first scene start: catalogues and services before the save is read.
void SubsystemsInit() {
    StatsInit();
    ItemsInit();
    FeaturesInit();
    SkillsInit();
    AdsInit();
    MissionsReload();
}

void StateChanging(const std::string& name, bool silent) {
    if (name == "gamePaused") {
        MouseCursorUpdate(true);
        if (!silent) {
            MenuShowPause();
            MissionTasksShow(true);
        }
    } else if (name == "gameRunning") {
        MenuHideAll();
        MissionTasksShow(false);
    } else {
        MouseCursorUpdate(true);
    }
}

void RunningChanged(bool running) {
    ProjectilesSetPaused(!running);
    SawsSetGameRunning(running);
    CharactersSetGameRunning(running);
}

void PausedSilently() {
    MissionTasksShow(true);
    PlayersStopForDialog();
    ProjectilesDestroyAll();
}

bool OnlinePauseInstead() {
    if (!IsOnlineGame() || NetGameCanBePaused()) return false;
    MenuShowOnlinePause();
    return true;
}

void SceneEnd() {
    VehiclesFreeSounds();
    PlayersSceneEnd();
    ArenaSceneEnd();
}

// The back key's chain through the open layers, top first.
bool MenusTakeBack() {
    if (ItemPanelOpen()) {
        WidgetHideItems();
        return true;
    }
    if (WidgetUnselectOnBack()) return true;
    UpgradeButtonsHide();
    if (PopupTakeBack()) return true;
    if (StoryMapCloseOnBack()) return true;
    return MenuHideWithBack();
}

bool MainMenuBack() {
    if (!MenuOutfitOpen()) return false;
    MenuShowMainMenu();
    return true;
}

}  // namespace

void InstallUpcalls() {
    Upcalls& u = Up();
    u.createParticleSystem = CreateParticleSystem;
    u.createCamera = [] { eng::W().create<Camera>(0, 0); };
    u.createShadows = [] { eng::W().create<Shadows>(0, 0); };
    u.createNetwork = [] { eng::W().create<Network>(0, 0); };
    u.digitSpritesInit = DigitSpritesInit;
    u.translationSetup = TranslationSetup;

    u.enemiesInit = EnemiesInit;
    u.subsystemsInit = SubsystemsInit;
    u.translateContent = [] { TranslateContent(false); };
    u.portalInit = ZubrixInitCallbacks;

    u.screenCheck = ScreenCheck;
    u.gamepadCheck = GamepadCheck;
    u.interfaceControls = InterfaceControls;
    u.devControls = DevControls;

    u.socialEvent = AdsOnSocialEvent;
    u.httpEvent = TranslationOnHttp;
    u.systemEvent = GamepadOnSystemEvent;

    u.soundButtonsRefresh = SoundButtonsRefresh;
    u.settingSliderSet = WidgetSliderSet;
    u.quickStart = MenuShowLevelSelect;
    u.particlesBloodStyle = ParticlesBloodStyle;
    u.translationLoad = TranslationLoad;
    u.statsLoad = StatsLoad;
    u.inventoryLoad = InventoryLoad;
    u.unlocksCheckAll = UnlocksCheckAll;
    u.statsTotalSave = StatsTotalSave;
    u.runStatsInit = RunStatsInit;
    u.statUpdateStrings = StatUpdateStrings;
    u.missionsLoad = MissionsLoadSaved;

    u.stateChanging = StateChanging;
    u.runningChanged = RunningChanged;
    u.pausedSilently = PausedSilently;
    u.onlinePauseInstead = OnlinePauseInstead;
    u.npcEngaged = NpcEngaged;
    u.portalCall = ZubrixCall;
    u.coinBackground = [](bool on) {
        if (CameraExists()) CameraSetCoinBackground(on);
    };
    u.onlineGameSet = OnlineGameSet;
    u.upgradesInit = UpgradesInit;
    u.createRunController = RunControllerCreate;
    u.grantUpgradePoint = GrantUpgradePoint;
    u.gameEnd = RunEnd;
    u.sceneEnd = SceneEnd;
    u.playerFind = PlayerFindByIndex;

    u.adsHideBanner = AdsHideBanner;
    u.menusTakeBack = MenusTakeBack;
    u.mainMenuBack = MainMenuBack;
    u.tutorialsAtEnd = TutorialsAtEnd;

    // The hero's controls and the ad road react through the flow: the screens
    // answer for the pointer and the level-up offer, and the flow pays the rewards.
    ControlsHooks& controls = ControlsUp();
    controls.pointerOnUi = UiElementHovered;
    controls.levelUpOfferDue = DialogShowUpgrades;
    AdsSetRewardPayer(AdRewardPay);
}

void BootGame(eng::World& world) {
    InstallUpcalls();
    // Config lives for the whole process; a return to the splash (GameReset)
    // finds it already there and must not make a second one.
    world.addScene({"RoomSplash", 1280, 720, [](eng::World& w) {
                        if (!ConfigExists()) w.create<Config>(0, 0);
                    }});
    world.addScene({"RoomMain", 1280, 720, nullptr});
    // The game scene places the stack of mission cards, and a tutorial run its overlay.
    world.addScene({"RoomGame", 5120, 4096, [](eng::World&) {
                        MissionControlPlace();
                        TutorialPlace();
                    }});
    // The side-view test scene, opened only by tests and `--open-screen sideview`.
    SideViewSceneRegister(world);
    // The story scene, opened by `--open-screen story` or `storymap`.
    StorySceneRegister(world);
    // The same scene on the level strip: `--open-screen sidestrip`.
    SideStripSceneRegister(world);
    world.gotoSceneNow("RoomSplash");
}

}  // namespace game
