#pragma once
// The world: entity storage, the scene, and the frame.
//
// One frame, in this order (the only place it is written down):
//   1. async results queued since the last frame -> onAsync of every entity
//   2. input polled into this frame's flags (by the loop, before step())
//   3. xprevious/yprevious saved (inert kinds keep none); begin-frame phase (onBeginStep)
//   4. frame timers: each armed timer counts down; reaching 0 fires onTimer
//      (so a timer set to 1 during the begin-frame phase fires this frame,
//      one set to 1 anywhere later fires in the next frame)
//   5. key presses of this frame -> onKeyPress
//   6. frame phase (onStep)
//   7. built-in motion: x/y by speed and direction
//   8. overlap events for entities that listed kinds in overlapKinds
//   9. end-frame phase (onEndStep)
//  10. animation: imageIndex advances by imageSpeed; wrapping fires onAnimationEnd
//  11. draws (draw()): world draw by depth, deepest first, stable for equal
//      depths; late world draw in the same order; overlay draw; then the
//      overlay hook (scene transition) on top
//  12. a scene change requested during the frame happens at its end
// Within a phase entities run in creation order. An entity created during a
// phase runs onCreate at once and joins the next phase. Destroy runs onDestroy
// at once; removal from the lists waits until the phase ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/entity.h"

namespace eng {

struct SceneDef {
    std::string name;
    int width = 1280, height = 720;
    std::function<void(World&)> create;  // places the scene's own entities
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();  // the world being run (one per process, tests make their own)
    // Never shared by two worlds of a process, unlike an address, which a
    // world made after another is gone may well get again.
    uint64_t uid() const { return uid_; }

