// The skill table, the skill slots of a player and the active moves.
#include <cmath>
#include <string>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/paint.h"
#include "engine/world.h"
#include "online/online.h"
#include "view/view.h"

namespace game {

using eng::Value;

namespace {

Player* AsPlayerChar(Character& c) { return c.is<Player>() ? static_cast<Player*>(&c) : nullptr; }
const Player* AsPlayerChar(const Character& c) { return c.is<Player>() ? static_cast<const Player*>(&c) : nullptr; }

// The whole body of the saw roll: a toothed blade with the pig's face in its hub.
void PaintSaw(int) {
    namespace p = eng::paint;
    // Later shapes cover earlier ones, so the order runs from back to front: toothed blade, disc
    // of radius 40, pink face of radius 24, then eyes, snout and shine.
    p::StrokedPolygon(p::ToothedRing(64, 64, 62, 50, 14), p::C(176, 186, 196), 4);
    p::RimCircle(64, 64, 40, p::C(214, 222, 228), 3);
    p::RimCircle(64, 64, 24, p::C(244, 164, 178), 3);
    p::Blob(56, 58, 4, p::kRim);
    p::Blob(72, 58, 4, p::kRim);
    p::RimEllipse(64, 70, 9, 6, p::C(232, 130, 150), 2);
    p::ShineEllipse(50, 44, 14, 8);
    p::Reset();
}

eng::SpriteId SawSprite() {
    // The id is kept across calls, so the sprite is requested only while no valid id (0 or above)
    // is held.
    static eng::SpriteId s = -1;
    if (s < 0) s = eng::SpriteProvide("sprite_character_saw", 128, 128, 64, 64, 1, PaintSaw);
    return s;
}

// A shot the character owns: drawn just behind it, and hitting enemies only for a player.
void Own(Projectile& p, const Character& c) {
    p.depth = c.depth + 1;
    p.hitsEnemies = c.isPlayer;
}

// Each skill move keeps its own clock: one SkillStep a frame while it runs.
class SkillMove : public eng::Entity {
    // Ties one run of a move to one character. SkillUse creates it through MoveClockStart, and it
    // removes itself as soon as the character's active move is no longer the one it was made for.
    SURVIVOR_KIND(SkillMove, eng::Entity)
public:
    eng::Handle who{};
    int move = 0;
    void onEndStep() override {
        auto* c = eng::W().get<Character>(who);
        // Checked before stepping, because the character may have vanished or the move may have
        // been ended or replaced since the last frame; a stale clock must not advance somebody
        // else's move.
        if (!c || int(c->kit().activeSkill) != move) {
            eng::W().destroy(this);
            return;
        }
        SkillStep(*c);
        // SkillStep may have just ended the move through SkillEnd, which sets activeSkill to 0, so
        // the clock goes in the same frame.
        if (int(c->kit().activeSkill) != move) eng::W().destroy(this);
    }
    void onDraw() override {}
};

void MoveClockStart(Character& c, int move) {
    // Any earlier clock of this character goes first. Two clocks for the same move number would
    // both pass the check in onEndStep and step the move twice a frame.
    eng::W().each<SkillMove>([&](SkillMove& m) {
        if (m.who == c.id()) eng::W().destroy(&m);
    });
    SkillMove* m = eng::W().create<SkillMove>(c.x, c.y);
    m->visible = false;
    m->who = c.id();
    m->move = move;
}

// The top of a jump: the flag of the side-view physics, or, where the
// physics never sets it, the first frame the body no longer rises.
bool AtPeak(const Character& c) { return c.tumble().justPeaked || c.vSpeed >= 0; }

double Facing(const Character& c) { return c.bdir < 0 ? -1 : 1; }

// Jumps with half the current horizontal speed reversed, and starts a roll of 720 at 20 toward the
// facing side. At hSpeed 10 the second jump argument is -5.
void SpinUp(Character& c) {
    RigJump(c, -8, -0.5 * c.hSpeed);
    RigRoll(c, 720, 20 * Facing(c));
    CharLandParticles(c);
}

}  // namespace

// ---------------------------------------------------------------- the table

Value SkillCreate(const std::string& id, const std::string& slot, int move) {
    // The new row starts unlocked, at level 0, with no lock condition and an empty level list.
    // Levels are added afterwards with SkillAddLevel.
    Value s = Value::record();
    s["ID"] = id;
    s["name"] = id;
    s["slot"] = slot;
    s["index"] = move;
    s["level"] = 0;
    s["locked"] = false;
    s["active"] = false;
    s["lock"] = Value::null();
    s["prop"] = "none";
    s["levels"] = Value::array();
    // Without a config the row is still built and returned; it just joins no table.
    if (ConfigExists()) config().skills.push(s);
    return s;
}

// Appends one level and leaves the skill's current "level" alone. Numbers follow the list size, so
// critHits gets nr 1 (value 2.5, cost 0), nr 2 (5, 1) and nr 3 (7.5, 2).
void SkillAddLevel(Value& skill, double value, double cost, const std::string& prop) {
    Value& levels = skill["levels"];
    if (!levels.isArray()) levels = Value::array();
    Value l = Value::record();
    l["nr"] = double(levels.size() + 1);
    l["value"] = value;
    l["cost"] = cost;
    l["prop"] = prop;
    levels.push(l);
}

// Here level 0 alone means locked. SkillLocksCheck later recomputes the flag and also wants an
// active lock condition.
void SkillSetLevel(Value& skill, int level) {
    skill["level"] = level;
    skill["locked"] = level == 0;
}

void SkillLock(Value& skill, const std::string& stat, double value, int source) {
    skill["lock"] = ItemCreateUnlockCondition(stat, value, source);
}

// Overwrites "locked" on every row. A skill is locked only while it is at level 0, has a lock
// record and that lock is still active, so a row whose lock is null comes out unlocked.
void SkillLocksCheck() {
    if (!ConfigExists()) return;
    for (Value& s : config().skills.arr()) {
        const Value& lock = s.get("lock");
        s["locked"] = s.get("level").num() == 0 && lock.isRecord() && IsThisLockActive(lock, StatMapBySrc(0));
    }
}

void SkillsInit() {
    if (!ConfigExists()) return;
    // The table is replaced before the rows are added, so calling this again does not duplicate
    // skills, but levels and locks set on the old rows are dropped.
    config().skills = Value::array();
    struct Row {
        const char* id;
        const char* slot;
        int move;
        std::initializer_list<double> values;
        std::initializer_list<double> costs;
        const char* prop;
    };
    static const Row kRows[] = {
        {"critHits", "invPassive", 0, {2.5, 5, 7.5}, {0, 1, 2}, "criticalChance"},
        {"critDmg", "invPassive", 0, {25, 50, 75}, {0, 1, 2}, "propCritDamage"},
        {"rollSpeed", "invPassive", 0, {20}, {0}, "rollSpeed"},
        {"anvilSlam", "invSkill1", 7, {1}, {0}, "none"},
        {"sawRoll", "invSkill1", 1, {1}, {0}, "none"},
        {"rocketRain", "invSkill1", 3, {1}, {0}, "none"},
        {"swordThrow", "invSkill1", 2, {1}, {0}, "none"},
        {"beeAttack", "invSkill1", 6, {1}, {0}, "none"},
    };
    for (const Row& r : kRows) {
        Value s = SkillCreate(r.id, r.slot, r.move);
        // The cost iterator advances once per value with no end check, so each row needs at least
        // as many costs as values.
        auto cost = r.costs.begin();
        for (double v : r.values) SkillAddLevel(s, v, *cost++, r.prop);
    }
    SkillLocksCheck();
}

// Linear search that returns the first row with the id, or an undefined value when there is no
// config or no match.
Value SkillById(const std::string& id) {
    if (!ConfigExists()) return {};
    for (const Value& s : config().skills.arr())
        if (s.get("ID").str() == id) return s;
    return {};
}

// ---------------------------------------------------------------- slots

std::string PassiveSlot(int n) { return "invPassive" + std::to_string(n); }
std::string SkillSlot(int n) { return "invSkill" + std::to_string(n); }

// Only a Player is changed; for other characters this just logs. The caller picks the slot, and
// for passives it must be a numbered one such as "invPassive1", since the row's own slot is plain
// "invPassive".
void SkillEquip(Character& c, const std::string& slot, const Value& skill) {
    const std::string id = skill.get("ID").str();
    Log("SKILL EQUIP: " + slot + " " + id);
    Player* p = AsPlayerChar(c);
    // The move number becomes the down-forward move: anvilSlam stores 7, sawRoll 1.
    if (slot == "invSkill1" && p) p->skillDownFwd = skill.get("index").num();
    if (p) {
        p->inventory[slot] = id;
        // Only the player with index 0 is mirrored into the run stats.
        if (p->index == 0) RunStats()[slot] = id;
        // Must follow the inventory write, so that the reload sees the new skill.
        PlayerBuffsReload(*p);
        if (!IsOnlineGame()) {
            InvSaveItem(p->index, slot, id);
            InventorySave(p->index);
        }
    }
}

void SkillUnequip(Character& c, const Value& skill) {
    const std::string id = skill.get("ID").str();
    Player* p = AsPlayerChar(c);
    // Passive rows name no numbered slot, so slots 1 to 3 are searched for the id and each match
    // is emptied. An active skill's row names its real slot, which is emptied without comparing
    // ids.
    if (skill.get("slot").str() == "invPassive") {
        for (int n = 1; n <= 3; ++n)
            if (ItemIdInSlotOfChar(c, PassiveSlot(n)) == id) InventoryUnequipSlot(c, PassiveSlot(n));
    } else {
        const std::string slot = skill.get("slot").str();
        InventoryUnequipSlot(c, slot);
        // An emptied active slot leaves no down-forward move behind.
        if (p && slot == "invSkill1") p->skillDownFwd = 0;
    }
    if (p) {
        PlayerBuffsReload(*p);
        InventorySave(p->index);
    }
}

bool SkillIsEquipped(const Character& c, const std::string& id) {
    // Looks through numbers 0 to 4 of both slot families, whatever number of passive slots the
    // player has open.
    for (int n = 0; n <= 4; ++n)
        if (ItemIdInSlotOfChar(c, PassiveSlot(n)) == id || ItemIdInSlotOfChar(c, SkillSlot(n)) == id) return true;
    return false;
}

std::string PassiveFindSlot(const Character& c) {
    const Player* p = AsPlayerChar(c);
    // Characters that are not players have no open slots, so they get "" back.
    const int open = p ? p->passiveSlots : 0;
    for (int n = 1; n <= open; ++n) {
        const std::string slot = PassiveSlot(n), held = ItemIdInSlotOfChar(c, slot);
        Log("TEST " + slot + " " + held);
        // An empty slot reads as "itemNone", not as an empty string. With two open slots and only
        // the first filled, the result is "invPassive2".
        if (held == "itemNone") return slot;
    }
    return "";
}

int PassiveCountSlots(const Character& c) {
    const Player* p = AsPlayerChar(c);
    const int open = p ? p->passiveSlots : 0;
    int used = 0;
    // The comparison adds 1 for a filled slot and 0 for an empty one; slots beyond the open count
    // are ignored.
    for (int n = 1; n <= open; ++n) used += ItemIdInSlotOfChar(c, PassiveSlot(n)) != "itemNone";
    return used;
}

// ---------------------------------------------------------------- moves

bool SkillCanBeUsed(Character& c, int) { return c.kit().activeSkill == 0; }

// Starts a move and hands it to a SkillMove clock. The switch holds only the opening pose and
// jump; shots, damage and the end of the move come from SkillStep.
bool SkillUse(Character& c, int move) {
    // A running move is never interrupted: the call fails before touching any state.
    if (c.kit().activeSkill != 0) return false;
    c.kitMut().activeSkill = move;
    c.kitMut().skillStep = 0;
    c.kitMut().skillState = 0;
    const double d = Facing(c);
    switch (move) {
        case 7:
            RigJump(c, -20, -0.5 * c.hSpeed);
            CharLandParticles(c);
            break;
        case 6:
            SpinUp(c);
            break;
        case 2:
        case 3:
            // Clears any leftover roll angle so the spin starts from upright.
            c.roll = 0;
            SpinUp(c);
            break;
        case 5:
            if (auto* w = eng::W().get<Weapon>(c.weapon)) {
                w->spin = 0;
                WeaponSpin(*w, 720, 12, 2);
            }
            RigJump(c, -15, 0);
            CharLandParticles(c);
            break;
        case 1:
            c.tumbleMut().rollWobble = false;
            c.traitsMut().scale = -1;
            c.appearanceMut().hideWeapon = true;
            RigSpriteReplace(c, SawSprite());
            c.kitMut().skillCanHalt = true;
            // Three full turns on top of the current angle, turning against the sign of the
            // facing. SkillStep ends the saw once the roll reads 0.
            RigRoll(c, c.roll + 1080, -50 * d);
            PlaySoundAtGain("snd_saw", 0.5);
            break;
        default:
            break;
    }
    // Comes after activeSkill is set, because the clock destroys itself when the two numbers
    // differ.
    MoveClockStart(c, move);
    return true;
}

// Runs one frame of the active move. Branches only raise `ends`; the shared tail then calls
// SkillEnd and advances the step counter, so the first call sees step 0.
void SkillStep(Character& c) {
    const int move = int(c.kit().activeSkill);
    if (move == 0) return;
    const int step = int(c.kit().skillStep);
    const double d = Facing(c);
    const eng::Handle me = c.id();
    bool ends = false;
    switch (move) {
        case 3:
            // Fires on the sixth frame, then ends at once; the rockets live on without the move.
            if (step == 5) {
                for (int k = 0; k < 3; ++k) {
                    // Facing right, the rockets start 64, 228 and 392 ahead, aimed at 315 degrees
                    // (225 facing left), with start delays of 10, 15 and 20.
                    Projectile* r = SpawnProjectileAtAngle("projectileRocket", me, c.x + 64 * d + 164 * d * k,
                                                           c.ground - c.altitude - 256, 270 + 45 * d, 0);
                    r->isSkill = true;
                    Own(*r, c);
                    r->homing = false;
                    r->homingIn = 0;
                    r->fixedDamage = 5;
                    r->startSpeed = 18;
                    r->startDelay = 10 + 5 * k;
                    r->canBounceOffWpn = false;
                }
                ends = true;
            }
            break;
        case 6:
            c.roll = 180;
            c.put(&Steering::thSpeed, 0);
            // Bees leave on even steps from 0 to 60, which makes 31, and step 61 ends the move.
            if (step > 60) {
                ends = true;
            } else if (step % 2 == 0) {
                Projectile* b = SpawnProjectile("projectileBee", me, c.x, c.y - 24, 1024, 90 - 90 * d);
                b->isSkill = true;
                b->fixedDamage = 2;
            }
            break;
        case 2:
            if (step == 5) {
                Projectile* s = SpawnProjectile("projectileSword", me, c.x, c.y - 24, 1024);
                s->isSkill = true;
                ends = true;
            }
            break;
        case 7:
            // Cleared every frame so the jump goes straight up and the anvil's distance is
            // measured from a steady spot.
            c.hSpeed = c.steerMut().thSpeed = 0;
            if (AtPeak(c)) {
                RigJump(c, -6, 0);
                RigRoll(c, 360, 20 * d);
                Projectile* a = SpawnProjectile("projectileAnvil", me, c.x + 256 * d, c.y, 1024, 270);
                a->isSkill = true;
                a->rotate = false;
                // Leans 5 degrees off straight down, away from the character: 275 facing right,
                // 265 facing left, with the image tilted to match.
                a->direction = 270 + 5 * d;
                a->imageAngle = -5 * d;
                a->blastOnBounce = true;
                ends = true;
            }
            break;
        case 5:
            c.hSpeed = 0;
            // Two phases: state 0 waits for the top of the jump and then forces a fall at speed
            // 23; state 1 waits for the ground. The landing test is first reached on the step
            // after the dive begins.
            if (c.kit().skillState == 0) {
                if (AtPeak(c)) {
                    c.vSpeed = 23;
                    c.kitMut().skillState = 1;
                }
            } else if (c.justLanded || c.onGround) {
                for (int k = 0; k < 5; ++k) {
                    // Spikes rise on both sides at 200, 292, 384, 476 and 568, ten in all. Delays
                    // of 5 to 25 make the wave run outward, and each life grows by its own delay.
                    const double s = (200 + 92 * k) * d;
                    const int delay = 5 + 5 * k;
                    for (double side : {1.0, -1.0}) {
                        Projectile* p = SpawnProjectile("projectileGroundSpike", me, c.x + side * s, c.ground, 0);
                        p->isSkill = true;
                        Own(*p, c);
                        p->startDelay = delay;
                        p->life = 40 + delay;
                        p->scaleTarget = 1.2;
                        p->fixedDamage = 5;
                    }
                }
                MakeBoom(c.x, c.ground, 1, 0);
                CameraShake(30, 1, 2);
                ExplosionBlastCreate(c.x, c.ground, 5, me);
                ends = true;
            }
            break;
        case 1:
            // These are set again on every step, so the saw keeps its speed, protection and lack
            // of control while it runs.
            c.booksMut().noControl = 1;
            c.god = 5;
            c.defenceMut().canBeKnocked = false;
            c.steerMut().verticalLock = true;
            c.hSpeed = 25 * d;
            // Step 0 can never end the move, even if the roll reads 0 at that point.
            ends = step > 0 && c.roll == 0;
            break;
        default:
            break;
    }
    if (ends) SkillEnd(c, move);
    c.kitMut().skillStep += 1;
}

void SkillEnd(Character& c) { SkillEnd(c, int(c.kit().activeSkill)); }

// Undoes everything SkillUse and SkillStep may have changed in looks and knockback, whichever move
// ran, so it also serves to cut a move short. Clearing activeSkill is what makes the SkillMove
// clock remove itself.
void SkillEnd(Character& c, int move) {
    c.kitMut().skillPrev = move;
    c.kitMut().activeSkill = 0;
    c.defenceMut().canBeKnocked = true;
    c.appearanceMut().hideWeapon = false;
    c.traitsMut().scale = 1;
    c.tumbleMut().rollWobble = true;
    RigSpritesReset(c);
    RigUpdateOutfit(c);
    Log("END SKILL: " + std::to_string(move) + " " + std::to_string(int(c.kit().skillStep)));
    if (move == 6) Log("BEE ATTACK ENDS HERE");
    if (move == 1) {
        // Only the saw sets the vertical lock, so only the saw releases it; the character then
        // carries on at full speed in the facing direction.
        c.steerMut().verticalLock = false;
        c.put(&Steering::thSpeed, c.hSpeedMax * Facing(c));
    }
}

}  // namespace game
