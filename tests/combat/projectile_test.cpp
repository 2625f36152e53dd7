// Shots in flight: the hit test against hit boxes, the strike-id filter,
// piercing, fans, and the flight of thrown and homing kinds, frame by frame.
#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/combat_grid.h"
#include "combat/combat_support.h"
#include "core/misc.h"

using namespace combat_test;
using game::Projectile;

namespace {

struct Shots : ::testing::Test {
    test::Harness h;
    game::PlayerFighter* hero = nullptr;
    double X = 0, Y = 0;  // where the targets stand, clear of the hero
    void SetUp() override {
        hero = BootToHero(h);
        ASSERT_NE(hero, nullptr);
        X = hero->x + 400;
        Y = hero->basey;
    }
    eng::World& w() { return h.world(); }
    Projectile* Bullet(double x, double y, double heading = 0) {
        return game::SpawnProjectile("projectileBullet", hero->id(), x, y, 4000, heading);
    }
};

TEST_F(Shots, ABulletHitsTheFirstCharacterWhoseHitBoxHoldsIt) {
    Dummy* first = MakeDummy(w(), X, Y);
    Dummy* second = MakeDummy(w(), X, Y);
    h.step();  // boxes from the end-of-frame pass
    // 2 protected frames, then 16 px a frame: the tip of the box (x - 35) is reached on frame 5.
    eng::Handle b = Bullet(X - 99, Y)->id();
    h.step(4);
    EXPECT_TRUE(w().exists(b));
    EXPECT_EQ(first->hits().hitCounter, 0);
    h.step();
    EXPECT_FALSE(w().exists(b));
    EXPECT_EQ(first->hits().hitCounter, 1);
    EXPECT_EQ(second->hits().hitCounter, 0);
    EXPECT_LT(first->hp, 1000);
    EXPECT_EQ(second->hp, 1000);
}

TEST_F(Shots, ProtectedFramesHitNothing) {
    Dummy* d = MakeDummy(w(), X, Y);
    h.step();
    Projectile* p = Bullet(X, Y);  // born inside the box
    eng::Handle b = p->id();
    p->spd = 0.001;                // barely moving: it stays in the box
    h.step(2);
    EXPECT_EQ(d->hits().hitCounter, 0);  // ignoreAll 2 for a bullet
    h.step();
    EXPECT_EQ(d->hits().hitCounter, 1);
    EXPECT_FALSE(w().exists(b));
}

TEST_F(Shots, ARepeatedStrikeIdIsRefusedAndTheShotFliesOn) {
    Dummy* d = MakeDummy(w(), X, Y);
    h.step();
    // Two bullets made in one frame share the frame counter as strike id; the
    // second runs 16 px behind the first, so it meets the box a frame later.
    Projectile* a = Bullet(X - 99, Y);
    Projectile* b = Bullet(X - 99 - 16, Y);
    const double first = a->strikeID;
    ASSERT_EQ(first, b->strikeID);
    eng::Handle bh = b->id();
    h.step(5);  // a hits on frame 5 of its flight
    EXPECT_EQ(d->hits().hitCounter, 1);
    EXPECT_EQ(d->hits().lastHit, first);
    h.step(10);  // b crosses the whole box: refused every frame
    EXPECT_EQ(d->hits().hitCounter, 1);
    ASSERT_TRUE(w().exists(bh));
    EXPECT_GT(w().get<Projectile>(bh)->x, d->hbRight);
    // A shot of a later frame has a new strike id and hits.
    Projectile* c = Bullet(X - 99, Y);
    ASSERT_NE(c->strikeID, first);
    eng::Handle ch = c->id();
    h.step(5);
    EXPECT_EQ(d->hits().hitCounter, 2);
    EXPECT_FALSE(w().exists(ch));
}

TEST_F(Shots, APiercingShotHitsThreeDifferentCharactersOnce) {
    std::vector<Dummy*> row;
    for (int i = 0; i < 4; ++i) row.push_back(MakeDummy(w(), X + 120 * i, Y));
    h.step();
    Projectile* p = Bullet(X - 99, Y);
    p->isPiercing = true;
    p->maxHits = 3;
    p->range = 100;  // each hit leaves at least 256 px to fly
    eng::Handle ph = p->id();
    for (int i = 0; i < 60 && w().exists(ph); ++i) h.step();
    EXPECT_FALSE(w().exists(ph));
    EXPECT_EQ(row[0]->hits().hitCounter, 1);
    EXPECT_EQ(row[1]->hits().hitCounter, 1);
    EXPECT_EQ(row[2]->hits().hitCounter, 1);
    EXPECT_EQ(row[3]->hits().hitCounter, 0);
}

TEST_F(Shots, TheShotgunAliasMakesAFanWithOffsetStrikeIds) {
    Dummy* owner = MakeDummy(w(), X, Y + 600);
    int before = w().count<Projectile>();
    Projectile* p = game::SpawnProjectile("projectileBulletShotgun", owner->id(), X, Y, 500, 30.0);
    ASSERT_EQ(w().count<Projectile>(), before + 3);
    EXPECT_EQ(p->ID, "projectileBullet");
    std::vector<std::pair<double, double>> fan;  // heading, strike id
    w().each<Projectile>([&](Projectile& q) { fan.push_back({q.direction, q.strikeID - p->strikeID}); });
    ASSERT_EQ(fan.size(), size_t(before + 3));
    fan.erase(fan.begin(), fan.begin() + before);
    EXPECT_EQ(fan[0], std::make_pair(30.0, 0.0));
    EXPECT_EQ(fan[1], std::make_pair(45.0, 1.0));
    EXPECT_EQ(fan[2], std::make_pair(15.0, 2.0));
}

// Frames of flight at which something happens to a projectile.
struct Flight {
    std::vector<int> bounces;
    int ended = -1;
    double lastAltitude = 0;
};
Flight Follow(test::Harness& h, eng::Handle ph, int limit) {
    Flight f;
    auto* p = h.world().get<Projectile>(ph);
    int left = p->bounces;
    for (int frame = 1; frame <= limit; ++frame) {
        h.step();
        p = h.world().get<Projectile>(ph);
        if (!p) {
            f.ended = frame;
            break;
        }
        if (p->bounces < left) f.bounces.push_back(frame), left = p->bounces;
        f.lastAltitude = p->altitude;
    }
    return f;
}

TEST_F(Shots, AThrownGrenadeBouncesTwiceAndEndsByItsRangeInTheAir) {
    eng::Handle g = game::ThrowNade(*hero, 0);
    Flight f = Follow(h, g, 200);
    EXPECT_EQ(f.bounces, (std::vector<int>{49, 92}));
    EXPECT_EQ(f.ended, 100);
    EXPECT_GT(f.lastAltitude, 0);
}

TEST_F(Shots, AThrownBananaBouncesOnceAndItsChildrenLandOnFrame59) {
    eng::Handle b = game::ThrowNade(*hero, 0, "banana");
    int before = w().count<Projectile>();
    Flight f = Follow(h, b, 200);
    EXPECT_EQ(f.bounces, (std::vector<int>{59}));
    EXPECT_EQ(f.ended, 111);
    std::vector<eng::Handle> kids;
    w().each<Projectile>([&](Projectile& q) {
        if (q.ID == "banana") kids.push_back(q.id());
    });
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(w().count<Projectile>(), before - 1 + 3);
    Flight c = Follow(h, kids[0], 200);
    EXPECT_EQ(c.ended, 59);
    EXPECT_TRUE(c.bounces.empty());
}

// The ground rule: a ground-destroy shot with no bounces fired at height 0
// ends on its first flying frame; a bee, fired at ground level as every bee
// is, flies on.
TEST_F(Shots, AGroundShotFiredOnTheGroundEndsOnItsFirstFlyingFrameButABeeFliesOn) {
    struct Case {
        const char* kind;
        bool endsAtOnce;
    };
    for (const Case& c : {Case{"projectileBone", true}, Case{"projectileSnowballFake", true},
                          Case{"projectileBee", false}}) {
        SCOPED_TRACE(c.kind);
        Projectile* p = game::SpawnProjectile(c.kind, hero->id(), X, Y - 300, 1024, 90.0);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->grounddestroy);
        ASSERT_EQ(p->bounces, 0);
        ASSERT_EQ(p->altitude, 0);
        const eng::Handle id = p->id();
        h.step();
        EXPECT_EQ(w().exists(id), !c.endsAtOnce);
        h.step(29);
        EXPECT_EQ(w().exists(id), !c.endsAtOnce);
        if (Projectile* q = w().get<Projectile>(id)) {
            q->removedQuietly = true;
            w().destroy(q);
        }
    }
}

