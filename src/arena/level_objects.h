#pragma once
// What furnishes the side-view levels: level objects a player walks up to
// and sets off by an input (doors, signs, exits, pickups), and the props
// beside them (decorations, obstacles, the zone-end arrow, the rising marker).
#include <string>

#include "characters/characters.h"
#include "engine/entity.h"
#include "engine/value.h"

namespace game {

// Values of a level object's `type`.
namespace LevelObjectType {
inline constexpr int Pickup = 2, Trap = 3, Sign = 4, Door = 5, StoryMap = 6;
}

class LevelObject : public GameObject {
    SURVIVOR_KIND(LevelObject, GameObject)
public:
    int type = 0;  // LevelObjectType (hides GameObject's text type)
    int ID = -1;   // the kind's own variant (hides GameObject's text id)
    int activateIn = 0;
    int trigger = 0;  // 5: set off by a player's input
    double triggerRange = 246;
    int triggerInput = 0;  // 2 a press to the right, 3 a press up
    bool canBeTriggered = false;
    eng::KindId target = eng::kNoKind;
    std::string targetType = "targetObject";
    bool engaged = false;
    bool hitable = true, touchable = false, knockable = false, destroyOnTouch = false;
    double offset = 0;
    bool showIcon = false;
    double iconScale = 1, iconIndex = 0, iconOffset = 0;
    double chatBubbleDist = 64;
    double scale = 1;
    // The action icon: where its offset eases to and how it is turned.
    double iconOffTarget = 164, iconAngle = 90;

    void onCreate() override;
};

// Leads to the next level once the stage is clear.
class Door : public LevelObject {
    SURVIVOR_KIND(Door, LevelObject)
public:
    eng::Value value = -1;  // the biome it leads to
    bool activated = false, errorShown = false;
    std::string locationString;
    eng::Value infoMsg;
    double arrowDist = 64;
    int arrowMax = 5, arrowSetDelay = 180, arrowDelay = 10, arrowCount = 0;
    double arrowStartX = 0;
    int times = 0;

    void onCreate() override;
    void onTimer(int n) override;
    void onStep() override;
    void onDraw() override;
};

// A control hint on a pole; ID 0 fires by itself once the players passed it.
class Sign : public LevelObject {
    SURVIVOR_KIND(Sign, LevelObject)
public:
    int plateIndex = 0;
    eng::Value infoMsg;
    std::string message;
    double angle = 0, angleSpd = 10, rotate = 0;
    int countdown = 120;  // the self-trigger's count (`timer` is the engine's)
    bool placed = false;

    void onCreate() override;
    void onTimer(int n) override;
    void onStep() override;
    void onDraw() override;
};

// Where a walking player leaves the level.
class Exit : public LevelObject {
    SURVIVOR_KIND(Exit, LevelObject)
public:
    void onCreate() override;
};

class Pickup : public LevelObject {
    SURVIVOR_KIND(Pickup, LevelObject)
public:
    void onCreate() override;
    void onDraw() override;
};

// Placements of decorations.
enum DecorationPlacement : int { POS_ROAD_TOP = 0, POS_ON_THE_WALL = 1, POS_ROAD_BOTTOM = 2 };

// Scenery; the chopping block and the hive on a branch can be broken into a
// thrown axe and a thrown hive.
class Decoration : public GameObject {
    SURVIVOR_KIND(Decoration, GameObject)
public:
    std::string biome = "forest";
    int position = POS_ROAD_TOP;
    bool colBody = false, colWeapon = false, colProjectile = false, colEnemy = false;
    double scale = 1, angle = 0, angleShake = 0;
    eng::Value placement;
    int step = 0;

    void onCreate() override;
    void onEndStep() override;
    void onDraw() override;
};

class Obstacle : public GameObject {
    SURVIVOR_KIND(Obstacle, GameObject)
public:
    double hp = 100, shake = 0;
    bool jumpable = false;
    double heightFix = 32;

    void onCreate() override;
    void onEndStep() override;
};

// A screen-corner arrow pointing at the end of a zone.
class ArrowGuide : public eng::Entity {
    SURVIVOR_KIND(ArrowGuide, eng::Entity)
public:
    eng::Handle target{};
    bool show = false, destroy = false;
    double scale = 0, checkOffset = 0, dir = 1, xOff = 1280;
    int inputDelay = 20;
    bool drawnNow = false;

    void onCreate() override;
    void onStep() override;
    void onDraw() override {}
    void onDrawLate() override;
};

// A small marker that rises, pops and vanishes.
class Indicator : public eng::Entity {
    SURVIVOR_KIND(Indicator, eng::Entity)
public:
    int time = 25;
    bool hide = false;
    double scale = 0.1, scaleMax = 1, bdir = 1;
    int mDelay = 0;
    int phase = 0, wait = 0;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

// Sets a level object off; false when it may not be triggered now.
bool LevelObjectTrigger(LevelObject& object, Character* player);
// The level-object half of a player's input: the first active object set off
// by `input` within its reach of the player (or triggerable now) is triggered.
bool LevelObjectsTriggerByInput(Character& player, int input);

// Placement on the current strip at a slot (x from the slot, on the map's ground).
Door* DoorCreate(double slot, const std::string& toBiome, int look = 1);
Sign* SignCreate(double slot, int id);
Exit* ExitCreate(double slot);
Pickup* PickupCreate(double slot, int id = 0);
Decoration* DecorationCreate(double x, double y, const std::string& sprite, int position = POS_ROAD_TOP);
Obstacle* ObstacleCreate(double x, double y);
ArrowGuide* ArrowGuideCreate(eng::Handle target);
Indicator* IndicatorCreate(double x, double y, int delay = 0);

// The art of the level objects and props; painted once.
void LevelObjectSpritesInit();
eng::SpriteId LevelSprite(std::string_view name);

}  // namespace game
