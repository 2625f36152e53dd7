// The hero: Player holds what every player character has; PlayerFighter is
// the live auto-firing gunner of the arena.
#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "characters/character.h"
#include "characters/characters.h"
#include "characters/controls.h"
#include "characters/gamepad.h"
#include "characters/input_schemes.h"
#include "characters/rig.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Sin01() { return MiscExists() ? misc().sin01 : 0; }
double Sin01Abs() { return MiscExists() ? misc().sin01abs : 0; }

// Angles are in degrees, counterclockwise with 0 to the right. Screen y grows downwards, so the
// sine is subtracted: 4 along 90 degrees lowers basey by 4.
void MoveAlong(Character& c, double d, double angle) {
    c.basex += d * std::cos(angle * kPi / 180);
    c.basey -= d * std::sin(angle * kPi / 180);
}

void EmitMoveTrail(PlayerFighter& p) {
    ParticleTable& t = Parts();
    // A negative id means there is no such particle type or system, and nothing is emitted.
    if (t.moveTrail < 0 || t.psBack < 0) return;
    ParticleType& pt = PartType(t.moveTrail);
    pt.setSize(1, 1.4, 0.01);
    pt.setAlpha(1, 1, 0);
    pt.setSpeed(2, 3, -0.35);
    pt.setDirection(0, 360, 0, 1);
    pt.setOrientation(-60, 60, 0, 1);
    pt.setLife(40, 60);
    pt.setGravity(0, 270);
    // Emitted 15 behind the facing side and 40 below the centre, into the back system.
    PartEmit(t.psBack, p.x - p.bdir * 15, p.y + 40, t.moveTrail);
}

void EmitLevelUpSparks(PlayerFighter& p) {
    ParticleTable& t = Parts();
    if (t.sparks < 0 || t.psFront < 0) return;
    PartCircleInRange(t.psFront, p.x - 25.6, p.ground, t.sparks, 5, 60, 180);
    PartCircleInRange(t.psFront, p.x + 25.6, p.ground, t.sparks, 5, -10, 110);
}

// A band turned about its centre.
void RotatedBand(double cx, double cy, double w, double h, double angle) {
    const double a = angle * kPi / 180, c = std::cos(a), s = std::sin(a);
    std::vector<double> xy;
    // The corners go round the rectangle in order, so the polygon's edges do not cross. Positive
    // angles turn counterclockwise on the screen, as in MoveAlong.
    for (auto [dx, dy] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}) {
        xy.push_back(cx + dx * c + dy * s);
        xy.push_back(cy - dx * s + dy * c);
    }
    eng::draw::Polygon(xy);
}

// Text over an outline of copies around it.
void StrokedText(double x, double y, const char* text, double scale, double angle, int color, int stroke) {
    // With fidelity 0 the loop draws no outline and just the front text remains. Six copies sit 60
    // degrees apart on a circle of the stroke width.
    const int copies = ConfigExists() ? int(config().fidelity) : 6;
    const double width = ConfigExists() ? config().strokeWidth : 3;
    for (int i = 0; i < copies; ++i) {
        const double a = 2 * kPi * i / copies;
        eng::draw::TextExt(x + width * std::cos(a), y + width * std::sin(a), text, scale, scale, angle, stroke, 1);
    }
    // Drawn last so that it covers the middles of the outline copies.
    eng::draw::TextExt(x, y, text, scale, scale, angle, color, 1);
}

const int kBannerBlue = eng::MakeColor(0x0F, 0xB2, 0xDB);
const int kYellow = eng::MakeColor(255, 255, 0);

}  // namespace

// ---- Player ----

