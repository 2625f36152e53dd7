#pragma once
// The character family: GameObject -> Character -> Player -> PlayerFighter,
// Character -> Enemy, and the Target kind of the side-view machine.
//
// A character stands on a ground plane at (basex, basey) with a separate
// height (altitude, altSpeed). Movement writes only those; the end-of-frame
// pass derives the drawn position x = basex, y = basey + bodyWiggle - altitude.
//
// Defaults that need nothing but the kind are set in the constructors
// (character.cpp); the ones that read the world (camera ground line, game
// state, co-op link) are set by the creation events.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "characters/input_schemes.h"
#include "engine/draw.h"
#include "engine/entity.h"
#include "engine/handle.h"
#include "engine/name.h"
#include "engine/value.h"

namespace game {

using eng::Handle;
using eng::Value;

// Values of a character's `state`.
namespace CharState {
inline constexpr int Decide = 0, WalkToTarget = 1, Fight = 2, Approach = 3, Wait = 4, Plain = 5, Asleep = 8,
                     BackOff = 9, Dodge = 10, Idle = 11, Player = 12, FollowerLeaving = 14, JumpBack = 17;
}

// Status effect ids.
namespace EffectId {
inline constexpr int Immobilise = 1, Ice = 2, DarkDamage = 3, Heal = 4, Poison = 5, SkullAura = 6;
}

// A timed status effect: acts every `freq` frames for `counter` ticks.
struct Effect {
    int ID = 0;
    double counter = 1;
    double value = 1;
    int freq = 60;
    int timer = 60;
    int color = 0x0000FF;  // #FF0000 in blue-green-red
};

// A plain number summed by key (BuffValue).
struct Buff {
    std::string ID;
    double value = 0;
};

// One delayed input of a remote player.
struct NetInput {
    int code = 0;
    int wait = 0;
};

class Character;
using CharCallback = std::function<void(Character&)>;

// One attack of a side-view fighter's list (EnemyAddAttack). The leap fields
// are read only by EnemyAttackLeap.
struct Attack;
using AttackScript = void (*)(Character&, Attack&);
struct Attack {
    explicit Attack(int type = 0) : type(type) {}
    int type = 0;
    AttackScript script = nullptr;
    int state = 3;
    int mDelay = 0;
    int timeSince = 0;
    int counter = 0;
    Handle lastTarget{};
    double windupDist = 0, attackDist = 0, windupSpdMod = 1.2, attackDistMin = 32, attackDelay = 10;
    double leapSpdMod = 1.6, leapJumpSpd = -9;
    bool leapStrike = false;
};

// A group of cold fields made on the first write, so a crowd that never uses
// it pays a pointer each; reads before then see the defaults. Until then the
// pointer points at the one shared copy of the defaults, so that a read is a
// plain load: the crowd's passes read these on every frame.
template <class T>
class ColdBlock {
public:
    ColdBlock() : p_(Defaults()) {}
    ~ColdBlock() {
        if (made()) eng::PoolDelete(p_);
    }
    ColdBlock(const ColdBlock&) = delete;
    ColdBlock& operator=(const ColdBlock&) = delete;

    // From the entity pool: a crowd's hits make many of a kind, and a
    // block given back is the next one's.
    T& write() {
        if (!made()) p_ = eng::PoolNew<T>();
        return *p_;
    }
    const T& read() const { return *p_; }
    bool made() const { return p_ != Defaults(); }
    // Writes one field, making the block only when the value is not what a
    // read gives now: creation code states many defaults again.
    template <class M>
    void put(M T::*field, const std::type_identity_t<M>& v) {
        // A plain value written over an equal one changes nothing, made or
        // not, so the crowd's per-frame puts skip the test for a block.
        if constexpr (std::is_trivially_copyable_v<M>) {
            if (!SameValue(read().*field, v)) write().*field = v;
        } else if (made() || !SameValue(read().*field, v)) {
            write().*field = v;
        }
    }
    // Whether a read of the field gives this value now, bit for bit.
    template <class M>
    bool reads(M T::*field, const std::type_identity_t<M>& v) const {
        return SameValue(read().*field, v);
    }

private:
    // Bit for bit, so that a -0 or a NaN is kept as written.
    template <class M>
    static bool SameValue(const M& a, const M& b) {
        if constexpr (std::is_floating_point_v<M>)
            return std::memcmp(&a, &b, sizeof a) == 0;
        else
            return a == b;
    }
    // A function static, so that a block made during another file's static
    // set-up finds it made; never freed (characters may outlive statics), and
    // never written: a write makes the block first.
    static T* Defaults() {
        static T* const d = new T();
        return d;
    }
    T* p_;
};

// Values that a kind's set-up gives all of its characters alike. Once a
// character is set up, share() trades its own copy for an equal one already
// shared, so a crowd of one kind (and size) holds a single copy between
// them; a later write first gives the character its own copy again.
template <class T>
class SharedBlock {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) >= 2);

