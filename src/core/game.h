#pragma once
// Game: the persistent run-state entity (state, mode, mod map, experience
// table, upgrade lists, enemy records) and the run flow.
#include <array>
#include <string>
#include <vector>

#include "core/upgrade.h"
#include "engine/entity.h"
#include "engine/value.h"

namespace game {

using eng::Value;

class Game : public eng::Entity {
    SURVIVOR_KIND(Game, eng::Entity)
public:
    int ID = 2;
    std::string MID = "zun_survival";
    std::string state = "gameWaiting";
    std::string mode = "modeDemo";
    Value mods;
    bool isRestart = false;
    int context = 0;
    std::string pauseReason;
    int playerCount = 1;
    std::vector<eng::Handle> player;
    std::array<int, 11> defaultScheme{};
    int mainScheme = 0;
    // The run's upgrade table, and the rows taken this run (indexes into it) in
    // the order of their first tier.
    std::vector<Upgrade> upgrades;
    std::vector<int> upgraded;
    bool hasUpgrades = false;
    int xpLevelMax = 30;
    std::vector<double> xpLevels;
    Value spells = Value::record(), enemies = Value::record();
    Value bakedSprites = Value::record();
    std::string coinStr = "000", crateStr = "000";
    std::array<std::string, 4> killStr{"000", "000", "000", "000"};
    bool ammo = false;
    bool showDamage = true;
    bool shownDressUp = false;
    bool shootingEnabled = true;
    Value lastShopItems;
    Value custom;

    ~Game() override;
    void onCreate() override;
    void onSceneStart() override;
    void onSceneEnd() override;
};

Game& game();
bool GameExists();

// State and mode
const std::string& GameState();
bool GameState(std::string_view name);
bool GamePaused();
bool GameRunning();
void GameSetState(const std::string& name, bool silent = false);
const std::string& GameMode();
bool GameMode(std::string_view name);
bool Sandbox();
void GameSetMode(const std::string& name);
bool GameIs(int id);
bool GameMod(std::string_view id);
void GameSetContext(int context);

// Pause family
// Toggles the pause; false when nothing changed (not running or paused, or a
// talking NPC keeps the run going).
bool GamePause(const std::string& reason = "");
void GameUnpause();
void GamePauseSilent();

// Run flow
void GameStart(const Value& mods);
void GameStartRunning();
void GameRestart();
void GameStartMode(const std::string& modeId);
void GameStartCustom();
void GameStartDefault();
// Opens the level select (the closing action of an unlock popup).
void GameQuickStart();
std::string GetStartBiome();
void GameReset();
void GameClearRunStats();
// Ends the run in the state (the weapon offer first unless forced).
void GameEnd(const std::string& state, bool force = false);
void GameSave(bool keepRun);
std::string bool_word(bool value, const std::string& yes = "yes", const std::string& no = "no");
// The experience table of a run: ceil(50 * i^1.6) for each level i.
std::vector<double> GameXpTable(int levels);

// Players: no entity when none matches.
eng::Handle GameGetPlayer(int index = -1);
eng::Handle GameGetLocalPlayer(int localIndex = -1);

void Enums();

}  // namespace game
