// The hero's side of damage: hearts, protection, death, revive, body
// contact with enemies and the hit combo.
#include <algorithm>
#include <cmath>
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/blast.h"
#include "combat/hits.h"
#include "combat/weapon.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {
// Harm to the hero enters through PlayerReceivesDamage, which sets the protection, banks the combo
// and handles a carried player before PlayerDamage takes the hearts and, at zero, starts the
// offline or online death. Offline the hearts are held in the run statistic hp, online in the
// player's own hp. PlayerEnemyCollision turns body contact into harm and pushes the two apart.
// PlayerRevive puts the hero and the enemies back in play after PlayerDie.
double EnemyDmgMod() {
    const eng::Value& v = Mod("mEnemyDmgMod");
    return v.isNumeric() ? v.num() : 1;
}

// Hearts left: the run statistic leads; a bare world without one uses `hp`.
double HeartsLeft(const Player& p) {
    if (ConfigExists() && config().statsRun.get("hp").isNumber()) return StatRun("hp");
    return p.hp;
}

void Punch(double gain) { PlaySoundAtGain("snd_punch", gain); }
}  // namespace

bool PlayerReceivesDamage(Character& c, double n, eng::Handle enemy) {
    if (!c.isPlayer) {
        Log("PlayerReceivesDamage() got non-player character");
        return false;
    }
    Player& p = static_cast<Player&>(c);
    // Protection and the end of the combo come before the refusals below, so a harm that costs no
    // heart still brings both. god is not tested here; a caller that must respect it checks first,
    // as the body damage in PlayerEnemyCollision does.
    p.god = 45;
    PlayerComboSet(p);
    if (Character* v = eng::W().get<Character>(p.hookedTo)) {
        // A carried player is ejected instead of losing a heart, and false tells the caller to
        // show no damage number.
        VehicleEject(*v);
        return false;
    }
    if (!p.defence().canGetHurt) return false;
    if (CameraExists()) CameraShake(40);
    EffectsRigFlash(p, config().colorRed, 4, 8);
    PlayerDamage(p, n, enemy);
    PlaySoundAtGain("snd_shatter", 0.7);
    double fx = p.x, fy = p.y;
    // The red blast sits 64 from the player toward the enemy, or on the player when the handle
    // finds nothing.
    if (eng::Entity* e = eng::W().find(enemy)) {
        double h = PointDirectionLifted(p.x, p.y, e->x, e->y) * kDeg;
        fx += 64 * std::cos(h);
        fy -= 64 * std::sin(h);
    }
    SpellBlastCreate(fx, fy, eng::MakeColor(0xFF, 0, 0));
    ExplosionBlastCreate(p.x, p.y, 1, p.id());
    StatUpdateStrings();
    return true;
}

void PlayerDamage(Player& p, double n, eng::Handle enemy) {
    n = std::min(n, 1.0);  // a single harm costs at most one heart
    GameObject* source = eng::W().get<GameObject>(enemy);
    if (!p.isOnline) {
        double left = HeartsLeft(p);
        // Harm without a source is cut to the hearts left, so dmgReceived grows by what was there
        // to lose: with 0.5 left, a harm of 1 counts as 0.5.
        if (!source && n >= left) n = left;
        StatHpChange(p, -n);
        StatChange("dmgReceived", n);
        if (HeartsLeft(p) <= 0) {
            StatRunSet("hp", 0);
            p.hp = 0;
            if (source) StatInc(StatEnemyDeathKey(source->ID));
            // A second lethal harm on the body would restart the end-of-run countdown.
            if (!p.dead) PlayerDie(p);
        }
    } else {
        // Online harm changes p.hp alone and leaves the run statistics as they are.
        p.hp -= n;
        if (p.hp <= 0) {
            p.hp = 0;
            if (!p.dead) PlayerDieOnline(p);
        }
    }
}