void Player::onCreate() {
    Character::onCreate();
    holdingsMut().outfit = Value::record();
    localIndex = 0;
    movementTrail = true;
    sync = 1;
    rangedSlowmo = Mod("mRangedSlowmo").truthy();
    useLocalAmmo = isOnline;
    controls = ConfigExists() ? config().defaultScheme : 0;
    device = 0;
    // A pad already plugged in when a lone player appears steers it, as if it
    // had just been discovered.
    if (CanGamepad() && GameExists() && game().playerCount == 1) controls = ControlScheme::Gamepad;
    inventory = Value::record();
    powers = Value::record();
    state = CharState::Idle;
    isPlayer = true;

    // Tracker and weapon are linked by handles both ways: each knows this player's id, and the
    // player keeps theirs.
    eng::World& w = eng::W();
    TrackBall* tb = w.create<TrackBall>(x, y);
    tb->track = id();
    tb->type = TrackMode::Snap;
    tracker = tb->id();
    Weapon* wp = w.create<Weapon>(x, y);
    wp->owner = id();
    weapon = wp->id();

    // Equipping is left to onTimer(0), which each kind overrides with its own loadout.
    timer[0] = 1;
    RigInit(*this);
}

void Player::onTimer(int n) {
    if (n == 0) ItemsUpdate(*this);
}

// The weapon is aligned at the end of the frame because onStep has moved the hero by then.
void Player::onEndStep() { WeaponAlign(*this, true); }

void Player::onOverlap(eng::Entity&) {}

// ---- PlayerFighter ----

void PlayerFighter::onCreate() {
    // Player's set-up has to run first: several values it sets, such as the state, are overwritten
    // below.
    Player::onCreate();
    ControlsSwipeInit(*this);
    // Every strike counts in the fight block: made now rather than mid-run.
    fight();
    traitsMut().weaponDrawOnChar = true;
    ID = "PLAYER";
    defenceMut().canGetHurt = !Mod("mPlayerInvulnerable").truthy();
    inputs.fill(false);
    inputBuffer.clear();
    mpInputs = Value::array();
    // The mod replaces the ammo only when it holds a number; otherwise the existing ammo stays.
    if (const Value& a = Mod("mAmmoMax"); a.isNumber()) armouryMut().ammo = a.num();
    xpNextLevel = XpForLevel(1);
    hpMax = hp = 10;
    // The run statistics keep their own copy of the health, so it has to start at the same 10 as
    // hp and hpMax.
    if (ConfigExists()) config().statsRun["hp"] = 10;
    state = CharState::Player;
    RigInit(*this);
    timer[0] = 1;
}

void PlayerFighter::onDestroy() {}

void PlayerFighter::onTimer(int n) {
    // Player's onTimer is not called from here, so ItemsUpdate is repeated. The pistol is equipped
    // after it, as the weapon the hero starts with.
    if (n == 0) {
        dir = 1;
        bdir = 1;
        defenceMut().freeze = 0;
        if (!books().dummy) StatHpChange(*this, 0);
        ItemsUpdate(*this);
        SurvivorEquip(*this, "weaponPistol");
    } else if (n == 1) {
        DropBox(Value("clothing"));
    }
}

void PlayerFighter::onBeginStep() {
    if (isGameRunning && !inVehicle) SurvivorControls(*this);
}

