// The bomber plane and the motorbike: mounting, rider input, the free
// vehicles' own flight and ride, ejection, crashes and the bike's ram.
#include "arena/vehicles.h"

#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "arena/plane_crash.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

// Steps v toward target without overshooting: Toward(1, 0, 2) gives 0, not -1. When v already
// equals target, the second return hands target back.
double Toward(double v, double target, double by) {
    if (v < target) return std::min(target, v + by);
    return std::max(target, v - by);
}

// Signed shortest turn between two headings, from -180 up to but not including 180. From 350 to
// 10: -340 + 540 = 200, less 180 is 20, so it turns forward through 0 and not back through 340.
// Adding 540 keeps the outer fmod's input positive.
double AngleDiff(double from, double to) { return std::fmod(std::fmod(to - from, 360.0) + 540.0, 360.0) - 180.0; }

bool Running() { return GameExists() && GameState("gameRunning"); }

// Without a camera the view counts as 0 to 1280, so turnAtSides still has sides to work with.
double ViewLeft() { return CameraExists() ? camera().vLeft : 0; }
double ViewRight() { return CameraExists() ? camera().vRight : 1280; }

// Also false for an empty owner or a rider who has left the world, so RiderShot then aims at
// players.
bool IsPlayerRider(const Vehicle& v) {
    const Character* r = eng::W().get<Character>(v.holdings().owner);
    return r && r->isPlayer;
}

// A projectile from the vehicle for its rider: hits enemies for a player
// rider, players for any other.
Projectile* RiderShot(Vehicle& v, const char* kind, double x, double y, double range, double heading) {
    Projectile* p = SpawnProjectile(kind, v.holdings().owner, x, y, range, heading, &v);
    if (!p) return nullptr;
    const bool player = IsPlayerRider(v);
    p->hitsEnemies = player;
    p->hitsPlayers = !player;
    p->depth = v.depth + 1;
    return p;
}

// Dropped 64 px ahead and slanting forward: heading 300 facing right, 240 facing left. A
// fixedDamage of 0 or less leaves the projectile the damage it was spawned with.
void Bomb(Vehicle& v, double fixedDamage) {
    if (Projectile* p = RiderShot(v, "projectileRocket", v.x + v.bdir * 64, v.y, 512, 270 + v.bdir * 30)) {
        p->homing = false;
        if (fixedDamage > 0) p->fixedDamage = fixedDamage;
    }
}

// Explodes and removes a crashed vehicle.
void CrashBoom(Vehicle& v) {
    // The position is read before the vehicle is destroyed; callers must return straight after
    // this.
    MakeBoom(v.x, v.y, 3, 4);
    CameraShake(25);
    eng::W().destroy(&v);
}

}  // namespace

// ---- Shared ----

void Vehicle::onCreate() {
    // The base setup runs first so that the values below have the last word.
    Character::onCreate();
    ID = "enemyBomberPlane";
    holdingsMut().owner = {};
    holdingsMut().isVehicle = true;
    hp = 25;
    hSpeedMax = 5;
    steerMut().movement = 1;
    flying = true;
    postureMut().autoAngle = steerMut().homing = defenceMut().canBeKnocked = false;
    holdingsMut().targetAltitude = 292;
    traitsMut().heightFix = 0;
    // The propeller starts silent and onStep raises it by distance. With the sound level at 0 no
    // voice is started, and the checks for sound >= 0 elsewhere skip the vehicle.
    if (!is<VehicleBike>() && ConfigExists() && Cfg("cfgSoundLevel").num() != 0) {
        sound = eng::audio::Play(SoundEnsure("snd_propeller"), 2, true);
        eng::audio::VoiceGain(sound, 0, 0);
    }
    // Leaves the decision about bombing to onTimer, by when a rider put on right after creation is
    // already the owner.
    timer[0] = 1;
}