public:
    SharedBlock() = default;
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;
    ~SharedBlock() {
        if (own()) Release(ptr());
    }
    const T& read() const { return *ptr(); }
    T& write() {
        if (!own()) v_ = reinterpret_cast<uintptr_t>(Clone(*ptr())) | kOwn;
        return *const_cast<T*>(ptr());
    }
    template <class M>
    void put(M T::*field, const std::type_identity_t<M>& v) {
        if (own() || std::memcmp(&(read().*field), &v, sizeof v) != 0) write().*field = v;
    }
    // Whether this character holds a copy of its own (set up and not yet shared, or changed since).
    bool own() const { return v_ & kOwn; }
    // Compared byte for byte: copies start from the zeroed defaults and are
    // copied whole, so padding compares equal and a -0 or NaN stays as written.
    void share() {
        if (!own()) return;
        const T* mine = ptr();
        const T* match = std::memcmp(mine, &Defaults(), sizeof(T)) == 0 ? &Defaults() : nullptr;
        std::vector<const T*>& pool = Pool();
        for (size_t i = 0; !match && i < pool.size(); ++i)
            if (std::memcmp(mine, pool[i], sizeof(T)) == 0) match = pool[i];
        if (match) {
            Release(mine);
            v_ = reinterpret_cast<uintptr_t>(match);
        } else if (pool.size() < kMaxShared) {
            pool.push_back(mine);  // kept for good: the crowds to come share it
            v_ = reinterpret_cast<uintptr_t>(mine);
        }
    }

private:
    static constexpr uintptr_t kOwn = 1;
    // Past this many distinct blocks of a type, a character set up unlike all of them keeps its own.
    static constexpr size_t kMaxShared = 512;
    const T* ptr() const { return reinterpret_cast<const T*>(v_ & ~kOwn); }
    static const T& Defaults() {
        static const T d = T();  // value-initialised: the padding is zero
        return d;
    }
    static std::vector<const T*>& Pool() {
        static auto* pool = new std::vector<const T*>();  // never freed: characters may outlive statics
        return *pool;
    }
    // Blocks given back wait for the next copies, so the set-ups and deaths
    // of a crowd in play take nothing from the heap once warm.
    struct FreeBlock {
        FreeBlock* next;
    };
    static_assert(sizeof(T) >= sizeof(FreeBlock) && alignof(T) >= alignof(FreeBlock));
    static FreeBlock*& Free() {
        static FreeBlock* head = nullptr;
        return head;
    }
    static T* Clone(const T& from) {
        void* to = Free();
        if (to)
            Free() = Free()->next;
        else
            to = ::operator new(sizeof(T));
        std::memcpy(to, &from, sizeof(T));
        return static_cast<T*>(to);
    }
    static void Release(const T* p) { Free() = new (const_cast<T*>(p)) FreeBlock{Free()}; }
    uintptr_t v_ = reinterpret_cast<uintptr_t>(&Defaults());
};

// What the side-view machine keeps while it fights: the target it walks to,
// the fight phases, dodges, rests, stamina and the attack list.
struct SideFight {
    std::string targetType = "targetEnemy";
    double distToTarget = 99999, dirToTarget = 1, targetx = -1, trackTimer = 0;
    bool turnedAtTarget = false;
    int intent = 0;
    eng::KindId followObject = eng::kNoKind;  // the kind it follows when it has nothing to fight
    double followDist = 128;
    bool engaged = false;
    double rangeMin = 0, attackCooldown = 60;
    double targetSpeed = 0, dirToChar = 1;
    bool testAi = false;
    std::string dodgeMove = "none";
    double dodges = 0, dodgehSpeed = 12, dodgevSpeed = -5, dodgeDir = 1;
    bool usedDodge = false;
    int attackCounter = 0;
    double fightRest = 0;
    double stamina = 100, staminaInc = 0.1;
    double idleTime = 10;
    std::string lastAttack = "none";
    int blockCounter = 0;
    std::vector<Attack> attacks;
};

// A drawn rig's outfit, legs and pose (sprite-drawn kinds never make it).
struct RigParts {
    eng::SpriteId hatSprite = -1, neckSprite = -1, pantsSprite = -1, glassSprite = -1;
    bool hasHat = false, hatHasAnim = false, hasPants = false, hasGlasses = false, hasNeck = false;
    double hatDepth = 0, hatWiggle = 1, hatAnim = 0, hatFrame = 0;
    double neckDepth = 0, neckAnim = 0, neckFrame = 0, glassDepth = 0;
    double legStartAngle = 265, earDistWiggle = 0;
    std::array<double, 2> eyeAngle{-30, -30};
    double gorpelAngle = 0;
    std::array<double, 2> legAngle{0, 0}, legPos{0, 0}, legDir{1, -1};
    double legSpd = 0.1, legSpdMax = 0.2, legRangeMax = 90, legRange = 90, legMoveMod = 4.5, mSpeedMod = 1;
    // Pose outputs: absolute part angles and the anchor points of feet, ears, eyes, hat and gorpel
    double eyeAngleFixed0 = 0, eyeAngleFixed1 = 0, legAngleFixed0 = 0, legAngleFixed1 = 0, earAngleFixed0 = 0,
           earAngleFixed1 = 0, gorpelAngleFixed = 0;
    double fx = 0, fy = 0, feetRad = 0, f1x = 0, f1y = 0, f2x = 0, f2y = 0;
    double rx = 0, ry = 0, earRad = 0, r1x = 0, r1y = 0, r2x = 0, r2y = 0;
    double ex = 0, ey = 0, eyeRad = 0, e1x = 0, e1y = 0, e2x = 0, e2y = 0;
    double hx = 0, hy = 0, sx = 0, sy = 0;
};