void PlayerFighter::onStep() {
    if (!isGameRunning) return;
    ++step;
    defenceMut().freeze = 0;

    // The timed weapon counts down only while isPlaying holds, and the pistol comes back in the
    // frame the count reaches 0. A count of 0 means there is no timed weapon.
    if (isPlaying && sWeaponTime > 0) {
        if (--sWeaponTime == 0) SurvivorEquip(*this, "weaponPistol");
    }
    // Reads the justLanded left by the previous step, so this must stay ahead of the line that
    // clears it.
    if (justLanded && holdings().justUnhooked) {
        static const char* const kGuns[3] = {"weaponM16", "weaponAk47", "weaponUzi"};
        SurvivorEquip(*this, kGuns[eng::GlobalRng().integer(2)], 1.5);
        holdingsMut().justUnhooked = false;
    }
    justLanded = tumbleMut().justPeaked = false;
    steerMut().smod = traits().scale * traits().size;
    if ((dead && !kb) || steer().hang) {
        put(&Steering::thSpeed, 0);
        // Marking the click as reached cancels a pending walk, so the hero does not set off again
        // once the hang ends.
        clickReached = true;
        DestMarkerHide();
    }
    if (steer().verticalLock) vSpeed = 0;
    bodyWiggle = traits().bodyWiggleMax * Sin01();
    scaleWiggle = posture().scaleWiggleMax * Sin01();

    if (!dead) {
        // The touch stick steers while it is in use (held, or still coasting);
        // otherwise a pending click walk, otherwise the key wish.
        Joystick* stick = JoystickFind();
        bool moving = true;
        if (stick && (stick->touching || stick->touchRatio > 0)) {
            // Below a tenth of its travel the stick counts as at rest: at 0.05 the hero slows to a
            // stop but still glides along the stick's direction.
            moving = stick->touchRatio > 0.1;
            steerMut().mSpeed = reach(steer().mSpeed, moving ? mSpeedMax : 0, traits().accel);
            movementDir = stick->normaldir;
            MoveAlong(*this, steer().mSpeed, movementDir);
        } else if (!clickReached) {
            steerMut().mSpeed = reach(steer().mSpeed, mSpeedMax, traits().accel);
            const double fx = basex, fy = ground;
            // The feet, at basex and ground, are what must reach the click. Once the distance is
            // no more than one step the walk ends, so the hero does not overshoot and jitter:
            // speed 6 with 5 left to go stops.
            if (std::hypot(xMouseTarget - fx, yMouseTarget - fy) > steer().mSpeed) {
                // The y difference is negated for the downward screen axis, so a target straight
                // above gives 90 degrees.
                movementDir = NormalizedAngle(std::atan2(-(yMouseTarget - fy), xMouseTarget - fx) * 180 / kPi);
                MoveAlong(*this, steer().mSpeed, movementDir);
            } else {
                DestMarkerHide();
                // With no click pending the next frame uses the key wish, and 0 makes the
                // remaining speed ease out.
                mSpeedTarget = 0;
                clickReached = true;
            }
        } else {
            steerMut().mSpeed = reach(steer().mSpeed, mSpeedTarget, traits().accel);
            MoveAlong(*this, steer().mSpeed, movementDir);
        }

        // A request made with the stick at rest is kept until the stick moves. One made during a
        // roll or in the zone is used up without effect.
        if (rollRequest && moving) {
            if (roll == 0 && !inTheZone) {
                altSpeed = 6;
                altitude += 5;
                const double sameWay = BdirFromDirection(NormalizedAngle(movementDir)) == bdir;
                // The spin follows the movement: moving right while facing right turns by -12,
                // which is clockwise. Moving against the facing side reverses it.
                RigRoll(*this, 360, (sameWay ? -12 : 12) * bdir);
            }
            rollRequest = false;
        }
        // Facing is held during a roll, otherwise steering would mirror the body in the middle of
        // its turn.
        if (!rolling) {
            bdir = BdirFromDirection(NormalizedAngle(movementDir));
            dir = bdir;
        }
        steerMut().horMoveDir = HorizontalDirFromAngle(NormalizedAngle(std::round(movementDir)));
        PlayerPickUps(*this);
    }

    if (movementTrail && steer().mSpeed != 0 && step % 3 == 0) EmitMoveTrail(*this);

    if (CameraExists()) {
        const Camera& cam = camera();
        // The hero is kept 100 inside each edge of the game area, and the speed on that axis is
        // dropped.
        if (basey < cam.gameTop + 100) {
            basey = cam.gameTop + 100;
            vSpeed = 0;
        } else if (basey > cam.gameBottom - 100) {
            basey = cam.gameBottom - 100;
            vSpeed = 0;
        }
        if (basex > cam.gameRight - 100) {
            basex = cam.gameRight - 100;
            hSpeed = 0;
        } else if (basex < cam.gameLeft + 100) {
            basex = cam.gameLeft + 100;
            hSpeed = 0;
        }
    }

    if (kb) {
        // The power falls by 0.25 before each move. A power of 2 moves 1.75, 1.5 and so on down to
        // 0.25, 7 in all, and reaches 0 on the eighth frame. The knockback still lasts until the
        // rig has used up kbRoll.
        kbPower = reach(kbPower, 0, 0.25);
        if (kbPower == 0) {
            if (defence().kbRoll <= 0) kb = false;
        } else {
            MoveAlong(*this, kbPower, kbDirection);
        }
    }
    jumpCount = 0;

    // There is no height test: whatever cleared onGround is answered by a landing in the next step
    // that gets here. Thud and shake need a fall speed over 8 or a dead hero.
    if (!onGround) {
        if (vSpeed > 8 || dead) {
            PlaySoundAtGain("snd_thud", 0.7);
            CameraShake(15, 1, 2);
        }
        if (dead) BloodSplat(x, ground);
        tumbleMut().flip = false;
        onGround = true;
        justLanded = true;
        if (tumble().onLandCallback) tumble().onLandCallback(*this);
    }
    partsMut().legAngle = {0, 0};
    ground = basey + traits().bodyHeight;
    UpgradeTriggersUpdate(*this);
}