void Vehicle::onTimer(int n) {
    // Its own bombing, unless someone took it in its first frame.
    if (n == 0 && !holdings().owner) ActionTimerSet(*this, 90, 0);
}

// Goes by each character's hook and not by the owner field, so it also finds riders whom the
// vehicle no longer lists as owner.
void Vehicle::freeRiders() {
    eng::W().each<Character>([this](Character& c) {
        if (c.hookedTo != id()) return;
        c.hookedTo = {};
        c.defenceMut().hitable = true;
    });
}

void Vehicle::onDestroy() {
    if (sound >= 0) eng::audio::StopVoice(sound);
    sound = -1;
    // Nothing stays hooked to a vehicle that is gone.
    freeRiders();
    Character::onDestroy();
}

// A player who touches a free vehicle takes it.
void Vehicle::mountCheck() {
    // Ejecting sets used and nothing here clears it, so a vehicle once ejected from is not taken
    // again.
    if (holdings().owner || holdings().ignorePlayer > 0 || !canBeGrabbed || used || !canBeUsed) return;
    // A box not measured yet (a vehicle or player made this frame) touches nothing.
    if (bbRight <= bbLeft) return;
    // The first player whose box meets the vehicle's wins; boxes that only share an edge count as
    // meeting. Mounting waits until the walk over the players has ended.
    Player* taker = nullptr;
    eng::W().each<Player>([&](Player& p) {
        if (taker || p.hookedTo || p.dead || p.bbRight <= p.bbLeft) return;
        if (p.bbRight < bbLeft || p.bbLeft > bbRight || p.bbBottom < bbTop || p.bbTop > bbBottom) return;
        taker = &p;
    });
    if (!taker) return;
    VehicleEnter(*taker, *this);
    if (!is<VehicleBike>())
        Chat(taker->id(), _s(ChooseRand<std::string>("chat_how_to_drive", "chat_woohoo", "chat_im_the_pilot",
                                                    "chat_justice_above")));
}

// Turns a ridden vehicle back once it is more than margin outside the view, and removes a free
// one. True means the vehicle has been destroyed, so the caller must return without touching it.
// With a view from 0 to 1280 and margin 64, a ridden plane at x = -65 heading left is sent right.
bool Vehicle::turnAtSides(double margin) {
    const bool bike = is<VehicleBike>();
    const bool headingRight = bike ? bdir > 0 : NormalizedAngle(steer().targetDir) == 0;
    const bool headingLeft = bike ? bdir < 0 : NormalizedAngle(steer().targetDir) == 180;
    int turnTo = 0;
    // A vehicle already heading back is left alone; otherwise its speed would be zeroed every
    // frame and it could not get back in.
    if (x < ViewLeft() - margin && !headingRight) turnTo = 1;
    else if (x > ViewRight() + margin && !headingLeft) turnTo = -1;
    if (turnTo == 0) return false;
    if (!holdings().owner) {
        eng::W().destroy(this);
        return true;
    }
    if (bike) {
        hSpeed = 0;
        bdir = turnTo;
    } else {
        steerMut().thSpeed = hSpeed = 0;
        steerMut().targetDir = direction = turnTo > 0 ? 0 : 180;
    }
    ActionTimerReset(*this);
    return false;
}

