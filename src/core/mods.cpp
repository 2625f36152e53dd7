#include "core/mods.h"

#include "core/config.h"
#include "core/game.h"
#include "core/log.h"
#include "core/strings.h"

namespace game {

using eng::Value;

namespace {
std::string ModeSaveFile(const std::string& id) { return "mods_" + id + ".ini"; }
}  // namespace

Value GameModsDefault() {
    Value m = Value::record();
    bool halloween = ConfigExists() && config().event == "halloween";
    m["mId"] = "default";
    m["mTitle"] = "Default";
    m["mGameMode"] = "modeGeneral";
    m["mRoom"] = "RoomGame";
    m["mController"] = -4;
    m["mStartLevel"] = 0;
    m["mOnline"] = false;
    m["mPlayerMaxHp"] = 100;
    m["mAmmoMax"] = 100;
    m["mReviveEnabled"] = false;
    m["mInvOverride"] = false;
    m["mBiome"] = halloween ? "dungeon" : "forest";
    m["mAutosave"] = true;
    m["mSaveFile"] = false;
    m["mSpawnStart"] = true;
    m["mLoadStats"] = true;
    m["mMissions"] = false;
    m["mPlayerCount"] = 1;
    m["slotWeapon"] = -1;
    m["invSlotWeaponAlt"] = -1;
    m["invSlotNade"] = -1;
    m["invSkill1"] = -1;
    m["mPlayerInvulnerable"] = false;
    m["mPlayerMaxAmmo"] = 100;
    m["mPlayerDmgMod"] = 1;
    m["mPlayerSpeedMax"] = 5.5;
    m["mNpcHealer"] = false;
    m["mNpcTransfer"] = false;
    m["mTutorialControls"] = false;
    m["mEnemyDmgMod"] = 1;
    m["mLoopLevel"] = false;
    m["mEnemySet"] = -1;
    m["mSpawnSetup"] = "spawnDefault";
    m["mBiomeList"] = -1;
    m["mBiomeSelect"] = 2;
    m["mDifficultyIncrease"] = 3;
    m["mDifficultyLevels"] = 3;
    m["mWavesInLevel"] = 2;
    m["mSpawnPool"] = -1;
    m["mSpawnCheckFreq"] = 60;
    m["mSpawnValueBase"] = 3;
    m["mSpawnValuePerStage"] = 0.4;
    m["mSpawnCountBase"] = 2;
    m["mSpawnCountPerStage"] = 1.5;
    m["mSpawnCountUnlimited"] = false;
    m["mKey"] = "DEFAULT";
    m["mSpellsEnabled"] = 1;
    m["mRangedSlowmo"] = true;
    return m;
}

Value GameModsForMode(const std::string& id) {
    Value m = GameModsDefault();
    Log("GameMods: " + id);
    if (id == "zun_test_mode") {
        m["mId"] = id;
        m["mTitle"] = _s("mode_test");
        m["mSaveFile"] = false;
        m["mGameMode"] = "modeGeneral";
        m["mBiome"] = "dungeon";
    } else if (id == "zun_survival") {
        m["mMissions"] = true;
        m["mId"] = id;
        m["mTitle"] = _s("mode_survival");
        m["mSaveFile"] = ModeSaveFile(id);
        m["mGameMode"] = "modeZombieSurvival";
        m["mNpcHealer"] = true;
        m["mNpcTransfer"] = true;
        m["mTutorialControls"] = true;
        m["mReviveEnabled"] = true;
        m["mKey"] = _s("mode_survival");
        m["mBiome"] = "forest";
        m["mSpawnCountBase"] = 3;
    } else if (id == "zun_tutorial") {
        m["mId"] = id;
        m["mTitle"] = _s("mode_tutorial");
        m["mSaveFile"] = false;
        m["mGameMode"] = "modeGeneral";
    } else if (id == "zun_survival_1hp") {
        m["mId"] = id;
        m["mTitle"] = _s("mode_sudden_death");
        m["mSaveFile"] = ModeSaveFile(id);
        m["mGameMode"] = "modeZombieSurvival";
        m["mPlayerMaxHp"] = 1;
        m["mKey"] = _s("mode_sudden_death");
    } else if (id == "zun_survival_coop") {
        m["mId"] = id;
        m["mTitle"] = _s("mode_coop");
        m["mSaveFile"] = ModeSaveFile(id);
        m["mGameMode"] = "modeZombieSurvival";
        m["mPlayerCount"] = 2;
        m["mEnemyDmgMod"] = 1.5;
        m["mSpellsEnabled"] = true;
        m["mRangedSlowmo"] = false;
        m["mSpawnValuePerStage"] = 15;
        m["mSpawnValueBase"] = 5;
        m["mSpawnCountBase"] = 4;
    } else if (id == "zun_custom") {
        m["mId"] = id;
        m["mTitle"] = _s("mode_custom");
        m["mGameMode"] = "modeGeneral";
        m["mSaveFile"] = false;
        m["mAutosave"] = false;
        m["mLoadStats"] = false;
        m["mMaxLevels"] = 1;
        m["mLoopLevel"] = true;
        m["mSpawnCountBase"] = 1;
    } else {
        Log("Unable to find a mode: " + id);
    }
    return m;
}

const Value& Mod(std::string_view key) {
    static const Value kNone;
    if (!GameExists()) return kNone;
    return game().mods.get(key);
}

}  // namespace game