void PlayerFighter::onEndStep() {
    Player::onEndStep();
    traitsMut().shadowSize = 1 + Sin01Abs() * 0.05;
    if (books().controlDelay > 0) --booksMut().controlDelay;
    ground = basey + traits().bodyHeight;

    // Enemies touch the hero only while it is at most 10 above the ground, so a higher hop passes
    // over them.
    if (altitude <= 10 && !dead && !inVehicle) {
        double l, t, r, b;
        if (bbox(l, t, r, b)) {
            eng::W().each<Enemy>([&](Enemy& e) {
                if (e.dead || !e.inView || !(e.altitude == 0 || e.flying)) return;
                // Boxes that share just an edge do count as touching here, unlike in the brawler's
                // BoxesMeet.
                if (e.bbRight < l || e.bbLeft > r || e.bbBottom < t || e.bbTop > b) return;
                PlayerEnemyCollision(*this, e);
            });
        }
    }
    // Cleared at the end of each frame, so it has to be set again during the next one to stay on.
    joystickDown = false;
}

void PlayerFighter::onOverlap(eng::Entity&) {}

void PlayerFighter::onDraw() {
    const RigSpriteIds& s = RigSprites();
    if (levelUp > 0) {
        const double top = CameraExists() ? camera().vTop : y - 1000;
        eng::draw::SetColor(kYellow);
        eng::draw::SetAlpha(0.55);
        eng::draw::Rect(x - 32, top, x + 32, ground);
        eng::draw::SetAlpha(1);
        eng::draw::SetColor(eng::c_white);
        if (movementTrail && step % 3 == 0) EmitLevelUpSparks(*this);
    }
    if (levelUp > 0 || dead) {
        tumbleMut().tmpAngle += 2;
        // The backdrop grows by 0.1 a draw to about 1.2, and shrinks at the same rate once neither
        // level-up nor death holds it.
        if (pwscale < 1.2) pwscale += 0.1;
        const double sc = pwscale + 0.1 * Sin01();
        eng::draw::SpriteExt(dead ? s.deadBg : s.lvlUpBg, 0, x, y, sc, sc, tumble().tmpAngle, eng::c_white, 1);
        if (!dead) {
            lvlUpShow = true;
            // The banner starts to leave as soon as levelUp is under 90, before the beam is gone.
            lvlUpHide = levelUp < 90;
        }
    } else if (pwscale > 0) {
        pwscale -= 0.1;
        // Tested again because the subtraction may have brought the scale to zero or below, which
        // would draw the sprite mirrored.
        if (pwscale > 0)
            eng::draw::SpriteExt(dead ? s.deadBg : s.lvlUpBg, 0, x, y, pwscale, pwscale, tumble().tmpAngle,
                                 eng::c_white, 1);
        lvlUpHide = true;
    }
    // The rig comes last, on top of beam and backdrop.
    RigDraw(*this);
}

