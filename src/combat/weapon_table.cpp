// The weapon, gun and grenade rows of the item catalogue.
#include <optional>
#include <string>
#include <variant>

#include "combat/combat_sprites.h"
#include "combat/weapon.h"
#include "core/core.h"
#include "economy/economy.h"

namespace game {

// WeaponsCreate ignores the returned value, so the row depends on the value and the catalogue
// sharing one record: the edits made here after ItemCreate have to reach the catalogue's row. The
// same holds for the gun and melee rows.
eng::Value NadeCreate(const std::string& id, const std::string& sprite, const std::string& projectileKind) {
    eng::Value r = ItemCreate(id, sprite, -1, "invSlotNade", "levelAll", 0, -1);
    // A grenade carries no weapon keys but the projectile it throws.
    for (const char* k : {ItemKey::WpnSpriteMelee, ItemKey::WpnSpriteRanged, ItemKey::WpnSpriteMeleeEnemy,
                          ItemKey::WpnSpriteRangedEnemy, ItemKey::WpnRanged, ItemKey::WpnComboSet, ItemKey::WpnLength,
                          ItemKey::WpnWeight, ItemKey::WpnAngleFix, ItemKey::WpnAmmoDrain})
        r.erase(k);
    r[ItemKey::WpnProjectile] = projectileKind;
    return r;
}

// The unnamed number is accepted and ignored; a gun's range reaches its record through
// WeaponSetProperties. Callers that leave out the length, as the shooting melee rows do, get 100.
void WeaponRanged(eng::Value& item, const std::string& sprite, double, const std::string& projectileKind,
                  double angleFix, double length) {
    // WeaponSetup reads the projectile, ranged sprite and angle fix of a record only when this
    // flag is true, so the keys below have no effect there without it.
    item[ItemKey::WpnRanged] = true;
    item[ItemKey::WpnSpriteRanged] = sprite;
    // Enemies get the same sprite as players until WeaponEnemy replaces it, so WeaponEnemy has to
    // be called after this function, never before.
    item[ItemKey::WpnSpriteRangedEnemy] = sprite;
    item[ItemKey::WpnProjectile] = projectileKind;
    item[ItemKey::WpnAmmoDrain] = 1;
    item[ItemKey::WpnAngleFix] = angleFix;
    ItemAddProperty(item, 5, length);
}

// Fixes which numbered property holds what: 0 is damage, 6 the interval and 2 the range. The
// length is property 5 and is written by WeaponRanged for guns and by MeleeCreate for plain melee
// rows.
void WeaponSetProperties(eng::Value& item, double damage, double interval, double range) {
    ItemAddProperty(item, 0, damage);
    ItemAddProperty(item, 6, interval);
    ItemAddProperty(item, 2, range);
}

// Sets both enemy sprites at once, because WeaponSetup replaces the melee and the ranged sprite
// together when the holder is not a player. The last number is ignored.
void WeaponEnemy(eng::Value& item, const std::string& sprite, double) {
    item[ItemKey::WpnSpriteMeleeEnemy] = sprite;
    item[ItemKey::WpnSpriteRangedEnemy] = sprite;
}

namespace {

struct NadeRow {
    const char* id;
    const char* sprite;
    const char* projectile;
};

const NadeRow kNades[] = {
    {"snowball", "sprite_projectile_snowball2", "projectileSnowball"},
    {"grenade", "sprite_projectile_grenade", "projectileGrenade"},
    {"banana", "sprite_projectile_banana", "banana"},
};

// Rows are filled by position, so the order of the fields is part of the table: swapping two of
// the numbers would still compile and quietly mix up the values.
struct GunRow {
    const char* id;
    // The item's own sprite can differ from gunSprite, which is the one the weapon shows for its
    // ranged attack: weaponBazooka is listed with a shovel and weaponShotgun with a separate melee
    // picture.
    const char* itemSprite;
    int icon;
    const char* gunSprite;
    const char* projectile;
    // Five numbers in a row that are easy to mix up. For weaponPistol, 10, 70, 6, 25, 650 reads as
    // angle fix 10, length 70, damage 6, interval 25 and range 650.
    double angleFix, length, damage, interval, range;
    const char* iconSprite = nullptr;  // its own icon instead of a frame of the shared sheet
};

const GunRow kGuns[] = {
    {"weaponPistol", "sprite_weapon_pistol", 47, "sprite_weapon_pistol", "projectileBullet", 10, 70, 6, 25, 650},
    {"weaponBazooka", "sprite_weapon_military_shovel", 38, "sprite_weapon_bazooka", "projectileRocket", 0, 100, 20, 35, 800},
    {"weaponPaintballGun", "sprite_weapon_paintball_gun", 112, "sprite_weapon_paintball_gun", "projectilePaintball", 4, 100, 10, 20, 700},
    {"weaponRevolver", "sprite_weapon_revolver", 69, "sprite_weapon_revolver", "projectileBullet", 17, 95, 18, 30, 700},
    {"weaponShotgun", "sprite_weapon_shotgun_melee", 23, "sprite_weapon_shotgun", "projectileBulletShotgun", 10, 120, 6, 40, 500},
    {"weaponUzi", "sprite_weapon_uzi", 48, "sprite_weapon_uzi", "projectileBullet", 10, 75, 5, 14, 600},
    {"weaponMinigun", "sprite_weapon_minigun", 40, "sprite_weapon_minigun", "projectileBullet", -6, 135, 4, 12, 700},
    {"weaponM16", "sprite_weapon_m16", 0, "sprite_weapon_m16", "projectileBullet", 3, 135, 6, 18, 800, "sprite_icon_m16"},
    {"weaponAk47", "sprite_weapon_ak47", 101, "sprite_weapon_ak47", "projectileBullet", 3, 135, 7, 20, 700},
};

// A numbered property beyond damage and length (a colour, a size, a switch).
struct Prop {
    // Zero cannot mark an unused entry, since property 0 is the damage.
    int key = -1;  // -1: unused
    // A number must be written as a double, as in 64.0 or double(...), because a plain int does
    // not convert to this variant. A bool keeps its own type on the way to ItemAddProperty.
    std::variant<double, bool> value{};
};

// An entry whose key is null is skipped, so a row lists only the buffs it has.
struct Buff {
    const char* key = nullptr;
    double value = 0;
};

// The defaults leave the range practically open: weaponAxe keeps 0 to 999999 and differs only in
// its boost of 3. A row without levels never calls ItemSetLevels at all.
struct Levels {
    double min = 0, max = 999999, boost = 0;
};

// A named stat and the value that goes with it, such as meleeKills and 100 for the hammer.
// lockStats is handed on unchanged as the last argument of ItemSetUnlockCondition; weaponSwBaton
// and weaponPencil set it to 1.
struct Unlock {
    const char* stat = nullptr;  // nullptr: never locked
    double value = 0;
    int lockStats = 0;
};

// The rows name their fields, and C++ demands that such names follow the order of declaration.
// Moving a field here breaks each row that uses it together with one it has passed; a new field
// with a default leaves the rows valid.
struct MeleeRow {
    const char* id = nullptr;
    const char* sprite = nullptr;
    int icon = 0;
    // Used only when shot is null; a shooting row leaves both at 0 and its length comes from
    // WeaponRanged.
    double damage = 0, length = 0;
    const char* biome = "levelAll";
    double price = 0;
    const char* iconSprite = nullptr;  // its own icon instead of a frame of the shared sheet
    // An enemy's hand that shoots this projectile: no melee values of its own.
    const char* shot = nullptr;
    const char* comboSet = nullptr;
    double weight = 0;  // 0: the record's default
    const char* enemySprite = nullptr;
    // Three entries are the limit, and weaponLightsaber fills them all with colour, trail width
    // and the slim switch. A row that needs a fourth property needs a longer array.
    Prop props[3]{};
    Buff buffs[2]{};
    std::optional<Levels> levels{};
    Unlock lock{};
    void (*extra)(eng::Value&) = nullptr;  // rules beyond the row, run last
};

// The crutch is a reward for revives only where revives are paid for with ads.
void CrutchLock(eng::Value& r) {
    // ConfigExists is asked before config() is touched. The test runs once, while the catalogue is
    // being built, so a later change of adsEnabled does not add or remove this lock. When it
    // fails, the crutch has no unlock condition from this table.
    if (IsMobile() && ConfigExists() && config().adsEnabled)
        ItemSetUnlockCondition(r, ItemCreateUnlockCondition("revivesUsed", 3), 0);
}

// Melee rows in catalogue order. Player weapons keep to damage 3-6 and length 90-148.
// clang-format off
const MeleeRow kMelee[] = {
    {.id = "weaponBat", .sprite = "sprite_weapon_bat", .icon = 41, .damage = 3, .length = 112},
    {.id = "weaponSwordx", .sprite = "sprite_weapon_sword", .icon = 6, .damage = 4, .length = 100},
    {.id = "weaponAlsoZombieHand", .sprite = "sprite_weapon_hand_zombie", .icon = 0, .damage = 3, .length = 132,
     .price = 50, .iconSprite = "sprite_icon_zombie_hand"},
    {.id = "weaponAxe", .sprite = "sprite_weapon_axe", .icon = 14, .damage = 5, .length = 90, .biome = "forest",
     .buffs = {{"damage", 7}, {"criticalChance", 2}}, .levels = Levels{0, 999999, 3}},
    {.id = "hammer", .sprite = "sprite_weapon_hammer", .icon = 12, .damage = 5, .length = 110, .weight = 1.1,
     .lock = {"meleeKills", 100}},
    {.id = "weaponPickaxe", .sprite = "sprite_weapon_pickaxe", .icon = 15, .damage = 5, .length = 110,
     .lock = {"dungeonKills", 50}},
    {.id = "craftPickaxe", .sprite = "sprite_weapon_craft_pickaxe", .icon = 16, .damage = 5, .length = 105,
     .price = 50},
    {.id = "weaponMjolnir", .sprite = "sprite_weapon_mjolnir", .icon = 108, .damage = 5, .length = 100,
     .props = {{7, double(eng::RgbHex(0xFFD42A))}}, .lock = {"snowKills", 50}},
    {.id = "ramboKnife", .sprite = "sprite_weapon_rambo_knife", .icon = 9, .damage = 4, .length = 90,
     .lock = {"meleeKills", 200}},
    {.id = "weaponMace", .sprite = "sprite_weapon_mace", .icon = 13, .damage = 6, .length = 105,
     .lock = {"dmgDealt", 25000}},
    {.id = "weaponSceptre", .sprite = "sprite_weapon_sceptre", .icon = 52, .damage = 4, .length = 120,
     .lock = {"statXpLevel", 10}},
    {.id = "weaponCandyCane", .sprite = "sprite_weapon_candy_cane", .icon = 60, .damage = 4, .length = 110,
     .lock = {"dailies", 5}},
    {.id = "weaponSantaBag", .sprite = "sprite_weapon_santa_bag", .icon = 61, .damage = 5, .length = 100,
     .lock = {"dailies", 10}},
    {.id = "weaponSausage", .sprite = "sprite_weapon_sausage", .icon = 66, .damage = 3, .length = 100,
     .lock = {"coinsCollected", 1000}},
    {.id = "weaponCactus", .sprite = "sprite_weapon_cactus", .icon = 57, .damage = 5, .length = 110,
     .lock = {"enemyShroomie", 100}},
    {.id = "weaponDadao", .sprite = "sprite_weapon_dadao", .icon = 70, .damage = 6, .length = 120, .weight = 1.1,
     .lock = {"meleeKills", 500}},
    {.id = "weaponKnightShovel", .sprite = "sprite_weapon_knight_shovel", .icon = 71, .damage = 5, .length = 120,
     .lock = {"bossStomper", 1}},
    {.id = "weaponSurfboard", .sprite = "sprite_weapon_surfboard", .icon = 73, .damage = 4, .length = 130,
     .lock = {"coinsCollected", 5000}},
    {.id = "weaponBroom", .sprite = "sprite_weapon_broom", .icon = 75, .damage = 3, .length = 140,
     .lock = {"enemyWoodie", 50}},
    {.id = "weaponCloudSword", .sprite = "sprite_weapon_cloud_sword", .icon = 45, .damage = 4, .length = 148,
     .weight = 1.2, .lock = {"dmgDealt", 10000}},
    {.id = "weaponZombieHand", .sprite = "sprite_weapon_zombie_hand", .icon = 33, .biome = "none",
     .shot = "projectileStrike", .comboSet = "comboHand"},
    {.id = "weaponChickenHead", .sprite = "sprite_chicken_head", .icon = 33, .biome = "none",
     .shot = "projectileStrike", .comboSet = "comboHand"},
    {.id = "weaponBeeBee", .sprite = "sprite_projectile_bee", .icon = 33, .biome = "none", .shot = "projectileBee",
     .comboSet = "comboHand"},
    {.id = "weaponMilitaryShovel", .sprite = "sprite_weapon_military_shovel", .icon = 33, .biome = "none",
     .shot = "projectileStrike"},
    {.id = "weaponBunnyCarrot", .sprite = "sprite_weapon_carrot_sword", .icon = 33, .damage = 5, .length = 100,
     .biome = "forest", .enemySprite = "sprite_weapon_carrot_sword_bunny", .buffs = {{"damage", 8}},
     .levels = Levels{3, 999999, 5}, .lock = {"plays", 25}},
    {.id = "weaponChainsaw", .sprite = "sprite_weapon_chainsaw", .icon = 77, .damage = 6, .length = 125,
     .biome = "forest", .lock = {"dungeonKills", 500}},
    {.id = "weaponGuitar", .sprite = "sprite_weapon_guitar", .icon = 79, .damage = 5, .length = 120,
     .lock = {"statXpLevel", 20}},
    {.id = "weaponSwBaton", .sprite = "sprite_weapon_sw_baton", .icon = 105, .damage = 4, .length = 110,
     .props = {{14, 0.1}, {7, double(eng::RgbHex(0xAAEEFF))}}, .lock = {"levelsCompleted", 15, 1}},
    {.id = "weaponScythe", .sprite = "sprite_weapon_scythe", .icon = 81, .damage = 6, .length = 140,
     .lock = {"enemySkeletonSmallr", 100}},
    {.id = "weaponPencil", .sprite = "sprite_weapon_pencil", .icon = 83, .damage = 3, .length = 100,
     .lock = {"levelsCompleted", 5, 1}},
    {.id = "weaponCrutch", .sprite = "sprite_weapon_crutch", .icon = 84, .damage = 5, .length = 120,
     .extra = CrutchLock},
    {.id = "weaponPan", .sprite = "sprite_weapon_pan", .icon = 86, .damage = 5, .length = 95,
     .lock = {"meleeKills", 50}},
    {.id = "weaponPirateSword", .sprite = "sprite_weapon_pirate_sword", .icon = 88, .damage = 4, .length = 115,
     .lock = {"enemySnowball", 50}},
    {.id = "weaponWrench", .sprite = "sprite_weapon_wrench", .icon = 90, .damage = 4, .length = 100},
    {.id = "weaponPlunger", .sprite = "sprite_weapon_plunger", .icon = 92, .damage = 3, .length = 110},
    {.id = "weaponDrumstick", .sprite = "sprite_weapon_drumstick", .icon = 94, .damage = 4, .length = 95,
     .lock = {"dmgDealt", 5000}},
    {.id = "weaponFinger", .sprite = "sprite_weapon_finger", .icon = 96, .damage = 3, .length = 90,
     .lock = {"statXpLevel", 5}},
    {.id = "weaponCleaver", .sprite = "sprite_weapon_cleaver", .icon = 98, .damage = 6, .length = 100,
     .lock = {"meleeKills", 300}},
    {.id = "weaponPlank", .sprite = "sprite_weapon_plank", .icon = 100, .damage = 4, .length = 120},
    {.id = "weaponSaw", .sprite = "sprite_weapon_saw", .icon = 102, .damage = 5, .length = 115,
     .lock = {"dungeonKills", 200}},
    {.id = "weaponLolipop", .sprite = "sprite_weapon_lolipop", .icon = 28, .damage = 5, .length = 120, .price = 5},
    {.id = "weaponBone", .sprite = "sprite_weapon_bone", .icon = 106, .damage = 4, .length = 110,
     .enemySprite = "sprite_weapon_skeleton_bone", .lock = {"enemySkeletonSmallr", 50}},
    {.id = "weaponKatana", .sprite = "sprite_weapon_katana", .icon = 104, .damage = 5, .length = 140,
     .lock = {"meleeKills", 1000}},
    {.id = "weaponLightsaber", .sprite = "sprite_weapon_lightsaber", .icon = 49, .damage = 4, .length = 148,
     .props = {{7, double(eng::RgbHex(0xFF605F))}, {8, 64.0}, {9, false}}, .lock = {"meleeKills", 400}},
};
// clang-format on

void MeleeCreate(const MeleeRow& m) {
    // Every melee row starts with what ItemCreate gives it, and the steps below write only what
    // the row really sets. Their order matters where two write the same key.
    eng::Value r = ItemCreate(m.id, m.sprite, m.icon, "slotWeapon", m.biome, m.price, 0);
    if (m.iconSprite) ItemSetIcon(r, m.iconSprite, 0);
    // A shooting row gets one sprite for all of its ranged and enemy looks, and no damage property
    // from here. weaponZombieHand, for example, ends up ranged, firing projectileStrike, with
    // length 100 and the comboHand moves, whose only move is of type 1.
    if (m.shot) {
        WeaponRanged(r, m.sprite, 0, m.shot);
        WeaponEnemy(r, m.sprite);
        // weaponMilitaryShovel names no set and so keeps whatever ItemCreate put there;
        // WeaponSetup falls back to comboDefault if the key is missing.
        if (m.comboSet) r[ItemKey::WpnComboSet] = m.comboSet;
    } else {
        ItemAddProperty(r, 0, m.damage);
        ItemAddProperty(r, 5, m.length);
    }
    // Zero means "not given", so a row cannot ask for a weight of 0.
    if (m.weight) r[ItemKey::WpnWeight] = m.weight;
    // Comes after the branch above so that a row's own enemy sprite would win over the one a
    // shooting row sets. weaponBunnyCarrot thus looks different in an enemy's hand than in a
    // player's.
    if (m.enemySprite) WeaponEnemy(r, m.enemySprite);
    for (const Prop& p : m.props)
        if (p.key >= 0) std::visit([&](auto v) { ItemAddProperty(r, p.key, v); }, p.value);
    for (const Buff& b : m.buffs)
        if (b.key) ItemAddBuff(r, b.key, b.value);
    if (m.levels) ItemSetLevels(r, m.levels->min, m.levels->max, m.levels->boost);
    if (m.lock.stat) ItemSetUnlockCondition(r, ItemCreateUnlockCondition(m.lock.stat, m.lock.value), m.lock.lockStats);
    // Last, so that the function sees the finished record and can override any of it.
    if (m.extra) m.extra(r);
}

}  // namespace

// Builds the rows in table order, grenades first, then guns, then melee weapons, so adding a row
// in the middle of a table shifts the creation order of all that follow.
void WeaponsCreate() {
    CombatSpritesInit();
    for (const NadeRow& n : kNades) NadeCreate(n.id, n.sprite, n.projectile);
    for (const GunRow& g : kGuns) {
        eng::Value r = ItemCreate(g.id, g.itemSprite, g.icon, "invSlotWeaponAlt", "levelAll", 0, 0);
        if (g.iconSprite) ItemSetIcon(r, g.iconSprite);
        // Weight 1 gives a speed factor of 1 in WeaponSetup, so no gun row slows the hand through
        // its own weight.
        r[ItemKey::WpnWeight] = 1;
        r[ItemKey::WpnComboSet] = "comboDefault";
        // The range passed here is dropped by WeaponRanged; the call below is the one that stores
        // it, as property 2.
        WeaponRanged(r, g.gunSprite, g.range, g.projectile, g.angleFix, g.length);
        WeaponSetProperties(r, g.damage, g.interval, g.range);
    }
    for (const MeleeRow& m : kMelee) MeleeCreate(m);
}

}  // namespace game