// Puts c on v as its owner, for players and other characters alike. It makes no check that v is
// free; mountCheck does that for players.
void VehicleEnter(Character& c, Vehicle& v) {
    PlaySound("snd_machine");
    ActionTimerReset(v);
    ActionTimerSet(v, 0, 0);  // a free vehicle's own bombing stops
    CameraShake(20);
    v.holdingsMut().owner = c.id();
    if (c.isPlayer) {
        // Under a player the vehicle cannot be hit; under any other rider it can.
        v.defenceMut().hitable = false;
        v.holdingsMut().playerControlled = true;
        StatInc("vehiclesStolen");
        Achieve("ach_pilot");
    } else {
        v.defenceMut().hitable = true;
    }
    // onUser ignores input until these 30 frames have run down in frameEnd.
    v.inputDelay = 30;
    // The plane's next step clamps this to its altitude limits.
    v.holdingsMut().targetAltitude -= 20;
    v.holdingsMut().hijacked = true;
    v.hSpeedMax = 8;
    v.steerMut().targetDir = v.direction = v.bdir >= 0 ? 0 : 180;
    v.put(&Steering::thSpeed, 3);
    v.flying = false;
    // The front wheel rams the side opposite the rider: enemies under a player, players under
    // anyone else.
    if (auto* bike = v.is<VehicleBike>() ? static_cast<VehicleBike*>(&v) : nullptr) {
        if (auto* wheel = eng::W().get<BikeWheel>(bike->frontWheel))
            wheel->target = c.isPlayer ? Enemy::StaticKind() : Player::StaticKind();
    }
    HookTo(c, v.id(), v.vHookAngle, v.vHookLen);
    v.depth = c.depth - 1;
}

// Accepts any character: one that is not a vehicle only loses its owner. A vehicle is not
// destroyed here but put in state 13, in which onStep takes it to its crash.
void VehicleEject(Character& vc) {
    if (!vc.is<Vehicle>()) {
        vc.holdingsMut().owner = {};
        return;
    }
    Vehicle& v = static_cast<Vehicle&>(vc);
    PlaySound("snd_machine");
    PlaySound("snd_swing1");
    v.used = true;
    v.state = 13;
    // The rider that last steered jumps off backward; any other rider is let
    // go too, so nobody rides a wreck down.
    auto jumpOff = [&](Character& r) {
        r.hookedTo = {};
        r.defenceMut().hitable = true;
        // The sideways speed is opposite to the way the rider faces.
        RigJump(r, -10, -2 * r.bdir);
        RigRoll(r, 360, 10 * r.bdir);
    };
    eng::World& w = eng::W();
    // Controller and owner may be the same character. The first jump clears its hook, so the
    // second check fails and it does not jump twice.
    if (Character* ctl = w.get<Character>(v.holdings().controller); ctl && ctl->hookedTo == v.id()) jumpOff(*ctl);
    if (Character* r = w.get<Character>(v.holdings().owner); r && r->hookedTo == v.id()) jumpOff(*r);
    v.holdingsMut().ignorePlayer = 60;
    // Cleared last, since the owner is still needed above to find the rider.
    v.holdingsMut().owner = {};
}

// Works from the players' hooks, so vehicles ridden by others keep their riders. Every player's
// target is cleared, mounted or not.
void VehicleEjectAll() {
    eng::World& w = eng::W();
    w.each<Player>([&](Player& p) {
        if (auto* v = w.get<Vehicle>(p.hookedTo)) VehicleEject(*v);
        p.pursuitMut().target = {};
    });
}

// The vehicles stay; setting sound to -1 keeps their later steps and onDestroy from using a
// stopped voice.
void VehiclesFreeSounds() {
    eng::W().each<Vehicle>([](Vehicle& v) {
        if (v.sound >= 0) eng::audio::StopVoice(v.sound);
        v.sound = -1;
    });
}

// ---- The plane ----

// What both vehicles do first each running frame: the gun and bomb delays
// count down, the picture faces the way it goes, a vanished rider is forgotten.
void Vehicle::frameStart() {
    if (bombDelay > 0) --bombDelay;
    if (shotDelay > 0) --shotDelay;
    imageXscale = bdir;
    // A stale owner would make mountCheck refuse every player and turnAtSides treat the vehicle as
    // ridden.
    if (state == 0 && holdings().owner && !eng::W().find(holdings().owner)) holdingsMut().owner = {};
}

// And last: the input and mount waits count down, and a free one may be taken.
void Vehicle::frameEnd() {
    if (inputDelay > 0) --inputDelay;
    if (holdings().ignorePlayer > 0) --holdingsMut().ignorePlayer;
    mountCheck();
}

