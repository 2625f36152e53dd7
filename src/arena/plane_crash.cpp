// The opening of every run: the plane furnishes the field, flies the hero in
// from the north-west and crashes north of the centre, where it stays as the
// wreck; the landing throws the hero out with the first coins and experience
// and lights the fires.
#include "arena/plane_crash.h"

#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

// The field's size; the game scene's before a camera exists.
void FieldSize(double& w, double& h) {
    w = 5120;
    h = 4096;
    if (CameraExists()) {
        w = camera().gameRight;
        h = camera().gameBottom;
    }
}

double Sin01Now() { return MiscExists() ? misc().sin01 : 0; }

void Roamer(double x, double y, const char* id) {
    if (auto* e = eng::W().get<Character>(SpawnEnemyAtPos(x, y, id))) e->state = CharState::Asleep;
}

}  // namespace

PlaneCrash* PlaneCrashFind() { return eng::W().first<PlaneCrash>(); }

void PlaneCrashCreate(double x, double y) { eng::W().create<PlaneCrash>(x, y); }

void PlaneCrash::onCreate() {
    GameObject::onCreate();
    sprite = FurnitureSprites().wreck;
    imageSpeed = 0;
    tx = x;
    ty = y;
    spd = 5;
    spdMax = 10;
    depth = -10000 - y;

    // The field's first furniture, placed from an anchor in the north-west.
    double W, H;
    FieldSize(W, H);
    x = 0.2 * W;
    y = 0.3 * H;
    Roamer(x + 800, y + 700, "enemyShark");
    Roamer(x + 1100, y - 300, "enemyWoodie");
    SpawnEnemyAtPos(x + 1000, y + 1000, "enemyCactus");
    SpawnEnemyAtPos(tx + 130, ty - 5, "enemyCactus");
    eng::Rng& r = eng::GlobalRng();
    static constexpr double kCacti[8][2] = {{0.1, 0.2},  {0.8, 0.8},  {0.2, 0.8}, {0.8, 0.1},
                                            {0.6, 0.85}, {0.4, 0.15}, {0.7, 0.45}, {0.35, 0.6}};
    for (const auto& c : kCacti) SpawnEnemyAtPos(c[0] * W, c[1] * H, "enemyCactus");
    SpawnEnemyAtPos(0.9 * W, (r.integer(1) == 0 ? 0.35 : 0.6) * H, "enemyCactus");
    SpawnEnemyAtPos(0.15 * W, (r.integer(1) == 0 ? 0.45 : 0.55) * H, "enemyCactus");

    // The flight starts off the north-west of the landing point.
    x = tx - 1000;
    y = ty - 600;
}

void PlaneCrashFlightStep(PlaneCrash& pl, bool tap) {
    eng::World& w = eng::W();
    // 1. The players ride on top, leaning with the plane, their guns hidden.
    w.each<Player>([&](Player& p) {
        p.imageAngle = pl.imageAngle + 25;
        const double a = (pl.imageAngle + 90) * kDeg;
        p.basex = pl.x + 50 * std::cos(a);
        p.basey = pl.y - 50 * std::sin(a);
        if (eng::Entity* wp = w.find(p.weapon)) wp->visible = false;
        p.depth = -100000 - p.y;
        p.inVehicle = true;
    });
    // 2-3. Speeds up and flies straight at the landing point, landing exactly on it.
    pl.spd = reach(pl.spd, pl.spdMax, 0.5);
    const double dx = pl.tx - pl.x, dy = pl.ty - pl.y, dist = std::sqrt(dx * dx + dy * dy);
    const bool arrived = dist <= pl.spd;
    if (arrived) {
        pl.x = pl.tx;
        pl.y = pl.ty;
    } else {
        pl.x += dx / dist * pl.spd;
        pl.y += dy / dist * pl.spd;
    }
    // 4. Heading, and the drawn angle wobbling about it.
    pl.heading = PointDirection(pl.x, pl.y, pl.tx, pl.ty) + 10;
    pl.imageAngle = pl.heading + 10 * Sin01Now();
    // 5. A trail of cloudlets from behind.
    const ParticleTable& t = Parts();
    if (t.psFront >= 0 && t.cloudTrail >= 0) {
        eng::Rng& r = eng::GlobalRng();
        const double back = (pl.imageAngle - 180) * kDeg;
        const double bx = pl.x + 100 * std::cos(back), by = pl.y - 100 * std::sin(back);
        const double ax = r.real(10), ay = r.real(10);
        PartEmit(t.psFront, bx + ax, by + ay, t.cloudTrail, 1);
        const double cx = r.real(10), cy = r.real(10);
        PartEmit(t.psFront, bx - cx, by - cy, t.cloudTrail, 1);
    }
    // 6. A tap: a puff, a faster plane, and the sound levels back in half a second.
    if (tap) {
        MakeBoom(pl.x, pl.y, 2, 2, 0.1);
        pl.spdMax += 2;
        pl.spd += 2;
        if (ConfigExists()) config().timer[1] = 30;
    }
    // 7. Touchdown.
    if (arrived) {
        pl.imageAngle = 0;
        MakeBoom(pl.x, pl.y, 4, 5, 0.1);
        bool first = true;
        w.each<Player>([&](Player& p) {
            if (!p.inVehicle) return;
            if (first) PlayerPlaceFromCrash(p);
            else PlayerUnhookFromCrash(p);
            first = false;
        });
        pl.animate = false;
        pl.depth = -10000 - pl.y;
    }
}

