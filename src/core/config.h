#pragma once
// Config: the first entity of the process and the one that lives through
// every scene. Its fields are the game's globals.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/randomizer.h"
#include "engine/draw.h"
#include "engine/entity.h"
#include "engine/value.h"

namespace game {

using eng::Value;
using StringTable = std::unordered_map<std::string, std::string>;

class Config : public eng::Entity {
    SURVIVOR_KIND(Config, eng::Entity)
public:
    // Flavour and developer flags
    int release = 0;
    bool mobile = true, browser = false, mobBrowser = false, desktop = false;
    bool fakeMobile = false, steam = false, zubrix = false, coop = false;
    bool touch = true;
    bool adsEnabled = true;
    std::string event = "none";
    bool debug = false, rec = false, unlockAll = false, testOnboarding = false, devStopEnemies = false;
    bool spawn = true;
    double forceSpawn = -4, testBoss = -4;
    int live = 0;
    bool mouseSwipe = false;
    double zoom = 1;

    // Catalogues, tables and records
    Value items = Value::array(), itemIds = Value::array(), itemStruct = Value::record();
    Value enemies = Value::array();
    Value skills = Value::array(), features = Value::array(), achievements = Value::array();
    Value itemInfo = Value::record();
    Value languages = Value::array();
    std::string language = "en";
    StringTable strings;
    double reqStringKeys = -1;
    // The mission list itself lives with the missions (MissionsGet in missions/missions.h).
    bool showMission = true, showDailies = false;
    double tempLastBlock = 0;
    Value steamScores = Value::array();
    std::string steamName = "N/A";
    int prIndex = 0;
    std::vector<std::string> debugs;
    Randomizer rando;
    Value sounds = Value::array();  // this frame's Sfx queue
    std::vector<std::string> invCosmetics, invSlots;

    // Saved data
    std::string dataFile = "survivor.json";
    int dataVersion = 1;
    Value cfg = Value::record();
    Value statsRun = Value::record(), statsTotal = Value::record(), statsBest = Value::record();
    Value unlocks = Value::record();
    std::array<Value, 4> inventories{Value::record(), Value::record(), Value::record(), Value::record()};
    bool saveNeeded = false;
    // The file on disk was not loaded (damaged or unreadable) and could not be
    // kept aside: it is never written over, and saves stay pending.
    bool saveHeld = false;
    bool saveHeldSaid = false;  // the refusal is logged once
    // Every held player's file (see PlayerFileLoad), and those whose refused
    // write was logged.
    std::vector<std::string> heldFiles, heldSaid;

    // Input and interface state
    int inputDelay = 10;
    bool firstTouch = true;
    int lastInput = 0;
    bool isDragging = false;
    double xMouseStart = 0, yMouseStart = 0, xMousePrev = 0, yMousePrev = 0;
    Value currentMenu;  // the routine that rebuilds the current menu
    int uiElementCount = 0;
    double padding = 16;
    bool firstPlay = false;
    int defaultScheme = 0;
    std::array<int, 4> gamepad{-1, -1, -1, -1};
    std::array<double, 10> gamepadAxis{};
    int gamepadCount = 0;
    bool showingAd = false, adPause = false, adsAreBlocked = false, bannerVisible = false, resumeAfterAd = false,
         shopInGame = false;
    Value restartBoost;
    std::string adIntent = "none";
    Value adArg;
    bool connected = false, conMobile = false, conFast = false;
    bool silent = false;
    double chatDelay = 1;
    double soundLevel = 0;

    // Display and drawing
    int w = 1280, h = 720;
    int lastWidth = 1280, lastHeight = 720;
    double scaleZoom = 1;
    int orientation = 0;
    bool isPhone = false;
    bool centered = false;
    std::array<eng::SpriteId, 14> d{};
    std::array<double, 14> dw{};
    double strokeWidth = 3, fidelity = 6;
    bool performance = false;
    bool bounceOffWalls = true;

    // Colour constants (blue-green-red integers, written as 0xRRGGBB)
    int colorDark = eng::RgbHex(0x6C5353),
        colorGreen = eng::RgbHex(0x769322),
        colorRed = eng::RgbHex(0xD35F5F),
        colorRedLight = eng::RgbHex(0xDE8787),
        colorGreenLight = eng::RgbHex(0x8DD35F),
        colorYellow = eng::RgbHex(0xFFCC00),
        colorBlue = eng::RgbHex(0x7FA4DC),
        colorBlueLight = eng::RgbHex(0xAFC6E9),
        colorGoldLight = eng::RgbHex(0xFFDB4C),
        colorLightPink = eng::RgbHex(0xF3C2B5),
        colorDarkPink = eng::RgbHex(0xEDA390),
        colorDarkerPink = eng::RgbHex(0x916F8A),
        colorSandLighter = eng::RgbHex(0xEEE6C3),
        colorSandLight = eng::RgbHex(0xDECD87),
        colorSandDarker = eng::RgbHex(0xB7B776),
        colorGold = eng::RgbHex(0xFFFF1C),
        colorTextStroke = eng::RgbHex(0xEDBB66),
        colorTransLight = eng::RgbHex(0xDECD87),
        colorTransDark = eng::RgbHex(0xB7B776);

    bool initialized = false;

    ~Config() override;
    void onCreate() override;
    void onSceneStart() override;
    void onBeginStep() override;
    void onEndStep() override;
    void onTimer(int n) override;
    void onAsync(const eng::AsyncEvent& e) override;
    void onKeyPress(int key) override;
};

// The one Config; before the splash scene has created it (and after it is
// gone) a stand-in holding the defaults, so a read is always safe.
Config& config();
// Whether the real Config lives.
bool ConfigExists();

}  // namespace game