// What a fighter carries beyond its weapon handle: grenades, skills and the
// weapon ids it was armed with.
struct Kit {
    std::string nadeProjectile = "itemNone";
    std::string nadeId = "itemNone";
    bool hasNades = false;
    Value skills = Value::array();
    double activeSkill = 0, skillStep = 0;
    // The running skill move's phase, the last move ended, and whether it may be cut short.
    int skillState = 0, skillPrev = 0;
    bool skillCanHalt = false;
    std::string move = "moveNone";
    std::string wpnPrimary = "itemNone", wpnAlt = "itemNone";
    int wpnCount = 0;
};

// The story and scene bookkeeping of a character: its story id,
// control locks, and where a scripted scene sends it.
struct Bookkeeping {
    // The story id a story spawn gave it (-4: none).
    eng::Value SID = -4;
    int noControl = 0, controlDelay = 30;
    int spam = 0, input = 0;
    double yOffset = 0;
    int sector = 0;
    double moveToX = 0, moveToY = 0;
    bool dummy = false;
    bool greeting = false;
    int level = 0, slot = 0;
    // The periodic action (ActionTimer)
    int actionTimer = 60, actionTimes = 0, actionMax = 3;
};

// The earlier brawler's spell input.
struct SpellInput {
    std::string spellControl = "none";
    int spellHoldKey = -1;
    bool spellConsumeInput = false;
    double powerCharge = 0, powerCooldown = 0, powerCooldownSet = 90, powerWindow = 120, powerHoldStart = 15;
    double powerGrace = 0, powerGraceSet = 10, shotTouchDelay = 15;
};

// What players and the side-view fighters use and a crowd of arena enemies
// leaves at its defaults lies in blocks made on the first write, so that
// each enemy of a crowd pays a pointer for each instead of the fields.

// Steering: turning, player movement and hanging.
struct Steering {
    double ySpeed = 0, tySpeed = 0;
    double hSpeedBonus = 0;
    int speedDelay = 0;
    double mSpeed = 0;
    double smod = 1;
    int movement = 0;
    double turnSpeed = 5, targetDir = 0;
    int hang = 0;
    double horMoveDir = 1;
    double ldir = 1;
    double rollMoveSpeed = 10;
    double thSpeed = 0;  // the ground speed a fighter's moves aim at
    double vHookBodyAngle = 0;  // carriers: extra tilt given to what hangs on them
    bool homing = false;
    bool verticalLock = false, respectBounds = false, usetSpeed = true;
};

// Landing, spin and flip extras (a knockback's roll is the character's own).
struct Tumble {
    double groundDistFix = 0, gravMod = 1;
    CharCallback onLandCallback;
    double depthDead = 0;
    bool justPeaked = false;
    bool deadBounce = false;
    bool canDust = true;
    double rollAngleSpeed = 5;
    double rollHeightFix = 32;
    double slide = 0;
    double tmpAngle = 0;
    bool rollWobble = true;
    bool flip = false;
    int selfDestruct = 0, deadTime = 0;
    bool keepTheBody = false;
};

// The last hits taken: where, how hard, how often, and the star they leave.
struct Hits {
    double lock = 0;
    double lastHit = -1;
    double pressure = 0;
    double rage = 0;
    double xHit = 0, yHit = 0;
    double shake = 0;
    double hitStarTime = 0;
    double hitStarScale = 0.1;  // an enemy's star, growing while hitStarTime lasts
    int hitCounter = 0;
    int lastDamageType = 0;
    // Bumped when a hit takes this character's shots in flight from it.
    int shotsDisowned = 0;
    bool justHit = false;
};

// Drawing offsets, lean, aim heights and angle rules that few kinds change.
struct Posture {
    double bodyAngle = 0;
    double scaleWiggleMax = 0;
    double bbx = 0;
    double yBodyPush = 0, yDrawPush = 0;
    double bodyLean = 0;
    double targetAngle = 0;
    double top = 0, bottom = 0;
    bool hanging = false;
    bool autoAngle = true, adjustAngle = false;
};

// Knockback states, protection and what hits may do.
struct Defence {
    int kbState = 0;
    bool canGetDirectKb = true, canBeKnocked = true;
    double freeze = 0;
    int timeSinceDamage = 0;
    double pressureMod = 1, pressureRanged = 20, pressureMelee = 10;
    bool canGetHurt = true, hitable = true, ghost = false;
    bool hookedDamage = false;  // carried, yet still struck by melee swings
    bool frozen = false;
    bool damageBump = true;
    bool canBeJumpedOn = false, kick = false;
    bool canBeDodged = false;
    double kbRoll = 0;  // the spin a knockback gives
};

// Tint, camera fixes, the hp bar and the rig's extra parts.
struct Appearance {
    bool hasHitbox = true;
    int blendColor = 0xFFFFFF;
    int blendExpire = 0;
    double cameraFixX = 0, cameraFixY = 0;
    double portrait = 0;
    Handle hpBar{};
    bool inBounds = false;
    bool hideWeapon = false;
    bool canDrawRig = false;
    bool hovered = false, targetted = false;
    eng::SpriteId bakedSprite = -1, eyeSprite = -1, earSprite = -1, legSprite = -1, gorpelSprite = -1;
    bool drawGorpel = false, drawEyes = false, drawEars = false;
};

