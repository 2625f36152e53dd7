#include "engine/world.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/input.h"
#include "engine/profile.h"

namespace eng {

namespace {
World* g_current = nullptr;
// Every world alive, newest last: an entity listed as a timer holder goes to
// the world that holds it, which need not be the current one.
std::vector<World*> g_worlds;
const std::vector<Entity*> kEmptyList;
FrameProfile* g_profile = nullptr;

// Adds the time of its scope to one phase of the active profile, if any.
class PhaseClock {
public:
    explicit PhaseClock(FrameProfile::Phase p) : prof_(g_profile), phase_(p) {
        if (prof_) t0_ = std::chrono::steady_clock::now();
    }
    ~PhaseClock() {
        if (prof_)
            prof_->ns[phase_] +=
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0_).count();
    }
    PhaseClock(const PhaseClock&) = delete;
    PhaseClock& operator=(const PhaseClock&) = delete;

private:
    FrameProfile* prof_;
    FrameProfile::Phase phase_;
    std::chrono::steady_clock::time_point t0_{};
};
}  // namespace

void SetFrameProfile(FrameProfile* p) { g_profile = p; }

namespace {
// The passes over every entity walk objects spread over the heap: asking
// for an entity's lines some twenty entities ahead hides most of the wait,
// also once a large crowd has outgrown the cache.
constexpr size_t kAhead = 20;
// Deepest first maps to smallest first; -0 and +0 are one depth.
inline uint64_t DepthKey(double depth) {
    if (depth == 0) depth = 0;
    uint64_t bits;
    std::memcpy(&bits, &depth, sizeof bits);
    const uint64_t ascending = (bits & (uint64_t(1) << 63)) ? ~bits : bits | (uint64_t(1) << 63);
    return ~ascending;
}

// Stable least-digit-first radix sort of the keys on their bytes from
// `first` up (bytes every key shares are skipped), between the two buffers;
// returns the one the result ends in.
template <class K>
K* RadixSort(K* src, K* dst, size_t n, int first) {
    if (n < 2) return src;
    uint32_t hist[8][256] = {};
    for (size_t i = 0; i < n; ++i)
        for (int d = first; d < 8; ++d) ++hist[d][(src[i].key >> (8 * d)) & 255];
    for (int d = first; d < 8; ++d) {
        uint32_t* h = hist[d];
        if (h[(src[0].key >> (8 * d)) & 255] == n) continue;
        uint32_t sum = 0;
        for (int b = 0; b < 256; ++b) {
            const uint32_t c = h[b];
            h[b] = sum;
            sum += c;
        }
        for (size_t i = 0; i < n; ++i) dst[h[(src[i].key >> (8 * d)) & 255]++] = src[i];
        std::swap(src, dst);
    }
    return src;
}

// Keys in order but for neighbours whose high halves are equal: a stable
// insertion pass finishes them. Gives up (leaving a permutation that still
// keeps equal keys in their order) once it has moved more than a few keys
// a key.
template <class K>
bool FinishByInsertion(K* s, size_t n) {
    size_t budget = 4 * n + 64;
    for (size_t i = 1; i < n; ++i) {
        if (s[i].key >= s[i - 1].key) continue;
        const K cur = s[i];
        size_t j = i;
        bool over = false;
        while (j > 0 && s[j - 1].key > cur.key && !over) {
            s[j] = s[j - 1];
            --j;
            over = --budget == 0;
        }
        s[j] = cur;
        if (over) return false;
    }
    return true;
}

// The high halves of the keys (sign, exponent and the top of the mantissa)
// seldom tie between different depths, so sorting on them and finishing by
// insertion takes half the passes of a sort on whole keys.
template <class K>
K* SortKeys(std::vector<K>& a, std::vector<K>& tmp) {
    const size_t n = a.size();
    tmp.resize(n);
    K* sorted = RadixSort(a.data(), tmp.data(), n, 4);
    if (FinishByInsertion(sorted, n)) return sorted;
    return RadixSort(sorted, sorted == a.data() ? tmp.data() : a.data(), n, 0);
}

// An entity's address keeps its low bits free for three flags of the draw.
constexpr uintptr_t kTagLate = 1, kTagOverlay = 2, kTagResting = 4;
static_assert(alignof(Entity) >= 8);
inline Entity* Untagged(uintptr_t t) { return reinterpret_cast<Entity*>(t & ~(kTagLate | kTagOverlay | kTagResting)); }

// The sets of lines the kinds' events and draws read (Entity::head_ is a
// place in it); a handful of kinds keep sets of their own.
struct HeadLines {
    uint64_t step, draw;
};
HeadLines g_headLines[256] = {{1, 1}};
size_t g_headCount = 1;

template <size_t D = kAhead>
inline void Ahead(const std::vector<Entity*>& list, size_t i, size_t n) {
    if (i + D < n) __builtin_prefetch(list[i + D]);
}
template <size_t D = kAhead, class M>
inline void AheadField(const std::vector<Entity*>& list, size_t i, size_t n, M Entity::*field) {
    if (i + D < n) __builtin_prefetch(&(list[i + D]->*field));
}
// The world's own walks (previous positions, motion, animation, draw
// gathering) do little with each entity, so they ask further ahead.
constexpr size_t kWalkAhead = 40;
// An event phase over fewer entities finds their lines still cached from
// the last frame, and asking for them again only costs.
constexpr size_t kHeadsAheadFrom = 8192;
}  // namespace

