#include "engine/entity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace eng {

namespace {
struct KindInfo {
    const char* name;
    KindId parent;
};
std::vector<KindInfo>& Kinds() {
    static std::vector<KindInfo> kinds{{"Entity", kNoKind}};
    return kinds;
}
}  // namespace

namespace {
// The kept lists by place (the first is the empty one) and by content. Never
// freed: entities may outlive statics.
std::vector<std::vector<KindId>>& KeptLists() {
    static auto* lists = new std::vector<std::vector<KindId>>(1);
    return *lists;
}
}  // namespace

// Orders kept lists by content and finds one by the asked list itself, with
// no copy, so an entity made with a list already kept (a mine, a trap)
// allocates nothing.
struct ListOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    }
};

KindList& KindList::operator=(std::initializer_list<KindId> kinds) {
    static auto* places = new std::map<std::vector<KindId>, uint16_t, ListOrder>();
    if (kinds.size() == 0) {
        id_ = 0;
        return *this;
    }
    auto it = places->find(kinds);
    if (it == places->end()) {
        auto& lists = KeptLists();
        if (lists.size() > UINT16_MAX) throw std::length_error("too many overlap lists");
        it = places->emplace(std::vector<KindId>(kinds), uint16_t(lists.size())).first;
        lists.emplace_back(kinds);
    }
    id_ = it->second;
    return *this;
}
const KindId* KindList::begin() const { return KeptLists()[id_].data(); }
const KindId* KindList::end() const { return KeptLists()[id_].data() + KeptLists()[id_].size(); }

KindId RegisterKind(const char* name, KindId parent) {
    Kinds().push_back({name, parent});
    return KindId(Kinds().size() - 1);
}
KindId KindParent(KindId k) { return k >= 0 && k < KindCount() ? Kinds()[k].parent : kNoKind; }
int KindCount() { return int(Kinds().size()); }
bool KindIsA(KindId k, KindId ancestor) {
    for (; k != kNoKind; k = KindParent(k))
        if (k == ancestor) return true;
    return false;
}

namespace {
// Blocks are whole cache lines, so an entity's first fields (the ones every
// pass reads) share one line. Bigger objects than the largest class go to
// the heap as they are.
constexpr size_t kLine = 64;
constexpr size_t kLargestPooled = 8192;
constexpr size_t kClassCount = kLargestPooled / kLine;
constexpr size_t kChunkBytes = 2 * 1024 * 1024;  // the size of a huge page

struct FreeBlock {
    FreeBlock* next;
};
// Each size class cuts its new blocks one after another from a chunk of its
// own, so a crowd of one kind lies at a steady stride. Kinds made together
// (an enemy and its proxy) would otherwise repeat with the stride of their
// sum, and a sum that is a power of two, like 1,600 + 448 bytes, puts the
// same field of every enemy in the same few cache sets. A block given back
// is kept for the next one of its size class. Chunks are never handed back:
// a world's crowd is made again and again at much the same size. Plain data,
// so it is ready before any static constructor runs and is never torn down
// before a late entity.
struct Pool {
    FreeBlock* free[kClassCount] = {};  // last given back first
    char* cursor[kClassCount] = {};     // the unused rest of the class's newest chunk
    char* end[kClassCount] = {};
    size_t chunks = 0;
    size_t live = 0;
};
constinit Pool g_pool;

#if defined(__linux__)
constexpr int kMadvCollapse = 25;  // MADV_COLLAPSE, which older headers lack

// A chunk straight from the system, aligned to its size, so that once full
// it can lie on one huge page.
char* NewChunk() {
    void* m = mmap(nullptr, 2 * kChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t start = reinterpret_cast<uintptr_t>(m);
    const uintptr_t chunk = (start + kChunkBytes - 1) & ~uintptr_t(kChunkBytes - 1);
    if (chunk > start) munmap(m, chunk - start);
    munmap(reinterpret_cast<void*>(chunk + kChunkBytes), start + kChunkBytes - chunk);
    return reinterpret_cast<char*>(chunk);
}

// A walk over a crowd meets a new 4 KB page every entity or two; on one huge
// page a whole chunk of them needs a single TLB entry, so a 20,000-enemy
// crowd's walks stop missing the TLB at every entity. Only full chunks move,
// so a class's newest chunk holds just the pages it touched.
// Best effort: where the system cannot, the chunk stays on small pages.
void ChunkFilled(char* chunk) { madvise(chunk, kChunkBytes, kMadvCollapse); }
#else
char* NewChunk() {
    char* raw = static_cast<char*>(::operator new(kChunkBytes + kLine));
    return reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(raw) + kLine - 1) & ~uintptr_t(kLine - 1));
}
void ChunkFilled(char*) {}
#endif

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer each entity is its own allocation, so a use
// after destruction is still caught.
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
}  // namespace

