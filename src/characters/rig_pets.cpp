// The pets' looks: a penguin and a chicken drawn as rig parts (body, leg,
// wing), and the bee of the hive swarm as a flapping whole-body sprite.
// Provided, not added: art registered elsewhere under the same name wins.
#include <cmath>

#include "characters/followers.h"
#include "engine/draw.h"
#include "engine/paint.h"

namespace game {

namespace {

using namespace eng::paint;
namespace draw = eng::draw;

const int kInk = C(36, 40, 56);
const int kInkLight = C(70, 78, 104);
const int kBellyWhite = C(246, 246, 240);
const int kBeak = C(255, 170, 40);
const int kBeakDark = C(214, 120, 20);
const int kFeather = C(250, 250, 246);
const int kComb = C(226, 56, 48);
const int kEyeDark = C(28, 24, 30);

void Eye(double x, double y, double r) {
    Blob(x, y, r + 1.5, kRim);
    Blob(x, y, r, C(255, 255, 255));
    Blob(x + r * 0.3, y, r * 0.55, kEyeDark);
    Blob(x + r * 0.45, y - r * 0.3, r * 0.2, C(255, 255, 255));
}

// Penguin body 72 x 80, origin at its middle; faces right.
void PaintPenguin(int) {
    const double ox = 36, oy = 42;
    RimEllipse(ox, oy, 28, 36, kInk, 3);
    Fill(kInkLight);
    EllipseAt(ox - 8, oy - 18, 10, 6);
    RimEllipse(ox + 6, oy + 6, 18, 26, kBellyWhite, 0);
    ShineEllipse(ox - 6, oy - 24, 9, 5);
    // Face patch, eye and beak.
    Fill(kBellyWhite);
    EllipseAt(ox + 10, oy - 18, 11, 9);
    Eye(ox + 13, oy - 20, 4);
    StrokedPolygon({ox + 20, oy - 16, ox + 34, oy - 12, ox + 20, oy - 8}, kBeak, 2);
    Reset();
}

void PaintPenguinLeg(int) {
    // A short shank with a webbed orange foot pointing forward.
    RimRect(7, 0, 13, 10, kBeakDark, 2);
    StrokedPolygon({3, 10, 22, 12, 22, 17, 3, 17}, kBeak, 2);
    Reset();
}

void PaintPenguinWing(int) {
    // A flipper hanging from its root at the left end.
    StrokedPolygon({2, 10, 20, 4, 46, 10, 20, 18}, kInk, 3);
    Fill(kInkLight);
    EllipseAt(18, 9, 8, 3);
    Reset();
}

// Chicken body 84 x 84 without its head (the head is its weapon): a plump
// white body, tail feathers behind, a wing on the side.
void PaintChicken(int) {
    const double ox = 42, oy = 44;
    StrokedPolygon({ox - 26, oy - 4, ox - 40, oy - 26, ox - 30, oy - 28, ox - 18, oy - 12}, kFeather, 3);
    RimEllipse(ox, oy, 32, 28, kFeather, 3);
    Fill(C(232, 226, 214));
    EllipseAt(ox + 4, oy + 14, 20, 10);
    RimEllipse(ox - 4, oy + 2, 16, 10, C(238, 232, 220), 2);
    ShineEllipse(ox - 2, oy - 16, 12, 5);
    // The neck stub where the head sits, with a comb peeking above it.
    RimCircle(ox + 22, oy - 20, 11, kFeather, 3);
    Blob(ox + 22, oy - 33, 5, kComb);
    Reset();
}

void PaintChickenLeg(int) {
    RimRect(8, 0, 12, 14, kBeak, 1.5);
    StrokedPolygon({2, 14, 20, 14, 20, 18, 2, 18}, kBeak, 1.5);
    Reset();
}

// The bee: two frames of wing beat, facing right.
void PaintBee(int frame) {
    const double ox = 24, oy = 22;
    const double lift = frame == 0 ? -10 : -4;
    Fill(C(220, 240, 255), 0.8);
    EllipseAt(ox - 4, oy + lift, 8, 11 + lift * 0.2);
    EllipseAt(ox + 4, oy + lift + 2, 7, 9 + lift * 0.2);
    RimEllipse(ox, oy + 4, 14, 10, C(255, 204, 40), 2.5);
    Fill(kEyeDark);
    draw::Rect(ox - 6, oy - 5, ox - 2, oy + 13, false);
    draw::Rect(ox + 2, oy - 5, ox + 6, oy + 13, false);
    StrokedPolygon({ox - 14, oy + 3, ox - 22, oy + 5, ox - 14, oy + 7}, kEyeDark, 0);
    Eye(ox + 9, oy + 1, 3);
    Reset();
}

struct PetArt {
    PetArt() {
        eng::SpriteProvide("sprite_penguin", 72, 80, 36, 42, 1, PaintPenguin);
        eng::SpriteProvide("sprite_penguin_leg", 24, 20, 10, 2, 1, PaintPenguinLeg);
        eng::SpriteProvide("sprite_penguin_wing", 48, 22, 4, 10, 1, PaintPenguinWing);
        eng::SpriteProvide("sprite_chicken", 84, 84, 42, 44, 1, PaintChicken);
        eng::SpriteProvide("sprite_chicken_leg", 22, 20, 10, 2, 1, PaintChickenLeg);
        eng::SpriteProvide("sprite_flying_bee", 48, 44, 24, 24, 2, PaintBee);
    }
};

}  // namespace

void FollowerSpritesInit() { static PetArt art; }

}  // namespace game