uint8_t World::HeadIndex(uint64_t lines, uint64_t drawLines) {
    for (size_t i = 0; i < g_headCount; ++i)
        if (g_headLines[i].step == lines && g_headLines[i].draw == drawLines) return uint8_t(i);
    if (g_headCount == std::size(g_headLines)) return 0;  // the first line only
    g_headLines[g_headCount] = {lines, drawLines};
    return uint8_t(g_headCount++);
}

World::World() {
    static uint64_t made = 0;
    uid_ = ++made;
    previous_ = g_current;
    g_current = this;
    g_worlds.push_back(this);
}

World::~World() {
    std::erase(g_worlds, this);
    // Entities may look at the world while they go away.
    for (auto& s : slots_) s.entity.reset();
    graveyard_.clear();
    g_current = previous_;
}

World& World::current() {
    if (!g_current) throw std::logic_error("no world");
    return *g_current;
}

void World::adopt(std::unique_ptr<Entity> e, uint8_t events, uint8_t head) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    if (++s.gen == 0) s.gen = 1;
    Entity* raw = e.get();
    raw->id_ = Handle{index, s.gen};
    raw->serial_ = nextSerial_++;
    raw->events_ = events;
    raw->head_ = head;
    s.entity = std::move(e);
    // A constructor may have armed a timer before the entity had a world.
    if (!raw->timer.listed_)
        for (int v : raw->timer.v_)
            if (v > 0) {
                listTimers(raw);
                break;
            }
    order_.push_back(raw);
    if (events & kEvBegin) withBegin_.push_back(raw);
    if (events & kEvStep) withStep_.push_back(raw);
    if (events & kEvEnd) withEnd_.push_back(raw);
    if (events & kEvWorld) worldly_.push_back(raw);
    // The root kind's list would repeat the creation order: kindList gives that.
    for (KindId k = raw->kind(); k != kNoKind && k != Entity::StaticKind(); k = KindParent(k)) {
        if (size_t(k) >= byKind_.size()) byKind_.resize(size_t(k) + 1);
        byKind_[size_t(k)].push_back(raw);
    }
}

void World::destroy(Entity* e, bool runEvent) {
    if (!e || !e->alive_) return;
    e->alive_ = false;
    dirty_ = true;
    dying_.push_back(e);
    for (KindId k = e->kind(); k != kNoKind; k = KindParent(k)) {
        if (size_t(k) >= deadKinds_.size()) deadKinds_.resize(size_t(k) + 1, 0);
        deadKinds_[size_t(k)] = 1;
    }
    deadEvents_ |= e->events_;
    if (runEvent) e->onDestroy();
}

void World::deactivate(Entity* e) {
    if (e && e->alive_) e->active_ = false;
}
void World::activate(Entity* e) {
    if (e && e->alive_) e->active_ = true;
}
void World::activate(Handle h) { activate(findInactive(h)); }

Entity* World::findInactive(Handle h) const {
    if (h.gen == 0 || h.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.index];
    if (s.gen != h.gen || !s.entity || !s.entity->alive_) return nullptr;
    return s.entity.get();
}

Entity* World::find(Handle h) const {
    Entity* e = findInactive(h);
    return e && e->active_ ? e : nullptr;
}

const std::vector<Entity*>& World::NoEntities() { return kEmptyList; }
std::vector<Entity*>& World::kindList(KindId k) {
    if (k == Entity::StaticKind()) return order_;
    if (size_t(k) >= byKind_.size()) byKind_.resize(size_t(k) + 1);
    return byKind_[size_t(k)];
}

int World::countKind(KindId k) const {
    int n = 0;
    for (Entity* e : kindList(k)) n += e->alive_ && e->active_;
    return n;
}

void Timers::list() {
    // The entity that holds these timers (the distance is the same in every kind).
    static const std::ptrdiff_t offset = [] {
        Entity probe;
        return reinterpret_cast<char*>(&probe.timer) - reinterpret_cast<char*>(&probe);
    }();
    Entity* owner = reinterpret_cast<Entity*>(reinterpret_cast<char*>(this) - offset);
    // Only a live entity of a world can have its timers run.
    for (size_t i = g_worlds.size(); i-- > 0;)
        if (g_worlds[i]->findInactive(owner->id()) == owner) {
            g_worlds[i]->listTimers(owner);
            return;
        }
}

void World::listTimers(Entity* e) {
    e->timer.listed_ = true;
    timedNew_.push_back(e);
}

void World::dropDeadHolders(std::vector<Entity*>& list) {
    std::erase_if(list, [](Entity* e) {
        if (e->alive_) return false;
        e->timer.listed_ = false;
        return true;
    });
}

// The timer phase over the holders only, in creation order: the same firings
// in the same order as a walk over every entity.
void World::runTimers() {
    auto bySerial = [](const Entity* a, const Entity* b) { return a->serial_ < b->serial_; };
    if (!timedNew_.empty()) {
        std::sort(timedNew_.begin(), timedNew_.end(), bySerial);
        timedTmp_.resize(timed_.size() + timedNew_.size());
        std::merge(timed_.begin(), timed_.end(), timedNew_.begin(), timedNew_.end(), timedTmp_.begin(), bySerial);
        std::swap(timed_, timedTmp_);
        timedNew_.clear();
    }
    // Entities made during the phase wait for the next one.
    const uint64_t before = nextSerial_;
    inTimers_ = true;
    for (size_t i = 0; i < timed_.size(); ++i) {
        Ahead(timed_, i, timed_.size());
        AheadField(timed_, i, timed_.size(), &Entity::timer);
        Entity& e = *timed_[i];
        for (int t = 0; t < kTimerCount && e.alive_ && e.active_; ++t) {
            int& v = e.timer.v_[size_t(t)];
            if (v > 0 && --v == 0) {
                v = -1;
                e.onTimer(t);
            }
        }
        // Listed by an event just now: a later one still counts down in this
        // phase, in its place.
        for (size_t j = 0; j < timedNew_.size();) {
            Entity* x = timedNew_[j];
            if (x->serial_ > e.serial_ && x->serial_ < before) {
                timed_.insert(std::upper_bound(timed_.begin() + std::ptrdiff_t(i) + 1, timed_.end(), x, bySerial), x);
                timedNew_.erase(timedNew_.begin() + std::ptrdiff_t(j));
            } else {
                ++j;
            }
        }
    }
    inTimers_ = false;
    // The dead and those with nothing armed leave; writing a timer lists them again.
    size_t kept = 0;
    for (Entity* e : timed_) {
        bool armed = false;
        if (e->alive_)
            for (int v : e->timer.v_) armed |= v > 0;
        if (armed) timed_[kept++] = e;
        else e->timer.listed_ = false;
    }
    timed_.resize(kept);
    dropDeadHolders(timedNew_);
}

namespace {
// Open addressing over the dying entities' addresses (blocks start cache
// lines: the low bits carry nothing).
inline size_t DyingHash(const Entity* e, size_t mask) {
    return size_t((reinterpret_cast<uintptr_t>(e) >> 6) * 0x9E3779B97F4A7C15ull >> 20) & mask;
}
}  // namespace