TEST_F(Shots, ABazookaRocketWithoutTargetTurnsDownForFortyFiveFrames) {
    Projectile* r = game::SpawnProjectile("projectileRocket", hero->id(), X, Y - 2000, 5000, 0.0);
    eng::Handle rh = r->id();
    h.step(29);
    EXPECT_DOUBLE_EQ(r->spd, 10);
    h.step();  // frame 30: homing starts, one pixel a frame faster
    EXPECT_DOUBLE_EQ(r->spd, 11);
    EXPECT_DOUBLE_EQ(r->direction, 0);
    h.step();  // frame 31: the first turn
    EXPECT_DOUBLE_EQ(r->direction, -2);
    h.step(44);  // frame 75: the 45th turn, and homing ends
    EXPECT_DOUBLE_EQ(r->direction, -90);
    EXPECT_DOUBLE_EQ(r->spd, 12);
    EXPECT_FALSE(r->homing);
    h.step(5);
    EXPECT_DOUBLE_EQ(r->direction, -90);
    EXPECT_TRUE(w().exists(rh));
}

// A thousand shots through a thousand enemies: each bullet ends on an enemy
// whose box it enters; a row's shots share a strike id, so no enemy of the
// row takes two of them.
TEST_F(Shots, AShotHitsOnlyTheSidesItCanHurtAndOnlyInView) {
    struct Case {
        const char* name;
        bool hitsEnemies, hitsPlayers, inView, hit;
    };
    const Case cases[] = {
        {"enemies only", true, false, true, true},
        {"both sides (stray)", true, true, true, true},
        {"players only: flies through", false, true, true, false},
        {"neither side", false, false, true, false},
        {"enemies only, out of view", true, false, false, false},
        {"both sides, out of view", true, true, false, false},
    };
    double y = Y;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dummy* d = MakeDummy(w(), X, y);
        // The camera marks the view in the begin-frame phase; this runs after it.
        Probe* p = w().create<Probe>(0, 0);
        p->begin = [d, &c] { d->inView = c.inView; };
        h.step();
        Projectile* shot = Bullet(X - 99, y);
        shot->hitsEnemies = c.hitsEnemies;
        shot->hitsPlayers = c.hitsPlayers;
        eng::Handle b = shot->id();
        h.step(5);
        EXPECT_EQ(d->hits().hitCounter, c.hit ? 1 : 0);
        EXPECT_EQ(w().exists(b), !c.hit);
        w().destroy(d, false);
        w().destroy(p, false);
        if (auto* s = w().get<Projectile>(b)) w().destroy(s, false);
        h.step();
        y += 200;  // a fresh spot: no blood or boxes of the last case
    }
}