void PlaneCrash::onDrawLate() {
    if (!animate) return;
    PlaneCrashFlightStep(*this, eng::input::MousePressed());
    // 8. The plane over the world, and the riders' guns over the plane.
    eng::draw::SpriteExt(FurnitureSprites().plane, 0, x, y, 1, 1, imageAngle, eng::c_white, 1);
    eng::World& w = eng::W();
    w.each<Player>([&](Player& p) {
        if (eng::Entity* wp = w.find(p.weapon)) wp->drawSelf();
    });
}

void PlaneCrash::onDraw() {
    if (animate) return;
    drawSelf();
    // In a desktop browser the keys are shown below the wreck for a while.
    ++landedFor;
    if (IsDesktopWeb() && landedFor < 1050) {
        const double alpha = landedFor < 1000 ? 1 : (1050 - landedFor) / 50.0;
        eng::draw::SetAlpha(alpha);
        eng::draw::SetHAlign(eng::HAlign::Center);
        draw_stroked(x, y + 600, _s("info_kb_controls"));
        eng::draw::SetHAlign(eng::HAlign::Left);
        eng::draw::SetAlpha(1);
    }
}

void PlayerUnhookFromCrash(Player& p) {
    eng::World& w = eng::W();
    double W, H;
    FieldSize(W, H);
    if (auto* t = w.get<TrackBall>(p.tracker)) {
        t->type = TrackMode::Eased;
        t->wait = 5;
    }
    p.imageAngle = 0;
    p.inVehicle = false;
    p.basex = W / 2;
    p.basey = H / 2;
    p.altitude = 300;
    p.altSpeed = 5;
    p.holdingsMut().justUnhooked = true;
    if (eng::Entity* wp = w.find(p.weapon)) wp->visible = true;
}

void PlayerPlaceFromCrash(Player& p) {
    // 1. The hero is thrown clear of the wreck and falls to the centre.
    PlayerUnhookFromCrash(p);
    const double mx = p.basex, my = p.basey;
    // 2. The first pick-ups.
    DropXp(mx - 250, my + 60);
    DropXp(mx + 270, my - 70);
    DropCoin(mx + 500, my + 500);
    DropCoin(mx - 450, my - 500);
    // 3. A clothing crate one second after the landing.
    p.timer[1] = 60;
    // 4. A ring of coins far out that never time out.
    eng::Rng& r = eng::GlobalRng();
    const double start = double(r.integer(360));
    for (int i = 0; i < 12; ++i) {
        if (r.integer(2) == 0) continue;  // two slots in three carry a coin
        const double dist = 1000 + 50 * double(r.integer(10));
        const double a = (start + 30 * i) * kDeg;
        if (DropStruct* c = DropCoin(mx + dist * std::cos(a), my - dist * std::sin(a))) c->timeout = 0;
    }
    // 5. A restarted run's bonus point opens the offer right after the float.
    LevelControl* lc = levelControl();
    if (lc && lc->points > 0) p.levelUp = 60;
    // 6. Fires at the wreck.
    FlameCreate(mx - 90, my - 230);
    FlameCreate(mx + 60, my - 350);
    if (auto* f = eng::W().get<Flame>(FlameCreate(mx + 100, my - 240))) f->scaleMax = 0.5;
    // 7. Touch builds get their stick now; elsewhere the keys need no lesson.
    if (IsMobile() || IsMobileWeb()) JoystickCreate();
    else if (lc) lc->learnedTheControls = true;
}

// ---- Flame ----

eng::Handle FlameCreate(double x, double y) { return eng::W().create<Flame>(x, y)->id(); }

void Flame::onCreate() {
    GameObject::onCreate();
    eng::Rng& r = eng::GlobalRng();
    static constexpr double kScales[3] = {0.2, 0.3, 0.4};
    static constexpr double kTops[3] = {0.9, 1, 0.8};
    static constexpr double kSpeeds[3] = {0.2, 0.25, 0.3};
    sprite = FurnitureSprites().flame;
    scale = kScales[r.integer(2)];
    scaleMax = kTops[r.integer(2)];
    scaled = false;
    life = 9999;
    imageSpeed = kSpeeds[r.integer(2)];
    imageIndex = double(r.integer(eng::SpriteFrames(sprite) - 1));
    bdir = 1;
    depth = -10000 - y + 50;
    imageXscale = imageYscale = scale;
}

void Flame::onEndStep() {
    imageXscale = scale * bdir;
    imageYscale = scale;
    if (life > 0) {
        --life;
        if (!scaled) {
            scale = reach(scale, scaleMax, 0.1);
            scaled = scale == scaleMax;
        }
    } else {
        scale -= 0.1;
        if (scale <= 1e-9) eng::W().destroy(this);  // tenths do not add up to 0 exactly
    }
}

}  // namespace game
