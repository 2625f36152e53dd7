// The spell table, casting, and the auras that follow a caster while a spell works.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

using eng::Value;

namespace {

// The shots cast, by spell, kept for the state dump (pruned at every cast;
// a new world starts a new list).
std::vector<std::pair<std::string, eng::Handle>>& CastShots() {
    static std::vector<std::pair<std::string, eng::Handle>> shots;
    static uint64_t world = 0;
    // Handles belong to the world that made them, so a change of world id empties the list before
    // anyone can look up an old one.
    if (world != eng::W().uid()) {
        world = eng::W().uid();
        shots.clear();
    }
    return shots;
}

void Remember(const std::string& spell, const Projectile* p) {
    if (p) CastShots().emplace_back(spell, p->id());
}

void PruneShots() {
    auto& shots = CastShots();
    std::erase_if(shots, [](const auto& s) { return !eng::W().exists(s.second); });
}

// A shot the caster owns: drawn just behind it, and hitting enemies only for a player.
void Own(Projectile& p, const Character& c) {
    p.depth = c.depth + 1;
    p.hitsEnemies = c.isPlayer;
}

void Say(Character& c, const char* key) {
    // Without a camera the line is dropped silently and the cast goes on.
    if (CameraExists()) Chat(c.id(), _s(key));
}

}  // namespace

// ---------------------------------------------------------------- the table

void SpellCreate(const std::string& id, double mana) {
    if (!GameExists()) return;
    Value row = Value::record();
    row[ItemKey::Id] = id;
    row[ItemKey::Mana] = mana;
    // Keyed by id, so creating a spell again replaces its row.
    game().spells[id] = row;
}

void SpellsInit() {
    for (const char* id : {"spellFartTrail", "spellRocketRain", "spellSpikeWall", "spellFartCloud", "spellSwordThrow",
                           "spellBeeBlast", "spellIceWall"})
        SpellCreate(id, 10);
}

Value SpellById(const std::string& id) {
    if (!GameExists()) return {};
    const Value& row = game().spells.get(id);
    return row.isRecord() ? row : Value();
}

Value SpellsAvailable() { return Mod("mSpellsEnabled"); }

// ---------------------------------------------------------------- casting

