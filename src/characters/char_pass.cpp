// The two passes over all characters: the in-view marks at the begin-frame
// phase and the end-of-frame pass (height, drawn position, boxes, timers,
// effects, pose, depth, corpse removal). They run over thousands of
// characters, so they touch only fields and allocate nothing.
#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "characters/char_pass.h"
#include "characters/character.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

void CharsCheckBounds() {
    if (!CameraExists()) return;
    Camera& cam = camera();
    const eng::ViewSpace& v = cam.camera;
    double left = v.x - 128, right = v.x + v.w + 128, top = v.y - 128, bottom = v.y + v.h + 128;
    int n = 0;
    eng::W().eachAhead<Character>(
        [&](Character& c) {
            // Runs before EndStep, which reads inView to decide how much work a character gets.
            // The view is widened by 128 on each side, and the edges themselves count as outside.
            c.inView = c.x > left && c.x < right && c.y < bottom && c.y > top;
            if (c.inView) c.restDraw(false);  // a draw resting out of view has work again
            n += c.inView;
        },
        &Character::x, &Character::inView);
    cam.enemiesInView = n;
    // Called only after every mark is up to date.
    HitGridsViewChanged();
}

// Marks a single character with a margin that grows with its size: at size 1.5 it is 234 at the
// sides and 468 below. There is no upper limit, so a character far above the view still counts as
// in view. The camera's enemiesInView is not touched.
void CharCheckBounds(Character& c) {
    if (!CameraExists()) return;
    const eng::ViewSpace& v = camera().camera;
    double pad = 156 * c.traits().size;
    c.inView = c.x > v.x - pad && c.x < v.x + v.w + pad && c.y < v.y + v.h + 2 * pad;
    if (c.inView) c.restDraw(false);
    c.appearanceMut().inBounds = true;
}

namespace {
// Per-pass values read once instead of once per character.
struct PassContext {
    // Stays 0 without a Misc object, which gives a squish of 0.
    double sin01 = 0;
};

// Replaces the corpse with a puff of cloud; a cactus also leaves two sprouts, thrown apart at
// mirrored angles of 45 and 135.
void RemoveBody(Character& c) {
    auto& T = Parts();
    PartCircle(T.psBack, c.x, c.y, T.cloudParticle, 7);
    // Everything needed later is copied out first, since c must not be read once it is destroyed.
    bool cactus = c.ID == "enemyCactus";
    double x = c.x, basey = c.basey;
    eng::W().destroy(&c);
    if (!cactus) return;
    eng::Rng& r = eng::GlobalRng();
    if (auto* s = eng::W().get<Character>(SpawnEnemyAtPos(x + 50, basey + 5, "enemySprout"))) {
        s->bdir = -1;
        EnemyMoverWait(s->id(), 10);
        // Power before lift: argument order of evaluation is not fixed in C++.
        double power = 4 + double(r.integer(2));
        double lift = 6 + double(r.integer(2));
        KnockbackChar(*s, 45, power, lift, 1);
    }
    if (auto* s = eng::W().get<Character>(SpawnEnemyAtPos(x - 50, basey + 5, "enemySprout"))) {
        EnemyMoverWait(s->id(), 10);
        double power = 4 + double(r.integer(2));
        double lift = 7 + double(r.integer(2));
        KnockbackChar(*s, 135, power, lift, 1);
    }
}

// The order matters: height first, then the drawn position from it, then the boxes, pose and depth
// from that position. Removal comes last because it destroys c.
void EndStep(Character& c, const PassContext& ctx) {
    if (!c.flying) {
        // The altSpeed test lets a bounce go on from an altitude just below 0. Without a bounce
        // the speed is negative there, so the next pass takes the other branch and sets both to 0.
        if (c.altitude > 0 || c.altSpeed > 0) {
            c.altitude += c.altSpeed;
            c.altSpeed -= 0.4;
            if (c.altitude <= 0) {
                c.justLanded = true;
                if (c.dead) {
                    CameraShake(25);
                    PlaySoundAtGain("snd_thud", 0.6);
                    if (c.tumble().deadBounce) {
                        c.tumbleMut().deadBounce = false;
                        // Bounces once, at 0.6 of the impact speed. From altitude 3 and altSpeed
                        // -3.2 the body reaches -0.2, the speed becomes -3.6 and turns into 2.16.
                        c.altSpeed = -c.altSpeed * 0.6;
                    }
                }
            }
        } else {
            c.altSpeed = 0;
            c.altitude = 0;
        }
    }
    c.put(&Posture::bodyAngle, c.imageAngle);
    // x and y are derived from basex and basey here, so code that moves a character must change
    // the base values; a write to x or y is lost in this pass.
    c.y = c.basey + c.bodyWiggle - c.altitude;
    c.x = c.basex;

    // The hit box is refreshed for characters out of view too, unlike the bb box below. The
    // horizontal offset flips with the facing.
    double cx = c.x + c.traits().hbx * c.bdir, cy = c.y + c.traits().hby;
    c.hbLeft = cx - c.traits().hbWidth / 2;
    c.hbRight = cx + c.traits().hbWidth / 2;
    c.hbTop = cy - c.traits().hbHeight / 2;
    c.hbBottom = cy + c.traits().hbHeight / 2;
    c.xAimAt = cx;
    c.yAimAt = cy;

    // The cooldowns and god run down only in view, so they stand still while the character is
    // outside it.
    if (c.inView) {
        c.squish = c.traits().squishiness * ctx.sin01;
        if (c.kbCooldown > 0) --c.kbCooldown;
        if (c.god > 0) --c.god;
        if (c.dmgCooldown > 0) --c.dmgCooldown;
        double bx = c.x + c.posture().bbx * c.bdir, by = c.y + c.traits().bby;
        c.bbLeft = bx - c.traits().bbWidthHalf;
        c.bbRight = bx + c.traits().bbWidthHalf;
        c.bbTop = by - c.traits().bbHeightHalf;
        c.bbBottom = by + c.traits().bbHeightHalf;
        c.finalShadowSize = 0.9 * c.traits().size * c.traits().shadowSize;
        if (c.hasEffects) EffectsUpdate(c);
        if (c.flashing) RigFlashing(c);
        if (c.rig) RigAlignBodyParts(c);
        else RigUpdateImageAngle(c);
        // Depth falls as basey and altitude grow: basey 300 and altitude 20 give -10320 plus
        // depthAdjust. In a vehicle the depth is left alone.
        if (!c.inVehicle) c.depth = -10000 - c.basey - c.altitude + c.traits().depthAdjust;
    } else if (c.flashing) {
        // RigFlashing does not run out of view, so the flash is ended here and the normal blend
        // restored.
        c.imageBlend = c.appearance().blendColor;
        if (c.flashColor == -1) c.visible = true;  // an invisible blink must not leave it hidden
        c.flashing = false;
    }
    // Saved at the end of the movement, so the next frame can compare against this frame's base
    // position.
    c.basexp = c.basex;
    c.baseyp = c.basey;

    if (c.dead) {
        ++c.tumbleMut().deadTime;
        // With no countdown set before, deadTime 61 starts one of 30 and the body goes on pass 91.
        // This runs in and out of view. Players and kept bodies never start the countdown here.
        if (c.tumble().selfDestruct > 0) {
            if (--c.tumbleMut().selfDestruct == 0) RemoveBody(c);
        } else if (c.tumble().deadTime > 60 && !c.isPlayer && !c.tumble().keepTheBody) {
            c.put(&Tumble::selfDestruct, 30);
            EffectsRigFlash(c, -1, 5, 5);
        }
    }
}
}  // namespace