// State 0 is normal flight, 11 stands still and 13 dives until it hits the ground. Branches that
// may destroy the plane return at once, so nothing after them touches it.
void Vehicle::onStep() {
    Character::onStep();
    if (!alive()) return;
    eng::World& w = eng::W();
    if (Running()) {
        frameStart();
        if (state == 11) {
            put(&Steering::thSpeed, 0);
        } else if (state == 0) {
            // onUser changes the target by 150 without limits and relies on this clamp. It also
            // makes the target exactly equal to minAltitude, which onUser compares with == before
            // counting presses toward ejection.
            holdingsMut().targetAltitude = std::clamp(holdings().targetAltitude, minAltitude, maxAltitude);
            // Closes 7 percent of the gap each frame: 100 px away it moves 7, then 6.51, slowing
            // as it arrives.
            myAltitude += (holdings().targetAltitude - myAltitude) * 0.07;
            const double h = NormalizedAngle(direction);
            bdir = (h > 90 && h < 270) ? -1 : 1;
            basey = ground - myAltitude;
            // It holds its own height: a ridden plane (no longer flying) must
            // not gather the end pass's fall and sink through the ground.
            altSpeed = 0;
            put(&Steering::thSpeed, hSpeedMax);
            if (holdings().owner && height() > 128 && inView && ActionTimer(*this)) Bomb(*this, 0);
            // A player's plane is turned 64 px outside the view, any other 192 px outside.
            if (turnAtSides(holdings().owner && IsPlayerRider(*this) ? 64 : 192)) return;
            if (holdings().targetAltitude > myAltitude + 10) put(&Posture::targetAngle, 10 * bdir);
            else if (holdings().targetAltitude < myAltitude - 10) put(&Posture::targetAngle, -10 * bdir);
            else put(&Posture::targetAngle, 0);
        } else if (state == 13) {
            if (MiscExists() && misc().step % 5 == 0) PartCircle(Parts().psBack, x, y, Parts().cloudParticle, 1);
            put(&Steering::thSpeed, 2 * hSpeedMax);
            holdingsMut().targetAltitude = 0;
            // Both ways lead downward: facing right the heading goes 0, -1, -2, facing left 180,
            // 181, 182.
            steerMut().targetDir -= bdir;  // the nose goes down a degree a frame
            direction = steer().targetDir;
            // The picture is mirrored when facing left, so heading 190 is drawn at 10 degrees.
            postureMut().targetAngle = imageAngle = NormalizedAngle(direction - (bdir < 0 ? 180 : 0));
            if (height() < 0) {
                CrashBoom(*this);
                return;
            }
        }
        // Turns the picture at most 3 degrees a frame, the short way round.
        imageAngle += std::clamp(AngleDiff(imageAngle, posture().targetAngle), -3.0, 3.0);
        if (sound >= 0 && step % 30 == 0) {
            double dist = 0;
            // Each full 64 px from the first player takes 0.025 off a gain of 0.2, so it is silent
            // from 512 px on. At 200 px that is 3 units, giving 0.125 times the sound level. With
            // no player the distance stays 0.
            if (Player* p = w.first<Player>()) dist = std::floor(std::abs(p->x - x) / 64);
            eng::audio::VoiceGain(sound, (0.2 - std::min(0.2, 0.025 * dist)) * Cfg("cfgSoundLevel").num(), 0);
        }
        frameEnd();
    } else if (sound >= 0) {
        // Muted and not stopped, so the volume update above can bring the same voice back when the
        // game runs again.
        eng::audio::VoiceGain(sound, 0, 0);
    }
    ejectIcon = holdings().owner && ejectTrigger >= 2;
}

