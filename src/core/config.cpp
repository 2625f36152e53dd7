#include "core/config.h"

#include <cmath>

#include "arena/arena_hooks.h"
#include "characters/character_hooks.h"
#include "core/back_key.h"
#include "core/boot_hooks.h"
#include "core/game.h"
#include "core/log.h"
#include "core/mods.h"
#include "core/release.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/strings.h"
#include "core/utils.h"
#include "economy/economy_hooks.h"
#include "engine/app.h"
#include "engine/world.h"
#include "missions/mission_hooks.h"
#include "online/network.h"
#include "ui/ui_hooks.h"
#include "view/camera.h"
#include "core/misc.h"

namespace game {

namespace {
Config* g_config = nullptr;
constexpr int kFrameRate = 60;

const char* const kDigitSprites[14] = {"d_0", "d_1", "d_2", "d_3", "d_4", "d_5", "d_6",
                                       "d_7", "d_8", "d_9", "d_proc", "d_plus", "d_minus", "d_slash"};
}  // namespace

Config& config() { return *g_config; }
bool ConfigExists() { return g_config && g_config->alive(); }

Config::~Config() {
    if (g_config == this) g_config = nullptr;
}

void Config::onCreate() {
    g_config = this;
    persistent = true;

    // 1. First values; timer 0 centres the window after ten seconds.
    rando = Randomizer();
    rando.make();
    timer[0] = 10 * kFrameRate;

    // 2. Engine options: the current font.
    eng::draw::SetFont(eng::FontFind("font0"));

    // 3. Shared particle systems.
    CreateParticleSystem();

    // 4. The other persistent parts, in this order.
    eng::World& w = eng::W();
    w.create<Camera>(0, 0);
    w.create<Misc>(0, 0);
    w.create<Game>(0, 0);
    w.create<Network>(0, 0);

    // 5. Digit glyphs and their advances.
    DigitSpritesInit();
    for (int i = 0; i < 14; ++i) {
        d[i] = eng::SpriteFind(kDigitSprites[i]);
        dw[i] = d[i] >= 0 ? std::ceil(eng::SpriteWidth(d[i]) * 0.8) : 0;
    }

    // 6. Saved data starts empty; DataLoad fills it at the first scene start.
    dataVersion = 1;
    cfg = Value::record();
    statsRun = Value::record();
    statsTotal = Value::record();
    statsBest = Value::record();
    unlocks = Value::record();
    saveNeeded = false;
    saveHeld = saveHeldSaid = false;
    for (auto& inv : inventories) inv = Value::record();

    // 7. Platform flags and display defaults.
    mobile = true;
    browser = mobBrowser = desktop = false;
    touch = mobile || mobBrowser;
    this->w = 1280;
    h = 720;
    lastWidth = this->w;
    lastHeight = h;
    scaleZoom = 1;
    strokeWidth = 3;
    fidelity = 6;
    adsEnabled = true;

    // 8. Flavour, translation set-up, analytics and crash handler.
    ReleaseSetup();
    // Browser storage starts with an empty save so the first read finds a file.
    if (browser) file_ensure(dataFile, "{}");

    // 9. The rest.
    performance = false;
    bounceOffWalls = true;
    invSlots = {"slotHead",  "slotGlasses", "slotNeck",    "slotPants",   "slotWeapon",  "invSlotWeaponAlt",
                "invSlotNade", "invSkill1", "invPassive1", "invPassive2", "invPassive3"};
    invCosmetics = {"slotHead", "slotGlasses", "slotNeck", "slotPants"};
    itemInfo = Value::record();
    chatDelay = 1;
    orientation = 0;
    isPhone = false;
    defaultScheme = 0;
    gamepad = {-1, -1, -1, -1};
    gamepadAxis.fill(0);
    gamepadCount = 0;
    sounds = Value::array();

    // Defaults the persistent parts derived before the flavour was settled.
    if (GameExists()) game().defaultScheme[0] = IsMobile() ? 7 : 0;
}

void Config::onSceneStart() {
    const std::string& scene = eng::W().sceneName();
    inputDelay = 10;
    Log("ROOM START: " + scene);
    ScreenCheck(true);

    if (!initialized) {
        DefaultsInit();
        if (GameExists()) {
            game().lastShopItems = Value::record();
            game().mods = GameModsDefault();
        }
        StatsInit();
        ItemsInit();
        FeaturesInit();
        SkillsInit();
        AdsInit();
        MissionsReload();
        DataLoad();
        TranslateContent(false);
        initialized = true;
    }

    GamepadCheck();

    if (scene == "RoomSplash") {
        ZubrixInitCallbacks();
        if (!Mobile() && !browser) {
            if (Cfg("cfgFullscreen").truthy()) {
                eng::WindowSetFullscreen(true);
            } else {
                eng::WindowSetFullscreen(false);
                eng::WindowSetSize(1280, 720);
            }
        }
        RoomTransition("RoomGame", 60, true, false);
    } else if (scene == "RoomMain") {
        CrashReportSend();
    } else if (scene == "RoomGame") {
        RunStatsInit();
        GameStartRunning();
    }
}

void Config::onBeginStep() {
    ScreenCheck(false);
    if (inputDelay <= 0) {
        InterfaceControls();
    } else {
        --inputDelay;
    }
    // Cheat keys stay out of release builds.
    if (DeveloperBuild()) DevControls();
    if (saveNeeded) {
        // A held save stays pending; DataSave says why the first time.
        if (!saveHeld || !saveHeldSaid) DataSave();
        saveNeeded = saveHeld;
    }
}

void Config::onEndStep() {
    // Last queued first.
    while (sounds.size() > 0) {
        Value sfx = sounds.arr().back();
        sounds.arr().pop_back();
        SfxPlay(sfx);
    }
}

void Config::onTimer(int n) {
    switch (n) {
        case 0:
            if (!centered && !browser) {
                eng::WindowCenter();
                centered = true;
            }
            break;
        case 1:
            SoundChangeMusicLevel(Cfg("cfgMusicLevel").num());
            SoundChangeLevel(Cfg("cfgSoundLevel").num());
            break;
        case 11:
            if (eng::App* app = eng::CurrentApp()) app->requestQuit();
            break;
        default:
            break;
    }
}

namespace {

void RouteSocial(const Value& data) {
    const std::string type = data.get("type").strOr("");
    Log("SOCIAL: " + type);
    if (type == "AdMob_OnInitialized") {
        AdsConsentRequestUpdate(3);
    } else if (type == "AdMob_Consent_OnRequestInfoUpdated") {
        if (AdsConsentStatus() == 2) AdsConsentLoadForm();
    } else if (type == "AdMob_Consent_OnRequestInfoUpdateFailed" || type == "AdMob_Consent_OnLoadFailed") {
        AdsSetNonPersonalised();
        AdsReload();
    } else if (type == "AdMob_Consent_OnLoaded") {
        AdsConsentShowForm();
    } else if (type == "AdMob_Consent_OnShown") {
    } else if (type == "AdMob_Consent_OnShowFailed") {
        AdsSetNonPersonalised();
    } else if (type == "AdMob_RewardedVideo_OnLoadFailed" || type == "AdMob_Interstitial_OnLoadFailed" ||
               type == "AdMob_RewardedInterstitial_OnLoadFailed") {
        // The error code is usually a number.
        Log(ValueText(data.get("error")));
        Log(ValueText(data.get("errorMessage")));
    } else if (type == "GooglePlayServices_SignIn" || type == "GooglePlayServices_IsAuthenticated") {
    } else if (type == "AdMob_Interstitial_OnDismissed" || type == "AdMob_Interstitial_OnShowFailed") {
        AdsIntentProcess();
    } else if (type == "AdMob_RewardedVideo_OnDismissed") {
        MusicRestore();
        AdsReload();
    } else if (type == "AdMob_RewardedVideo_OnFullyShown") {
        MusicSilence();
    } else if (type == "AdMob_RewardedVideo_OnReward" || type == "AdMob_RewardedInterstitial_OnReward") {
        AdsRewardFinished(config().adIntent, config().adArg.num());
    } else if (type == "AdMob_RewardedVideo_OnLoaded" || type == "AdMob_RewardedInterstitial_OnLoaded" ||
               type == "AdMob_Interstitial_OnLoaded") {
    } else {
        Log("Unknown social event: " + type);
    }
}

void RouteHttp(const Value& data) {
    const Value& status = data.get("status");
    const Value& result = data.get("result");
    if (!status.isNumber() || status.num() != 0 || !result.isString()) return;
    double id = data.get("id").num();
    if (id == config().reqStringKeys) {
        TranslationParseKeyData(result.str());
        return;
    }
    TranslationParse(id, result.str());
}

void RouteSystem(const Value& data) {
    const std::string type = data.get("event_type").strOr("");
    if (type == "gamepad discovered") {
        int slot = GamepadCheck();
        if (!GameExists() || game().playerCount != 1 || slot == -1) return;
        PlayersSwitchToGamepad(slot, _s("system_gamepad_connected", slot));
    } else if (type == "gamepad lost") {
        PlayersGamepadLost(static_cast<int>(data.get("pad_index").num()), _s("system_gamepad_disconnected"));
    }
}

}  // namespace

void Config::onAsync(const eng::AsyncEvent& e) {
    using T = eng::AsyncEvent::Type;
    if (!e.data.isRecord()) return;
    switch (e.type) {
        case T::Social: RouteSocial(e.data); break;
        case T::Http: RouteHttp(e.data); break;
        case T::System: RouteSystem(e.data); break;
        default: break;
    }
}

void Config::onKeyPress(int key) {
    switch (key) {
        case eng::KeyBackspace:
        case eng::KeyEscape:
            GameEscPressed();
            break;
        case 'M':
            SoundMusicToggle();
            break;
        case 'N':
            SoundToggle();
            SoundButtonsRefresh(SoundOn());
            break;
        case 'P':
            GamePause();
            break;
        default:
            break;
    }
}

}  // namespace game
