#pragma once
// The path-finding proxy every enemy owns: an invisible point on the ground
// line that walks toward the hero (or roams while its enemy sleeps) and steps
// around Collider obstacles. The enemy copies it in its frame update; the
// proxy steps in the end-frame phase.
#include "characters/characters.h"
#include "engine/entity.h"

namespace game {

// An obstacle of the field: the proxies walk around its box.
class Collider : public eng::Entity {
    SURVIVOR_KIND(Collider, eng::Entity)
public:
    // Box relative to the position; used when the entity has no mask or sprite.
    double left = -32, top = -32, right = 32, bottom = 32;
    void onDraw() override {}
    bool box(double& l, double& t, double& r, double& b) const;
};

class Mover : public eng::Entity {
    SURVIVOR_KIND(Mover, eng::Entity)
public:
    // What every step reads comes first, so that it spans as few cache
    // lines as it can; the roaming, waiting and obstacle fields follow.
    eng::Handle owner{};
    bool active = false;
    bool isGameRunning = false;
    bool waiting = true;
    bool headingFromVector = false;  // see headX
    int state = 5;
    int actTime = 0;  // on the line the enemy's frame update writes
    double mSpeed = 0, tSpeed = 1, accel = 0.1;
    int stuckTime = 0, roamWait = 0;
    // While no obstacle exists the heading is kept as a unit vector (no trigonometry per step).
    double headX = 1, headY = 0;
    double wait = 60;
    double roamDir = 0;
    double rx = 0, ry = 0;
    double heading = 0;  // current heading of the avoidance step, degrees

    // Never drawn, animated or moved by speed, and no one reads where it was
    // last frame: the world's own passes skip it.
    static constexpr bool kInert = true;

    // The proxy is blocked where a box of this half-size around it meets a Collider.
    static constexpr double kHalfSize = 16;

    static constexpr uint64_t HeadLines();

    void onCreate() override;
    void onEndStep() override;
    void onDraw() override {}
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Its step reads its position on the first line and the fields above.
constexpr uint64_t Mover::HeadLines() {
    return eng::LineSpan(0, 1) | eng::LineSpan(offsetof(Mover, owner), offsetof(Mover, roamDir));
}
#pragma GCC diagnostic pop

// The proxy's operations, run for the enemy.
void MoverConnect(Enemy& e, eng::Handle mover);
void MoverStart(Enemy& e, eng::Handle mover);
void MoverStop(Character& e, eng::Handle mover);
void MoverFixAttempt(Enemy& e, eng::Handle mover);
// False when the enemy is dead.
bool MoverSynchronize(Enemy& e, eng::Handle mover);
// One avoidance step of length `len` toward (gx, gy); true when the goal was reached.
bool MoverStepToward(Mover& m, double gx, double gy, double len);

}  // namespace game