void Vehicle::onUser(int n) {
    if (n != 0 || inputDelay > 0 || !holdings().owner) return;
    switch (books().input) {
        case 3:
            ejectTrigger = 0;
            holdingsMut().targetAltitude += 150;
            break;
        case 4:
            // Only presses at the lowest altitude count toward ejecting. Climbing, bombing or a
            // press higher up starts the count again; firing the gun does not.
            if (holdings().targetAltitude == minAltitude) {
                if (++ejectTrigger > ejectTriggerMax) VehicleEject(*this);
            } else {
                ejectTrigger = 0;
                holdingsMut().targetAltitude -= 150;
            }
            break;
        case 10:
        case 11: {
            if (shotDelay == 0) {
                const double heading = imageAngle + (bdir < 0 ? 180 : 0);
                if (Projectile* p =
                        SpawnProjectileAtAngle("projectileBullet", holdings().owner, x, y + 32, heading, 20)) {
                    p->range = 768;
                    p->depth = depth + 1;
                    p->hitsEnemies = true;
                    p->hitsPlayers = false;
                    p->fixedDamage = 5;
                }
                shotDelay = 10;
                if (--shots <= 0) {
                    // The last shot ends the ride, and the return keeps the turn below from
                    // changing the heading of the falling plane.
                    VehicleEject(*this);
                    return;
                }
            }
            const double want = books().input == 10 ? 180 : 0;
            if (NormalizedAngle(steer().targetDir) != want) {
                // Speed is dropped so the plane starts the new way from rest.
                steerMut().thSpeed = hSpeed = 0;
                steerMut().targetDir = direction = want;
            }
            break;
        }
        case 1:
        case 2: {
            ejectTrigger = 0;
            const double want = books().input == 2 ? 0 : 180;
            // On mobile, input against the heading ejects. Elsewhere either input drops a bomb and
            // leaves the heading as it is, at most one every 30 frames.
            if (IsMobile() && NormalizedAngle(steer().targetDir) != want) {
                VehicleEject(*this);
            } else if (bombDelay == 0) {
                Bomb(*this, 10);
                bombDelay = 30;
            }
            break;
        }
        default: break;
    }
}

void Vehicle::onDraw() {
    const VehicleSprites& s = VehicleArt();
    eng::draw::SpriteExt(s.bomber, 0, x, y, imageXscale * traits().scale, traits().scale, imageAngle, appearance().blendColor, 1);
    if (ejectIcon) eng::draw::SpriteExt(s.moveArrow, 0, x, y + 64, 1, 1, 270, eng::c_white, 1);
}

// ---- The bike ----

void VehicleBike::onCreate() {
    // Vehicle's setup is for the plane, so it must run before the bike's own movement, flying and
    // heightFix values.
    Vehicle::onCreate();
    steerMut().movement = 0;
    flying = false;
    vHookAngle = 120;
    vHookLen = 50;
    steerMut().vHookBodyAngle = 25;
    traitsMut().heightFix = 64;
    bdir = 1;
    // The ramming wheel is an entity of its own, tied to the bike by handles both ways. onEndStep
    // moves it along and onDestroy removes it.
    auto* wheel = eng::W().create<BikeWheel>(x, y);
    wheel->body = id();
    frontWheel = wheel->id();
}

void VehicleBike::onDestroy() {
    if (eng::Entity* wheel = eng::W().find(frontWheel)) eng::W().destroy(wheel);
    Vehicle::onDestroy();
}