void PlayerDie(Player& p) {
    p.dead = true;
    p.hSpeed = 0;
    p.state = 0;
    p.onGround = false;
    p.pwscale = 0;
    p.altitude = 10;
    p.altSpeed = 10;
    p.tumbleMut().deadBounce = true;
    p.levelUp = 0;
    if (auto* pf = dynamic_cast<PlayerFighter*>(&p)) pf->lvlUpHide = true;
    HidePopups();
    PlaySoundAtGain("snd_fail_xylo", 0.7);
    PlaySoundAtGain("snd_rawr_stronger", 0.7);
    TurretsSetActive(false);
    if (LevelControl* lc = levelControl()) lc->endGameIn = 150;
    // All arena enemies fall asleep, and those nearer than 300 are also thrown away from the body.
    // PlayerRevive sets their state back to 0.
    eng::W().each<Enemy>([&](Enemy& e) {
        e.state = CharState::Asleep;
        if (std::hypot(e.x - p.x, e.y - p.y) < 300)
            KnockbackChar(e, PointDirectionLifted(p.x, p.y, e.x, e.y), 12, 10, 1);
    });
}

void PlayerDieOnline(Player& p) {
    p.dead = true;
    p.vSpeed = -6;
    p.hSpeed = 0;
    p.state = 0;
    p.onGround = false;
    p.pwscale = 0;
    p.traitsMut().heightFix = 38;
    p.hp = 0;
    if (Weapon* w = eng::W().get<Weapon>(p.weapon)) w->charge = 0;
}

void PlayerRevive(Player& p) {
    // Counted without a check; PlayerCanBeRevived is what limits a run to three revives, so ask it
    // first.
    StatInc("revivesUsed");
    p.onGround = false;
    p.dead = false;
    p.state = 0;
    KnockbackChar(p, 0, 0, 10, 1);
    // Zeroed first so that the 5 is added to a known base. Without a config HeartsLeft reads p.hp,
    // so that is zeroed as well.
    StatRunSet("hp", 0);
    if (!(ConfigExists())) p.hp = 0;
    StatHpChange(p, 5);
    if (GameExists()) GameSetState("gameRunning");
    eng::W().each<Character>([](Character& c) {
        if (c.is<Enemy>()) {
            c.state = 0;
            c.mDelay = 60;
            c.put(&Hits::rage, 0);
            c.isAngry = true;
        } else if (c.holdings().isVehicle) {
            c.state = 0;
        }
    });
    StatUpdateStrings();
}

bool PlayerCanBeRevived(const Player* p) {
    return p && eng::W().find(p->id()) && p->dead && StatRun("revivesUsed") < 3;
}

bool ReviveBoostIsAvailable() { return false; }
bool RestartBoostIsAvailable() { return false; }
double PlayerMaxHP() { return 10; }

