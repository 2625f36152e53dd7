#pragma once
// Entities: one C++ class per kind, single inheritance. Each kind declares
// itself with SURVIVOR_KIND(Name, Parent); events are virtual methods and a
// child that runs its parent's event calls the base method.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <new>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/handle.h"
#include "engine/value.h"

namespace eng {

using KindId = int;
inline constexpr KindId kNoKind = -1;

// Kind registry: every kind knows its parent, so "kind K, children included"
// is a walk up a short chain.
KindId RegisterKind(const char* name, KindId parent);
KindId KindParent(KindId k);
bool KindIsA(KindId k, KindId ancestor);
int KindCount();

// What the entity pool holds: chunks taken from the heap, and blocks handed
// out and not yet given back.
struct EntityPoolStats {
    size_t chunks = 0;
    size_t liveBlocks = 0;
};
EntityPoolStats EntityPool();
// A block of the entity pool (whole cache lines, a free list per size class)
// for other small objects that crowds make and drop, so that they come from
// chunks rather than one heap allocation each. Give back with the same size.
void* PoolTake(std::size_t n);
void PoolGive(void* p, std::size_t n) noexcept;
// An object made in and given back to the pool, its size always its own.
template <class T>
T* PoolNew() {
    return new (PoolTake(sizeof(T))) T();
}
template <class T>
void PoolDelete(T* p) noexcept {
    p->~T();
    PoolGive(p, sizeof(T));
}

class World;

// Between-frame results of platform services, delivered as events.
struct AsyncEvent {
    enum class Type { System, Http, Social, Network, Steam, Dialog } type = Type::System;
    Value data;  // a record; system events carry "event_type" and "pad_index"
};

inline constexpr int kTimerCount = 12;

// An entity's frame timers: -1 off; a value n > 0 fires after n timer phases.
// Writing one (any use of [] on a non-const entity) puts the entity on its
// world's list of timer holders, so the timer phase visits only those and
// not every entity.
class Timers {
public:
    Timers() = default;
    Timers(const Timers& o) : v_(o.v_) {}  // a copy is on no list yet
    Timers& operator=(const Timers& o) {
        note();
        v_ = o.v_;
        return *this;
    }
    int& operator[](size_t i) {
        note();
        return v_[i];
    }
    int operator[](size_t i) const { return v_[i]; }
    static constexpr size_t size() { return kTimerCount; }

private:
    friend class World;
    void note() {
        if (!listed_) list();
    }
    void list();  // the world's side, in world.cpp
    std::array<int, kTimerCount> v_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    bool listed_ = false;  // on a world's list of timer holders
};

// The kinds an entity tests overlaps with. A handful of kinds set a list,
// all of their entities the same one, so each holds the place of one kept
// copy of its list: two bytes, which fit on the entity's first line beside
// the flags the world's motion pass reads.
class KindList {
public:
    KindList() = default;
    KindList& operator=(std::initializer_list<KindId> kinds);
    bool empty() const { return id_ == 0; }
    size_t size() const { return size_t(end() - begin()); }
    const KindId* begin() const;
    const KindId* end() const;

private:
    uint16_t id_ = 0;  // a place among the kept lists; 0 for none
};

class Entity {
    // The world's flags first: every phase reads them for every entity, so
    // they share a cache line with the object's start and the fields below.
    bool alive_ = true;
    bool active_ = true;
    uint8_t events_ = 0xFF;  // the per-frame events the kind overrides (set by the world)
    uint8_t head_ = 0;  // the lines the event phases fetch ahead: a place in the world's table (set by the world)
    static constexpr uint8_t kLateRests = 64, kDrawRests = 128;  // in events_, beside the world's own bits

public:
    virtual ~Entity() = default;

    // Entities come from pooled memory (whole cache lines, cut in creation
    // order; a free list per size class), so a frame that makes and drops
    // shots allocates nothing once warm, and entities made together lie together.
    static void* operator new(std::size_t n);
    static void operator delete(void* p, std::size_t n) noexcept;
    static void* operator new(std::size_t n, std::align_val_t a);
    static void operator delete(void* p, std::size_t n, std::align_val_t a) noexcept;