void World::compact() {
    if (!dirty_) return;
    dirty_ = false;
    // The lists are swept by address: reading each entity's flag would fetch
    // every entity of the list from memory for the few that died. After a
    // scene change the flag it is: no table holds those.
    // Kept sparse: nearly every lookup is of a living entity, and it ends at
    // its first empty slot.
    size_t cap = 64;
    while (cap < 8 * dying_.size()) cap *= 2;
    const size_t mask = cap - 1;
    dyingTable_.assign(cap, nullptr);
    // Every list is in creation order, so none holds one of the dead before
    // the oldest of them: a sweep starts there, and the crowd made before the
    // shots that die each frame is not read at all.
    uint64_t oldest = UINT64_MAX;
    for (Entity* e : dying_) {
        size_t i = DyingHash(e, mask);
        while (dyingTable_[i]) i = (i + 1) & mask;
        dyingTable_[i] = e;
        oldest = std::min(oldest, e->serial_);
    }
    dying_.clear();
    const bool byFlag = sweepAll_;
    auto from = [byFlag, oldest](std::vector<Entity*>& list) {
        if (byFlag) return list.begin();
        return std::lower_bound(list.begin(), list.end(), oldest,
                                [](const Entity* e, uint64_t serial) { return e->serial_ < serial; });
    };
    const Entity* const* table = dyingTable_.data();
    auto dead = [byFlag, table, mask](Entity* e) {
        if (byFlag) return !e->alive_;
        for (size_t i = DyingHash(e, mask);; i = (i + 1) & mask) {
            if (table[i] == e) return true;
            if (!table[i]) return false;
        }
    };
    // Only the lists that can hold the dead: a kind's list holds its own and
    // its children, an event list the kinds with that event.
    for (size_t k = 0; k < byKind_.size(); ++k) {
        if (!sweepAll_ && (k >= deadKinds_.size() || !deadKinds_[k])) continue;
        auto& list = byKind_[k];
        list.erase(std::remove_if(from(list), list.end(), dead), list.end());
    }
    std::fill(deadKinds_.begin(), deadKinds_.end(), uint8_t(0));
    const std::pair<std::vector<Entity*>*, uint8_t> events[] = {
        {&withBegin_, kEvBegin}, {&withStep_, kEvStep}, {&withEnd_, kEvEnd}, {&worldly_, kEvWorld}};
    for (auto [list, bit] : events)
        if (sweepAll_ || (deadEvents_ & bit)) list->erase(std::remove_if(from(*list), list->end(), dead), list->end());
    deadEvents_ = 0;
    sweepAll_ = false;
    // One pass over the creation order: the dead go to the graveyard (kept
    // until the frame ends: code may still hold a pointer) in that order.
    size_t kept = size_t(from(order_) - order_.begin());
    bool timedDead = false;
    for (size_t i = kept, n = order_.size(); i < n; ++i) {
        Entity* e = order_[i];
        if (!dead(e)) {
            order_[kept++] = e;
            continue;
        }
        timedDead |= e->timer.listed_;
        Slot& s = slots_[e->id_.index];
        graveyard_.push_back(std::move(s.entity));
        freeSlots_.push_back(e->id_.index);
    }
    order_.resize(kept);
    // The timer phase sweeps its own lists when it ends.
    if (timedDead && !inTimers_) {
        dropDeadHolders(timed_);
        dropDeadHolders(timedNew_);
    }
}

template <class F>
void World::phase(F&& fn) {
    for (size_t i = 0, n = order_.size(); i < n; ++i) {
        Ahead(order_, i, n);
        Entity* e = order_[i];
        if (e->alive_ && e->active_) fn(*e);
    }
    compact();
}

// A phase over the entities that have the event: the others would run
// Entity's empty default.
template <class F>
void World::phaseOf(std::vector<Entity*>& list, F&& fn) {
    const bool heads = list.size() >= kHeadsAheadFrom;
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        if (!heads) {
            Ahead(list, i, n);
        } else {
            // Two steps: an entity's first line well ahead, then, once it
            // has come, the rest of the lines its events read.
            if (i + 2 * kAhead < n) __builtin_prefetch(list[i + 2 * kAhead]);
            if (i + kAhead < n) {
                const Entity* a = list[i + kAhead];
                const char* p = reinterpret_cast<const char*>(a);
                for (uint64_t m = g_headLines[a->head_].step & ~uint64_t(1); m; m &= m - 1)
                    __builtin_prefetch(p + 64 * __builtin_ctzll(m));
            }
        }
        Entity* e = list[i];
        if (e->alive_ && e->active_) fn(*e);
    }
    compact();
}

void World::addScene(SceneDef def) {
    for (auto& s : scenes_)
        if (s.name == def.name) {
            s = std::move(def);
            return;
        }
    scenes_.push_back(std::move(def));
}

