#include "core/config.h"

#include <cmath>

#include "core/back_key.h"
#include "core/game.h"
#include "core/log.h"
#include "core/mods.h"
#include "core/release.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/strings.h"
#include "core/transition.h"
#include "core/upcalls.h"
#include "core/utils.h"
#include "engine/app.h"
#include "engine/world.h"
#include "core/misc.h"

namespace game {

namespace {
Config* g_config = nullptr;
constexpr int kFrameRate = 60;

const char* const kDigitSprites[14] = {"d_0", "d_1", "d_2", "d_3", "d_4", "d_5", "d_6",
                                       "d_7", "d_8", "d_9", "d_proc", "d_plus", "d_minus", "d_slash"};
}  // namespace

// Without a Config (before the splash scene makes it, after shutdown, in
// tests of one part) a stand-in at the defaults answers: reads give the
// defaults and nothing saves what is written to it. Call sites that choose
// their own value when none lives keep asking ConfigExists().
Config& config() {
    if (g_config) return *g_config;
    static Config* const standIn = new Config();  // never freed: may be read during exit
    return *standIn;
}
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
    Up().createParticleSystem();

    // 4. The other persistent parts, in this order.
    eng::World& w = eng::W();
    Up().createCamera();
    w.create<Misc>(0, 0);
    w.create<Game>(0, 0);
    Up().createNetwork();

    // 5. Digit glyphs and their advances.
    Up().digitSpritesInit();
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
    heldFiles.clear();
    heldSaid.clear();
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
    Up().screenCheck(true);

    if (!initialized) {
        DefaultsInit();
        if (GameExists()) {
            game().lastShopItems = Value::record();
            game().mods = GameModsDefault();
        }
        Up().subsystemsInit();
        DataLoad();
        Up().translateContent();
        initialized = true;
    }

    Up().gamepadCheck();

    if (scene == "RoomSplash") {
        Up().portalInit();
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
        Up().runStatsInit();
        GameStartRunning();
    }
}

void Config::onBeginStep() {
    Up().screenCheck(false);
    if (inputDelay <= 0) {
        Up().interfaceControls();
    } else {
        --inputDelay;
    }
    // Cheat keys stay out of release builds.
    if (DeveloperBuild()) Up().devControls();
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
        SfxRecycle(std::move(sfx));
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

void Config::onAsync(const eng::AsyncEvent& e) {
    using T = eng::AsyncEvent::Type;
    if (!e.data.isRecord()) return;
    switch (e.type) {
        case T::Social: Up().socialEvent(e.data); break;
        case T::Http: Up().httpEvent(e.data); break;
        case T::System: Up().systemEvent(e.data); break;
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
            Up().soundButtonsRefresh(SoundOn());
            break;
        case 'P':
            GamePause();
            break;
        default:
            break;
    }
}

}  // namespace game