// Buffs, ammunition, the held weapon's pose and throwables.
struct Armoury {
    std::vector<Buff> buffs;
    double buffLvl = 0;
    double eSpeedMod = 1;
    double ammo = 999;
    double handAngle = 0, wpnOffAngle = 0, wpnOffLen = 0;
    double speedBonusBase = 0;
    int attackIndex = -1, attackIntent = -1;
    Handle throwable{};
    bool fixedCombo = false;
    bool blocking = false;
};

// The fighting target, ranges, rests and fear.
struct Pursuit {
    Handle target{};
    double minRange = 512, attackRange = 512;
    double attackDelay = 60;
    double fightx = 0;
    double dodgeMax = 10;
    double fightRestFreq = 0, fightRestTime = 60, fightRestIndex = -1;
    double cooldown = 0;
    bool targetOffScreen = false;
    bool canBlock = false;
    bool isScared = false, canGetScared = true, isFriend = false;
};

// Rewards, ownership, carrying and vehicles.
struct Holdings {
    double xpValue = 0.5;
    Value boxDropId;  // undefined
    int kills = 0;
    Handle controller{};
    int ignorePlayer = 0;
    Handle owner{};
    int track = -1;
    Value outfit = "none";
    double targetAltitude = 0;
    bool isVehicle = false, hijacked = false, playerControlled = false;
    bool isThrowable = false;
    bool spawnParticles = true;
    bool justUnhooked = false, bodyPart = false, boss = false;
};

// An enemy's catalogue scaling, drift and kind extras.
struct EnemyTuning {
    // The unsticking drift
    int moverDelay = 0;
    double fixDirection = 0;
    double hitStarScaleMax = 1;
    double xpBase = 0;
    bool showHpBar = true, baked = true, debug = true;
    bool scaleDmg = true, scaleHp = true, scaleCoins = true;
    double hpPerLevel = 12, lvl = 0, xp = 1, coinDrop = 1;
    std::string biome = "forest";
};

// What a kind's set-up gives each of its characters alike: sizes and
// boxes, reach, reactions to hits and the rewards of a kill (shared between
// the characters of a kind, see SharedBlock).
struct Traits {
    // An enemy's sprite for each of its states (EnemySpriteSlot)
    std::array<eng::SpriteId, 10> sprites{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // Body and boxes
    double bodyHeight = 60;
    double hbx = 0, hby = 0, hbWidth = 70, hbHeight = 110;
    double bby = 0, bbWidthHalf = 64, bbHeightHalf = 64;
    double bbWidth = 64, bbHeight = 64;
    double size = 2, scale = 1, weight = 1;
    double shadowSize = 1;
    double heightFix = 58;
    double baseFeetSpread = 16, baseFeetDist = 36;
    // Look
    double bodyWiggleMax = 3, squishiness = 0, depthAdjust = 0, maxBodyLean = 0;
    // Motion, knockback and death
    double accel = 0.1;
    double kbRatio = 1, lockOnHit = 20;
    double deathAngle = 90;
    // Fighting
    double chargeToAttack = 30;
    double range = 224, attackDist = 400;
    // Rewards
    double xpDrops = 2, coinChance = 50;
    double boxBonusChance = 0;
    double value = 1;
    double ceiling = 0;
    int attackType = 0;
    int startState = 0;
    bool newSprites = false, doesBodyDamage = false, drawWeapon = true, weaponDrawOnChar = false;
    bool dust = true, deathRoll = true, kbDuringAttack = true, getUp = false;
    bool canBeInterrupted = true, bleeds = true;
    bool ranged = false, strikeOnCharge = true;
    bool startTheFight = false, canDodge = false, canRage = false;
    bool explodeOnDeath = false, diesOnExplode = false;
};

// An enemy kind's own values from the catalogue and its set-up row (shared like Traits).
struct EnemyTraits {
    double hpBase = 0, dmgBase = 0;
    double fightxoffset = 0;
    double shadowOffY = 0, depthOnPeek = 0;
    bool canBeFlipped = true, earLock = false;
    bool drawSelf = false, vSpeedControl = false, ignoreStep = false;
};

// The one kept copy of a baked-look key (keys are never dropped: there are as
// many as kinds and outfits worn).
const std::string& BakeryIdKept(const std::string& id);

// Root of every game entity (characters, drops, props, projectiles).
class GameObject : public eng::Entity {
    SURVIVOR_KIND(GameObject, eng::Entity)
public:
    GameObject();

    std::string uuid;  // the entity's id across co-op peers; "" for none
    int index = 0;
    int sync = 0;
    eng::Name ID = "UNDEFINED";
    eng::Name type = "none";
    double dir = 1;
    double dmg = 0;
    Handle weapon{};
    Handle hookedTo{};
    double hookedAngle = 0, hookedLen = 0;
    // What a crowd's frame reads of every object comes last, on a line of
    // its own that the head of a character's per-frame block shares.
    alignas(64) double ground = 0;
    double basex = 0, basey = 0;
    double bdir = 1;
    int ignoreAll = 0;
    bool remote = true;
    bool isOnline = false;
    bool isPlayer = false, isEnemy = false, isFollower = false, isBoss = false;
    bool active = true;  // hides Entity::active(): use eng::Entity::active() for the world's flag
    bool dead = false, destroyed = false;
    bool controlled = true;
    int state = 5;
    double dmgCooldown = 0;

    // The lines of an object its per-frame events read (eng::World's look-ahead).
    static constexpr uint64_t HeadLines();

    void onCreate() override;
};

class Character : public GameObject {
    SURVIVOR_KIND(Character, GameObject)
public:
    Character();