TEST_F(Shots, ACrowdOfShotsAndEnemies) {
    std::vector<Dummy*> crowd;
    const double top = hero->basey - 1375;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 25; ++j) crowd.push_back(MakeDummy(w(), X + i * 20, top + j * 110));
    // The crowd is taller than the view: mark it in view after the camera does.
    Probe* p = w().create<Probe>(0, 0);
    p->begin = [&] {
        for (Dummy* d : crowd) d->inView = true;
    };
    h.step();
    std::vector<eng::Handle> shots;
    for (int j = 0; j < 25; ++j)
        for (int k = 0; k < 40; ++k) shots.push_back(Bullet(X - 420 - k * 40, top + j * 110)->id());
    h.step(200);
    int alive = 0, hits = 0, twice = 0;
    for (eng::Handle s : shots) alive += w().exists(s);
    for (Dummy* d : crowd) hits += d->hits().hitCounter, twice += d->hits().hitCounter > 1;
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(hits, int(shots.size()));
    EXPECT_EQ(twice, 0);
    for (int j = 0; j < 25; ++j) EXPECT_EQ(crowd[size_t(j)]->hits().hitCounter, 1) << j;  // the first column
}

}  // namespace

namespace {

// The hit list split copies share, and the recycled lists and kind names.
TEST(ShotHitLists, CopiesShareOneListAndAFreshListStartsEmpty) {
    game::ShotHitList none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.holders(), 0);
    game::ShotHitList a = game::ShotHitList::make();
    ASSERT_TRUE(a);
    a->push_back(eng::Handle{3, 1});
    {
        game::ShotHitList b = a;
        EXPECT_EQ(a.holders(), 2);
        b->push_back(eng::Handle{4, 1});
        EXPECT_EQ(a->size(), 2u);
        game::ShotHitList c;
        c = b;
        c = c;  // self-assignment keeps the list
        EXPECT_EQ(a.holders(), 3);
    }
    EXPECT_EQ(a.holders(), 1);
    std::vector<eng::Handle>* kept = a.operator->();
    a = none;  // the last holder lets go: the list is free again
    EXPECT_FALSE(a);
    game::ShotHitList again = game::ShotHitList::make();
    EXPECT_EQ(again.operator->(), kept);  // reused...
    EXPECT_TRUE(again->empty());          // ...but not with the old hits
    EXPECT_EQ(again.holders(), 1);
    // A list still held is never handed out again.
    game::ShotHitList other = game::ShotHitList::make();
    EXPECT_NE(other.operator->(), again.operator->());
}

