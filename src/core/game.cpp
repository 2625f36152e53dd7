/*
 * Keeps the one run-state entity behind a file-level pointer and moves a run through its states
 * with free functions. The start variants build a mod map and hand it to GameStart, which stores
 * it and asks for a transition to RoomGame; when that scene starts, Config calls GameStartRunning
 * to fill the tables and set "gameRunning". Pausing, resuming and starting change state through
 * GameSetState, which tells the layer above through Up().
 */
#include "core/game.h"

#include <cmath>

#include "core/config.h"
#include "core/log.h"
#include "core/mods.h"
#include "core/release.h"
#include "core/transition.h"
#include "core/upcalls.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/world.h"

namespace game {

namespace {
Game* g_game = nullptr;
}

// Does not check the pointer, so a caller that may run without a Game asks GameExists first; the
// predicates that take a name or id already do.
Game& game() { return *g_game; }
bool GameExists() { return g_game && g_game->alive(); }

Game::~Game() {
    // Clears the pointer only if it still refers to this entity, so a newer Game that has
    // registered itself stays reachable.
    if (g_game == this) g_game = nullptr;
}

void Game::onCreate() {
    g_game = this;
    persistent = true;
    visible = false;
    defaultScheme.fill(0);
    // Config settles the flavour after this creation and fixes slot 0 then.
    defaultScheme[0] = IsMobile() ? 7 : 0;
    defaultScheme[1] = 1;
    defaultScheme[2] = 3;
    Up().createShadows();
}

void Game::onSceneStart() {
    if (eng::W().sceneName() != "RoomMain") return;
    playerCount = 1;
    GameSetState("gameWaiting");
    mainScheme = 12;
    Up().statUpdateStrings();
    GameStart(GameModsDefault());
}

void Game::onSceneEnd() {
    Up().sceneEnd();
}

// State and mode

const std::string& GameState() { return game().state; }
bool GameState(std::string_view name) { return GameExists() && game().state == name; }
bool GamePaused() { return GameState("gamePaused"); }
bool GameRunning() { return GameState("gameRunning"); }

void GameSetState(const std::string& name, bool silent) {
    Log("GameSetState: " + name);
    // Runs before the assignment, so the old state can still be read through GameState() during
    // this call; runningChanged comes once the new one is in place.
    Up().stateChanging(name, silent);
    game().state = name;
    Up().runningChanged(name == "gameRunning");
}

const std::string& GameMode() { return game().mode; }
bool GameMode(std::string_view name) { return GameExists() && game().mode == name; }
bool Sandbox() { return GameMode("modeSandbox"); }

void GameSetMode(const std::string& name) {
    game().mode = name;
    Log("Game mode: " + name);
}

bool GameIs(int id) { return GameExists() && game().ID == id; }
bool GameMod(std::string_view id) { return GameExists() && game().MID == id; }

void GameSetContext(int context) {
    game().context = context;
    // Any context other than 3 switches the background off, so leaving that context needs no call
    // of its own.
    Up().coinBackground(context == 3);
}

// Pause family

bool GamePause(const std::string& reason) {
    Game& g = game();
    // Stored even when the call ends up changing nothing.
    g.pauseReason = reason;
    if (g.state == "gameRunning") {
        // A talking NPC keeps the run going; the caller learns nothing paused.
        if (Up().npcEngaged()) return false;
        // Reports true although the state stays "gameRunning", so true does not prove that
        // GamePaused() holds.
        if (Up().onlinePauseInstead()) return true;
        GameSetState("gamePaused");
        // With the reason "ad" the portal hears of neither the pause nor the resume.
        if (IsZubrix() && reason != "ad") Up().portalCall("pause");
        return true;
    }
    if (g.state == "gamePaused") {
        GameSetState("gameRunning");
        if (IsZubrix() && reason != "ad") Up().portalCall("resume");
        return true;
    }
    return false;
}

void GameUnpause() {
    if (!GamePaused()) return;
    GameSetContext(2);
    GameSetState("gameRunning");
}

void GamePauseSilent() {
    if (!GameRunning()) return;
    // Skips the NPC and online checks of GamePause and leaves pauseReason as it was.
    GameSetState("gamePaused", true);
    Up().pausedSilently();
}

// Run flow

void GameStart(const Value& mods) {
    eng::GlobalRng().setSeed(static_cast<uint64_t>(eng::clock::UnixNow() * 1000.0));
    Game& g = game();
    // Only GameRestart's own start is a restart (it marks it after this).
    g.isRestart = false;
    // The run gets its own map, so changes to it do not reach the caller's, such as game().custom.
    g.mods = mods.clone();
    g.MID = g.mods.get("mId").strOr("default");
    Up().runStatsInit();
    Log("GameStart: " + g.MID);
    Up().onlineGameSet(g.mods.get("mOnline").truthy());
    GameSetMode(g.mods.get("mGameMode").strOr("modeGeneral"));
    RoomTransition("RoomGame", 0, false, true);
}

std::vector<double> GameXpTable(int levels) {
    std::vector<double> t(static_cast<size_t>(std::max(levels, 0)));
    // Level 0 costs 0, level 1 costs 50, level 2 ceil(151.57) = 152 and level 3 290; zero or
    // negative levels give an empty table.
    for (int i = 0; i < levels; ++i) t[i] = std::ceil(50.0 * std::pow(double(i), 1.6));
    return t;
}

void GameStartRunning() {
    Game& g = game();
    Up().upgradesInit();
    g.xpLevels = GameXpTable(g.xpLevelMax);
    g.upgraded.clear();
    GameSetState("gameRunning");
    g.playerCount = 1;
    g.shootingEnabled = true;
    Up().createRunController();
    // Config's timer 1 applies the saved music and sound levels.
    if (ConfigExists()) config().timer[1] = 1;
    if (g.isRestart) Up().grantUpgradePoint(1);
}

void GameRestart() {
    // The current run's map id: "default" for the arena's first run, whose
    // map came from the defaults without a GameStart.
    GameStart(GameModsForMode(game().mods.get("mId").strOr(game().MID)));
    // Has to follow GameStart, which clears the flag; GameStartRunning reads it to grant one
    // upgrade point.
    game().isRestart = true;
}

void GameStartMode(const std::string& modeId) { GameStart(GameModsForMode(modeId)); }

void GameStartCustom() { GameStart(game().custom); }

void GameQuickStart() { Up().quickStart(); }

std::string GetStartBiome() {
    const std::string ev = ConfigExists() ? config().event : "none";
    if (ev == "halloween") return "dungeon";
    if (ev == "winter") return "snow";
    return "forest";
}

void GameStartDefault() {
    Value m = GameModsForMode("zun_survival");
    m.set("mBiome", GetStartBiome());
    m.set("mStartLevel", 0);
    GameStart(m);
}

void GameReset() {
    // The whole process starts over from its first scene.
    eng::W().gotoScene("RoomSplash");
}

void GameClearRunStats() { Up().runStatsInit(); }

std::string bool_word(bool value, const std::string& yes, const std::string& no) { return value ? yes : no; }

void GameSave(bool keepRun) {
    Log(std::string("GameSave(") + bool_word(keepRun, "true", "false") + ")");
    if (ConfigExists() && GameExists()) {
        Config& c = config();
        double xp = c.statsTotal.get("xp").num();
        int level = 0;
        const auto& t = game().xpLevels;
        // Thresholds rise, so the last one passed wins: 200 xp passes 0, 50 and 152 but not 290,
        // giving level 2. The top result is the last index, 29 for a table of 30.
        for (size_t i = 0; i < t.size(); ++i)
            if (xp >= t[i]) level = static_cast<int>(i);
        c.statsTotal.set("statXpLevel", level);
    }
    Up().statsTotalSave();
    // Cleared only after the totals are saved, so the run's figures are still there during that
    // call.
    if (!keepRun) Up().runStatsInit();
}

// Players

// The run flow's end of a run: the weapon offer, the game-over screens, the save.
void GameEnd(const std::string& state, bool force) { Up().gameEnd(state, force); }

eng::Handle GameGetPlayer(int index) { return Up().playerFind(index, false); }
eng::Handle GameGetLocalPlayer(int localIndex) { return Up().playerFind(localIndex, true); }

void Enums() {}

}  // namespace game