    // What the passes over every character read each frame lies together,
    // so a crowd's pass touches few lines of each. The first line holds what
    // the light passes (bounds, hit and aim grids, shadows, the draws) read:
    // the flags, the block pointers, hp and the drawn frame; the next three
    // what the frame update and the end pass read besides. The topics below
    // hold the rest. What the kind's set-up gives all its characters alike is
    // in traits().
private:
    SharedBlock<Traits> traits_;
    struct ColdBlocks;
    ColdBlocks* cold_ = NoCold();  // the shared empty set until the first write

protected:
    // An enemy's kind values (see Enemy): declared here, not in Enemy, so that
    // they share this line; Enemy's own fields begin past the cold ones below.
    SharedBlock<EnemyTraits> enemyTraits_;

public:
    double hp = 100;
    double finalShadowSize = 1;
    double spriteImage = 0;
    bool flying = false, justLanded = false, isStatic = false;
    bool kb = false, rolling = false, bumped = false;
    bool hbActive = true, inView = false, flashing = false, rig = false, hasEffects = false;
    bool inVehicle = false, isGameRunning = false;
    // An enemy's: whether its path-finding proxy runs or waits (arena/mover.h),
    // and whether the aim may pick it (a follower's never).
    bool moverIsActive = false, moverIsDelayed = false;
    bool canBeAimedAt = true;

    double hbLeft = 0, hbRight = 0, hbTop = 0, hbBottom = 0;
    Handle mover{};  // an enemy's proxy
    int step = 0;
    void (*stepScript)(Character&) = nullptr;  // a kind's own step, from its set-up row
    double hSpeed = 0;
    double basexp = 0, baseyp = 0;
    double altitude = 0, altSpeed = 0;
    double xAimAt = 0, yAimAt = 0;
    double bodyWiggle = 0, scaleWiggle = 0;
    double kbCooldown = 0;
    double god = 0;
    double bbLeft = 0, bbRight = 0, bbTop = 0, bbBottom = 0;
    double squish = 0, scaleBumpValue = 0;

    // Motion on the ground plane
    double vSpeed = 0;
    double hSpeedMax = 3;
    int pin = 0;

    // Height, landing and depth
    int jumpCount = 0;
    bool onGround = false;

    // Spin, roll and flip (the flag first: it fills the word onGround starts)
    bool rollEndJump = false;
    double roll = 0;
    double rollSpeed = 5, rollSpeedAbs = 5;

    // Knockback
    double kbDirection = 0, kbPower = 0;
    double kbRollSpd = 0, kbRollSpdAbs = 0;

    // Health (hp is at the top; the last hits are in hits())
    bool isAngry = false;

    // Aim (the aim heights are in posture())
    Handle hitbox{};

    // View and drawing
    int flashTimes = 0;
    int flashColor = eng::RgbHex(0xD35F5F);  // Config.colorRed
    int flashDur = 7;
    // `sprite` is eng::Entity::sprite (-1 by default).

    // Rig parts (the outfit, legs and pose of a drawn rig are in parts())
    eng::SpriteId bodySprite = -1;
    // The baked look's key: kinds and outfits share a few, so each character
    // points at one kept copy (BakeryIdKept) rather than holding its own.
    const std::string* bakeryId = &BakeryIdKept("-");
    std::array<double, 2> earAngle{0, 0};  // two random whole degrees, set at creation

    // Effects
    std::vector<Effect> effects;

    // Targets and fighting (the side-view machine's working state is in fight())
    eng::KindId enemyObject = eng::kNoKind, targetObject = eng::kNoKind;  // the Enemy kind, set at creation
    double windupMoveSpd = 0.5;
    // Written by a hit on any fighter (the rage strike), so kept here.
    eng::Name fightState = "idle", fightStatePrev = "idle";
    double strikeID = 0;
    eng::Name dodgeType = "none";
    int statePrev = 0;
    int mDelay = 0, delayTime = 0, delayEnd = 0;

    // Carrying, vehicles, control and bookkeeping (the rest is in books())
    eng::Name name;
    int actionDelay = 60;
    bool setup = false;
    bool hasHead = false;