void PlayerFighter::onDrawLate() {
    if (!lvlUpShow || !CameraExists()) return;
    const Camera& cam = camera();
    if (!lvlUpHide) {
        // Covers a tenth of the remaining way each draw. With a view height of 1000 the goal is
        // 200, and an offset of 0 goes to 20 and then 38.
        lvlUpOffset += (0.2 * cam.vHeight - lvlUpOffset) * 0.1;
    } else {
        lvlUpOffset += (-256 - lvlUpOffset) * 0.15;
        // Easing only creeps up on -256, so the banner is switched off at -250 already.
        if (lvlUpOffset <= -250) lvlUpShow = false;
    }
    const double bx = cam.vCenter, by = cam.vTop + lvlUpOffset, pulse = std::abs(Sin01());
    eng::draw::SetColor(eng::c_black);
    // The extra 192 of width keeps the slanted ends out of view. The black band is 12.8 taller
    // than the blue one, which leaves an edge of 6.4 above and below.
    RotatedBand(bx, by, cam.vWidth + 192, (4.4 + 0.2 * pulse) * 32, 5);
    eng::draw::SetColor(kBannerBlue);
    RotatedBand(bx, by, cam.vWidth + 192, (4 + 0.2 * pulse) * 32, 5);
    eng::draw::SetHAlign(eng::HAlign::Center);
    eng::draw::SetVAlign(eng::VAlign::Middle);
    StrokedText(bx, by, "LEVEL UP!", 2 + 0.4 * pulse, 5, kYellow, eng::c_black);
    // Alignment and colour are shared drawing state and are put back for whatever draws next.
    eng::draw::SetHAlign(eng::HAlign::Left);
    eng::draw::SetVAlign(eng::VAlign::Top);
    eng::draw::SetColor(eng::c_white);
}

// ---- What the run flow asks of the players ----

void PlayersSwitchToGamepad(int slot, const std::string& text) {
    eng::W().each<Player>([&](Player& p) {
        // A player already on a gamepad keeps its device and gets no message.
        if (p.controls == ControlScheme::Gamepad) return;
        p.controls = ControlScheme::Gamepad;
        p.device = slot;
        SpeechBubbleSay(p.id(), text);
    });
}

void PlayersGamepadLost(int padIndex, const std::string& text) {
    if (!ConfigExists()) return;
    const Config& c = config();
    eng::W().each<Player>([&](Player& p) {
        // device is a slot in the config's gamepad list, not a pad index, so its range is checked
        // before the lookup. The entry in that slot is what gets compared with the lost pad.
        if (p.controls != ControlScheme::Gamepad || p.device < 0 || size_t(p.device) >= c.gamepad.size()) return;
        if (c.gamepad[size_t(p.device)] != padIndex) return;
        SpeechBubbleSay(p.id(), text);
        p.controls = ControlScheme::Arrows;
    });
}

void GamepadOnSystemEvent(const Value& data) {
    const std::string type = data.get("event_type").strOr("");
    if (type == "gamepad discovered") {
        // The check runs for each discovered pad, even when no player is switched afterwards. A
        // slot of -1 means none was found.
        int slot = GamepadCheck();
        if (!GameExists() || game().playerCount != 1 || slot == -1) return;
        PlayersSwitchToGamepad(slot, _s("system_gamepad_connected", slot));
    } else if (type == "gamepad lost") {
        PlayersGamepadLost(static_cast<int>(data.get("pad_index").num()), _s("system_gamepad_disconnected"));
    }
}

void PlayersStopForDialog() {
    // Both the key wish and a pending click walk must end, or onStep would keep the players
    // walking behind the dialog.
    eng::W().each<Player>([](Player& p) {
        DestMarkerHide();
        p.mSpeedTarget = 0;
        p.clickReached = true;
        PlayerInputRelease(p);
    });
}

eng::Handle PlayerFindByIndex(int index, bool local) {
    eng::Handle found{};
    eng::W().each<Player>([&](Player& p) {
        // The loop goes on after a match, so this keeps the first one. A negative index accepts
        // the first player met, and with no match the empty handle is returned.
        if (found) return;
        if (index < 0 || (local ? p.localIndex : p.index) == index) found = p.id();
    });
    return found;
}


}  // namespace game