void PlayerEnemyCollision(Player& p, Character& e) {
    if (e.defence().ghost || !e.appearance().hasHitbox || e.dead || p.dead) return;
    // Angle from the enemy to the player, taken before a branch below can move either; the enemy's
    // own push is this plus 180.
    const double push = PointDirectionLifted(e.x, e.y, p.x, p.y);
    const ParticleTable& pt = Parts();
    if (e.ID == "enemySnowball") {
        // Since y grows downward, this asks for the player's bottom edge to be above the
        // snowball's top: a stomp, which bounces the player without harm.
        if (e.defence().canBeJumpedOn && p.posture().bottom < e.posture().top) {
            Punch(0.5);
            RigJump(p, -4, p.hSpeed);
            p.jumpCount = 1;
        } else if ((p.x - e.x) * e.bdir >= 0) {
            // The player is on the side the snowball faces: with bdir -1, the player at 100 and
            // the snowball at 140, the product is 40.
            Punch(0.8);
            if (e.pursuit().attackDelay == 0) {
                double d = e.dmg * EnemyDmgMod();
                if (PlayerReceivesDamage(p, d)) PopDamage(p, d, false);
            }
            p.roll = 0;
            // Takes its strength from the snowball's speed, so it must come before hSpeed is
            // cleared.
            KnockBackHard(p, e.fight().dirToTarget, -8, std::fabs(e.hSpeed));
            e.pursuitMut().attackDelay = 60;
            e.hSpeed = 0;
            e.bdir = -1;
        }
    } else if (e.ID == "enemyShroomie") {
        if (!e.kb) {
            Punch(0.8);
            double d = e.dmg * EnemyDmgMod();
            if (PlayerReceivesDamage(p, d)) PopDamage(p, d, false);
            KnockBackHard(p, p.x < e.x ? -1 : 1, -3, 1.5);
            EnemyExplode(e);
        }
        // Returns even for an enemy in knockback, so the shared body damage and push below never
        // apply to this kind.
        return;
    } else if (e.ID == "enemyHedgehog") {
        if (!e.kb) {
            Punch(0.8);
            if (PlayerReceivesDamage(p, 1)) PopDamage(p, 1, false);
        }
    } else if (e.ID == "enemyZombieBomber") {
        EnemyExplode(e);
        KnockbackChar(p, push, 10, 10);
        p.jumpCount = 0;
        Punch(0.8);
        if (PlayerReceivesDamage(p, 1, e.id())) PopDamage(p, 1, false);
        PartCircle(pt.psFront, e.x, e.y, pt.starParticle, 6);
        e.put(&Traits::doesBodyDamage, true);
    }
    // An explosion above may have removed the enemy, and the rest still reads and moves it.
    if (!eng::W().find(e.id())) return;

    Enemy* en = e.is<Enemy>() ? static_cast<Enemy*>(&e) : nullptr;
    double strike = en ? en->strikeID : 0;
    // When a branch above has already harmed the player, the god it set closes this one, so a
    // single contact does not hurt twice.
    if (e.traits().doesBodyDamage && strike != p.hits().lastHit && p.god == 0) {
        Punch(0.8);
        double h = PointDirectionLifted(e.x, e.y, p.x, p.y) * kDeg;
        PartCircle(pt.psFront, e.x + 64 * std::cos(h), e.y - 64 * std::sin(h), pt.starParticle, 6);
        PlayerReceivesDamage(p, e.dmg * EnemyDmgMod(), e.id());
        e.roll = 0;
        e.imageAngle = 0;
        if (en) {
            // The raised strikeID makes a later contact count as a new strike.
            en->strikeID += 1;
            MoverStop(e, en->mover);
        }
    }
    if (!p.kb) KnockbackChar(p, push, 2, 8);
    if (e.defence().canBeKnocked && e.kbCooldown == 0 && !e.defence().kick) {
        KnockbackChar(e, push + 180, 5);
        e.kbCooldown = 5;
        if (e.state == CharState::Wait) e.state = 0;
    }
}

void PlayerAddComboHit(Player& p) {
    auto* f = dynamic_cast<PlayerFighter*>(&p);
    if (!f) return;
    f->combo += 1;
    if (f->comboScaleBump < 0) f->comboScaleBump = 0;
    // A full timer means a hit has only just refilled it, so hits landing together bump the scale
    // once. At combo 30 the bump is 0.2 + 0.1 + 0.1 = 0.4, and the total stops at 0.6.
    if (f->comboTimer != f->comboSpan) {
        double bump = 0.2;
        if (f->combo > 10) bump += 0.1;
        if (f->combo > 25) bump += 0.1;
        if (f->combo > 50) bump += 0.1;
        f->comboScaleBump = std::clamp(f->comboScaleBump + bump, 0.0, 0.6);
    }
    f->comboStr = std::to_string(int64_t(f->combo));
    f->comboStrWidth = DrawNumberWidth(f->comboStr, 1);
    f->comboTimer = f->comboSpan;
}

void PlayerComboSet(Player& p) {
    auto* f = dynamic_cast<PlayerFighter*>(&p);
    if (!f) return;
    // Both records only rise, and they must be compared before combo is cleared.
    if (f->combo > StatRun("combo")) StatRunSet("combo", f->combo);
    if (f->combo > StatTotal("combo")) StatTotalSet("combo", f->combo);
    f->combo = 0;
}

}  // namespace game