    // The cold blocks: a write (the Mut names) makes the block; a read (the
    // plain names) gives the defaults until then and makes nothing.
    // A write to the hit record may start the hit star: it wakes a resting late draw.
    Hits& hitsMut() {
        restDrawLate(false);
        return coldMade().hits.write();
    }
    const Hits& hits() const { return cold().hits.read(); }
    Posture& postureMut() { return coldMade().posture.write(); }
    const Posture& posture() const { return cold().posture.read(); }
    SideFight& fightMut() { return coldMade().fight.write(); }
    const SideFight& fight() const { return cold().fight.read(); }
    SpellInput& spellMut() { return coldMade().spell.write(); }
    const SpellInput& spell() const { return cold().spell.read(); }
    Kit& kitMut() { return coldMade().kit.write(); }
    const Kit& kit() const { return cold().kit.read(); }
    Bookkeeping& booksMut() { return coldMade().books.write(); }
    const Bookkeeping& books() const { return cold().books.read(); }
    RigParts& partsMut() { return coldMade().parts.write(); }
    const RigParts& parts() const { return cold().parts.read(); }
    Steering& steerMut() { return coldMade().steer.write(); }
    const Steering& steer() const { return cold().steer.read(); }
    Tumble& tumbleMut() { return coldMade().tumble.write(); }
    const Tumble& tumble() const { return cold().tumble.read(); }
    Defence& defenceMut() { return coldMade().defence.write(); }
    const Defence& defence() const { return cold().defence.read(); }
    Appearance& appearanceMut() { return coldMade().appearance.write(); }
    const Appearance& appearance() const { return cold().appearance.read(); }
    Armoury& armouryMut() { return coldMade().armoury.write(); }
    const Armoury& armoury() const { return cold().armoury.read(); }
    Pursuit& pursuitMut() { return coldMade().pursuit.write(); }
    const Pursuit& pursuit() const { return cold().pursuit.read(); }
    Holdings& holdingsMut() { return coldMade().holdings.write(); }
    const Holdings& holdings() const { return cold().holdings.read(); }
    // The kind's shared values: a write (traitsMut) gives this character its
    // own copy; a read (traits) keeps the shared one.
    Traits& traitsMut() { return traits_.write(); }
    const Traits& traits() const { return traits_.read(); }
    bool traitsOwn() const { return traits_.own(); }
    // Shares the kind's values with the characters set up alike (after set-up).
    void shareTraits() { traits_.share(); }
    // One field of a cold block, made only for a value other than the one read now.
    template <class M>
    void put(M Hits::*field, const std::type_identity_t<M>& v) {
        if (putCold(&ColdBlocks::hits, field, v)) restDrawLate(false);
    }
    template <class M>
    void put(M Posture::*field, const std::type_identity_t<M>& v) { putCold(&ColdBlocks::posture, field, v); }
    template <class M>
    void put(M Bookkeeping::*field, const std::type_identity_t<M>& v) { putCold(&ColdBlocks::books, field, v); }
    template <class M>
    void put(M Steering::*field, const std::type_identity_t<M>& v) { putCold(&ColdBlocks::steer, field, v); }
    template <class M>
    void put(M Tumble::*field, const std::type_identity_t<M>& v) { putCold(&ColdBlocks::tumble, field, v); }
    template <class M>
    void put(M Defence::*field, const std::type_identity_t<M>& v) { putCold(&ColdBlocks::defence, field, v); }
    template <class M>
    void put(M Appearance::*field, const std::type_identity_t<M>& v) { putCold(&ColdBlocks::appearance, field, v); }
    template <class M>
    void put(M Armoury::*field, const std::type_identity_t<M>& v) { putCold(&ColdBlocks::armoury, field, v); }
    template <class M>
    void put(M Pursuit::*field, const std::type_identity_t<M>& v) { putCold(&ColdBlocks::pursuit, field, v); }
    template <class M>
    void put(M Holdings::*field, const std::type_identity_t<M>& v) { putCold(&ColdBlocks::holdings, field, v); }
    template <class M>
    void put(M Traits::*field, const std::type_identity_t<M>& v) { traits_.put(field, v); }
    // Whether a block has been made yet.
    bool hitsMade() const { return cold().hits.made(); }
    bool postureMade() const { return cold().posture.made(); }
    bool fightMade() const { return cold().fight.made(); }
    bool spellMade() const { return cold().spell.made(); }
    bool kitMade() const { return cold().kit.made(); }
    bool partsMade() const { return cold().parts.made(); }
    bool booksMade() const { return cold().books.made(); }
    bool steerMade() const { return cold().steer.made(); }
    bool tumbleMade() const { return cold().tumble.made(); }
    bool defenceMade() const { return cold().defence.made(); }
    bool appearanceMade() const { return cold().appearance.made(); }
    bool armouryMade() const { return cold().armoury.made(); }
    bool pursuitMade() const { return cold().pursuit.made(); }
    bool holdingsMade() const { return cold().holdings.made(); }

    static constexpr uint64_t HeadLines();
    static constexpr uint64_t DrawLines();  // the entity's, the object's and the first of its own

    void onCreate() override;
    void onStep() override;  // CharStep
    void onDraw() override;

private:
    // The cold blocks sit behind one pointer, made with the first block: a
    // crowd that makes none pays for the one pointer alone.
    struct ColdBlocks {
        ColdBlock<Hits> hits;
        ColdBlock<Posture> posture;
        ColdBlock<SideFight> fight;
        ColdBlock<SpellInput> spell;
        ColdBlock<RigParts> parts;
        ColdBlock<Kit> kit;
        ColdBlock<Bookkeeping> books;
        ColdBlock<Steering> steer;
        ColdBlock<Tumble> tumble;
        ColdBlock<Defence> defence;
        ColdBlock<Appearance> appearance;
        ColdBlock<Armoury> armoury;
        ColdBlock<Pursuit> pursuit;
        ColdBlock<Holdings> holdings;
    };
    // Never freed (characters may outlive statics) and never written.
    static ColdBlocks* NoCold() {
        static ColdBlocks* const none = new ColdBlocks();
        return none;
    }
    const ColdBlocks& cold() const { return *cold_; }
    ColdBlocks& coldMade() {
        if (cold_ == NoCold()) cold_ = eng::PoolNew<ColdBlocks>();
        return *cold_;
    }
    template <class T, class M>
    bool putCold(ColdBlock<T> ColdBlocks::*block, M T::*field, const M& v) {  // whether it wrote
        const bool plain = std::is_trivially_copyable_v<M>;  // see ColdBlock::put
        if ((plain || cold_ == NoCold()) && (cold().*block).reads(field, v)) return false;
        (coldMade().*block).put(field, v);
        return true;
    }

public:
    ~Character() override {
        if (cold_ != NoCold()) eng::PoolDelete(cold_);
    }
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;
};

// Kind whose entities the side-view machine walks to.
class Target : public GameObject {
    SURVIVOR_KIND(Target, GameObject)
public:
    std::string targetType = "targetEnemy";
    int level = 0, slot = 0;
    double range = 32;
    double fightx = 0;
    bool engaged = false;

