// Turning a weapon's two item records into combo moves, lengths, sprites and
// a projectile.
#include <optional>
#include <span>
#include <string>

#include "characters/characters.h"
#include "combat/melee.h"
#include "combat/weapon.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/world.h"

namespace game {

namespace {

// A record may name its sprite or hold the sprite id itself, so both forms are accepted. A missing
// value or one of another kind gives -1, the value spriteOf starts with.
eng::SpriteId SpriteFromValue(const eng::Value& v) {
    if (v.isString()) return eng::SpriteFind(v.str());
    if (v.isNumber()) return eng::SpriteId(v.num());
    return -1;
}

// One combo move, its fields in the order WeaponAddComboMove takes them. {60, 1, 200, -1, 90, 1,
// 1} means windup angle 60 in direction 1, strike angle 200 in direction -1, weapon angle 90 in
// direction 1, attack type 1.
struct Row {
    double wa, wd, sa, sd, a, ad;
    int type;
};

void AddRows(Weapon& w, std::span<const Row> rows) {
    for (const Row& r : rows) WeaponAddComboMove(w, r.wa, r.wd, r.sa, r.sd, r.a, r.ad, r.type);
}

constexpr Row kHandRows[] = {{60, 1, 200, -1, 90, 1, 1}};
// Four moves of type 0 and one of type 1, so the single set that players get covers both the melee
// sprite in spriteOf[0] and the ranged one in spriteOf[1].
constexpr Row kFighterRows[] = {{130, 1, 260, -1, 90, 1, 0},
                                {180, -1, 120, 1, 270, -1, 0},
                                {140, 1, 100, -1, 90, 1, 0},
                                {180, -1, 180, 1, 270, -1, 0},
                                {355, 1, 365, 1, 0, -1, 1}};
constexpr Row kSpearRows[] = {{150, -1, 275, 1, 90, 1, 0}, {180, 1, 60, -1, 270, 1, 0}};
constexpr Row kThrowableRows[] = {{150, -1, 275, 1, 90, 1, 1}};
constexpr Row kOverheadRows[] = {{130, 1, 260, -1, 90, 1, 0}};
constexpr Row kDefaultRows[] = {
    {130, 1, 260, -1, 90, 1, 0}, {180, -1, 120, 1, 270, -1, 0}, {160, 1, 220, -1, 90, 1, 0}};

// A combo set: its moves and what it changes of the hand at rest.
struct ComboSet {
    const char* name = nullptr;
    std::span<const Row> rows{};
    // Optional because 0 is a real setting: comboHand sets handRadMod to 0, which makes all four
    // hand radii 0, while an empty value keeps what the weapon already has.
    std::optional<double> handRadMod{}, idleWiggleRange{}, idleAngle{};
    std::optional<bool> hasTrail{};
    bool fakeRanged = false, rangedIdleLock = false;
};

// clang-format off
constexpr ComboSet kComboSets[] = {
    {.name = "comboHand", .rows = kHandRows, .handRadMod = 0, .idleWiggleRange = 10, .hasTrail = false,
     .fakeRanged = true},
    {.name = "comboZombieFighter", .rows = kFighterRows, .idleWiggleRange = 5, .idleAngle = 110,
     .rangedIdleLock = true},
    {.name = "comboSetSpear", .rows = kSpearRows},
    {.name = "comboThrowable", .rows = kThrowableRows},
    {.name = "comboOverheadSwing", .rows = kOverheadRows},
};
// clang-format on
constexpr ComboSet kDefaultComboSet{.name = "comboDefault", .rows = kDefaultRows};

// Runs before WeaponSetup works out the hand radii and picks the sprite, since the first needs
// handRadMod and the second the attack type.
void BuildComboSet(Weapon& w, const std::string& set) {
    const ComboSet* c = &kDefaultComboSet;  // an unknown set swings as the default one
    for (const ComboSet& s : kComboSets)
        if (set == s.name) c = &s;
    AddRows(w, c->rows);
    if (c->handRadMod) w.handRadMod = *c->handRadMod;
    if (c->hasTrail) w.hasTrail = *c->hasTrail;
    if (c->idleWiggleRange) w.idleWiggleRange = *c->idleWiggleRange;
    // The two plain flags can only switch a weapon's flag on; false in a set means "leave it as it
    // is".
    if (c->fakeRanged) w.fakeRanged = true;
    if (c->rangedIdleLock) w.rangedIdleLock = true;
    if (c->idleAngle) w.idleAngle = *c->idleAngle;
}

// The ranged move of a melee record that shoots (an enemy's hand weapon),
// picked by the projectile or by the item id; the first row that fits.
struct RangedMove {
    // Each row must set exactly one of the two names, because the match compares against itemId
    // whenever projectile is null.
    const char* projectile = nullptr;  // matched on the projectile when set, else on the item id
    const char* itemId = nullptr;
    Row move{};
    std::optional<bool> autoaim{};
    bool noAngleFix = false;  // the record's angle fix is dropped
};

constexpr Row kLobMove = {200, 1, 90, -1, 90, 1, 1};
constexpr Row kAimMove = {346, 1, 360, 1, 10, -1, 1};

// clang-format off
constexpr RangedMove kRangedMoves[] = {
    {.projectile = "projectileSnowball", .move = kLobMove},
    {.projectile = "projectileBone", .move = kLobMove},
    {.itemId = "weaponBeeCannon", .move = kAimMove, .noAngleFix = true},
    {.itemId = "weaponShotgun", .move = kAimMove, .autoaim = true},
    {.itemId = "iceStaff", .move = kAimMove, .autoaim = true},
    {.itemId = "weaponIceStaffRanged", .move = kAimMove, .autoaim = true},
    {.itemId = "weaponBazooka", .move = {360, 1, 380, 1, 10, -1, 1}, .autoaim = false},
};
// clang-format on

void AddDefaultRangedMove(Weapon& w, const std::string& itemId) {
    // Projectile rows stand first and win over the item id: a weaponShotgun that shot
    // projectileBone would get the lob move and keep its autoaim unchanged. When no row fits, as
    // for projectileStrike from weaponMilitaryShovel, no move is added.
    for (const RangedMove& m : kRangedMoves) {
        if (m.projectile ? w.projectile != m.projectile : itemId != m.itemId) continue;
        AddRows(w, {&m.move, 1});
        if (m.noAngleFix) w.tangleFix = 0;
        if (m.autoaim) w.autoaim = *m.autoaim;
        return;
    }
}

}  // namespace

// Reads both records into the weapon in a fixed order: combo set, melee sprite, gun, ranged melee
// record, enemy sprites. Later steps overwrite earlier ones, so moving a step changes which record
// wins.
void WeaponSetup(Weapon& w) {
    w.comboCount = 0;
    w.count[0] = 0;
    w.count[1] = 0;
    Character* owner = eng::W().get<Character>(w.owner);
    if (!w.data.isRecord()) {
        // A player always holds something: the bat, which equipping saves as its melee item.
        if (owner && owner->isPlayer) ItemEquip(*owner, ItemGetById("weaponBat"));
        return;
    }
    eng::Value& m = w.data;
    w.ID[0] = m.get(ItemKey::Id).str();
    bool hasAlt = w.alt.isRecord();
    if (hasAlt) w.ID[1] = w.alt.get(ItemKey::Id).str();
    bool player = owner && owner->isPlayer;
    if (player) {
        w.chargeDefault = owner->traits().chargeToAttack;
        // The handle is checked first, so setting the same weapon up again keeps its one hitbox
        // instead of adding another.
        if (!eng::W().exists(w.hitbox)) {
            auto* hb = eng::W().create<WeaponHitbox>(w.x, w.y);
            hb->weapon = w.id();
            w.hitbox = hb->id();
        }
        // The catalogue's own record keeps the player's combo set for every later set-up.
        m[ItemKey::WpnComboSet] = "comboZombieFighter";
    }
    // Property 5 is the length. Both entries start with the melee length, and a ranged alt record
    // then replaces the second: a bat with a pistol ends with 112 and 70.
    w.length[0] = ItemProp(m, 5);
    w.length[1] = w.length[0];
    w.imageSpeed = ItemProp(m, 14);
    BuildComboSet(w, m.get(ItemKey::WpnComboSet).strOr("comboDefault"));
    w.spriteOf[0] = SpriteFromValue(m.get(ItemKey::WpnSpriteMelee));
    if (hasAlt && w.alt.get(ItemKey::WpnRanged).truthy()) {
        const eng::Value& g = w.alt;
        w.rangedShotsMax = 1;
        w.rangedShots = 0;
        w.rangedShotDelay = 40;
        w.projectile = g.get(ItemKey::WpnProjectile).strOr("projectileBullet");
        w.spriteOf[1] = SpriteFromValue(g.get(ItemKey::WpnSpriteRanged));
        w.length[1] = ItemProp(g, 5);
        w.tangleFix = g.get(ItemKey::WpnAngleFix).num();
        w.ammoDrain = g.get(ItemKey::WpnAmmoDrain).num(1);
    }
    // A ranged melee record takes projectile, second sprite and angle fix from the gun. Projectile
    // and angle fix must be set before AddDefaultRangedMove, which matches on the first and may
    // zero the second.
    if (m.get(ItemKey::WpnRanged).truthy()) {
        w.projectile = m.get(ItemKey::WpnProjectile).strOr("projectileBullet");
        w.spriteOf[1] = SpriteFromValue(m.get(ItemKey::WpnSpriteRanged));
        w.tangleFix = m.get(ItemKey::WpnAngleFix).num();
        if (w.defaultRangedCombo) AddDefaultRangedMove(w, w.ID[0]);
    }
    // A holder that is not a player, or a weapon with no owner, shows the enemy sprites:
    // weaponBone then uses sprite_weapon_skeleton_bone.
    if (!player) {
        w.spriteOf[1] = SpriteFromValue(m.get(ItemKey::WpnSpriteRangedEnemy));
        w.spriteOf[0] = SpriteFromValue(m.get(ItemKey::WpnSpriteMeleeEnemy));
    }
    w.weight = m.get(ItemKey::WpnWeight).num(1);
    if (w.weight <= 0) w.weight = 1;  // a bad record must not stop the hand
    // Heavier means slower: weight 1.2 gives about 0.83 and a missing weight gives 1. The check
    // above also keeps this from dividing by zero.
    w.spdMod = 1 / w.weight;
    // A negative attack type turns into a huge size_t, so it fails the bound check like one that
    // is too large, and entry 0 is used.
    w.sprite = w.spriteOf[size_t(WeaponAttackType(w)) < w.spriteOf.size() ? size_t(WeaponAttackType(w)) : 0];
    w.setup = true;
    w.idleHandRad = 32 * w.handRadMod;
    w.windHandRad = 32 * w.handRadMod;
    w.strikeHandRad = 24 * w.handRadMod;
    w.blockHandRad = 64 * w.handRadMod;
    w.visible = w.visibility;
    w.timer[0] = -1;
    w.imageIndex = m.get(ItemKey::Frame).num();
}

}  // namespace game