// Rams with the front wheel where the last onEndStep put it. The delay may run below 0, which
// simply means ready; it is set again only after a hit, so a miss is retried next frame.
void VehicleBike::onBeginStep() {
    auto* wheel = eng::W().get<BikeWheel>(frontWheel);
    if (wheelAtkDelay > 0 || !wheel || wheel->target == eng::kNoKind) {
        --wheelAtkDelay;
        return;
    }
    Character* victim = nullptr;
    const auto& list = eng::W().kindList(wheel->target);
    // Stops at the first match, and the hit is dealt after the loop, so its effects cannot disturb
    // the list being walked.
    for (size_t i = 0, n = list.size(); i < n && !victim; ++i) {
        auto* c = static_cast<Character*>(list[i]);
        if (!c->alive() || !c->eng::Entity::active() || c->dead || c->rolling || c == this) continue;
        // Positive when the character is in front: facing left at x = 500, one at 430 gives (-70)
        // * (-1) = 70. Those level with or behind the bike's centre are passed over.
        const double ahead = (c->x - x) * bdir;
        if (ahead <= 0) continue;
        if (wheel->x < c->bbLeft || wheel->x > c->bbRight || wheel->y < c->bbTop - 40 || wheel->y > c->bbBottom + 40)
            continue;
        victim = c;
    }
    if (!victim) {
        --wheelAtkDelay;
        return;
    }
    CharGetsHitByWeapon(holdings().owner, victim->id(), {}, 1);
    wheelAtkDelay = wheelAtkFreq;
}

void VehicleBike::onStep() {
    // Calls Character's step and not Vehicle's, whose flight would overwrite the bike's height and
    // speed. The shared parts come in through frameStart and frameEnd.
    Character::onStep();
    if (!alive()) return;
    if (Running()) {
        frameStart();
        if (state == 11) {
            put(&Steering::thSpeed, 0);
        } else if (state == 0) {
            // Rests 64 px above the ground, raised further by the wheelie lift from the last
            // onEndStep.
            basey = ground - 64 + yAngleAdjust;
            // Here the sign of the speed gives the direction, while the plane keeps it positive
            // and steers by targetDir. Without a rider the bike stands still.
            put(&Steering::thSpeed, holdings().owner ? (hSpeedMax + speedBonus) * bdir : 0);
            wheelAngle -= hSpeed;
            if (turnAtSides(32)) return;
        } else if (state == 13) {
            if (MiscExists() && misc().step % 5 == 0) PartCircle(Parts().psBack, x, y, Parts().cloudParticle, 1);
            put(&Steering::thSpeed, 0);
            holdingsMut().targetAltitude = 0;
            tBikeAngle = 0;
            if (hSpeed <= 0) {
                CrashBoom(*this);
                return;
            }
        }
        if (!buttonHeld) tBikeAngle = Toward(tBikeAngle, 0, 2);
        frameEnd();
    }
    bikeAngle = Toward(bikeAngle, tBikeAngle, 5);
    // A full bonus of 4 takes 200 frames to wear off.
    speedBonus = Toward(speedBonus, 0, 0.02);
    ejectIcon = holdings().owner && ejectTrigger >= 2;
    // Cleared at the end of every step, so onUser has to set it again each frame for the wheelie
    // to hold.
    buttonHeld = false;
}