    void onCreate() override;
};

class Player : public Character {
    SURVIVOR_KIND(Player, Character)
public:
    Player();

    int localIndex = 0;
    bool movementTrail = true;
    bool rangedSlowmo = false;
    bool useLocalAmmo = false;
    double pickupRangeBase = 200, pickupRange = 200;
    bool mouseTargetting = false;
    Handle targetMaybe{};
    std::string weaponId = "weaponPistol";
    double xMousePrev = 0, yMousePrev = 0, xMouseTarget = 0, yMouseTarget = 0;
    int kbClicks = 0;
    int keepSpeed = 0;
    int levelUp = 0, showPopup = 0;
    bool inTheZone = false;
    double mSpeedMaxBase = 8, mSpeedMax = 8, mSpeedTarget = 0;
    bool clickReached = true;
    double movementDir = 0;
    bool upToNpc = false;
    int controls = 0;
    int device = 0;
    int passiveSlots = 1;
    std::string clientId;  // the co-op peer this player belongs to
    bool isHost = false;
    bool fullControl = false;
    eng::SpriteId profileIcon = -1;
    bool profileReady = false;
    int keysToLog = 5;
    std::array<InputKey, 5> keyIndex{};
    std::array<double, 5> keyTime{};
    double keyTimeLast = 9999;
    bool keySame = false;
    bool xpMaxedOut = false;
    double xpProgress = 0, xpProgressTarget = 0, xpStarAngle = 0, xpCount = 0, xpStarBounce = 0;
    eng::SpriteId wpnIconSprite = -1;
    double wpnIconIndex = 47, wpnDamage = 0;
    Value inventory = Value::record();
    Value powers = Value::record();
    double skillCoolDown = 0, skillDownFwd = 0;
    double xpLevel = 0, xpNextLevel = 0;
    double hpMax = 10;
    Handle tracker{};
    double pwscale = 0;

    // Per-frame input flags and hold counters (input_schemes.h)
    bool upPress = false, downPress = false, leftPress = false, rightPress = false;
    bool upRelease = false, downRelease = false, leftRelease = false, rightRelease = false;
    bool upCheck = false, downCheck = false, leftCheck = false, rightCheck = false;
    std::array<int, 6> hold{-1, -1, -1, -1, -1, -1};  // 1 left, 2 right, 3 up, 4 down, 5 shoot
    bool jumpPress = false, rollPress = false, strikePress = false, shootPress = false;
    bool jumpRelease = false, rollRelease = false, strikeRelease = false, shootRelease = false;
    bool mPress = false, mCheck = false, longTouchUsed = false;
    std::array<bool, 5> stickHeld{};  // directions pressed by the pad stick, indices as in `hold`
    int strikeCounter = 0;
    // Touch state of the swipe readers
    int activeTouch = 0;
    double touch_x = 0, touch_y = 0, prevmx = 0, prevmy = 0;
    int swipeSense = 0;
    bool leftSwipe = false, rightSwipe = false, swipeFired = false;
    int touchTime = 0, lastTouchTime = 0, keyToCheck = -1;
    // Brawler controls (characters/brawler.h): this frame's gestures and codes
    bool mRelease = false;
    bool upAndBack = false, upAndFront = false, backAndBack = false, canChangeDir = true;
    bool somePress = false, someSwipe = false;
    int inputAct = 0, lastInputAct = 0;
    double lastDashTime = 0;
    Handle powerTrail{};  // the trail of a charging spell

    void onCreate() override;
    void onTimer(int n) override;
    void onBeginStep() override;
    void onEndStep() override;
    void onOverlap(eng::Entity& other) override;
};

class PlayerFighter : public Player {
    SURVIVOR_KIND(PlayerFighter, Player)
public:
    PlayerFighter();

    std::array<bool, 12> inputs{};
    std::vector<NetInput> inputBuffer;
    Value mpInputs = Value::array();
    int inputDelay = 0;
    bool rollRequest = false, joystickDown = false, isPlaying = false;
    double mDirTarget = 0;
    double lastStrike = -1;
    double combo = 0, comboTimer = 0, comboSpan = 130;
    std::string comboStr = "0";
    double comboStrWidth = 0;
    double comboScaleBump = 0;
    bool equipped = false;
    int sWeaponTime = 600;
    double wpnTimeIndCount = 0;
    int pistolShots = 0;
    double sAttackFreq = 60, sAttackRangeBase = 300, sAttackRange = 300;
    bool isLocal = true;
    double lvlUpOffset = 0;
    bool lvlUpHide = false, lvlUpShow = false;

    void onCreate() override;
    void onDestroy() override;
    void onTimer(int n) override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;
    void onOverlap(eng::Entity& other) override;
    void onDraw() override;
    void onDrawLate() override;
};

// Every enemy kind derives from this; it moves by its own frame update and
// never runs CharStep.
class Enemy : public Character {
    SURVIVOR_KIND(Enemy, Character)
public:
    Enemy();