    static constexpr KindId StaticKind() { return 0; }  // the root kind, registered first
    virtual KindId kind() const { return StaticKind(); }
    virtual const char* kindName() const { return "Entity"; }
    bool isA(KindId k) const { return KindIsA(kind(), k); }
    template <class T>
    bool is() const { return isA(T::StaticKind()); }

    Handle id() const { return id_; }
    static constexpr Handle Entity::*IdField() { return &Entity::id_; }  // for asking for its line ahead
    bool alive() const { return alive_; }
    bool active() const { return active_; }
    // A kind whose late draw has nothing to draw on most frames (an enemy's
    // hit star) rests it, and the world's draw skips the call until it is
    // woken: in a crowd, each idle call reads two lines of an entity.
    void restDrawLate(bool rest) { events_ = rest ? events_ | kLateRests : events_ & ~kLateRests; }
    // Likewise the draw, for a kind whose draw does nothing for a while (an
    // enemy out of view): whoever may give it something to draw wakes it.
    void restDraw(bool rest) { events_ = rest ? events_ | kDrawRests : events_ & ~kDrawRests; }
    uint64_t serial() const { return serial_; }  // creation order

    // Built-in fields, read and written freely by the game. The ones the
    // world's walks read for every entity fill the first two lines, with the
    // handle (the grids read it for every character); the next holds what
    // moving by speed and some draws read, and the rest comes last.
    bool visible = true;
    bool persistent = false;
    // Kinds this entity wants overlap events with (tested after built-in motion).
    KindList overlapKinds;
    SpriteId sprite = -1;
    SpriteId mask = -1;  // collision shape; the sprite when -1 (beside it: a box test reads both)
    double x = 0, y = 0, xprevious = 0, yprevious = 0;
    double speed = 0, imageSpeed = 1, depth = 0;
    double imageIndex = 0;

private:
    Handle id_{};

public:
    double imageXscale = 1, imageYscale = 1, imageAngle = 0;
    double imageAlpha = 1;
    int imageBlend = c_white;
    double direction = 0;

private:
    uint64_t serial_ = 0;

public:
    Timers timer;

    void setHV(double hspeed, double vspeed);  // speed and direction from components
    double hspeed() const;
    double vspeed() const;
    // Collision box in world coordinates from the mask or sprite; false without one.
    bool bbox(double& l, double& t, double& r, double& b) const;

    // Events. Defaults do nothing, except the world draw, which draws the sprite.
    virtual void onCreate() {}
    virtual void onDestroy() {}
    virtual void onBeginStep() {}
    virtual void onTimer(int n) {}
    virtual void onKeyPress(int key) {}
    virtual void onStep() {}
    virtual void onEndStep() {}
    virtual void onOverlap(Entity& other) {}
    virtual void onAnimationEnd() {}
    virtual void onDraw();
    virtual void onDrawLate() {}
    virtual void onDrawOverlay() {}
    virtual void onSceneStart() {}
    virtual void onSceneEnd() {}
    virtual void onUser(int n) {}
    virtual void onAsync(const AsyncEvent& e) {}

    void drawSelf();

private:
    friend class World;
};

// The cache lines that bytes [from, to) of an object lie on, as a set: a
// kind's HeadLines(), the lines its per-frame events read, are made of these.
constexpr uint64_t LineSpan(size_t from, size_t to) {
    uint64_t m = 0;
    for (size_t l = from / 64; l < 64 && l * 64 < to; ++l) m |= uint64_t(1) << l;
    return m;
}

// What the world's walks and the kinds' per-frame events read of every
// entity: the fields before the timers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
inline constexpr size_t kEntityHotBytes = offsetof(Entity, timer);
#pragma GCC diagnostic pop

}  // namespace eng

#define SURVIVOR_KIND(Name, Parent)                                                   \
public:                                                                               \
    using Base = Parent;                                                              \
    static ::eng::KindId StaticKind() {                                               \
        static const ::eng::KindId k = ::eng::RegisterKind(#Name, Parent::StaticKind()); \
        return k;                                                                     \
    }                                                                                 \
    ::eng::KindId kind() const override { return StaticKind(); }                      \
    const char* kindName() const override { return #Name; }                           \
                                                                                      \
private:
