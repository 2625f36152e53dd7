// The weapon, gun and grenade rows of the item catalogue.
#include <string>

#include "combat/combat_sprites.h"
#include "combat/weapon.h"
#include "core/core.h"
#include "economy/economy.h"

namespace game {

eng::Value NadeCreate(const std::string& id, const std::string& sprite, const std::string& projectileKind) {
    eng::Value r = ItemCreate(id, sprite, -1, "invSlotNade", "levelAll", 0, -1);
    // A grenade carries no weapon keys but the projectile it throws.
    for (const char* k : {"wpnSpriteMelee", "wpnSpriteRanged", "wpnSpriteMeleeEnemy", "wpnSpriteRangedEnemy",
                          "wpnRanged", "wpnComboSet", "wpnLenght", "wpnWeight", "wpnAngleFix", "wpnAmmoDrain"})
        r.erase(k);
    r["wpnProjectile"] = projectileKind;
    return r;
}

void WeaponRanged(eng::Value& item, const std::string& sprite, double, const std::string& projectileKind,
                  double angleFix, double length) {
    item["wpnRanged"] = true;
    item["wpnSpriteRanged"] = sprite;
    item["wpnSpriteRangedEnemy"] = sprite;
    item["wpnProjectile"] = projectileKind;
    item["wpnAmmoDrain"] = 1;
    item["wpnAngleFix"] = angleFix;
    ItemAddProperty(item, 5, length);
}

void WeaponSetProperties(eng::Value& item, double damage, double interval, double range) {
    ItemAddProperty(item, 0, damage);
    ItemAddProperty(item, 6, interval);
    ItemAddProperty(item, 2, range);
}

void WeaponEnemy(eng::Value& item, const std::string& sprite, double) {
    item["wpnSpriteMeleeEnemy"] = sprite;
    item["wpnSpriteRangedEnemy"] = sprite;
}

namespace {

struct GunRow {
    const char* id;
    const char* itemSprite;
    int icon;  // -2: own icon sprite
    const char* gunSprite;
    const char* projectile;
    double angleFix, length, damage, interval, range;
};

const GunRow kGuns[] = {
    {"weaponPistol", "sprite_weapon_pistol", 47, "sprite_weapon_pistol", "projectileBullet", 10, 70, 6, 25, 650},
    {"weaponBazooka", "sprite_weapon_military_shovel", 38, "sprite_weapon_bazooka", "projectileRocket", 0, 100, 20, 35, 800},
    {"weaponPaintballGun", "sprite_weapon_paintball_gun", 112, "sprite_weapon_paintball_gun", "projectilePaintball", 4, 100, 10, 20, 700},
    {"weaponRevolver", "sprite_weapon_revolver", 69, "sprite_weapon_revolver", "projectileBullet", 17, 95, 18, 30, 700},
    {"weaponShotgun", "sprite_weapon_shotgun_melee", 23, "sprite_weapon_shotgun", "projectileBulletShotgun", 10, 120, 6, 40, 500},
    {"weaponUzi", "sprite_weapon_uzi", 48, "sprite_weapon_uzi", "projectileBullet", 10, 75, 5, 14, 600},
    {"weaponMinigun", "sprite_weapon_minigun", 40, "sprite_weapon_minigun", "projectileBullet", -6, 135, 4, 12, 700},
    {"weaponM16", "sprite_weapon_m16", -2, "sprite_weapon_m16", "projectileBullet", 3, 135, 6, 18, 800},
    {"weaponAk47", "sprite_weapon_ak47", 101, "sprite_weapon_ak47", "projectileBullet", 3, 135, 7, 20, 700},
};

struct MeleeRow {
    const char* id;
    const char* sprite;
    int icon;
    double damage, length;
    const char* unlockStat;  // nullptr: no condition
    double unlockValue;
    int lockStats;
};

// Rows without a special rule; values kept to damage 3-6 and length 90-148.
const MeleeRow kPlainMelee[] = {
    {"weaponPickaxe", "sprite_weapon_pickaxe", 15, 5, 110, "dungeonKills", 50, 0},
    {"ramboKnife", "sprite_weapon_rambo_knife", 9, 4, 90, "meleeKills", 200, 0},
    {"weaponMace", "sprite_weapon_mace", 13, 6, 105, "dmgDealt", 25000, 0},
    {"weaponSceptre", "sprite_weapon_sceptre", 52, 4, 120, "statXpLevel", 10, 0},
    {"weaponCandyCane", "sprite_weapon_candy_cane", 60, 4, 110, "dailies", 5, 0},
    {"weaponSantaBag", "sprite_weapon_santa_bag", 61, 5, 100, "dailies", 10, 0},
    {"weaponSausage", "sprite_weapon_sausage", 66, 3, 100, "coinsCollected", 1000, 0},
    {"weaponCactus", "sprite_weapon_cactus", 57, 5, 110, "enemyShroomie", 100, 0},
    {"weaponKnightShovel", "sprite_weapon_knight_shovel", 71, 5, 120, "bossStomper", 1, 0},
    {"weaponSurfboard", "sprite_weapon_surfboard", 73, 4, 130, "coinsCollected", 5000, 0},
    {"weaponBroom", "sprite_weapon_broom", 75, 3, 140, "enemyWoodie", 50, 0},
    {"weaponGuitar", "sprite_weapon_guitar", 79, 5, 120, "statXpLevel", 20, 0},
    {"weaponScythe", "sprite_weapon_scythe", 81, 6, 140, "enemySkeletonSmallr", 100, 0},
    {"weaponPencil", "sprite_weapon_pencil", 83, 3, 100, "levelsCompleted", 5, 1},
    {"weaponPan", "sprite_weapon_pan", 86, 5, 95, "meleeKills", 50, 0},
    {"weaponPirateSword", "sprite_weapon_pirate_sword", 88, 4, 115, "enemySnowball", 50, 0},
    {"weaponWrench", "sprite_weapon_wrench", 90, 4, 100, nullptr, 0, 0},
    {"weaponPlunger", "sprite_weapon_plunger", 92, 3, 110, nullptr, 0, 0},
    {"weaponDrumstick", "sprite_weapon_drumstick", 94, 4, 95, "dmgDealt", 5000, 0},
    {"weaponFinger", "sprite_weapon_finger", 96, 3, 90, "statXpLevel", 5, 0},
    {"weaponCleaver", "sprite_weapon_cleaver", 98, 6, 100, "meleeKills", 300, 0},
    {"weaponPlank", "sprite_weapon_plank", 100, 4, 120, nullptr, 0, 0},
    {"weaponSaw", "sprite_weapon_saw", 102, 5, 115, "dungeonKills", 200, 0},
    {"weaponKatana", "sprite_weapon_katana", 104, 5, 140, "meleeKills", 1000, 0},
};

eng::Value Melee(const char* id, const char* sprite, int icon, const char* biome = "levelAll", double price = 0) {
    return ItemCreate(id, sprite, icon, "slotWeapon", biome, price, 0);
}

void SetMelee(eng::Value& r, double damage, double length) {
    ItemAddProperty(r, 0, damage);
    ItemAddProperty(r, 5, length);
}

void Lock(eng::Value& r, const char* stat, double value, int lockStats = 0) {
    ItemSetUnlockCondition(r, ItemCreateUnlockCondition(stat, value), lockStats);
}

// An enemy's hand that shoots (biome "none").
void EnemyHand(const char* id, const char* sprite, const char* projectile, const char* comboSet) {
    eng::Value r = Melee(id, sprite, 33, "none");
    WeaponRanged(r, sprite, 0, projectile);
    WeaponEnemy(r, sprite);
    if (comboSet) r["wpnComboSet"] = comboSet;
}

void PlainMelee(const char* id) {
    for (const MeleeRow& m : kPlainMelee)
        if (std::string_view(m.id) == id) {
            eng::Value r = Melee(m.id, m.sprite, m.icon);
            SetMelee(r, m.damage, m.length);
            if (m.unlockStat) Lock(r, m.unlockStat, m.unlockValue, m.lockStats);
        }
}

}  // namespace

void WeaponsCreate() {
    CombatSpritesInit();

    NadeCreate("snowball", "sprite_projectile_snowball2", "projectileSnowball");
    NadeCreate("grenade", "sprite_projectile_grenade", "projectileGrenade");
    NadeCreate("banana", "sprite_projectile_banana", "banana");

    for (const GunRow& g : kGuns) {
        eng::Value r = ItemCreate(g.id, g.itemSprite, g.icon == -2 ? 0 : g.icon, "invSlotWeaponAlt", "levelAll", 0, 0);
        if (g.icon == -2) ItemSetIcon(r, "sprite_icon_m16");
        r["wpnWeight"] = 1;
        r["wpnComboSet"] = "comboDefault";
        WeaponRanged(r, g.gunSprite, g.range, g.projectile, g.angleFix, g.length);
        WeaponSetProperties(r, g.damage, g.interval, g.range);
    }

    // Melee rows in catalogue order.
    {
        eng::Value r = Melee("weaponBat", "sprite_weapon_bat", 41);
        SetMelee(r, 3, 112);
    }
    {
        eng::Value r = Melee("weaponSwordx", "sprite_weapon_sword", 6);
        SetMelee(r, 4, 100);
    }
    {
        eng::Value r = Melee("weaponAlsoZombieHand", "sprite_weapon_hand_zombie", 0, "levelAll", 50);
        ItemSetIcon(r, "sprite_icon_zombie_hand", 0);
        SetMelee(r, 3, 132);
    }
    {
        eng::Value r = Melee("weaponAxe", "sprite_weapon_axe", 14, "forest");
        SetMelee(r, 5, 90);
        ItemAddBuff(r, "damage", 7);
        ItemAddBuff(r, "criticalChance", 2);
        ItemSetLevels(r, 0, 999999, 3);
    }
    {
        eng::Value r = Melee("hammer", "sprite_weapon_hammer", 12);
        SetMelee(r, 5, 110);
        r["wpnWeight"] = 1.1;
        Lock(r, "meleeKills", 100);
    }
    PlainMelee("weaponPickaxe");
    {
        eng::Value r = Melee("craftPickaxe", "sprite_weapon_craft_pickaxe", 16, "levelAll", 50);
        SetMelee(r, 5, 105);
    }
    {
        eng::Value r = Melee("weaponMjolnir", "sprite_weapon_mjolnir", 108);
        SetMelee(r, 5, 100);
        ItemAddProperty(r, 7, 2807039);
        Lock(r, "snowKills", 50);
    }
    PlainMelee("ramboKnife");
    PlainMelee("weaponMace");
    PlainMelee("weaponSceptre");
    PlainMelee("weaponCandyCane");
    PlainMelee("weaponSantaBag");
    PlainMelee("weaponSausage");
    PlainMelee("weaponCactus");
    {
        eng::Value r = Melee("weaponDadao", "sprite_weapon_dadao", 70);
        SetMelee(r, 6, 120);
        r["wpnWeight"] = 1.1;
        Lock(r, "meleeKills", 500);
    }
    PlainMelee("weaponKnightShovel");
    PlainMelee("weaponSurfboard");
    PlainMelee("weaponBroom");
    {
        eng::Value r = Melee("weaponCloudSword", "sprite_weapon_cloud_sword", 45);
        SetMelee(r, 4, 148);
        r["wpnWeight"] = 1.2;
        Lock(r, "dmgDealt", 10000);
    }
    EnemyHand("weaponZombieHand", "sprite_weapon_zombie_hand", "projectileStrike", "comboHand");
    EnemyHand("weaponChickenHead", "sprite_chicken_head", "projectileStrike", "comboHand");
    EnemyHand("weaponBeeBee", "sprite_projectile_bee", "projectileBee", "comboHand");
    EnemyHand("weaponMilitaryShovel", "sprite_weapon_military_shovel", "projectileStrike", nullptr);
    {
        eng::Value r = Melee("weaponBunnyCarrot", "sprite_weapon_carrot_sword", 33, "forest");
        SetMelee(r, 5, 100);
        WeaponEnemy(r, "sprite_weapon_carrot_sword_bunny");
        ItemAddBuff(r, "damage", 8);
        ItemSetLevels(r, 3, 999999, 5);
        Lock(r, "plays", 25);
    }
    {
        eng::Value r = Melee("weaponChainsaw", "sprite_weapon_chainsaw", 77, "forest");
        SetMelee(r, 6, 125);
        Lock(r, "dungeonKills", 500);
    }
    PlainMelee("weaponGuitar");
    {
        eng::Value r = Melee("weaponSwBaton", "sprite_weapon_sw_baton", 105);
        SetMelee(r, 4, 110);
        ItemAddProperty(r, 14, 0.1);
        ItemAddProperty(r, 7, 16772778);
        Lock(r, "levelsCompleted", 15, 1);
    }
    PlainMelee("weaponScythe");
    PlainMelee("weaponPencil");
    {
        eng::Value r = Melee("weaponCrutch", "sprite_weapon_crutch", 84);
        SetMelee(r, 5, 120);
        if (IsMobile() && ConfigExists() && config().adsEnabled) Lock(r, "revivesUsed", 3);
    }
    PlainMelee("weaponPan");
    PlainMelee("weaponPirateSword");
    PlainMelee("weaponWrench");
    PlainMelee("weaponPlunger");
    PlainMelee("weaponDrumstick");
    PlainMelee("weaponFinger");
    PlainMelee("weaponCleaver");
    PlainMelee("weaponPlank");
    PlainMelee("weaponSaw");
    {
        eng::Value r = Melee("weaponLolipop", "sprite_weapon_lolipop", 28, "levelAll", 5);
        SetMelee(r, 5, 120);
    }
    {
        eng::Value r = Melee("weaponBone", "sprite_weapon_bone", 106);
        SetMelee(r, 4, 110);
        WeaponEnemy(r, "sprite_weapon_skeleton_bone");
        Lock(r, "enemySkeletonSmallr", 50);
    }
    PlainMelee("weaponKatana");
    {
        eng::Value r = Melee("weaponLightsaber", "sprite_weapon_lightsaber", 49);
        SetMelee(r, 4, 148);
        ItemAddProperty(r, 7, 6250751);
        ItemAddProperty(r, 8, 64);
        ItemAddProperty(r, 9, false);
        Lock(r, "meleeKills", 400);
    }
}

}  // namespace game