    // The proxy, its flags and the kind's values (enemyTraits()) are
    // Character's first fields: the crowd's passes read them with the rest.
    double hpMax = 100;

    // Hit star, drawn late while hitStarTime lasts (its scale is in hits())
    double hitStarAngle = 0;
    // Kind extras (arena/enemy_setup.cpp): fight templates shared with
    // followers read them by name, and the charger's step writes distCheck.
    double windupDist = 128, windupSpd = 8, attackSpd = 10, distCheck = 0;

    // Catalogue scaling, the unsticking drift and the kind extras the crowd
    // leaves as they are (made on the first write, tuningMut(), like the
    // character's cold blocks).
    EnemyTuning& tuningMut() { return tuning_.write(); }
    const EnemyTuning& tuning() const { return tuning_.read(); }
    bool tuningMade() const { return tuning_.made(); }
    // The kind's own values, shared like the character's traits.
    EnemyTraits& enemyTraitsMut() { return enemyTraits_.write(); }
    const EnemyTraits& enemyTraits() const { return enemyTraits_.read(); }
    bool enemyTraitsOwn() const { return enemyTraits_.own(); }
    // After set-up: this enemy's traits and its kind's values go shared.
    void shareTraits() {
        Character::shareTraits();
        enemyTraits_.share();
    }
    using Character::put;
    template <class M>
    void put(M EnemyTuning::*field, const std::type_identity_t<M>& v) { tuning_.put(field, v); }
    template <class M>
    void put(M EnemyTraits::*field, const std::type_identity_t<M>& v) { enemyTraits_.put(field, v); }

    void onCreate() override;
    void onDestroy() override;
    void onTimer(int n) override;
    void onStep() override;
    void onDraw() override;
    void onDrawLate() override;

private:
    ColdBlock<EnemyTuning> tuning_;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr uint64_t GameObject::HeadLines() {
    return eng::LineSpan(0, eng::kEntityHotBytes) | eng::LineSpan(offsetof(GameObject, ground), sizeof(GameObject));
}
constexpr uint64_t Character::DrawLines() {
    return eng::LineSpan(0, eng::kEntityHotBytes) | eng::LineSpan(offsetof(GameObject, ground), sizeof(GameObject)) |
           eng::LineSpan(offsetof(Character, traits_), offsetof(Character, hbLeft));
}
constexpr uint64_t Character::HeadLines() {
    // A frame update reads the first line, the object's and three of the
    // character's; the rest of the entity's and the in-view line are the
    // draw's and the end pass's.
    return eng::LineSpan(0, 64) | eng::LineSpan(offsetof(GameObject, ground), sizeof(GameObject)) |
           eng::LineSpan(offsetof(Character, traits_), offsetof(Character, kbCooldown));
}
// A crowd's frame reads five lines of a character past the world's own: the
// object's line and the character's four; the light passes' fields share one.
static_assert(offsetof(Character, vSpeed) - offsetof(GameObject, ground) <= 5 * 64);
static_assert(offsetof(Character, hp) / 64 == offsetof(Character, canBeAimedAt) / 64);
static_assert(eng::kEntityHotBytes <= 3 * 64);
#pragma GCC diagnostic pop

// Small character operations
double BdirFromDirection(double angle);
double HorizontalDirFromAngle(double angle);
double VerticalDirFromAngle(double angle);
void SizeSetup(Character& c, double size, double scale, double weight);
void HeightSetup(Character& c, double heightFix, double feetDist);
void WeaponClear(Character& c);
void BodyBoxSet(Character& c, double width, double height, double offsetX = 0, double offsetY = 0);
bool RigIsFrozen(const Character& c);
inline bool RigOnGround(const Character&) { return true; }
void FindNewTarget(Character& c, Handle except = {});

// Movement primitives
void CharStep(Character& c);
void RigJump(Character& c, double v, double h, bool realJump = true);
void RigRoll(Character& c, double degrees, double speed);
bool StopMoving(Character& c);
void StateSwitch(Character& c, int state, int delay = 0);
void StateSet(Character& c, int state);
void HookTo(GameObject& c, Handle carrier, double angle, double length);
void GrabThrowable(Character& grabber, GameObject& throwable);

// End-of-frame pass and view marks
void CharsCheckBounds();
void CharCheckBounds(Character& c);
void CharsEndStep();
void CharEndStep(Character& c);  // one character's share of the pass
void CharJumpParticles(Character& c);
void CharLandParticles(Character& c);

// Status effects and buffs
Effect EffectCreate(int id, double ticks = 1, double value = 1);
void EffectAdd(Character& c, int id, double ticks = 1, double value = 1);
void EffectApply(Character& c, const Effect& e);
void EffectEnded(Character& c, const Effect& e);
void EffectsUpdate(Character& c);
void EffectRemoveByID(Character& c, int id);
bool CharHasEffect(const Character& c, int id);
void EffectsClear(Character& c);
void EffectsRigFlash(Character& c, int color, int times, int frames);
inline void RigFlash(Character& c, int color, int times, int frames) { EffectsRigFlash(c, color, times, frames); }
void BuffAdd(Character& c, const std::string& key, double value);
double BuffValue(const Character& c, std::string_view key);
void PlayerBuffsReload(Player& p);

}  // namespace game
