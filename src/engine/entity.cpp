#include "engine/entity.h"

#include <cmath>
#include <string>
#include <vector>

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

KindId Entity::StaticKind() { return 0; }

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