TEST_F(Shots, RecycledShotsStartWithTheirDefaultsAndTheirOwnKind) {
    std::vector<eng::Handle> made;
    for (const char* kind : {"projectileSnowmanAttack", "projectileBullet", "projectileRollingSnowball"})
        made.push_back(game::SpawnProjectile(kind, hero->id(), X, Y, 500, 0.0)->id());
    for (eng::Handle ph : made) w().destroy(ph, false);
    h.step();
    Projectile* bare = w().create<Projectile>(X, Y);
    EXPECT_EQ(bare->ID, "projectileDefault");
    EXPECT_FALSE(bare->hitList);
    Projectile* s = game::SpawnProjectile("projectileSnowmanAttack", hero->id(), X, Y, 500, 0.0);
    EXPECT_EQ(s->ID, "projectileSnowmanAttack");
    EXPECT_EQ(s->sndOnCreate, "snd_swing1");
}

}  // namespace

namespace {

// A hit on a shooter takes its shots in flight from it: the ones it fired
// before the hit turn stray at their next check, later ones stay its own,
// and a shot handed to another owner answers to that owner's hits only.
TEST_F(Shots, AHitShooterLosesTheShotsItFiredBeforeTheHit) {
    Dummy* shooter = MakeDummy(w(), X, Y + 600);
    Dummy* other = MakeDummy(w(), X + 300, Y + 600);
    auto fire = [&](Dummy* from) {
        return game::SpawnProjectile("projectileSnowmanAttack", from->id(), from->x, from->y, 4000, 90.0);
    };
    Projectile* before = fire(shooter);
    Projectile* handed = fire(shooter);
    game::ProjectileSetOwner(*handed, other->id());
    game::ProjectileCheckOwner(*before);
    EXPECT_FALSE(before->stray) << "no hit yet";

    game::ProjectileOwnerDisowned(*shooter);
    Projectile* after = fire(shooter);
    for (Projectile* p : {before, handed, after}) game::ProjectileCheckOwner(*p);
    EXPECT_TRUE(before->stray);
    EXPECT_TRUE(before->owner.none());
    EXPECT_FALSE(after->stray);
    EXPECT_EQ(after->owner, shooter->id());
    EXPECT_FALSE(handed->stray);

    game::ProjectileOwnerDisowned(*other);
    game::ProjectileOwnerDisowned(*other);  // twice: still just stray
    for (Projectile* p : {handed, after}) game::ProjectileCheckOwner(*p);
    EXPECT_TRUE(handed->stray);
    EXPECT_FALSE(after->stray);
    EXPECT_EQ(shooter->hits().shotsDisowned, 1);
    EXPECT_EQ(other->hits().shotsDisowned, 2);
}

// A new shooter in a freed slot starts with no hits against it.
TEST_F(Shots, AShooterInAReusedSlotKeepsItsShots) {
    Dummy* gone = MakeDummy(w(), X, Y + 600);
    game::ProjectileOwnerDisowned(*gone);
    game::ProjectileOwnerDisowned(*gone);
    const eng::Handle old = gone->id();
    w().destroy(gone, false);
    h.step();
    Dummy* next = nullptr;
    for (int i = 0; i < 64 && !next; ++i) {
        Dummy* d = MakeDummy(w(), X, Y + 600);
        if (d->id().index == old.index) next = d;
    }
    if (!next) GTEST_SKIP() << "the slot was not reused";
    Projectile* p = game::SpawnProjectile("projectileSnowmanAttack", next->id(), X, Y, 4000, 90.0);
    EXPECT_EQ(p->ownerEpoch, 0);
    game::ProjectileCheckOwner(*p);
    EXPECT_FALSE(p->stray);
    game::ProjectileOwnerDisowned(*next);
    game::ProjectileCheckOwner(*p);
    EXPECT_TRUE(p->stray);
}

}  // namespace

