// Status effects (ticking every 60 frames while in view) and buffs (numbers
// summed by key).
#include "characters/effects.h"

#include <cmath>

#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {
// Colours are packed with blue in the high byte and red in the low one, so #44AA00 is written
// 0x00AA44.
constexpr int kRed = 0x0000FF;         // #FF0000
constexpr int kPoison = 0x00AA44;      // #44AA00
constexpr int kDark = 0x404040;        // #404040
constexpr int kIceTint = 0xAA8800;     // #0088AA
constexpr int kIceBlink = 0xDBB20F;    // #0FB2DB
constexpr int kWhite = 0xFFFFFF;
}  // namespace

namespace {
// Effect lists of characters whose effects all ran out: a crowd under
// poisoned fire takes them in turn instead of each growing its own.
using SpareEffectLists = SpareRoom<std::vector<Effect>>;
}  // namespace

// `ticks` counts applications, not frames. The timer starts at a full 60, so ticks = 3 applies on
// the 60th, 120th and 180th call of EffectsUpdate and ends with the last.
Effect EffectCreate(int id, double ticks, double value) {
    Effect e;
    e.ID = id;
    e.counter = ticks;
    e.value = value;
    e.freq = 60;
    e.timer = e.freq;
    e.color = id == EffectId::Poison ? kPoison : kRed;
    return e;
}

// Effects with the same id are not merged: each call appends its own entry with its own timer and
// counter. A dead character takes none.
void EffectAdd(Character& c, int id, double ticks, double value) {
    Effect e = EffectCreate(id, ticks, value);
    if (c.dead) return;
    // Capacity 0 means the character holds no buffer, either because it never had an effect or
    // because EffectsUpdate gave the buffer away.
    if (c.effects.capacity() == 0 && !SpareEffectLists::take(c.effects)) c.effects.reserve(8);
    c.effects.push_back(e);
    c.hasEffects = true;
    eng::World& w = eng::W();
    Handle self = c.id();
    // The old ice visual goes first, whichever effect is added, so a repeated Ice ends with one
    // visual and not a stack of them.
    w.each<SpellEffect>([&](SpellEffect& s) {
        if (s.owner == self) w.destroy(&s);
    });
    switch (id) {
        case EffectId::Immobilise:
            // The modifier is overwritten, not multiplied, so the slowing effect added last
            // decides the speed. EffectEnded puts it back to 1.
            c.armouryMut().eSpeedMod = 0;
            break;
        case EffectId::Ice: {
            c.appearanceMut().blendColor = kIceTint;
            c.appearanceMut().blendExpire = 60;
            EffectsRigFlash(c, kIceBlink, 5, 7);
            auto* s = w.create<SpellEffect>(c.basex, c.ground);
            s->owner = self;
            s->pin = true;
            c.armouryMut().eSpeedMod = 0.3;
            break;
        }
        case EffectId::DarkDamage:
            EffectsRigFlash(c, kDark, 1, 90);
            break;
        case EffectId::Poison:
            EffectsRigFlash(c, kPoison, 3, 8);
            break;
        default:
            break;
    }
}

// Immobilise and Ice have no case here: they work through eSpeedMod, set once in EffectAdd, and
// their ticks only run the counter down.
void EffectApply(Character& c, const Effect& e) {
    if (c.dead) return;
    switch (e.ID) {
        case EffectId::DarkDamage: {
            CharGetsEffectDamage(c, e.value, kDark);
            EffectsRigFlash(c, kDark, 1, 90);
            auto& T = Parts();
            PartCircle(eng::GlobalRng().integer(1) ? T.psBack : T.psMid, c.x, c.y, T.cloudParticle, 5);
            break;
        }
        case EffectId::Heal:
            if (c.isPlayer && e.value > 0) {
                if (auto* p = eng::W().get<Player>(c.id())) StatHpChange(*p, e.value);
                PopHeal(c, e.value);
                PlaySoundAtGain("snd_bubbles1", 0.8);
            }
            break;
        case EffectId::Poison:
            CharGetsEffectDamage(c, e.value, e.color);
            EffectsRigFlash(c, e.color, 3, 8);
            break;
        default:
            break;
    }
}

void EffectEnded(Character& c, const Effect& e) {
    if (e.ID == EffectId::Immobilise || e.ID == EffectId::Ice) c.armouryMut().eSpeedMod = 1;
}

void EffectsUpdate(Character& c) {
    if (c.dead) return;
    // Walking backwards keeps an erase from shifting entries still to be visited, and effects
    // appended during a tick wait for the next call.
    for (size_t i = c.effects.size(); i-- > 0;) {
        if (c.dead) break;
        if (i >= c.effects.size()) continue;  // a tick's damage may have cleared the list
        Effect& e = c.effects[i];
        if (e.timer <= 0) continue;
        if (--e.timer > 0) continue;
        e.timer = e.freq;
        Effect copy = e;  // the tick may add effects and move the array
        EffectApply(c, copy);
        // The index is checked again and the entry fetched anew, because applying the effect may
        // have emptied the list or moved its storage.
        if (i >= c.effects.size()) continue;
        Effect& cur = c.effects[i];
        if (--cur.counter <= 0) {
            // Copied before the erase, since EffectEnded still needs its ID.
            Effect ended = cur;
            c.effects.erase(c.effects.begin() + std::ptrdiff_t(i));
            EffectEnded(c, ended);
        }
    }
    c.hasEffects = !c.effects.empty();
    if (!c.hasEffects && c.effects.capacity() > 0) SpareEffectLists::give(std::move(c.effects));
    // The tint runs down here even when no effect is left. A blendExpire of 0 means no countdown,
    // so the white is written once, on the step from 1 to 0.
    if (c.appearance().blendExpire > 0 && --c.appearanceMut().blendExpire == 0)
        c.appearanceMut().blendColor = kWhite;
}