void VehicleBike::onUser(int n) {
    if (n != 0 || inputDelay > 0 || !holdings().owner) return;
    eng::World& w = eng::W();
    switch (books().input) {
        case 3:
            ejectTrigger = 0;
            w.each<Player>([](Player& p) { WeaponDoStrike(p, 1, "strikeUppercut"); });
            break;
        case 4:
            // Each press counts here, as the bike has no altitude to lose first, and each also
            // halves the speed.
            if (++ejectTrigger > ejectTriggerMax) VehicleEject(*this);
            hSpeed /= 2;
            break;
        case 10:
        case 11: {
            // Only the input matching the facing works: 10 to the left, 11 to the right.
            if ((books().input == 10) != (bdir < 0)) break;
            tBikeAngle = Toward(tBikeAngle, 70, 1);
            speedBonus = Toward(speedBonus, 4, 0.3);
            buttonHeld = true;
            if (MiscExists() && misc().step % 5 == 0) {
                // Flames start 100 px behind the centre when level and draw in as the bike rears
                // up: at 70 degrees about 6 px behind, before the random shift.
                const double fx = x - bdir * 100 + bdir * 100 * std::sin(bikeAngle * kDeg) + 3 * RandInt(5);
                FlameCreate(fx, ground);
            }
            if (!canShoot) break;
            w.each<Player>([&](Player& p) {
                const Weapon* wp = w.get<Weapon>(p.weapon);
                // A delay of 0 must leave here, since the next line divides by it.
                if (!wp || wp->rangedShotDelay <= 0) return;
                // Fires on steps that are multiples of the delay: with 10, on steps 10, 20 and 30
                // while the input is held.
                if (static_cast<long>(p.step) % static_cast<long>(wp->rangedShotDelay) != 0) return;
                if (p.armoury().ammo < wp->ammoDrain) return;
                WeaponDoStrike(p, 4, "strikeRanged", -bikeAngle - 30 + RandInt(5) - RandInt(5));
            });
            break;
        }
        case 1:
        case 2: {
            ejectTrigger = 0;
            const int want = books().input == 2 ? 1 : -1;
            if (bdir != want) {
                // Turning round costs all speed; pressing the way it already faces only lifts the
                // front a little.
                bdir = want;
                hSpeed = 0;
            } else {
                tBikeAngle = 15;
            }
            break;
        }
        default: break;
    }
    // A bike at rest does not rear up. This undoes any wheelie target set above, and therefore
    // stays after the switch.
    if (hSpeed == 0) tBikeAngle = 0;
}

// The wheels' places and the wheelie lift: worked out every frame rather than
// while drawing, so runs that draw nothing ram the same.
void VehicleBike::onEndStep() {
    Vehicle::onEndStep();
    // Negative is up: at 30 degrees the lift is -40, and the next onStep adds it to basey.
    yAngleAdjust = -80 * std::sin(bikeAngle * kDeg);
    const double angle = bdir >= 0 ? bikeAngle : -bikeAngle;
    const double c = angle + 90;
    // These angles and the lengths 95 and 140 match the wheel places in the bike's picture. Level
    // and facing right, the back wheel is at 200 degrees, about 89 px behind and 32 below the
    // centre; the front one is at -10, about 138 ahead and 24 below. Change the picture and these
    // together.
    const double back = (bdir >= 0 ? c + 110 : c - 110) * kDeg;
    const double front = (bdir >= 0 ? c - 100 : c + 100) * kDeg;
    backX = x + 95 * std::cos(back);
    backY = y - 95 * std::sin(back);
    frontX = x + 140 * std::cos(front);
    frontY = y - 140 * std::sin(front);
    if (eng::Entity* wheel = eng::W().find(frontWheel)) {
        wheel->x = frontX;
        wheel->y = frontY;
    }
}

void VehicleBike::onDraw() {
    const VehicleSprites& s = VehicleArt();
    const double angle = bdir >= 0 ? bikeAngle : -bikeAngle;
    imageAngle = angle;
    // Both wheels are drawn first so that the body covers them.
    eng::draw::SpriteExt(s.wheelBack, 0, backX, backY, 1, 1, wheelAngle, eng::c_white, 1);
    eng::draw::SpriteExt(s.wheelFront, 0, frontX, frontY, 1, 1, wheelAngle, eng::c_white, 1);
    eng::draw::SpriteExt(s.bike, 0, x, y, bdir * traits().scale, traits().scale, angle, appearance().blendColor, 1);
    if (ejectIcon && MiscExists()) {
        const double sc = 0.6 + std::abs(0.1 * misc().sin01);
        eng::draw::SpriteExt(eng::SpriteFind("sprite_ui_bgs_128"), 1, x, y + 64, sc, sc, 270, eng::RgbHex(0x88AA00), 1);
        eng::draw::SpriteExt(eng::SpriteFind("sprite_pc_action_icons"), 1, x, y + 64, sc, sc, 270, eng::c_white, 1);
    }
}

}  // namespace game