namespace {

// Two grids picked from one grid walk as that grid would: the same
// characters, in its order, each once, and a false from the visitor stops both.
TEST_F(Shots, TwoSidesGridsWalkAsTheGridTheyArePickedFrom) {
    std::vector<Dummy*> crowd;
    for (int i = 0; i < 12; ++i) crowd.push_back(MakeDummy(w(), X + 7 * i, Y + 5 * (i % 3)));
    game::CellGrid all, a, b;
    for (size_t i = 0; i < crowd.size(); ++i) {
        Dummy* d = crowd[i];
        // Boxes that overlap and straddle cell edges.
        all.add(d, d->x - 40 - 9 * double(i), d->y - 200, d->x + 40 + 130 * double(i % 2), d->y + 20);
    }
    a.pickFrom(all);
    b.pickFrom(all);
    for (uint32_t i = 0; i < all.size(); ++i) {
        if (i % 3 != 1) a.pick(i);
        if (i % 3 != 0 || i == 6) b.pick(i);  // 6 in both
    }
    all.build();
    a.build();
    b.build();
    w().destroy(crowd[4], false);  // a gone one is skipped by both walks
    size_t most = 0;
    for (double dx : {-60.0, 0.0, 30.0, 77.0, 140.0, 400.0, 1500.0}) {
        SCOPED_TRACE(dx);
        const double px = X + dx, py = Y - 50;
        std::vector<game::Character*> want, got;
        all.queryPoint(px, py, [&](game::Character& c) { want.push_back(&c); });
        game::CellGrid::queryPointEither(a, b, px, py, [&](game::Character& c) { got.push_back(&c); });
        EXPECT_EQ(got, want);
        most = std::max(most, want.size());
        if (want.size() < 2) continue;
        std::vector<game::Character*> firstTwo;
        game::CellGrid::queryPointEither(a, b, px, py, [&](game::Character& c) {
            firstTwo.push_back(&c);
            return firstTwo.size() < 2;
        });
        EXPECT_EQ(firstTwo, std::vector<game::Character*>(want.begin(), want.begin() + 2));
    }
    EXPECT_GE(most, 5u) << "the points should meet crowded cells";
    game::CellGrid none;
    std::vector<game::Character*> viaOne, direct;
    none.build();
    game::CellGrid::queryPointEither(none, a, X, Y - 50, [&](game::Character& c) { viaOne.push_back(&c); });
    a.queryPoint(X, Y - 50, [&](game::Character& c) { direct.push_back(&c); });
    EXPECT_EQ(viaOne, direct);
}

}  // namespace
