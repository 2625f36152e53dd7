// Turning a weapon's two item records into combo moves, lengths, sprites and
// a projectile.
#include <string>

#include "characters/characters.h"
#include "combat/weapon.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/world.h"

namespace game {

namespace {

eng::SpriteId SpriteFromValue(const eng::Value& v) {
    if (v.isString()) return eng::SpriteFind(v.str());
    if (v.isNumber()) return eng::SpriteId(v.num());
    return -1;
}

struct Row {
    double wa, wd, sa, sd, a, ad;
    int type;
};

void AddRows(Weapon& w, std::initializer_list<Row> rows) {
    for (const Row& r : rows) WeaponAddComboMove(w, r.wa, r.wd, r.sa, r.sd, r.a, r.ad, r.type);
}

void BuildComboSet(Weapon& w, const std::string& set) {
    if (set == "comboHand") {
        AddRows(w, {{60, 1, 200, -1, 90, 1, 1}});
        w.handRadMod = 0;
        w.hasTrail = false;
        w.idleWiggleRange = 10;
        w.fakeRanged = true;
    } else if (set == "comboZombieFighter") {
        AddRows(w, {{130, 1, 260, -1, 90, 1, 0},
                    {180, -1, 120, 1, 270, -1, 0},
                    {140, 1, 100, -1, 90, 1, 0},
                    {180, -1, 180, 1, 270, -1, 0},
                    {355, 1, 365, 1, 0, -1, 1}});
        w.rangedIdleLock = true;
        w.idleWiggleRange = 5;
        w.idleAngle = 110;
    } else if (set == "comboSetSpear") {
        AddRows(w, {{150, -1, 275, 1, 90, 1, 0}, {180, 1, 60, -1, 270, 1, 0}});
    } else if (set == "comboThrowable") {
        AddRows(w, {{150, -1, 275, 1, 90, 1, 1}});
    } else if (set == "comboOverheadSwing") {
        AddRows(w, {{130, 1, 260, -1, 90, 1, 0}});
    } else {
        AddRows(w, {{130, 1, 260, -1, 90, 1, 0}, {180, -1, 120, 1, 270, -1, 0}, {160, 1, 220, -1, 90, 1, 0}});
    }
}

// The ranged move of a melee record that shoots (an enemy's hand weapon).
void AddDefaultRangedMove(Weapon& w, const std::string& itemId) {
    if (w.projectile == "projectileSnowball" || w.projectile == "projectileBone") {
        AddRows(w, {{200, 1, 90, -1, 90, 1, 1}});
    } else if (itemId == "weaponBeeCannon") {
        AddRows(w, {{346, 1, 360, 1, 10, -1, 1}});
        w.tangleFix = 0;
    } else if (itemId == "weaponShotgun" || itemId == "iceStaff" || itemId == "weaponIceStaffRanged") {
        AddRows(w, {{346, 1, 360, 1, 10, -1, 1}});
        w.autoaim = true;
    } else if (itemId == "weaponBazooka") {
        AddRows(w, {{360, 1, 380, 1, 10, -1, 1}});
        w.autoaim = false;
    }
}

}  // namespace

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
    w.ID[0] = m.get("itemId").str();
    bool hasAlt = w.alt.isRecord();
    if (hasAlt) w.ID[1] = w.alt.get("itemId").str();
    bool player = owner && owner->isPlayer;
    if (player) {
        w.chargeDefault = owner->chargeToAttack;
        // The catalogue's own record keeps the player's combo set for every later set-up.
        m["wpnComboSet"] = "comboZombieFighter";
    }
    w.length[0] = ItemProp(m, 5);
    w.length[1] = w.length[0];
    w.imageSpeed = ItemProp(m, 14);
    BuildComboSet(w, m.get("wpnComboSet").strOr("comboDefault"));
    w.spriteOf[0] = SpriteFromValue(m.get("wpnSpriteMelee"));
    if (hasAlt && w.alt.get("wpnRanged").truthy()) {
        const eng::Value& g = w.alt;
        w.rangedShotsMax = 1;
        w.rangedShots = 0;
        w.rangedShotDelay = 40;
        w.projectile = g.get("wpnProjectile").strOr("projectileBullet");
        w.spriteOf[1] = SpriteFromValue(g.get("wpnSpriteRanged"));
        w.length[1] = ItemProp(g, 5);
        w.tangleFix = g.get("wpnAngleFix").num();
        w.ammoDrain = g.get("wpnAmmoDrain").num(1);
    }
    if (m.get("wpnRanged").truthy()) {
        w.projectile = m.get("wpnProjectile").strOr("projectileBullet");
        w.spriteOf[1] = SpriteFromValue(m.get("wpnSpriteRanged"));
        w.tangleFix = m.get("wpnAngleFix").num();
        if (w.defaultRangedCombo) AddDefaultRangedMove(w, w.ID[0]);
    }
    if (!player) {
        w.spriteOf[1] = SpriteFromValue(m.get("wpnSpriteRangedEnemy"));
        w.spriteOf[0] = SpriteFromValue(m.get("wpnSpriteMeleeEnemy"));
    }
    w.weight = m.get("wpnWeight").num(1);
    if (w.weight <= 0) w.weight = 1;  // a bad record must not stop the hand
    w.spdMod = 1 / w.weight;
    w.sprite = w.spriteOf[size_t(WeaponAttackType(w)) < w.spriteOf.size() ? size_t(WeaponAttackType(w)) : 0];
    w.setup = true;
    w.idleHandRad = 32 * w.handRadMod;
    w.windHandRad = 32 * w.handRadMod;
    w.strikeHandRad = 24 * w.handRadMod;
    w.blockHandRad = 64 * w.handRadMod;
    w.visible = w.visibility;
    w.timer[0] = -1;
    w.imageIndex = m.get("itemFrame").num();
}

}  // namespace game