    // Entities
    template <class T, class... Args>
    T* create(double x, double y, Args&&... args) {
        static_assert(std::is_base_of_v<Entity, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* e = owned.get();
        e->x = e->xprevious = x;
        e->y = e->yprevious = y;
        static int head = -1;  // the kind's place in the table, found at its first creation
        if (head < 0) head = HeadIndex(HeadLinesOf<T>(), DrawLinesOf<T>());
        adopt(std::move(owned), EventsOf<T>(), uint8_t(head));
        e->onCreate();
        return e;
    }
    void destroy(Entity* e, bool runEvent = true);
    void destroy(Handle h, bool runEvent = true) { destroy(find(h), runEvent); }
    // Deactivated entities run no events and read as absent, but keep their state.
    void deactivate(Entity* e);
    void activate(Entity* e);
    void activate(Handle h);
    Entity* find(Handle h) const;           // live and active, else nullptr
    Entity* findInactive(Handle h) const;   // live, active or not
    bool exists(Handle h) const { return find(h) != nullptr; }
    template <class T>
    T* get(Handle h) const {
        Entity* e = find(h);
        return e && e->isA(T::StaticKind()) ? static_cast<T*>(e) : nullptr;
    }
    // Every live, active entity of kind T or its children, in creation order.
    // Safe while entities are created or destroyed inside `fn`.
    template <class T, class F>
    void each(F&& fn) {
        auto& list = kindList(T::StaticKind());
        for (size_t i = 0, n = list.size(); i < n; ++i) {
            Entity* e = list[i];
            if (e->alive_ && e->active_) fn(*static_cast<T*>(e));
        }
    }
    // each(), asking ahead for the lines of the given fields (pointers to
    // members of T or its bases): a pass over a crowd that reads a few
    // fields of each finds them come, where the hardware alone guesses
    // badly once some entities skip a line.
    template <class T, class F, class... P>
    void eachAhead(F&& fn, P... fields) {
        constexpr size_t kFieldsAhead = 32;  // a light pass runs through the crowd faster than a line comes
        auto& list = kindList(T::StaticKind());
        for (size_t i = 0, n = list.size(); i < n; ++i) {
            if (i + kFieldsAhead < n) {
                T* a = static_cast<T*>(list[i + kFieldsAhead]);
                (__builtin_prefetch(&(a->*fields)), ...);
            }
            Entity* e = list[i];
            if (e->alive_ && e->active_) fn(*static_cast<T*>(e));
        }
    }
    template <class T>
    int count() const { return countKind(T::StaticKind()); }
    int countKind(KindId k) const;
    template <class T>
    T* first() const { return static_cast<T*>(firstKind(T::StaticKind())); }
    // Inline: the crowd asks for the hero and the like once per entity a frame.
    Entity* firstKind(KindId k) const {
        for (Entity* e : kindList(k))
            if (e->alive_ && e->active_) return e;
        return nullptr;
    }
    const std::vector<Entity*>& kindList(KindId k) const {
        if (k == Entity::StaticKind()) return order_;
        return size_t(k) < byKind_.size() ? byKind_[size_t(k)] : NoEntities();
    }
    std::vector<Entity*>& kindList(KindId k);
    // All live entities (active or not) in creation order.
    const std::vector<Entity*>& all() const { return order_; }

    void userEvent(Entity* e, int n) { if (e && e->alive_ && e->active_) e->onUser(n); }

    // Scenes
    void addScene(SceneDef def);
    const SceneDef* scene(const std::string& name) const;
    const SceneDef& currentScene() const { return scene_; }
    const std::string& sceneName() const { return scene_.name; }
    void gotoScene(const std::string& name);  // at the end of this frame
    void gotoSceneNow(const std::string& name);

    // The frame (see the order above)
    void queueAsync(AsyncEvent e) { async_.push_back(std::move(e)); }
    void step();
    void drawWorld();    // world draw then late world draw
    void drawOverlay();  // overlay draw, then the overlay hook
    void endFrame();     // performs a pending scene change
    int64_t frame() const { return frame_; }
    // This frame's timers have not counted down yet (async results and the
    // begin-frame phase): a timer set to 1 now fires in this very frame.
    bool timersAhead() const { return timersAhead_; }

    // Drawn over everything after the overlay draw (the scene transition).
    std::function<void()> overlayHook;

private:
    // The per-frame events a kind overrides. A phase skips the entities whose
    // kind leaves its event to Entity's empty default (`&T::onStep` names the
    // class that last declared it).
    // kEvWorld marks the kinds the world's own motion, animation and draw
    // gathering visit: all but the inert ones.
    enum : uint8_t { kEvBegin = 1, kEvStep = 2, kEvEnd = 4, kEvDrawLate = 8, kEvDrawOverlay = 16, kEvWorld = 32 };
    static_assert(Entity::kLateRests > kEvWorld && Entity::kDrawRests > kEvWorld);
    // Whether the draw calls an entity's late draw: its kind has one, not resting.
    static bool DrawsLate(uint8_t events) { return (events & (kEvDrawLate | Entity::kLateRests)) == kEvDrawLate; }
    // A kind whose `kInert` is true promises that its entities stay invisible
    // and spriteless, are never moved by speed, test no overlaps and need no
    // previous position, so the world's own passes leave them out (a crowd's
    // proxies would otherwise be half of every such pass).
    template <class T>
    static constexpr bool InertKind() {
        if constexpr (requires { T::kInert; })
            return T::kInert;
        else
            return false;
    }
    template <class T>
    static constexpr uint8_t EventsOf() {
        uint8_t m = InertKind<T>() ? 0 : kEvWorld;
        if constexpr (!std::is_same_v<decltype(&T::onBeginStep), void (Entity::*)()>) m |= kEvBegin;
        if constexpr (!std::is_same_v<decltype(&T::onStep), void (Entity::*)()>) m |= kEvStep;
        if constexpr (!std::is_same_v<decltype(&T::onEndStep), void (Entity::*)()>) m |= kEvEnd;
        if constexpr (!std::is_same_v<decltype(&T::onDrawLate), void (Entity::*)()>) m |= kEvDrawLate;
        if constexpr (!std::is_same_v<decltype(&T::onDrawOverlay), void (Entity::*)()>) m |= kEvDrawOverlay;
        return m;
    }
    // The lines an event reads of an object: the kind's own set when it
    // keeps one, else the head of the object (the kinds keep their
    // per-frame fields first), up to a kilobyte.
    template <class T>
    static constexpr uint64_t HeadLinesOf() {
        if constexpr (requires { T::HeadLines(); })
            return T::HeadLines();
        else
            return LineSpan(0, std::min<size_t>(1024, sizeof(T)));
    }
    // The lines its draw reads: the kind's own set when it keeps one, else
    // the entity's own fields.
    template <class T>
    static constexpr uint64_t DrawLinesOf() {
        if constexpr (requires { T::DrawLines(); })
            return T::DrawLines();
        else
            return LineSpan(0, kEntityHotBytes);
    }
    // The place of a kind's sets of lines in the table the phases and the
    // draw read (made once per kind).
    static uint8_t HeadIndex(uint64_t lines, uint64_t drawLines);
    void adopt(std::unique_ptr<Entity> e, uint8_t events, uint8_t head);
    void compact();
    friend class Timers;
    void listTimers(Entity* e);
    void runTimers();
    static void dropDeadHolders(std::vector<Entity*>& list);  // off a timer-holder list
    template <class F>
    void phase(F&& fn);
    template <class F>
    void phaseOf(std::vector<Entity*>& list, F&& fn);

    struct Slot {
        std::unique_ptr<Entity> entity;
        uint32_t gen = 0;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Entity*> order_;
    // In creation order, the entities whose kind has its own begin-frame,
    // frame and end-frame event; the overlap testers of this frame.
    std::vector<Entity*> withBegin_, withStep_, withEnd_, overlapping_;
    // In creation order, the entities of the kinds that are not inert.
    std::vector<Entity*> worldly_;
    std::vector<std::vector<Entity*>> byKind_;
    static const std::vector<Entity*>& NoEntities();  // the list of a kind never made
    // The timer holders: in creation order, and the ones listed since the
    // last timer phase (in the order they were listed).
    std::vector<Entity*> timed_, timedNew_, timedTmp_;
    bool inTimers_ = false;
    std::vector<std::unique_ptr<Entity>> graveyard_;
    bool dirty_ = false;
    // What the next compaction must sweep: the kind lists and event lists
    // that hold a dead entity (all of them after a scene change).
    std::vector<uint8_t> deadKinds_;
    // The destroyed since the last compaction, and a table of them that
    // tells a dead list entry without reading the entity.
    std::vector<Entity*> dying_, dyingTable_;
    uint8_t deadEvents_ = 0;
    bool sweepAll_ = false;
    uint64_t nextSerial_ = 1;
    int64_t frame_ = 0;
    bool timersAhead_ = false;
    std::vector<SceneDef> scenes_;
    SceneDef scene_;
    std::string pendingScene_;
    std::vector<AsyncEvent> async_;
    std::vector<Entity*> drawList_;
    // Of the drawn, in draw order, those whose kind has a late world draw or
    // an overlay draw: those passes need not visit every drawn entity.
    std::vector<Entity*> drawLate_, drawOverlay_;
    // The world draw's sort keys (kept between frames): the depth as an
    // unsigned number that grows as the depth falls; the sort is stable, so
    // creation order holds among equal depths.
    struct DrawKey {
        uint64_t key;
        uintptr_t e;  // the entity; the low bits tell a late and an overlay draw
    };
    std::vector<DrawKey> drawKeys_, drawKeysTmp_;
    World* previous_ = nullptr;
    uint64_t uid_ = 0;
};

inline World& W() { return World::current(); }

}  // namespace eng