bool SpellCast(Character& c, const std::string& spellId, int direction) {
    // The row is looked up before mana is charged, so an unknown spell costs nothing.
    const Value row = SpellById(spellId);
    if (!row.isRecord()) {
        Log("Spell not found: " + spellId);
        return false;
    }
    // Only players pay. When the mana cannot be taken, the cast stops before any aura or shot
    // exists.
    if (c.isPlayer && !AmmoUse(c, row.get(ItemKey::Mana).num())) return false;
    PruneShots();
    // Zero counts as right; only a negative direction casts left.
    const double d = direction < 0 ? -1 : 1;
    const eng::Handle me = c.id();
    if (spellId == "spellRocketRain") {
        SpellCastAura(c, spellId, 30);
        for (int k = 0; k < 5; ++k) {
            // Five rockets start 64, 228, 392, 556 and 720 ahead, with start delays of 10 to 30 in
            // steps of 5, so they come down as a wave moving away from the caster.
            Projectile* r = SpawnProjectileAtAngle("projectileRocket", me, c.x + 64 * d + 164 * d * k,
                                                   c.ground - c.altitude - 256, 270 + 45 * d, 0);
            Own(*r, c);
            r->startDelay = 10 + 5 * k;
            r->homing = false;
            r->homingIn = 0;
            r->fixedDamage = 5;
            r->startSpeed = 18;
            r->canBounceOffWpn = false;
            Remember(spellId, r);
        }
    } else if (spellId == "spellSpikeWall") {
        SpellAura* a = SpellCastAura(c, spellId, 30);
        a->trigger = "slam";
        // Zero keeps the aura's countdown from ever activating it; only a landing can. The caster
        // has the timeout to touch down, and the spikes come from SpellCastDelayed, not from this
        // call.
        a->activateIn = 0;
        a->timeout = 30;
        a->onActivate = SpellCastDelayed;
    } else if (spellId == "spellSwordThrow") {
        SpellCastAura(c, spellId, 30);
        Say(c, "chat_catch_this");
        Projectile* s = SpawnProjectile("projectileSword", me, c.x, c.y - 24, 1024);
        // Thrown toward the cast direction, whichever way the caster faces.
        s->direction = 90 - 90 * d;
        s->imageAngle = 90 * d;
        s->imageXscale = d;
        s->bdir = d;
        Remember(spellId, s);
    } else if (spellId == "spellBeeBlast") {
        SpellCastAura(c, spellId, 30);
        Say(c, "chat_bees");
        for (int k = 0; k < 10; ++k) {
            // The bees open in a half circle from 0 to 180 degrees in steps of 20, starting on a
            // ring of radius 64.
            const double a = 20.0 * k, rad = a * kDeg;
            // Distance from the middle of the fan. The outermost bee (k = 0) has m 4.5, homing
            // delay 1 and turn speed 6.5; a middle one (k = 4) has 0.5, 5 and 2.5. Outer bees thus
            // start homing sooner and turn harder.
            const double m = std::abs(4.5 - k);
            Projectile* b = SpawnProjectile("projectileBee", me, c.x + 32 * d + 64 * std::cos(rad),
                                            c.y - 64 * std::sin(rad), 2048, a);
            b->direction = a;
            b->canBounceOffWpn = false;
            b->targetDirDefault = 270;
            b->homingIn = int(1 + (4.5 - m));
            b->homingTargets = eng::kNoKind;
            b->spd = 9;
            b->turnSpeed = 2 + m;
            Remember(spellId, b);
        }
        PlaySoundAtGain("snd_boom", 0.2);
    } else if (spellId == "spellFartCloud") {
        static const char* const kSorry[3] = {"chat_sorry", "chat_whoops", "chat_my_bad"};
        Say(c, kSorry[eng::GlobalRng().integer(2)]);
        for (int k = 0; k < 6; ++k) {
            Projectile* f = SpawnProjectile("projectileFart", me, c.x - 32 * d + 48 * d * k, c.y + 32 + 12 * k, 32);
            // Each cloud is moved up or down by 8, 16, 24 or 32, so the row looks uneven.
            const double shift = 8.0 * double(eng::GlobalRng().integerRange(1, 4));
            f->basey += eng::GlobalRng().integer(2) == 0 ? -shift : shift;
            // Keeps the position level with the shifted base height.
            f->y = f->basey;
            Own(*f, c);
            f->fixedDamage = 10;
            f->ignoreAll = 30;
            f->direction = 90 - 90 * d;
            f->startSpeed = 1;
            // Clouds set off one after another, from 10 to 60 frames.
            f->startDelay = 10 * (k + 1);
            Remember(spellId, f);
        }
        PlaySoundAtGain("snd_boom", 0.2);
    } else {
        Log("Spell cast is undefined");
    }
    // A player's cast would clear its input log here; the controls keep none.
    return true;
}

// Makes an aura that activates at its first begin step and lasts `time` frames. Callers that want
// a trigger change the returned aura before that step.
SpellAura* SpellCastAura(Character& c, const std::string& spellId, int time) {
    SpellAura* a = eng::W().create<SpellAura>(c.x, c.y);
    a->ID = spellId;
    a->time = time;
    a->owner = c.id();
    a->ground = c.ground;
    a->bdir = c.bdir < 0 ? -1 : 1;
    a->depth = c.depth + 1;
    return a;
}

// Places the spikes from the aura's own position, side and ground, where the ground is the height
// stored at cast time. They stand at 256, 348, 440, 532 and 624, with delays of 5 to 25.
void SpellCastDelayed(Character& c, SpellAura& aura) {
    if (aura.ID != "spellSpikeWall") {
        Log("Invalid spell: " + aura.ID);
        return;
    }
    Say(c, "chat_spike_time");
    PruneShots();
    const double f = aura.bdir < 0 ? -1 : 1;
    for (int k = 0; k < 5; ++k) {
        const int delay = 5 * (k + 1);
        Projectile* s = SpawnProjectile("projectileGroundSpike", c.id(), aura.x + (256 + 92 * k) * f, aura.ground, 0);
        Own(*s, c);
        s->startDelay = delay;
        s->life = 40 + delay;
        s->scaleTarget = 1.2;
        s->fixedDamage = 5;
        Remember(aura.ID, s);
    }
    PlaySoundAtGain("snd_boom", 0.2);
}

// Counts shots per pair of spell and kind, in order of first appearance. Cast shots come from the
// remembered list; skill shots were never remembered and are found by their isSkill flag.
std::vector<SpellShotView> SpellShotsAlive() {
    std::vector<SpellShotView> out;
    auto add = [&](const std::string& spell, const std::string& kind) {
        for (SpellShotView& v : out)
            if (v.spell == spell && v.kind == kind) {
                ++v.count;
                return;
            }
        out.push_back({spell, kind, 1});
    };
    // The list is pruned only at casts, so it can hold dead handles; the lookup skips them.
    for (const auto& [spell, h] : CastShots())
        if (auto* p = eng::W().get<Projectile>(h)) add(spell, p->ID);
    eng::W().each<Projectile>([&](Projectile& p) {
        if (p.isSkill) add("skill", p.ID);
    });
    return out;
}

// ---------------------------------------------------------------- the aura

void SpellAura::onCreate() {
    visible = false;
    angle = 0;
}

// Runs the aura's life: count down to activation, wait for a landing if still inactive, then
// protect the caster until the time is up.
void SpellAura::onBeginStep() {
    eng::World& w = eng::W();
    auto* caster = w.get<Character>(owner);
    // A value of 1 activates on this very step, and the active part below runs in the same frame.
    if (activateIn > 0 && --activateIn == 0) active = true;
    if (!active) {
        visible = false;
        // Tested before the landing, so a caster who lands on the step where the timeout reaches 0
        // gets no effect: a timeout of 30 leaves 29 steps.
        if (timeout > 0 && --timeout == 0) {
            w.destroy(this);
            return;
        }
        if (trigger == "slam" && caster && caster->justLanded) {
            if (onActivate) onActivate(*caster, *this);
            active = true;
            visible = true;
        }
        // Also taken on the landing step, so the active time starts counting on the next one.
        return;
    }
    visible = true;
    if (caster) {
        if (caster->isPlayer) CameraShake(30);
        // Refreshed every active frame, so the protection does not run down while the aura works.
        caster->god = 30;
        if (pinOwner) {
            // Held for this frame; the hold lapses by itself once the aura is gone.
            caster->vSpeed = 0;
            // The maximum keeps a longer hang that is already running.
            caster->steerMut().hang = std::max(caster->steer().hang, 1);
        }
    }
    // With time 30 the aura is active for 30 steps and is destroyed on the last.
    if (--time <= 0) w.destroy(this);
}

void SpellAura::onEndStep() {
    // If the caster is gone, the aura stays at its last position and keeps turning until its time
    // is up.
    if (auto* caster = eng::W().get<Character>(owner)) {
        x = caster->x;
        y = caster->y;
        bdir = caster->bdir < 0 ? -1 : 1;
        depth = caster->depth + 1;
    }
    // The ring turns with the caster's facing, so it reverses when the caster turns around.
    angle += angleSpd * bdir;
    // Covers a quarter of the remaining distance each frame: 0.25, 0.4375 and so on toward 1.
    scale += (targetScale - scale) * 0.25;
}

// A ring of sparks turning around the caster, warm for fire and rockets,
// green for clouds, blue for ice and steel.
void SpellAura::onDraw() {
    namespace d = eng::draw;
    int tint = eng::MakeColor(255, 214, 90);
    if (ID == "spellSpikeWall" || ID == "spellIceWall" || ID == "spellSwordThrow") tint = eng::MakeColor(120, 210, 255);
    else if (ID == "spellBeeBlast") tint = eng::MakeColor(255, 190, 40);
    else if (ID == "spellFartCloud" || ID == "spellFartTrail") tint = eng::MakeColor(150, 220, 90);
    const double r = 104 * scale;
    // Around the caster's body (its hit box), not its feet.
    const auto* caster = eng::W().get<Character>(owner);
    const double cy = caster ? caster->yAimAt : y;
    d::SetAlpha(0.25);
    d::SetColor(tint);
    d::Circle(x, cy, r);
    d::SetAlpha(0.9);
    for (int i = 0; i < 8; ++i) {
        const double a = (angle + 45.0 * i) * kDeg;
        // The vertical radius is cut to 0.55, which flattens the ring so it looks tilted.
        const double px = x + r * std::cos(a), py = cy - 0.55 * r * std::sin(a);
        // The tinted dot covers the middle of the white one, leaving a white rim.
        d::SetColor(eng::c_white);
        d::Circle(px, py, 9 * scale);
        d::SetColor(tint);
        d::Circle(px, py, 6 * scale);
    }
    // Alpha and colour are shared drawing state, so they are put back for whatever is drawn next.
    d::SetAlpha(1);
    d::SetColor(eng::c_white);
}

}  // namespace game