// Removes all entries with the id, duplicates included, and ends each through EffectEnded so the
// speed comes back.
void EffectRemoveByID(Character& c, int id) {
    for (size_t i = c.effects.size(); i-- > 0;) {
        if (c.effects[i].ID != id) continue;
        Effect e = c.effects[i];
        c.effects.erase(c.effects.begin() + std::ptrdiff_t(i));
        EffectEnded(c, e);
    }
}

bool CharHasEffect(const Character& c, int id) {
    for (const Effect& e : c.effects)
        if (e.ID == id) return true;
    return false;
}

// Drops the entries without EffectEnded, so the speed is reset here instead.
void EffectsClear(Character& c) {
    c.effects.clear();
    c.armouryMut().eSpeedMod = 1;
}

// A new flash overwrites the one in progress. Colour -1 hides the character instead of blending
// it.
void EffectsRigFlash(Character& c, int color, int times, int frames) {
    c.flashing = true;
    c.flashColor = color;
    c.flashTimes = times;
    c.flashDur = frames;
    if (color == -1) c.visible = false;
    else c.imageBlend = color;
}

void BuffAdd(Character& c, const std::string& key, double value) { c.armouryMut().buffs.push_back({key, value}); }

double BuffValue(const Character& c, std::string_view key) {
    double sum = 0;
    for (const Buff& b : c.armoury().buffs)
        if (b.ID == key) sum += b.value;
    return sum;
}

// Rebuilds the list from nothing, so buffs added elsewhere are lost. Base values go in first and
// passives add to them: a passive with criticalChance 10 makes BuffValue return 15. Only the first
// level record of a skill is read.
void PlayerBuffsReload(Player& p) {
    p.armouryMut().buffs.clear();
    BuffAdd(p, "criticalChance", 5);
    BuffAdd(p, "propCritDamage", 100);
    for (int n = 1; n <= 3; ++n) {
        std::string id = ItemIdInSlotOfChar(p, "invPassive" + std::to_string(n));
        if (id == "itemNone") continue;
        eng::Value skill = SkillById(id);
        if (!skill.isRecord()) continue;
        const eng::Value& level = skill.get("levels").at(0);
        std::string prop = level.get("prop").strOr("none");
        if (prop == "none") continue;
        BuffAdd(p, prop, level.get("value").num());
    }
}

// Ice visual

void SpellEffect::onCreate() {
    depth = 199;
    // Hidden until onStep has given it a scale.
    visible = false;
    sprite = Fs().spellBack;
    pSprite = eng::SpriteFind("sprite_part_spell");
    timer[0] = 2;
}

void SpellEffect::onTimer(int n) {
    if (n != 0) return;
    auto& T = Parts();
    ParticleType& spike = PartType(T.pSpellSpike);
    spike.sprite = pSprite;
    spike.color = pColor;
    for (int i = 0; i < 5; ++i)
        PartEmit(T.psFront, x - 64 + 32 * i, y - 24 + 24 * std::abs(2 - i), T.pSpellSpike, 1);
    imageBlend = pColor;
}

// The back layer grows first (0.3 a step, past 1.1 after four), then the front (0.25 a step, past
// 1.2 after five). Both hold for 15 steps, then shrink until the back is at most 0.1 and the
// visual is destroyed.
void SpellEffect::onStep() {
    eng::World& w = eng::W();
    if (auto* o = w.get<Character>(owner)) {
        x = o->basex;
        y = o->ground;
        // Renewed on each step the visual lives, and by max so that a longer freeze is not cut
        // short.
        o->defenceMut().freeze = std::max(o->defence().freeze, 1.0);
        if (pin) o->pin = 1;
        if (!hide) {
            if (bScale >= bScaleMax && fScale >= fScaleMax) {
                hide = true;
                mDelay = 15;
            } else if (bScale < bScaleMax) {
                bScale += 0.3;
            } else if (fScale < fScaleMax) {
                fScale += 0.25;
            }
        }
    } else {
        hide = true;
    }
    if (mDelay > 0) {
        --mDelay;
        return;
    }
    if (hide) {
        fScale -= 0.4;
        bScale -= 0.2;
        if (auto* o = w.get<Character>(owner)) o->appearanceMut().blendColor = kWhite;
        if (bScale <= 0.1) {
            w.destroy(this);
            return;
        }
    }
    imageXscale = imageYscale = bScale;
    visible = true;
}

void SpellEffect::onDrawLate() {
    // The front shrinks twice as fast as the back and falls below zero before the visual is gone.
    // The test keeps it from being drawn mirrored.
    if (fScale > 0.2)
        eng::draw::SpriteExt(Fs().spellFront, 0, x, y + fOffset, dir * fScale, fScale, 0, imageBlend, 1);
}

}  // namespace game