const SceneDef* World::scene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

void World::gotoScene(const std::string& name) { pendingScene_ = name; }

void World::gotoSceneNow(const std::string& name) {
    const SceneDef* def = scene(name);
    if (!def) throw std::runtime_error("unknown scene: " + name);
    pendingScene_.clear();
    if (!scene_.name.empty()) {
        phase([](Entity& e) { e.onSceneEnd(); });
        for (Entity* e : order_)
            if (!e->persistent && e->alive_) {
                e->alive_ = false;
                dirty_ = true;
                sweepAll_ = true;
            }
        compact();
    }
    scene_ = *def;
    if (scene_.create) scene_.create(*this);
    phase([](Entity& e) { e.onSceneStart(); });
}

void World::step() {
    ++frame_;
    timersAhead_ = true;
    graveyard_.clear();
    std::optional<PhaseClock> clock(std::in_place, FrameProfile::Begin);
    if (!async_.empty()) {
        auto events = std::move(async_);
        async_.clear();
        for (auto& ev : events) phase([&](Entity& e) { e.onAsync(ev); });
    }
    for (size_t i = 0, n = worldly_.size(); i < n; ++i) {
        Ahead<kWalkAhead>(worldly_, i, n);
        Entity* e = worldly_[i];
        e->xprevious = e->x;
        e->yprevious = e->y;
    }
    phaseOf(withBegin_, [](Entity& e) { e.onBeginStep(); });
    clock.emplace(FrameProfile::Timers);
    runTimers();
    timersAhead_ = false;
    compact();
    clock.emplace(FrameProfile::Keys);
    if (input::AnyKeyPressed()) {
        for (int k = 1; k < KeyCount; ++k)
            if (input::KeyPressed(k)) phase([k](Entity& e) { e.onKeyPress(k); });
    }
    clock.emplace(FrameProfile::Frame);
    phaseOf(withStep_, [](Entity& e) { e.onStep(); });
    clock.emplace(FrameProfile::Motion);
    // Motion runs no events, so the same pass notes who tests overlaps
    // (alive, active or not: an overlap event may activate one). Only
    // onCreate sets overlapKinds, and an entity made during the overlap
    // phase waits for the next one anyway.
    overlapping_.clear();
    for (size_t i = 0, n = worldly_.size(); i < n; ++i) {
        Ahead<kWalkAhead>(worldly_, i, n);
        Entity* e = worldly_[i];
        if (!e->alive_) continue;
        if (!e->overlapKinds.empty()) overlapping_.push_back(e);
        if (!e->active_) continue;
        if (e->speed != 0) {
            double d = e->direction * M_PI / 180.0;
            e->x += e->speed * std::cos(d);
            e->y -= e->speed * std::sin(d);
        }
    }
    compact();
    clock.emplace(FrameProfile::Overlap);
    phaseOf(overlapping_, [this](Entity& e) {
        if (e.overlapKinds.empty()) return;
        double l, t, r, b;
        if (!e.bbox(l, t, r, b)) return;
        for (KindId k : e.overlapKinds) {
            auto& list = kindList(k);
            for (size_t i = 0, n = list.size(); i < n && e.alive_; ++i) {
                Ahead(list, i, n);
                AheadField(list, i, n, &Entity::imageXscale);
                Entity* o = list[i];
                if (o == &e || !o->alive_ || !o->active_) continue;
                double l2, t2, r2, b2;
                if (o->bbox(l2, t2, r2, b2) && l < r2 && l2 < r && t < b2 && t2 < b) e.onOverlap(*o);
            }
        }
    });
    clock.emplace(FrameProfile::End);
    phaseOf(withEnd_, [](Entity& e) { e.onEndStep(); });
    clock.emplace(FrameProfile::Animation);
    for (size_t i = 0, n = worldly_.size(); i < n; ++i) {
        Ahead<kWalkAhead>(worldly_, i, n);
        AheadField<kWalkAhead>(worldly_, i, n, &Entity::imageSpeed);
        Entity& e = *worldly_[i];
        if (!e.alive_ || !e.active_ || e.sprite < 0 || e.imageSpeed == 0) continue;
        int frames = SpriteFrames(e.sprite);
        e.imageIndex += e.imageSpeed;
        if (frames > 0 && (e.imageIndex >= frames || e.imageIndex < 0)) {
            e.imageIndex = std::fmod(e.imageIndex, double(frames));
            if (e.imageIndex < 0) e.imageIndex += frames;
            e.onAnimationEnd();
        }
    }
    compact();
}