void* PoolTake(std::size_t n) {
    if (!kPooled || n > kLargestPooled) return ::operator new(n);
    const size_t cls = (n ? n - 1 : 0) / kLine;
    ++g_pool.live;
    if (FreeBlock* b = g_pool.free[cls]) {
        g_pool.free[cls] = b->next;
        return b;
    }
    const size_t block = (cls + 1) * kLine;
    char*& cursor = g_pool.cursor[cls];
    if (size_t(g_pool.end[cls] - cursor) < block) {
        // The rest of the old chunk stays unused: less than one block.
        if (g_pool.end[cls]) ChunkFilled(g_pool.end[cls] - kChunkBytes);
        cursor = NewChunk();
        g_pool.end[cls] = cursor + kChunkBytes;
        ++g_pool.chunks;
    }
    void* p = cursor;
    cursor += block;
    return p;
}

void PoolGive(void* p, std::size_t n) noexcept {
    if (!p) return;
    if (!kPooled || n > kLargestPooled) {
        ::operator delete(p);
        return;
    }
    FreeBlock*& head = g_pool.free[(n ? n - 1 : 0) / kLine];
    auto* b = static_cast<FreeBlock*>(p);
    b->next = head;
    head = b;
    --g_pool.live;
}

void* Entity::operator new(std::size_t n) { return PoolTake(n); }
void Entity::operator delete(void* p, std::size_t n) noexcept { PoolGive(p, n); }

// Kinds that start a block of fields on a cache line are line-aligned, as
// every pooled block is; only the heap's own blocks need asking for it.
void* Entity::operator new(std::size_t n, std::align_val_t a) {
    if (kPooled && n <= kLargestPooled && size_t(a) <= kLine) return operator new(n);
    return ::operator new(n, a);
}

void Entity::operator delete(void* p, std::size_t n, std::align_val_t a) noexcept {
    if (!p) return;
    if (kPooled && n <= kLargestPooled && size_t(a) <= kLine) return operator delete(p, n);
    ::operator delete(p, a);
}

EntityPoolStats EntityPool() { return {g_pool.chunks, g_pool.live}; }


void Entity::setHV(double h, double v) {
    speed = std::sqrt(h * h + v * v);
    if (speed > 0) direction = std::atan2(-v, h) * 180.0 / M_PI;
    if (direction < 0) direction += 360;
}
double Entity::hspeed() const { return speed * std::cos(direction * M_PI / 180.0); }
double Entity::vspeed() const { return -speed * std::sin(direction * M_PI / 180.0); }

bool Entity::bbox(double& l, double& t, double& r, double& b) const {
    SpriteId m = mask >= 0 ? mask : sprite;
    const SpriteDef* d = SpriteGet(m);
    if (!d) return false;
    double bl = d->bboxLeft, bt = d->bboxTop;
    double br = (d->bboxRight >= 0 ? d->bboxRight : d->width - 1) + 1;
    double bb = (d->bboxBottom >= 0 ? d->bboxBottom : d->height - 1) + 1;
    double x1 = x + (bl - d->xorigin) * imageXscale, x2 = x + (br - d->xorigin) * imageXscale;
    double y1 = y + (bt - d->yorigin) * imageYscale, y2 = y + (bb - d->yorigin) * imageYscale;
    l = std::min(x1, x2);
    r = std::max(x1, x2);
    t = std::min(y1, y2);
    b = std::max(y1, y2);
    return true;
}

void Entity::drawSelf() {
    if (sprite >= 0)
        draw::SpriteExt(sprite, imageIndex, x, y, imageXscale, imageYscale, imageAngle, imageBlend, imageAlpha);
}

void Entity::onDraw() { drawSelf(); }

}  // namespace eng
