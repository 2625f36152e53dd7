// Level objects and props of the side-view levels: doors, signs, exits and
// pickups a player sets off, and the decorations, obstacles, zone-end arrow
// and rising marker that stand beside them.
#include "arena/level_objects.h"

#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "arena/level_control.h"
#include "arena/level_strip.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "view/view.h"

namespace game {

namespace {

namespace in = eng::input;

// The shared wave behind the pulses and sways here. Without the misc entity it is 0, so everything
// rests at its base size and angle.
double Sin01() { return MiscExists() ? misc().sin01 : 0; }

// The player nearest to x along the strip, or none.
Player* NearestPlayer(double x) {
    Player* best = nullptr;
    double bestDist = 0;
    eng::W().each<Player>([&](Player& p) {
        const double d = std::abs(p.x - x);
        // Only the distance in x counts. The strict comparison keeps the first player visited when
        // two are equally near, and callers must expect null when there are no players.
        if (!best || d < bestDist) {
            best = &p;
            bestDist = d;
        }
    });
    return best;
}

bool StageClear() {
    const LevelControl* lc = levelControl();
    // Without a controller the stage counts as not clear, so doors stay shut.
    return lc && lc->stageClear;
}

double CameraLeftBound() { return CameraExists() ? camera().leftBound : 0; }

// A pointer or finger let go this frame inside the object's box.
bool ReleasedInBox(double x, double y) {
    const bool released = in::MouseReleased() || in::TouchReleased(0);
    if (!released) return false;
    // The mouse wins when both were released in the same frame. The box reaches farther up than
    // down: an object at (1000, 690) takes releases from x 872 to 1128 and y 434 to 818.
    const double mx = in::MouseReleased() ? in::MouseWorldX() : in::TouchWorldX(0);
    const double my = in::MouseReleased() ? in::MouseWorldY() : in::TouchWorldY(0);
    return mx >= x - 128 && mx <= x + 128 && my >= y - 256 && my <= y + 128;
}

// The action icon grows in over the object while offered and resets when not.
void IconStep(LevelObject& o) {
    if (o.showIcon) {
        // From the reset size of 0.1 the icon is full grown after ten frames. Its height closes a
        // fifth of the gap each frame, so towards 164 it goes 64, 84, 100. Hiding it for one frame
        // restarts the whole entrance.
        o.iconScale = std::min(0.6, o.iconScale + 0.05);
        o.iconIndex += 0.1;
        o.iconOffset += (o.iconOffTarget - o.iconOffset) * 0.2;
    } else {
        o.iconOffset = 64;
        o.iconIndex = 0;
        o.iconScale = 0.1;
    }
}

void IconDraw(const LevelObject& o) {
    if (!o.showIcon) return;
    static const eng::SpriteId back = eng::SpriteFind("sprite_ui_bgs_128");
    // The menus paint their action-icon key pointing down; the level's own
    // points right, so the object's turn names the input (90 up, 0 right).
    static const eng::SpriteId keys = LevelSprite("sprite_level_action_key");
    const bool mobile = ConfigExists() && config().mobile;
    // The absolute value makes the pulse add to the size and never take from it, so the icon does
    // not dip below iconScale.
    const double s = o.iconScale + std::abs(0.1 * Sin01());
    const double a = o.iconAngle + 2 * Sin01();
    const double iy = o.y - o.iconOffset;
    if (back >= 0) eng::draw::SpriteExt(back, mobile ? 0 : 1, o.x, iy, s, s, 0, eng::RgbHex(0x88AA00), 1);
    static const eng::SpriteId arrow = LevelSprite("sprite_action_arrow");
    if (mobile) eng::draw::SpriteExt(arrow, o.iconIndex, o.x, iy, s, s, a, eng::c_white, 1);
    else if (keys >= 0) eng::draw::SpriteExt(keys, 0, o.x, iy, s, s, a, eng::c_white, 1);
}

void PlaceAtSlot(LevelObject& o, double slot) {
    const eng::Value map = LevelDataCurrent();
    // basex and basey keep the resting place while x and y may move later. The floor height falls
    // back to 690 when there is no level map or the map has no floor.
    o.x = o.basex = SpotToDistance(slot);
    o.ground = map.isRecord() ? map.get("floor").num(690) : 690;
    o.y = o.basey = o.ground;
}

}  // namespace

// ---- Triggering ----

bool LevelObjectTrigger(LevelObject& o, Character* player) {
    // The one gate for each way of setting off an object. Callers that bypass the range test, such
    // as the sign's countdown, must raise canBeTriggered first.
    if (!o.canBeTriggered) return false;
    switch (o.type) {
        case LevelObjectType::StoryMap: ShowStoryMap(o); break;
        case LevelObjectType::Door: {
            PlaySoundAtGain("snd_door_close", 0.7);
            const LevelControl* lc = levelControl();
            // The cast relies on type alone, so LevelObjectType::Door may be set on nothing but a
            // real Door.
            const auto& door = static_cast<Door&>(o);
            // The target is one level above the current one; with no controller the current level
            // counts as 0 and the target is 1.
            LevelTransitionToBiome(door.value.strOr(""), (lc ? lc->level : 0) + 1);
            break;
        }
        case LevelObjectType::Sign: LevelObjectTriggerSign(o); break;
        // A type without a case is logged, yet the function still returns true, so the caller
        // treats the input as used.
        default: Log("LevelObjectTrigger(): trigger missing."); break;
    }
    (void)player;
    return true;
}

bool LevelObjectsTriggerByInput(Character& player, int input) {
    LevelObject* found = nullptr;
    eng::W().each<LevelObject>([&](LevelObject& o) {
        if (found || !o.active || o.trigger != 5 || o.triggerInput != input) return;
        // The first match wins and later objects are not considered. Being in range is enough to
        // be picked, but not to fire: a door on an uncleared stage is found here, then refused by
        // LevelObjectTrigger, and the call returns false.
        if (std::abs(o.x - player.x) <= o.triggerRange || o.canBeTriggered) found = &o;
    });
    return found && LevelObjectTrigger(*found, &player);
}

// ---- The base ----

void LevelObject::onCreate() {
    // Kinds call this before setting their own fields, so what they assign afterwards replaces the
    // values made here.
    GameObject::onCreate();
    target = PlayerFighter::StaticKind();
    imageSpeed = 0;
    // The kinds finish their looks once their creator has set ID, value and ground.
    timer[0] = 1;
}

// ---- Door ----

void Door::onCreate() {
    LevelObject::onCreate();
    depth = 99;
    type = LevelObjectType::Door;
    // LevelObjectsTriggerByInput looks at objects with trigger 5 only, and triggerInput must then
    // equal the input it was given.
    trigger = 5;
    triggerRange = 300;
    triggerInput = 3;
    infoMsg = NpcGetInfoMsg(5);
    iconOffTarget = 164;
    iconAngle = 90;
}

void Door::onTimer(int n) {
    switch (n) {
        case 0: {
            const std::string biome = Mod("mBiome").strOr("forest");
            // ID chooses the look, and each look brings the offset that seats its sprite on the
            // floor. Any other ID keeps the sprite and offset it already had.
            if (ID == 0) {
                sprite = LevelSprite("sprite_door_dungeon");
                offset = -48;
            } else if (ID == 1) {
                sprite = LevelSprite(biome == "dungeon" ? "sprite_door_metal_ladder" : "sprite_door_forest_stump");
                offset = -64;
            } else if (ID == 2) {
                sprite = LevelSprite("sprite_door_snowland");
                offset = biome == "forest" ? -64 : -44;
            }
            const std::string to = value.strOr("");
            if (to == "dungeon") locationString = _s("zone_dungeon");
            else if (to == "forest") locationString = _s("zone_forest");
            else if (to == "snow") locationString = _s("zone_snow");
            // With the floor at 690, look 0 stands at 690 - 48 + 20 = 662. This needs the ground
            // from PlaceAtSlot, which is why it waits for the timer.
            y = ground + offset + 20;
            // Nothing stands in the doorway.
            eng::W().each<Decoration>([&](Decoration& d) {
                if (std::abs(d.x - x) <= 256 && (d.position == POS_ROAD_TOP || d.position == POS_ON_THE_WALL))
                    eng::W().destroy(&d);
            });
            break;
        }
        case 1:
            // Timers 1 and 2 hand over to each other. Timer 1 begins a row of guide arrows 128
            // past the nearest player and fixes that start, so the row does not slide along as the
            // player walks.
            if (Player* p = NearestPlayer(x)) arrowStartX = p->x + 128;
            arrowCount = 0;
            timer[2] = 1;
            times += 1;
            break;
        case 2: {
            if (Player* p = NearestPlayer(x)) {
                const double ax = arrowStartX + arrowCount * arrowDist;
                // Arrows that would reach the door are left out but still counted below, so a row
                // takes the same time however near the player is.
                if (ax < x - 64) PartEmit(Parts().psBack, ax, p->ground, Parts().arrows, 1);
            }
            arrowCount += 1;
            // With arrowMax at 3, counts 0, 1 and 2 each get a turn; then the longer cycle starts
            // again through timer 1, for as long as the door exists.
            if (arrowCount < arrowMax) timer[2] = arrowDelay;
            else timer[1] = arrowSetDelay;
            break;
        }
        default: break;
    }
}

void Door::onStep() {
    const bool clear = StageClear();
    Player* p = NearestPlayer(x);
    showIcon = false;
    if (p) {
        const bool inRange = std::abs(p->x - x) <= triggerRange;
        showIcon = active && inRange && clear;
        // The latch gives one warning per door, not one for each frame the player stands near it.
        if (inRange && !clear && !errorShown) {
            errorShown = true;
            Chat(id(), _s("info_enemies_nearby"));
        }
    }
    // Runs once, on the first frame the stage is seen clear, and starts the arrow rows 30 frames
    // later. Without the latch timer 1 would be reset each frame and never run out.
    if (clear && !activated) {
        activated = true;
        timer[1] = 30;
    }
    // Range decides the icon, not the trigger: on a clear stage the door can be set off from any
    // distance. p may be null here, which LevelObjectTrigger allows because it does not use the
    // player.
    canBeTriggered = clear;
    if (showIcon) InfoBarShowMsg(infoMsg);
    // Width and height swing in opposite directions, so the door seems to breathe instead of
    // growing.
    imageXscale = clear ? 1 + 0.05 * Sin01() : 1;
    imageYscale = clear ? 1 - 0.05 * Sin01() : 1;
    IconStep(*this);
    if (canBeTriggered && GameRunning() &&
        (ReleasedInBox(x, y) || in::KeyPressed(eng::KeyEnter) || in::KeyPressed(eng::KeySpace))) {
        LevelObjectTrigger(*this, p);
        // One press sets off one door.
        eng::input_feed::ClearFrame();
    }
    // Gone once the camera's left bound is more than 64 past it: with the bound at 1000, a door
    // left of 936 is removed.
    if (x < CameraLeftBound() - 64) eng::W().destroy(this);
}

void Door::onDraw() {
    if (canBeTriggered) {
        static const eng::SpriteId danger = eng::SpriteFind("sprite_danger_indicators");
        // Drawn before the door, so the marker lies behind it, 2.7 times as wide in scale as it is
        // high.
        const double s = 0.6 + 0.05 * Sin01();
        if (danger >= 0) eng::draw::SpriteExt(danger, 0, x, ground, 2.7 * s, s, 0, eng::c_white, 1);
    }
    drawSelf();
    IconDraw(*this);
}

// ---- Sign ----

void Sign::onCreate() {
    LevelObject::onCreate();
    depth += 100;
    type = LevelObjectType::Sign;
    ID = 0;
    plateIndex = 0;
    trigger = 5;
    triggerRange = 252;
    triggerInput = 2;
    infoMsg = NpcGetInfoMsg(0);
    iconOffset = 64;
    iconOffTarget = 164;
    iconScale = 0.1;
    iconAngle = 0;
    sprite = LevelSprite("sprite_sign_post");
}

void Sign::onTimer(int n) {
    if (n != 0) return;
    // Only sign 0 keeps its plate; onDraw skips a negative index.
    if (ID != 0) plateIndex = -1;
    // These signs answer to input 3 like a door, with the icon turned up and raised higher.
    auto keyed = [&] {
        triggerInput = 3;
        iconOffTarget = 214;
        iconAngle = 90;
    };
    switch (ID) {
        case 5: sprite = LevelSprite("sprite_sign_tap"); imageAngle = 5; break;
        case 6: sprite = LevelSprite("sprite_sign_hold"); imageAngle = 5; break;
        case 7: sprite = LevelSprite("sprite_sign_swipe"); imageAngle = -5; break;
        case 8: sprite = LevelSprite("sprite_sign_controls_wasd"); break;
        case 4:
            keyed();
            // Changes the sprite only while it is still the default post, so a sprite the creator
            // chose for sign 4 survives.
            if (sprite == LevelSprite("sprite_sign_post")) sprite = LevelSprite("sprite_sign_story_completed");
            break;
        case 2:
            sprite = LevelSprite("sprite_sign_controls");
            keyed();
            message = _s("info_kb_controls");
            break;
        case 3:
            sprite = LevelSprite("sprite_sign_shooting");
            keyed();
            message = _s("info_ranged_short");
            break;
        default: break;
    }
    // Lifts the sign from the floor line, 690 to 650 for example. It is relative, so running timer
    // 0 a second time would lift it again.
    y -= 40;
}

void Sign::onStep() {
    Player* p = eng::W().first<Player>();
    // Uses the first player, not the nearest, and hides the icon while that player is in the Wait
    // state.
    showIcon = p && active && std::abs(p->x - x) <= triggerRange && p->state != CharState::Wait;
    canBeTriggered = showIcon;
    if (showIcon && ID != 2 && ID != 3 && ID != 4) InfoBarShowMsg(infoMsg);
    if (active && ID == 0) {
        bool someoneLeft = false;
        eng::W().each<Player>([&](Player& q) { someoneLeft = someoneLeft || q.x < x; });
        if (someoneLeft) {
            // Any player left of the sign restarts the wait, so the sign needs 120 frames in a row
            // with nobody behind it. A player exactly at x counts as past.
            countdown = 120;
        } else if (countdown > 0 && --countdown == 0) {
            // Every player has walked past and stayed: the sign fires once.
            canBeTriggered = true;
            LevelObjectTrigger(*this, p);
        }
    }
    IconStep(*this);
    if (showIcon && ReleasedInBox(x, y)) {
        LevelObjectTrigger(*this, p);
        eng::input_feed::ClearFrame();
    }
    if (rotate > 0) {
        // The spin loses 0.5 a frame but not below 3: from 10 it goes 9.5, 9, 8.5 and settles at 3
        // until rotate runs out. angle turns the plate alone; the post uses imageAngle.
        angleSpd = std::max(3.0, angleSpd - 0.5);
        rotate -= 1;
        angle += angleSpd;
        if (x < CameraLeftBound()) eng::W().destroy(this);
    }
}

void Sign::onDraw() {
    drawSelf();
    static const eng::SpriteId plate = LevelSprite("sprite_pole_sign");
    if (plateIndex >= 0)
        eng::draw::SpriteExt(plate, plateIndex, x, y - 64, 1, 1, angle, eng::c_white, 1);
    IconDraw(*this);
}

// ---- Exit and pickup ----

void Exit::onCreate() {
    LevelObject::onCreate();
    targetType = "targetExit";
    hitable = false;
    depth = 5;
    sprite = LevelSprite("sprite_level_exit");
}

void Pickup::onCreate() {
    LevelObject::onCreate();
    depth += 100;
    offset = -54;
    touchable = true;
    type = LevelObjectType::Pickup;
    ID = 0;
    sprite = LevelSprite("sprite_level_pickup");
}

void Pickup::onDraw() {
    static const eng::SpriteId shadow = eng::SpriteFind("sprite_char_shadow");
    if (shadow >= 0) eng::draw::SpriteExt(shadow, 0, x, ground - 48, 0.4, 0.4, 0, eng::c_white, 1);
    // Placed from ground and not from y, so moving y does not move the picture. With the floor at
    // 690 the item hangs at 562 over a shadow at 642, swaying by up to 7 degrees per unit of the
    // wave.
    eng::draw::SpriteExt(sprite, 0, x, ground - 128, 1, 1, 7 * Sin01(), eng::c_white, 1);
}

// ---- Decoration ----

void Decoration::onCreate() {
    GameObject::onCreate();
    depth = 100;
    imageSpeed = 0;
}

void Decoration::onEndStep() {
    eng::World& w = eng::W();
    double l, t, r, b;
    const bool box = bbox(l, t, r, b);
    auto overlaps = [&](const eng::Entity& e) {
        double el, et, er, eb;
        // Strict tests: boxes that merely share an edge do not overlap, and an entity without a
        // box overlaps nothing.
        return box && e.bbox(el, et, er, eb) && el < r && er > l && et < b && eb > t;
    };
    static const eng::SpriteId block = LevelSprite("sprite_forest_chopping_block"),
                               blockEmpty = LevelSprite("sprite_forest_chopping_block_axless"),
                               hive = LevelSprite("sprite_forest_hive"), branch = LevelSprite("sprite_forest_hive_branch"),
                               axe = LevelSprite("sprite_projectile_forest_axe"),
                               hiveShot = LevelSprite("sprite_projectile_hive");
    if (colBody && sprite == block) {
        w.each<Player>([&](Player& p) {
            // colBody is tested again because the loop goes on to the other players after a hit;
            // without it two players rolling together would knock out two axes.
            if (!colBody || p.dead || p.roll <= 0 || !overlaps(p)) return;
            // A roll into the block knocks its axe out, once.
            colBody = false;
            sprite = blockEmpty;
            if (Projectile* pr = SpawnProjectile("projectileThrowable", p.id(), p.x + 32 * p.bdir, p.y, 2048,
                                                 90 - 55 * p.bdir, &p)) {
                // A faster roll throws harder: an hSpeed of 8 gives 14 + 4 = 18. The launch angle
                // is 35 when bdir is 1 and 145 when it is -1.
                pr->speed = 14 + std::abs(p.hSpeed) / 2;
                pr->bounces = 0;
                pr->sprite = axe;
            }
        });
    }
    if (colWeapon && sprite == hive) {
        w.each<Weapon>([&](Weapon& wp) {
            // Only a melee weapon in its strike counts, and its owner must be a player, since the
            // shot is made in that player's name. colWeapon is tested again for the same reason as
            // colBody above.
            if (!colWeapon || wp.state != "strike" || wp.ranged) return;
            Player* p = w.get<Player>(wp.owner);
            if (!p || !overlaps(wp)) return;
            colWeapon = false;
            sprite = branch;
            if (Projectile* pr = SpawnProjectile("projectileBeeHive", p->id(), x + 96 * dir, y + 64, 2048,
                                                 90 - 45 * p->bdir, p)) {
                pr->speed = 12 + std::abs(p->hSpeed) / 2;
                pr->bounces = 0;
                pr->sprite = hiveShot;
            }
        });
    }
    if (angleShake != 0) {
        // The angle flips sign each frame and loses one degree every third step. From 5 at step 0
        // it runs -4, 4, -4, 3, -3, 3, -2 and so on, and anything under 1 becomes 0.
        angleShake = -angleShake;
        if (step % 3 == 0) angleShake += angleShake > 0 ? -1 : 1;
        if (std::abs(angleShake) < 1) angleShake = 0;
    }
    step += 1;
}

void Decoration::onDraw() {
    // A negative sprite id means there is nothing to draw.
    if (sprite < 0) return;
    eng::draw::SpriteExt(sprite, 0, x, y, scale * dir, scale, angle + angleShake, eng::c_white, 1);
}

// ---- Obstacle ----

void Obstacle::onCreate() {
    GameObject::onCreate();
    ID = "X";
    // The resting place. onEndStep writes x and y from it each frame, so moving an obstacle means
    // changing basex and basey; a change to x alone is lost.
    basex = x;
    basey = y;
    sprite = LevelSprite("sprite_level_obstacle");
    imageSpeed = 0;
}

void Obstacle::onEndStep() {
    double jx = 0, jy = 0;
    if (shake > 0) {
        eng::Rng& r = eng::GlobalRng();
        // Lowered before use, so a shake of 5 jitters with a bound of 4 sideways and 2 in height,
        // and the last frame has a bound of 0. Only the sideways part gets a random sign.
        shake -= 1;
        const int s = int(shake);
        jx = double(r.integer(s)) * (r.integer(1) ? 1 : -1);
        jy = double(r.integer(s / 2));
    }
    x = basex + jx;
    y = basey - heightFix + jy;
}

// ---- Arrow guide ----

void ArrowGuide::onCreate() {
    depth = -99999;
    // Starts a full view width to the right and loses a tenth each frame, so 1280 becomes 1152,
    // then 1036.8: the arrow glides in.
    xOff = CameraExists() ? camera().vWidth : 1280;
}

void ArrowGuide::onStep() {
    eng::World& w = eng::W();
    eng::Entity* t = w.find(target);
    show = false;
    if (!t) {
        // A lost target only marks the guide. It is removed at the end of the step, once it has
        // shrunk.
        destroy = true;
    } else {
        bool on = true;
        if (t->is<LevelObject>()) on = static_cast<LevelObject*>(t)->active;
        const double vr = CameraExists() ? camera().vRight : 1280;
        // Shown while the target, shifted by checkOffset along dir, is still beyond the right edge
        // of the view. A target that is not a LevelObject counts as active.
        show = on && t->x + dir * checkOffset > vr;
    }
    bool waiting = false;
    w.each<Player>([&](Player& p) { waiting = waiting || p.state == CharState::Wait; });
    if (waiting) show = false;
    if (inputDelay > 0) --inputDelay;
    if (show) {
        const bool key = in::KeyPressed(eng::KeySpace) || in::KeyPressed(eng::KeyEnter);
        bool tap = false;
        // inputDelay holds back taps only; the keys work from the first frame the arrow is shown.
        if (inputDelay == 0 && in::MousePressed() && CameraExists()) {
            // The same position onDrawLate uses, xOff included, so the tap area follows the arrow
            // while it slides in. Change both together.
            const double ax = camera().vRight - 128 + xOff, ay = camera().vBottom - 128;
            tap = std::abs(in::MouseWorldX() - ax) < 64 && std::abs(in::MouseWorldY() - ay) < 64;
        }
        if (key || tap) ZoneEndReached();
    }
    xOff -= xOff * 0.1;
    const double goal = show ? 0.9 : 0.1;
    // Steps of 0.2, clamped at the goal, take the arrow from 0.1 to 0.9 in four frames and back in
    // about as many.
    scale = scale < goal ? std::min(goal, scale + 0.2) : std::max(goal, scale - 0.2);
    if (destroy && scale <= 0.1) w.destroy(this);
}

void ArrowGuide::onDrawLate() {
    const double s = scale + 0.1 * Sin01();
    // Tests the plain scale and not the pulsing one, so the wave cannot make a hidden arrow
    // flicker into view.
    drawnNow = scale > 0.1;
    if (!drawnNow || !CameraExists()) return;
    const Camera& cam = camera();
    static const eng::SpriteId arrow = LevelSprite("sprite_arrow_guide");
    eng::draw::SpriteExt(arrow, 0, cam.vRight - 128 + xOff, cam.vBottom - 128, s, s, 0,
                         eng::c_white, 1);
}

// ---- Indicator ----

void Indicator::onCreate() {
    sprite = LevelSprite("sprite_indicator");
    imageSpeed = 0;
}

void Indicator::onStep() {
    // Until the delay has run out nothing moves and time is not used up.
    if (mDelay > 0) {
        --mDelay;
        return;
    }
    const ParticleTable& pt = Parts();
    switch (phase) {
        case 0:  // rising and growing
            y -= 6;
            scale = std::min(scaleMax, scale + 0.1);
            // Each frame of time lifts the marker by 6, so a time of 10 means a rise of 60 before
            // the pop. The pop sets the scale to 1.5 and holds it for five frames.
            if (--time <= 0) {
                phase = 1;
                scale = 1.5;
                wait = 5;
                PartCircle(pt.psFront, x, y, pt.pWhiteRectTiny, 5);
            }
            break;
        case 1:  // the pop holds
            if (--wait <= 0) phase = 2;
            break;
        default:  // shrinking away
            scale -= 0.2;
            // From 1.5 the scale reaches 0.1 in seven steps. The tiny margin absorbs rounding from
            // the repeated subtraction, which could otherwise cost one more frame and carry the
            // scale below zero.
            if (scale <= 0.1 + 1e-9) {
                hide = true;
                PartCircle(pt.psFront, x, y, pt.pWhiteRectTiny, 5);
                eng::W().destroy(this);
            }
            break;
    }
}

void Indicator::onDraw() {
    eng::draw::SpriteExt(sprite, 0, x, y, scale * bdir, scale, 0, eng::c_white, 1);
}

// ---- Placement ----

Door* DoorCreate(double slot, const std::string& toBiome, int look) {
    // Made at the origin and placed afterwards. ID and value must be set before timer 0 runs,
    // because the door picks its sprite, height and location text from them there.
    Door* d = eng::W().create<Door>(0, 0);
    PlaceAtSlot(*d, slot);
    d->ID = look;
    d->value = toBiome;
    return d;
}

Sign* SignCreate(double slot, int id) {
    Sign* s = eng::W().create<Sign>(0, 0);
    PlaceAtSlot(*s, slot);
    // Replaces the 0 from onCreate; timer 0 then reads it to choose the sprite and input.
    s->ID = id;
    return s;
}

Exit* ExitCreate(double slot) {
    Exit* e = eng::W().create<Exit>(0, 0);
    PlaceAtSlot(*e, slot);
    return e;
}

Pickup* PickupCreate(double slot, int id) {
    Pickup* p = eng::W().create<Pickup>(0, 0);
    PlaceAtSlot(*p, slot);
    p->ID = id;
    return p;
}

Decoration* DecorationCreate(double x, double y, const std::string& spriteName, int position) {
    Decoration* d = eng::W().create<Decoration>(x, y);
    d->basex = x;
    d->basey = d->ground = y;
    d->position = position;
    d->sprite = LevelSprite(spriteName);
    // These two names turn on the one-time reactions in onEndStep, a roll for the block and a
    // weapon strike for the hive. Other decorations keep the flags they were made with.
    if (spriteName == "sprite_forest_chopping_block") d->colBody = true;
    if (spriteName == "sprite_forest_hive") d->colWeapon = true;
    return d;
}

// The position goes straight into create because onCreate copies it to basex and basey. Created at
// the origin and moved later, the obstacle would jump back there.
Obstacle* ObstacleCreate(double x, double y) { return eng::W().create<Obstacle>(x, y); }

ArrowGuide* ArrowGuideCreate(eng::Handle target) {
    ArrowGuide* a = eng::W().create<ArrowGuide>(0, 0);
    // A handle that finds no entity is allowed: the guide then shrinks away and removes itself.
    a->target = target;
    return a;
}

Indicator* IndicatorCreate(double x, double y, int delay) {
    Indicator* i = eng::W().create<Indicator>(x, y);
    i->mDelay = delay;
    return i;
}

}  // namespace game