void World::drawWorld() {
    std::optional<PhaseClock> clock(std::in_place, FrameProfile::DrawCollect);
    drawKeys_.clear();
    bool unordered = false;
    for (size_t i = 0, n = worldly_.size(); i < n; ++i) {
        Ahead<kWalkAhead>(worldly_, i, n);
        AheadField<kWalkAhead>(worldly_, i, n, &Entity::depth);
        Entity* e = worldly_[i];
        if (e->alive_ && e->active_ && e->visible) {
            // A resting draw is left out, unless the entity still draws late or over.
            const uintptr_t tags = (DrawsLate(e->events_) ? kTagLate : 0) | (e->events_ & kEvDrawOverlay ? kTagOverlay : 0) |
                                   (e->events_ & Entity::kDrawRests ? kTagResting : 0);
            if (tags == kTagResting) continue;
            drawKeys_.push_back({DepthKey(e->depth), reinterpret_cast<uintptr_t>(e) | tags});
            unordered |= std::isnan(e->depth);
        }
    }
    clock.emplace(FrameProfile::DrawSort);
    drawList_.clear();
    drawLate_.clear();
    drawOverlay_.clear();
    if (!unordered) {
        // Deepest first, creation order among equals: the keys sit side by
        // side, so the sort follows no pointers and allocates nothing once
        // the buffers have grown.
        const DrawKey* sorted = SortKeys(drawKeys_, drawKeysTmp_);
        for (size_t i = 0; i < drawKeys_.size(); ++i) {
            const uintptr_t t = sorted[i].e;
            Entity* e = Untagged(t);
            if (!(t & kTagResting)) drawList_.push_back(e);
            if (t & kTagLate) drawLate_.push_back(e);
            if (t & kTagOverlay) drawOverlay_.push_back(e);
        }
    } else {
        // A depth that is not a number orders with nothing: the stable merge copes.
        for (const DrawKey& k : drawKeys_) drawList_.push_back(Untagged(k.e));
        std::stable_sort(drawList_.begin(), drawList_.end(),
                         [](const Entity* a, const Entity* b) { return a->depth > b->depth; });
        for (Entity* e : drawList_) {
            if (DrawsLate(e->events_)) drawLate_.push_back(e);
            if (e->events_ & kEvDrawOverlay) drawOverlay_.push_back(e);
        }
        std::erase_if(drawList_, [](const Entity* e) { return e->events_ & Entity::kDrawRests; });
    }
    clock.emplace(FrameProfile::Draw);
    // In depth order the entities lie anywhere in memory, and no hardware
    // guesses where: an entity's first line well ahead, then the rest of
    // what its draw reads (as phaseOf does; written out here, since a helper
    // shared by both measured slower in this loop).
    for (size_t i = 0, n = drawList_.size(); i < n; ++i) {
        if (i + 2 * kAhead < n) __builtin_prefetch(drawList_[i + 2 * kAhead]);
        if (i + kAhead < n) {
            const Entity* a = drawList_[i + kAhead];
            const char* p = reinterpret_cast<const char*>(a);
            for (uint64_t m = g_headLines[a->head_].draw & ~uint64_t(1); m; m &= m - 1)
                __builtin_prefetch(p + 64 * __builtin_ctzll(m));
        }
        if (drawList_[i]->alive_ && drawList_[i]->active_) drawList_[i]->onDraw();
    }
    for (size_t i = 0; i < drawLate_.size(); ++i) {
        Ahead(drawLate_, i, drawLate_.size());
        if (drawLate_[i]->alive_ && drawLate_[i]->active_) drawLate_[i]->onDrawLate();
    }
}

void World::drawOverlay() {
    PhaseClock clock(FrameProfile::Overlay);
    for (size_t i = 0; i < drawOverlay_.size(); ++i)
        if (drawOverlay_[i]->alive_ && drawOverlay_[i]->active_) drawOverlay_[i]->onDrawOverlay();
    if (overlayHook) overlayHook();
    compact();
}

void World::endFrame() {
    compact();
    if (!pendingScene_.empty()) gotoSceneNow(pendingScene_);
}

}  // namespace eng