void CharEndStep(Character& c) {
    PassContext ctx;
    if (MiscExists()) ctx.sin01 = misc().sin01;
    EndStep(c, ctx);
}

void CharsEndStep() {
    PassContext ctx;
    if (MiscExists()) ctx.sin01 = misc().sin01;
    // The callback may destroy the character it is given and spawn others through RemoveBody, so
    // the walk has to cope with both.
    eng::W().eachAhead<Character>([&](Character& c) { EndStep(c, ctx); }, &Character::sprite, &Character::imageAngle,
                                  &Character::basex, &Character::inView, &Character::hbLeft, &Character::altitude,
                                  &Character::kbCooldown);
}

void CharJumpParticles(Character& c) {
    if (ConfigExists() && config().performance) return;
    auto& T = Parts();
    // Dust is placed from ground, not y, so it stays on the floor while the character rises.
    PartCircleTop(T.psMid, c.x + 24, c.ground + 8, T.dustParticle2, 4);
    PartCircleTop(T.psMid, c.x + 32, c.ground - 16, T.dustParticle2, 3);
}

void CharLandParticles(Character& c) {
    if (ConfigExists() && config().performance) return;
    auto& T = Parts();
    PartCircleTop(T.psMid, c.x + 24, c.ground + 8, T.dustParticle2, 6);
}

// Contact boxes

void HitboxSetup(Character& c, eng::KindId target, eng::SpriteId sprite, double scaleFactor) {
    auto* h = eng::W().create<Hitbox>(c.x, c.y);
    // Sprite id 0 is accepted as a real sprite; only negative ids fall back to the character's
    // own.
    h->sprite = h->mask = sprite >= 0 ? sprite : c.sprite;
    h->target = target;
    h->owner = c.id();
    h->scaleMod = scaleFactor;
    c.hitbox = h->id();
}

// Only copies the character's state into the box. Hitbox::onEndStep turns scale and bdir into the
// image scales before it tests for contact. A handle whose box is gone is ignored.
void HitboxUpdate(Character& c, eng::Handle box) {
    auto* h = eng::W().get<Hitbox>(box);
    if (!h) return;
    h->x = c.x;
    h->y = c.y;
    h->imageAngle = c.imageAngle;
    h->bdir = c.bdir;
    h->scale = c.traits().scale * h->scaleMod;
}

// A starting value only; the first end step with a living owner puts the box one in front of that
// owner.
void Hitbox::onCreate() { depth = -999; }

void Hitbox::onEndStep() {
    eng::World& w = eng::W();
    auto* owner = w.get<Character>(this->owner);
    // The box removes itself once its owner is gone, so destroying the character is enough.
    if (!owner) {
        w.destroy(this);
        return;
    }
    // Set before bbox is asked, so the box tested matches this frame's size and facing.
    imageXscale = scale * bdir;
    imageYscale = scale;
    double l, t, r, b;
    if (target != eng::kNoKind && bbox(l, t, r, b)) {
        for (eng::Entity* e : w.kindList(target)) {
            if (!e->alive() || !e->eng::Entity::active()) continue;
            double el, et, er, eb;
            // Boxes that merely touch at an edge count as overlapping.
            if (!e->bbox(el, et, er, eb) || er < l || el > r || eb < t || et > b) continue;
            if (auto* p = dynamic_cast<Player*>(e)) PlayerEnemyCollision(*p, *owner);
            // The first overlapping entity ends the search, even if it is not a Player, so at most
            // one collision is reported per step.
            break;
        }
    }
    imageBlend = 0x00FF00;
    depth = owner->depth - 1;
}

}  // namespace game
