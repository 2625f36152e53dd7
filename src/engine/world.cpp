#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/input.h"

namespace eng {

namespace {
World* g_current = nullptr;
const std::vector<Entity*> kEmptyList;
}  // namespace

World::World() {
    static uint64_t made = 0;
    uid_ = ++made;
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    // Entities may look at the world while they go away.
    for (auto& s : slots_) s.entity.reset();
    graveyard_.clear();
    g_current = previous_;
}

World& World::current() {
    if (!g_current) throw std::logic_error("no world");
    return *g_current;
}

void World::adopt(std::unique_ptr<Entity> e) {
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
    s.entity = std::move(e);
    order_.push_back(raw);
    for (KindId k = raw->kind(); k != kNoKind; k = KindParent(k)) {
        if (size_t(k) >= byKind_.size()) byKind_.resize(size_t(k) + 1);
        byKind_[size_t(k)].push_back(raw);
    }
}

void World::destroy(Entity* e, bool runEvent) {
    if (!e || !e->alive_) return;
    e->alive_ = false;
    dirty_ = true;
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

const std::vector<Entity*>& World::kindList(KindId k) const {
    return size_t(k) < byKind_.size() ? byKind_[size_t(k)] : kEmptyList;
}
std::vector<Entity*>& World::kindList(KindId k) {
    if (size_t(k) >= byKind_.size()) byKind_.resize(size_t(k) + 1);
    return byKind_[size_t(k)];
}

int World::countKind(KindId k) const {
    int n = 0;
    for (Entity* e : kindList(k)) n += e->alive_ && e->active_;
    return n;
}

Entity* World::firstKind(KindId k) const {
    for (Entity* e : kindList(k))
        if (e->alive_ && e->active_) return e;
    return nullptr;
}

void World::compact() {
    if (!dirty_) return;
    dirty_ = false;
    auto dead = [](Entity* e) { return !e->alive_; };
    for (auto& list : byKind_) list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
    for (Entity* e : order_) {
        if (e->alive_) continue;
        Slot& s = slots_[e->id_.index];
        // Keep the object until the frame ends: code may still hold a pointer to it.
        graveyard_.push_back(std::move(s.entity));
        freeSlots_.push_back(e->id_.index);
    }
    order_.erase(std::remove_if(order_.begin(), order_.end(), dead), order_.end());
}

template <class F>
void World::phase(F&& fn) {
    for (size_t i = 0, n = order_.size(); i < n; ++i) {
        Entity* e = order_[i];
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
            }
        compact();
    }
    scene_ = *def;
    if (scene_.create) scene_.create(*this);
    phase([](Entity& e) { e.onSceneStart(); });
}

void World::step() {
    ++frame_;
    graveyard_.clear();
    if (!async_.empty()) {
        auto events = std::move(async_);
        async_.clear();
        for (auto& ev : events) phase([&](Entity& e) { e.onAsync(ev); });
    }
    for (Entity* e : order_) {
        e->xprevious = e->x;
        e->yprevious = e->y;
    }
    phase([](Entity& e) { e.onBeginStep(); });
    phase([](Entity& e) {
        for (int n = 0; n < kTimerCount && e.alive_ && e.active_; ++n) {
            if (e.timer[size_t(n)] > 0 && --e.timer[size_t(n)] == 0) {
                e.timer[size_t(n)] = -1;
                e.onTimer(n);
            }
        }
    });
    if (input::AnyKeyPressed()) {
        for (int k = 1; k < KeyCount; ++k)
            if (input::KeyPressed(k)) phase([k](Entity& e) { e.onKeyPress(k); });
    }
    phase([](Entity& e) { e.onStep(); });
    phase([](Entity& e) {
        if (e.gravity != 0) {
            double gr = e.gravityDirection * M_PI / 180.0;
            e.setHV(e.hspeed() + e.gravity * std::cos(gr), e.vspeed() - e.gravity * std::sin(gr));
        }
        if (e.friction != 0 && e.speed != 0) {
            double s = e.speed > 0 ? std::max(0.0, e.speed - e.friction) : std::min(0.0, e.speed + e.friction);
            e.speed = s;
        }
        if (e.speed != 0) {
            double d = e.direction * M_PI / 180.0;
            e.x += e.speed * std::cos(d);
            e.y -= e.speed * std::sin(d);
        }
    });
    phase([this](Entity& e) {
        if (e.overlapKinds.empty()) return;
        double l, t, r, b;
        if (!e.bbox(l, t, r, b)) return;
        for (KindId k : e.overlapKinds) {
            auto& list = kindList(k);
            for (size_t i = 0, n = list.size(); i < n && e.alive_; ++i) {
                Entity* o = list[i];
                if (o == &e || !o->alive_ || !o->active_) continue;
                double l2, t2, r2, b2;
                if (o->bbox(l2, t2, r2, b2) && l < r2 && l2 < r && t < b2 && t2 < b) e.onOverlap(*o);
            }
        }
    });
    phase([](Entity& e) { e.onEndStep(); });
    phase([](Entity& e) {
        if (e.sprite < 0 || e.imageSpeed == 0) return;
        int frames = SpriteFrames(e.sprite);
        e.imageIndex += e.imageSpeed;
        if (frames > 0 && (e.imageIndex >= frames || e.imageIndex < 0)) {
            e.imageIndex = std::fmod(e.imageIndex, double(frames));
            if (e.imageIndex < 0) e.imageIndex += frames;
            e.onAnimationEnd();
        }
    });
}

void World::drawWorld() {
    drawList_.clear();
    for (Entity* e : order_)
        if (e->alive_ && e->active_ && e->visible) drawList_.push_back(e);
    std::stable_sort(drawList_.begin(), drawList_.end(),
                     [](const Entity* a, const Entity* b) { return a->depth > b->depth; });
    for (size_t i = 0; i < drawList_.size(); ++i)
        if (drawList_[i]->alive_ && drawList_[i]->active_) drawList_[i]->onDraw();
    for (size_t i = 0; i < drawList_.size(); ++i)
        if (drawList_[i]->alive_ && drawList_[i]->active_) drawList_[i]->onDrawLate();
}

void World::drawOverlay() {
    for (size_t i = 0; i < drawList_.size(); ++i)
        if (drawList_[i]->alive_ && drawList_[i]->active_) drawList_[i]->onDrawOverlay();
    if (overlayHook) overlayHook();
    compact();
}

void World::endFrame() {
    compact();
    if (!pendingScene_.empty()) gotoSceneNow(pendingScene_);
}

}  // namespace eng
