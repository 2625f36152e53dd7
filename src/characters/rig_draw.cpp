// Drawing and dressing the body-part rig: the layer stack, outfit sprites,
// the colour blink, portraits and baked sprites.
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "characters/character.h"
#include "characters/rig.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"

namespace game {

namespace {

// Wraps an ever-growing frame counter into the sprite's range. fmod keeps the sign of its input,
// so negatives are shifted up: with 4 frames, 9.5 gives 1.5 and -1 gives 3. Sprites with one frame
// or none return early, which also avoids a modulo by zero.
double WrapFrame(eng::SpriteId s, double frame) {
    int n = eng::SpriteFrames(s);
    if (n <= 1) return 0;
    double f = std::fmod(frame, double(n));
    return f < 0 ? f + n : f;
}

// Needs both the slot flag and a sprite, so setting hatSprite alone shows nothing while hasHat is
// false. The hat sits at the hx, hy anchor that posing wrote, and fades with the character's
// alpha.
void DrawHat(Character& c) {
    if (!c.parts().hasHat || c.parts().hatSprite < 0) return;
    draw_rig_sprite(c, c.parts().hatSprite, WrapFrame(c.parts().hatSprite, c.parts().hatFrame), c.parts().hx, c.parts().hy, c.imageAngle);
}

// Pants and neck pieces: the body's frame, bare image angle, full opacity.
void DrawLayer(const Character& c, eng::SpriteId s, double frame) {
    eng::draw::SpriteExt(s, WrapFrame(s, frame), c.x, c.y, c.imageXscale, c.imageYscale, c.imageAngle,
                         c.imageBlend, 1);
}

// Advances its own frame on drawing, so the animation runs once per RigDraw that shows the neck
// piece. The two neckDepth tests there exclude each other, so it can't step twice in one pass.
void DrawNeck(Character& c) {
    if (!c.parts().hasNeck || c.parts().neckSprite < 0) return;
    c.partsMut().neckFrame += c.parts().neckAnim;
    DrawLayer(c, c.parts().neckSprite, c.parts().neckFrame);
}

}  // namespace

// Skipping negative ids here lets callers pass an unset part, as RigDraw does with the glasses,
// without a test of their own.
void draw_rig_sprite(const Character& c, eng::SpriteId sprite, double frame, double x, double y, double angle) {
    if (sprite < 0) return;
    eng::draw::SpriteExt(sprite, frame, x, y, c.imageXscale, c.imageYscale, angle, c.imageBlend, c.imageAlpha);
}

// The order of calls is the depth order, later ones covering earlier ones. hatDepth picks the
// hat's one slot: 2 under the pants, 1 over them, 0 or -4 over a neck piece of depth 0, -1 over
// eyes and glasses, -2 or -5 over the front ear. Other values draw no hat.
bool RigDraw(Character& c) {
    if (!c.appearance().canDrawRig) return false;
    if (c.parts().hasHat && c.parts().hatHasAnim) c.partsMut().hatFrame += c.parts().hatAnim;
    const double hd = c.parts().hatDepth;

    // The leg and ear with angle index 1 go behind the body; their index 0 partners are drawn
    // after it, which puts the body between the pairs.
    draw_rig_sprite(c, c.appearance().legSprite, 0, c.parts().f2x, c.parts().f2y,
                    c.parts().legAngleFixed1);
    if (c.appearance().drawEars)
        draw_rig_sprite(c, c.appearance().earSprite, 0, c.parts().r2x, c.parts().r2y,
                        c.parts().earAngleFixed1);
    draw_rig_sprite(c, c.bodySprite, 0, c.x, c.y, c.imageAngle + c.posture().bodyLean * c.bdir);
    if (hd == 2) DrawHat(c);
    if (c.parts().hasPants && c.parts().pantsSprite >= 0) DrawLayer(c, c.parts().pantsSprite, 0);
    if (hd == 1) DrawHat(c);
    if (c.parts().neckDepth == 0) DrawNeck(c);
    if (hd == 0 || hd == -4) DrawHat(c);
    if (c.appearance().drawEyes) {
        draw_rig_sprite(c, c.appearance().eyeSprite, 0, c.parts().e1x, c.parts().e1y,
                        c.parts().eyeAngleFixed0);
        draw_rig_sprite(c, c.appearance().eyeSprite, 0, c.parts().e2x, c.parts().e2y,
                        c.parts().eyeAngleFixed1);
    }
    if (c.parts().hasGlasses) draw_rig_sprite(c, c.parts().glassSprite, 0, c.parts().ex, c.parts().ey, c.imageAngle);
    if (hd == -1) DrawHat(c);
    if (c.appearance().drawEars)
        draw_rig_sprite(c, c.appearance().earSprite, 0, c.parts().r1x, c.parts().r1y,
                        c.parts().earAngleFixed0);
    if (hd == -2 || hd == -5) DrawHat(c);
    draw_rig_sprite(c, c.appearance().legSprite, 0, c.parts().f1x, c.parts().f1y,
                    c.parts().legAngleFixed0);
    if (c.appearance().drawGorpel)
        draw_rig_sprite(c, c.appearance().gorpelSprite, 0, c.parts().sx, c.parts().sy,
                        c.parts().gorpelAngleFixed);
    // At depth -1 the neck piece covers every part, the front leg and snout included; only the
    // weapon comes later.
    if (c.parts().neckDepth == -1) DrawNeck(c);
    if (c.traits().weaponDrawOnChar) {
        // The weapon is held by id and looked up for each draw, so one that is gone yields null
        // and is skipped.
        if (eng::Entity* w = eng::W().find(c.weapon); w && w->visible) w->drawSelf();
    }
    return true;
}

// False means there is no baked image and nothing was drawn, so the caller can turn to RigDraw
// instead.
bool RigDrawBaked(Character& c) {
    if (c.appearance().bakedSprite < 0) return false;
    eng::draw::SpriteExt(c.appearance().bakedSprite, 0, c.x, c.y + c.posture().yDrawPush, c.imageXscale, c.imageYscale,
                         c.imageAngle + c.posture().bodyLean * c.bdir, c.imageBlend, c.imageAlpha);
    return true;
}

void RigDrawOutfit(double x, double y, eng::SpriteId hat, eng::SpriteId extra, eng::SpriteId neck,
                   eng::SpriteId body, double scale) {
    // The list order is the stacking order, body first and neck last, and differs from the
    // parameter order.
    for (eng::SpriteId s : {body, extra, hat, neck})
        if (s != -1) eng::draw::SpriteExt(s, 0, x, y, scale, scale, 0, eng::c_white, 1);
}

void RigDressUp(Character& c, eng::SpriteId hat, eng::SpriteId pants, eng::SpriteId neck, eng::SpriteId glasses) {
    c.partsMut().hatSprite = hat;
    c.partsMut().pantsSprite = pants;
    c.partsMut().neckSprite = neck;
    c.partsMut().glassSprite = glasses;
    // Depth 0 draws the wig over the pants but under the eyes. Other hats keep whatever depth was
    // already set.
    if (hat != -1 && hat == eng::SpriteFind("sprite_wig")) c.partsMut().hatDepth = 0;
}

void RigDressUpForHalloween(Character& c) {
    struct Costume {
        const char *hat, *pants, *neck;
    };
    static const Costume kCostumes[10] = {
        {"sprite_vampire_hair", "sprite_vampire_dress", "sprite_teeth_vampire"},
        {"sprite_squid_guard_helmet", "sprite_squid_outfit", nullptr},
        {nullptr, "sprite_pants_ghost", nullptr},
        {nullptr, "sprite_shark_costume", nullptr},
        {nullptr, "sprite_hotdog_suit", nullptr},
        {"sprite_space_helmet", "sprite_space_suit", nullptr},
        {"sprite_pumpkin_hat", "sprite_pumpkin_suit", nullptr},
        {"sprite_slick_wig", "sprite_joker_jacket", nullptr},
        {nullptr, "sprite_mummy_wrap", nullptr},
        {"sprite_vossel_hair", "sprite_vossel_outfit", nullptr},
    };
    // The range test keeps the index inside the table; a roll outside it returns before
    // RigDressUp, leaving the current outfit as it was.
    int n = int(eng::GlobalRng().integer(10));
    if (n < 0 || n >= 10) return;  // 10: no costume
    auto find = [](const char* name) { return name ? eng::SpriteFind(name) : eng::SpriteId(-1); };
    const Costume& k = kCostumes[n];
    // A null name becomes -1, so a costume without a hat or neck piece clears that slot, and
    // glasses are cleared every time.
    RigDressUp(c, find(k.hat), find(k.pants), find(k.neck), -1);
}

// Only "hobo" is known; other names change nothing. Unlike RigDressUp this goes through ItemEquip,
// and an undefined catalogue entry is skipped.
void RigDressUpOutfit(Character& c, const std::string& name) {
    if (name != "hobo") return;
    eng::Value hat = ItemGetById("itemHoboHat");
    if (!hat.isUndefined()) ItemEquip(c, hat, true, false);
}

std::string RigSpriteName(eng::SpriteId sprite) {
    if (sprite == -1) return "-none";
    return "-" + std::string(eng::SpriteName(sprite));
}

// Returns a reference that stays valid: an unordered_set doesn't move its elements when it
// rehashes. Equal ids share one string, so the set grows only with distinct looks.
const std::string& BakeryIdKept(const std::string& id) {
    static auto* kept = new std::unordered_set<std::string>();  // never freed: characters may outlive statics
    return *kept->insert(id).first;
}

// The key is the ID, then body, hat, pants, neck and glasses. ID "x" with body sprite_char_1 and
// no outfit gives "x-sprite_char_1-none-none-none-none". It is a snapshot, so it must be rebuilt
// after any of these sprites change.
void RigUpdateBakeryId(Character& c) {
    c.bakeryId = &BakeryIdKept(c.ID + RigSpriteName(c.bodySprite) + RigSpriteName(c.parts().hatSprite) +
                               RigSpriteName(c.parts().pantsSprite) + RigSpriteName(c.parts().neckSprite) +
                               RigSpriteName(c.parts().glassSprite));
}

// The blink: on every multiple of the period the character swaps between its
// resting look and the flash colour (-1: invisible), counting each flash.
void RigFlashing(Character& c) {
    if (!c.flashing) return;
    // A period below 1 becomes 1, since step % 0 is undefined.
    const int period = c.flashDur > 0 ? c.flashDur : 1;
    const int step = MiscExists() ? misc().step : 0;
    if (step % period == 0) {
        // The phase is read from the current look instead of being stored: visibility for -1,
        // otherwise whether the blend equals the resting colour.
        const bool plain = c.flashColor == -1 ? c.visible : c.imageBlend == c.appearance().blendColor;
        if (plain) {
            if (c.flashColor == -1) c.visible = false;
            else c.imageBlend = c.flashColor;
            c.flashTimes -= 1;
            if (c.flashTimes <= 0) {
                c.imageBlend = c.appearance().blendColor;
                c.flashing = false;
            }
        } else {
            c.imageBlend = c.appearance().blendColor;
            if (c.flashColor == -1) c.visible = true;
        }
    }
    // Runs after the swap, so the weapon takes the new tint in the same call, including the
    // resting colour when the blink ends.
    if (eng::Entity* w = eng::W().find(c.weapon)) w->imageBlend = c.imageBlend;
}

// The portrait is drawn from a bare rig dressed like the player, so it has
// none of a live player's side effects (hearts, weapon, follow point).
eng::SpriteId ProfileSprite(Player& p) {
    // Declared outside the try so that the handler can tell whether a surface exists to release.
    eng::SurfaceId surf = -1;
    try {
        Character model;
        // Must precede the copies below, because it resets the outfit to defaults.
        RigInit(model);
        model.ID = p.ID;
        model.partsMut().hatSprite = p.parts().hatSprite;
        model.partsMut().hatDepth = p.parts().hatDepth;
        model.partsMut().hatWiggle = p.parts().hatWiggle;
        model.partsMut().hasHat = p.parts().hasHat;
        model.appearanceMut().earSprite = p.appearance().earSprite;
        model.partsMut().neckSprite = p.parts().neckSprite;
        model.partsMut().neckDepth = p.parts().neckDepth;
        model.partsMut().hasNeck = p.parts().hasNeck;
        model.partsMut().pantsSprite = p.parts().pantsSprite;
        model.partsMut().hasPants = p.parts().hasPants;
        model.partsMut().glassSprite = p.parts().glassSprite;
        model.partsMut().glassDepth = p.parts().glassDepth;
        model.partsMut().hasGlasses = p.parts().hasGlasses;
        RigUpdateOutfit(model);

        surf = eng::draw::SurfaceCreate(256, 128);
        if (surf < 0) throw std::runtime_error("no surface");
        eng::draw::SurfaceSetTarget(surf);  // a new surface starts transparent
        // The sprite is cut from the left 128x128 of the surface, so x 64 is its centre and y 104
        // lies 40 px below its middle, leaving more room above for ears and hat.
        model.x = 64;
        model.y = 104;
        model.put(&Posture::bodyAngle, 0);
        model.inView = true;
        model.rig = true;
        // Without this RigDraw returns at once and the portrait stays blank.
        model.appearanceMut().canDrawRig = true;
        model.steerMut().smod = model.traits().scale * model.traits().size;
        RigAlignBodyParts(model);
        RigDraw(model);
        // The pixels must be read before the surface is freed.
        eng::SpriteId s = eng::draw::SpriteFromSurface(surf, 0, 0, 128, 128, 64, 64, "sprite_profile_icon");
        eng::draw::SurfaceResetTarget();
        eng::draw::SurfaceFree(surf);
        return s;
    } catch (const std::exception& e) {
        if (surf >= 0) {
            eng::draw::SurfaceResetTarget();
            eng::draw::SurfaceFree(surf);
        }
        Log(std::string("Failed to create profile sprite... ") + e.what());
        return -1;
    }
}

// bakeryId must already be set, since it is dereferenced for the sprite name and cache key. If no
// surface can be made, the character is left untouched.
void BakeRig(Character& c) {
    eng::SurfaceId surf = eng::draw::SurfaceCreate(256, 256);
    if (surf < 0) return;
    eng::draw::SurfaceSetTarget(surf);  // a new surface starts transparent
    const double keepX = c.x, keepY = c.y;
    c.x = 128;
    c.y = 128 + c.posture().yBodyPush;
    RigAlignBodyPartsForBake(c);
    // Keeps RigDraw from drawing the weapon, which is aligned to the temporary position and drawn
    // separately below.
    c.put(&Traits::weaponDrawOnChar, false);
    // RigDrawBaked applies the blend when it draws, so a tint baked in here would count twice.
    c.imageBlend = eng::c_white;
    RigDraw(c);
    if (eng::Entity* w = eng::W().find(c.weapon)) {
        w->visible = true;
        WeaponAlign(c, false);
        w->drawSelf();
        w->visible = false;
    }
    c.appearanceMut().bakedSprite =
        eng::draw::SpriteFromSurface(surf, 0, 0, 256, 256, 128, 128, "sprite_baked_" + *c.bakeryId);
    eng::draw::SurfaceResetTarget();
    eng::draw::SurfaceFree(surf);
    c.x = keepX;
    c.y = keepY;
    // A failed bake is not stored, so it never replaces an entry in the cache.
    if (GameExists() && c.appearance().bakedSprite >= 0)
        game().bakedSprites[*c.bakeryId] = double(c.appearance().bakedSprite);
}

// A key whose entry is not a number gives -1, the same result as having no game.
eng::SpriteId BakeryGet(const std::string& key) {
    if (!GameExists()) return -1;
    const eng::Value& v = game().bakedSprites.get(key);
    return v.isNumber() ? eng::SpriteId(v.num()) : -1;
}

// Drops only the character's own reference; cached images stay. With the key rebuilt, BakeryGet
// can find an earlier bake of the same look.
void BakeInvalidate(Character& c) {
    c.appearanceMut().bakedSprite = -1;
    RigUpdateBakeryId(c);
}

}  // namespace game
