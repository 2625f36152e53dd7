// Procedural art of the field: a flat, colourful meadow with soft shadows.
// Every sprite is painted by a routine from plain shapes; random placement
// inside a painting uses its own seeded sequence, so the art is the same on
// every run and never touches the game's random numbers.
#include "view/sprites_field.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/paint.h"

namespace game {

namespace {
using namespace eng;
using namespace eng::paint;
namespace d = eng::draw;

FieldSprites g_sprites;
// Set once by FieldSpritesInit; Fs tests it to decide whether g_sprites still has to be filled.
bool g_ready = false;

// Painting-only pseudo random numbers.
struct Paint {
    uint32_t s;
    // Multiplying sets neighbouring seeds, such as 100 and 101 for two decoration frames, far
    // apart. The unsigned arithmetic wraps modulo 2^32.
    explicit Paint(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    double next() {
        // One step of a linear congruential generator modulo 2^32. The low bits of such a sequence
        // repeat quickly, so the next line drops eight of them and divides the upper 24 by 2^24,
        // giving a value from 0 up to but not including 1.
        s = s * 1664525u + 1013904223u;
        return double(s >> 8) / double(1u << 24);
    }
    // A next() of 0.25 turns range(40, 120) into 60. Each call advances the sequence, so adding,
    // removing or reordering calls changes every shape painted after them.
    double range(double lo, double hi) { return lo + next() * (hi - lo); }
};

// Palette
constexpr int kGrass = C(126, 200, 80);
constexpr int kGrassLight = C(150, 214, 98);
constexpr int kGrassDark = C(98, 172, 66);
constexpr int kGrassDeep = C(72, 140, 54);
constexpr int kHedge = C(58, 120, 60);
constexpr int kHedgeLight = C(84, 152, 74);
constexpr int kHedgeDark = C(40, 92, 48);
constexpr int kShade = C(20, 40, 30);

SpriteId Add(const std::string& name, int w, int h, double ox, double oy, int frames,
             std::function<void(int)> paint) {
    return SpriteAddPainted(name, w, h, ox, oy, frames, std::move(paint));
}

// Registers only when nobody else has (sprites other subsystems own).
SpriteId AddIfMissing(const std::string& name, int w, int h, double ox, double oy, int frames,
                      std::function<void(int)> paint) {
    // Takes the same arguments as Add but goes through SpriteProvide, so the painter given here is
    // a fallback.
    return SpriteProvide(name, w, h, ox, oy, frames, std::move(paint));
}

// A round bush: shadow, body, light cap.
void Bush(double x, double y, double r) {
    // The light comes from the upper left. With r = 50 the dark disc sits 4 px right and 7 px
    // down, so it shows as a rim there, while the cap of radius 27.5 sits 12.5 px left and 14 px
    // up.
    Blob(x + r * 0.08, y + r * 0.14, r, kHedgeDark, 1);
    Blob(x, y, r, kHedge, 1);
    Blob(x - r * 0.25, y - r * 0.28, r * 0.55, kHedgeLight, 1);
    Blob(x - r * 0.38, y - r * 0.42, r * 0.18, C(120, 186, 100), 1);
}

void GrassBlade(double x, double y, double h, double lean, int col) {
    Fill(col);
    // The base is 5 px wide and stays put; lean moves only the tip. The tip is at y - h because y
    // grows downward.
    d::Triangle(x - 2.5, y, x + 2.5, y, x + lean, y - h);
}

void Flower(double x, double y, double r, int petal, int heart) {
    Fill(C(70, 130, 50));
    // The stem goes first, so the petals cover its upper end.
    d::Line(x, y + r, x, y + r * 3, 2);
    for (int k = 0; k < 5; ++k) {
        // Five petals stand 72 degrees apart, the first pointing right. The sine is subtracted
        // because y grows downward. Petal centres lie about 1.18 r apart with a radius of 0.75 r,
        // so neighbours overlap and leave no gaps, and the heart then covers the middle.
        double a = k * 72 * M_PI / 180;
        Blob(x + std::cos(a) * r, y - std::sin(a) * r, r * 0.75, petal, 1);
    }
    Blob(x, y, r * 0.6, heart, 1);
}

// Meadow base: tiles seamlessly (every shape near an edge is painted again on the far side).
void PaintMeadow(int size) {
    d::Clear(kGrass);
    // The seed and the shape counts do not depend on the size, so the 512 tile carries as many
    // patches and blades as the 1024 tile on a quarter of the area.
    Paint p(7);
    auto wrapped = [&](double x, double y, double r, auto&& fn) {
        // Tries the shape at its own place and one tile away in all eight directions. At size
        // 1024, a circle at x = 1000 with r = 60 is also painted at x = -24, where it reaches in
        // to 36; the copy at 2024 misses the canvas and is skipped.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                double xx = x + dx * size, yy = y + dy * size;
                if (xx + r < 0 || yy + r < 0 || xx - r > size || yy - r > size) continue;
                fn(xx, yy);
            }
    };
    for (int i = 0; i < 70; ++i) {
        // All random values are drawn before wrapped is called, so every copy of a shape is
        // identical. Drawing them inside the callback would give each copy its own look and break
        // the seam.
        double x = p.range(0, size), y = p.range(0, size), r = p.range(60, 170);
        int col = p.next() < 0.5 ? kGrassLight : kGrassDark;
        double a = p.range(0.12, 0.22);
        wrapped(x, y, r, [&](double xx, double yy) { SoftCircle(xx, yy, r, col, a); });
    }
    for (int i = 0; i < 900; ++i) {
        double x = p.range(0, size), y = p.range(0, size), h = p.range(5, 11), lean = p.range(-4, 4);
        int col = p.next() < 0.7 ? kGrassDark : kGrassLight;
        // The 12 is the blade's reach for the edge test. Heights stay below 11 and the lean within
        // 4, so no blade extends further; taller blades need a larger value here.
        wrapped(x, y, 12, [&](double xx, double yy) { GrassBlade(xx, yy, h, lean, col); });
    }
    // GrassBlade, Flower and Bush leave the colour they set in place, so the routine that uses
    // them resets once at the end.
    Reset();
}

// Ground-layer decorations of one 160 px cell; most are light so the field stays calm.
void PaintDecoration(int frame) {
    // Each frame has its own seed and therefore its own layout. The centre is drawn first and kept
    // away from the cell border, leaving room for the offsets added below.
    Paint p(100 + frame);
    double cx = p.range(40, 120), cy = p.range(50, 120);
    switch (frame) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: {
            // Frames 0 to 5 get 2, 3, 4, 2, 3 and 4 blades.
            int n = 2 + frame % 3;
            for (int i = 0; i < n; ++i)
                GrassBlade(cx + p.range(-20, 20), cy + p.range(-10, 10), p.range(8, 14), p.range(-5, 5), kGrassDeep);
            break;
        }
        case 6:
        case 7:
        case 8: {
            int petal = frame == 6 ? C(255, 255, 255) : frame == 7 ? C(255, 214, 72) : C(255, 150, 190);
            for (int i = 0; i < 3; ++i) {
                double x = cx + p.range(-22, 22), y = cy + p.range(-14, 14);
                // Centred 8 px below the flower, along the stem, and painted first so that it
                // stays underneath.
                SoftCircle(x + 2, y + 8, 10, kShade, 0.18);
                Flower(x, y, 4.5, petal, C(255, 190, 40));
            }
            break;
        }
        case 9:
        case 10:
            // Two stones in frame 9, three in frame 10.
            for (int i = 0; i < 2 + frame - 9; ++i) {
                double x = cx + p.range(-18, 18), y = cy + p.range(-10, 10), r = p.range(5, 9);
                SoftCircle(x + 2, y + 4, r * 1.4, kShade, 0.25);
                Blob(x, y, r, C(176, 170, 160), 1);
                Blob(x - r * 0.3, y - r * 0.35, r * 0.45, C(214, 210, 200), 1);
            }
            break;
        case 11: {
            // Painted from back to front: shadow, stalk, red cap, white spots. The cap reaches
            // down to cy + 6 and hides the top of the stalk, leaving 4 px of it visible.
            SoftCircle(cx + 3, cy + 10, 16, kShade, 0.25);
            d::SetColor(C(246, 236, 214));
            d::Rect(cx - 4, cy - 4, cx + 4, cy + 10);
            Blob(cx, cy - 6, 12, C(226, 70, 60), 1);
            Blob(cx - 4, cy - 10, 3, c_white, 1);
            Blob(cx + 5, cy - 7, 2, c_white, 1);
            break;
        }
        case 12:
        case 13:
            for (int i = 0; i < 5; ++i) {
                double x = cx + p.range(-24, 24), y = cy + p.range(-16, 16);
                for (int k = 0; k < 3; ++k) {
                    // Three leaves at 90, 210 and 330 degrees, so one points up. With radius 4 at
                    // distance 4 they meet in the middle.
                    double a = (k * 120 + 90) * M_PI / 180;
                    Blob(x + std::cos(a) * 4, y - std::sin(a) * 4, 4, frame == 12 ? kGrassDeep : kGrassDark, 1);
                }
            }
            break;
        case 14:
            SoftCircle(cx, cy + 4, 20, kShade, 0.2);
            // All nine blades start at the same height within 20 px, so their different leans make
            // one tuft.
            for (int i = 0; i < 9; ++i)
                GrassBlade(cx + p.range(-10, 10), cy + 4, p.range(16, 26), p.range(-9, 9),
                           i % 2 ? kGrassDeep : kGrassDark);
            break;
        case 15:
            // Two translucent ellipses; where the smaller, off-centre one overlaps the larger, the
            // patch gets denser, so it looks uneven.
            Fill(C(196, 160, 104), 0.35);
            d::Ellipse(cx - 30, cy - 14, cx + 30, cy + 14);
            d::SetAlpha(0.3);
            d::Ellipse(cx - 14, cy - 8, cx + 22, cy + 10);
            break;
        case 16:
            SoftCircle(cx + 2, cy + 8, 12, kShade, 0.2);
            Flower(cx, cy, 6, c_white, C(255, 200, 40));
            break;
        // Frame 17, the last of the 18 registered for this sprite; further frames would look like
        // this too.
        default:
            for (int i = 0; i < 3; ++i) {
                double x = cx + p.range(-20, 20), y = cy + p.range(-12, 12), a = p.range(0, 180);
                Fill(i % 2 ? C(214, 170, 70) : C(180, 196, 80));
                // Half the vein as a vector 7 px long. Adding it on one side and subtracting it on
                // the other makes the line symmetric about the leaf's centre, so angles from 0 to
                // 180 cover every direction.
                double ca = std::cos(a * M_PI / 180) * 7, sa = std::sin(a * M_PI / 180) * 7;
                d::Ellipse(x - 7, y - 4, x + 7, y + 4);
                d::SetColor(C(140, 110, 50));
                d::Line(x - ca, y + sa, x + ca, y - sa, 1);
            }
            break;
    }
    Reset();
}

void PaintBubbles() {
    // Bushes straddle the edge line (y = 96), larger toward the outside.
    Paint p(3);
    // The three large bushes go first and the two smaller ones overlap them from below. The
    // sprite's origin is at y = 96, so placing it on the edge line puts foliage on both sides.
    Bush(40, 78, 52);
    Bush(216, 80, 50);
    Bush(128, 70, 62);
    Bush(84, 112, 40);
    Bush(178, 114, 38);
    // Painted after all the bushes, so the flowers lie on top of the foliage.
    for (int i = 0; i < 4; ++i) Flower(p.range(60, 200), p.range(86, 120), 3.5, C(255, 236, 120), C(255, 160, 40));
    Reset();
}

void PaintShadow(int w, int h, double alpha) {
    for (int i = 0; i < 6; ++i) {
        // Fakes a soft edge with six nested ellipses, from full size down to 0.35. Each is faint,
        // but the centre lies under all six: alpha 0.32 gives about 0.085 per layer, which adds up
        // to about 0.41 in the middle with ordinary blending, more than the alpha passed in.
        double k = 1 - i * 0.13;
        Fill(c_black, alpha / 6 * 1.6);
        d::Ellipse(w / 2.0 - w / 2.0 * k, h / 2.0 - h / 2.0 * k, w / 2.0 + w / 2.0 * k, h / 2.0 + h / 2.0 * k);
    }
    Reset();
}

void PaintIndicator(int w, int h) {
    // PaintShadow ends with Reset, so colour and alpha have to be set again after it.
    PaintShadow(w, h, 0.3);
    Fill(C(255, 255, 255), 0.85);
    // Three ellipses, each 1 px further in than the last, build up one thicker ring.
    for (int k = 0; k < 3; ++k) d::Ellipse(2 + k, 2 + k, w - 2 - k, h - 2 - k, true);
    Fill(C(255, 220, 60), 0.9);
    d::Ellipse(6, 5, w - 6, h - 5, true);
    Reset();
}

void PaintSplatter(int frame) {
    Paint p(40 + frame);
    int red = C(178, 34, 42), dark = C(128, 20, 30);
    Blob(32, 32, p.range(9, 13), dark, 0.9);
    Blob(31, 31, p.range(8, 11), red, 1);
    // From 6 drops in frame 0 to 11 in frame 5.
    int n = 6 + frame;
    for (int i = 0; i < n; ++i) {
        // The furthest drop centre plus the largest drop is 26 + 6 = 32, just the distance from
        // the centre to the canvas edge, so larger ranges would cut drops off.
        double a = p.range(0, 2 * M_PI), r = p.range(8, 26), s = p.range(2, 6);
        // The factor 0.7 flattens the vertical spread, so the stain seems to lie on the ground.
        // Every third drop, starting with the first, is dark.
        Blob(32 + std::cos(a) * r, 32 + std::sin(a) * r * 0.7, s, i % 3 ? red : dark, 1);
    }
    Reset();
}

void PaintCloudlet(int col, int shade) {
    // The wide soft disc goes down first and shows around the three lobes as shading; the small
    // highlight goes on last.
    SoftCircle(24, 26, 22, shade, 0.35);
    Blob(18, 26, 12, col, 1);
    Blob(30, 24, 14, col, 1);
    Blob(24, 18, 12, col, 1);
    Blob(20, 17, 5, c_white, 0.5);
    Reset();
}

void PaintStar(double cx, double cy, double r, int fill, int outline) {
    std::vector<double> pts;
    for (int k = 0; k < 10; ++k) {
        // Ten corners 36 degrees apart, starting at the top, alternate between the full radius and
        // 0.45 of it, which makes five points. With r = 12 the inner corners lie at 5.4.
        double a = (90 + k * 36) * M_PI / 180, rr = k % 2 ? r * 0.45 : r;
        pts.push_back(cx + std::cos(a) * rr);
        pts.push_back(cy - std::sin(a) * rr);
    }
    Fill(outline);
    std::vector<double> big;
    // The list holds x and y in turn, hence the step of two. Scaling by 1.2 about the centre puts
    // a tip at 14.4 for r = 12, still inside the 32 px sprite. This larger star is painted first
    // and remains visible as the outline.
    for (size_t i = 0; i < pts.size(); i += 2) {
        big.push_back(cx + (pts[i] - cx) * 1.2);
        big.push_back(cy + (pts[i + 1] - cy) * 1.2);
    }
    d::Polygon(big);
    d::SetColor(fill);
    d::Polygon(pts);
    Reset();
}

void PaintBoom(int frame) {
    double c = 64;
    // Frames 0 to 2 are a fireball shrinking from 1 to 0.84; the later frames are smoke.
    if (frame <= 2) {
        double k = 1 - frame * 0.08;
        int outer = frame == 2 ? C(236, 110, 40) : C(250, 140, 40);
        SoftCircle(c, c, 62 * k, C(255, 120, 30), 0.45);
        Blob(c, c, 50 * k, outer, 1);
        Blob(c - 4, c - 4, 38 * k, C(255, 196, 60), 1);
        Blob(c - 8, c - 10, 22 * k, C(255, 246, 180), 1);
        Paint p(frame);
        // Lumps in the outer colour reach 54 k from the centre, beyond the 50 k body, and break up
        // its round edge.
        for (int i = 0; i < 6; ++i) {
            double a = p.range(0, 2 * M_PI);
            Blob(c + std::cos(a) * 40 * k, c + std::sin(a) * 40 * k, 14 * k, outer, 1);
        }
    } else {
        int grey = frame == 3 ? C(120, 112, 110) : frame == 4 ? C(150, 144, 142) : C(180, 176, 174);
        // The smoke grows while it gets paler: 0.8, 0.88 and 0.96 for frames 3, 4 and 5.
        double k = 0.8 + (frame - 3) * 0.08;
        Blob(c - 14 * k, c + 6, 26 * k, grey, 1);
        Blob(c + 14 * k, c + 4, 28 * k, grey, 1);
        Blob(c, c - 12 * k, 30 * k, grey, 1);
        Blob(c - 8, c - 18 * k, 12 * k, C(220, 216, 214), 0.6);
    }
    Reset();
}

void PaintIce(bool front) {
    int w = 128, h = 96;
    Paint p(front ? 9 : 8);
    // The front layer has fewer and shorter shards, so the back ones rise above them when both are
    // shown at one place.
    int n = front ? 5 : 7;
    for (int i = 0; i < n; ++i) {
        // Puts one shard in the middle of each equal slot and then shifts it by up to 6 px. With
        // five shards the centres are 24, 44, 64, 84 and 104, so the row looks irregular but has
        // no large holes.
        double x = 14 + (w - 28) * (i + 0.5) / n + p.range(-6, 6);
        double top = front ? p.range(30, 56) : p.range(6, 30);
        double half = p.range(9, 15);
        Fill(C(200, 240, 255), front ? 0.85 : 0.7);
        d::Triangle(x - half, h - 4, x + half, h - 4, x, top);
        Fill(c_white, 0.8);
        d::Triangle(x - half * 0.3, h - 10, x + half * 0.1, h - 10, x - half * 0.05, top + 10);
    }
    Reset();
}
}  // namespace

const FieldSprites& Fs() {
    // The first call registers the sprites, so callers need no set-up step.
    if (!g_ready) FieldSpritesInit();
    return g_sprites;
}

void FieldSpritesInit() {
    if (g_ready) return;
    // Set before the registering starts, so a call to Fs from inside it would return at once
    // instead of starting over, though with ids not yet filled in.
    g_ready = true;
    FieldSprites& s = g_sprites;

    // Ground and edges
    s.tile1024 = Add("sprite_tile_1024", 1024, 1024, 0, 0, 1, [](int) { PaintMeadow(1024); });
    s.tile512 = Add("sprite_tile_512", 512, 512, 0, 0, 1, [](int) { PaintMeadow(512); });
    // The frame count has to match the switch in PaintDecoration: cases 0 to 16 plus the default.
    s.tile160 = Add("sprite_tile_160", 160, 160, 0, 0, 18, PaintDecoration);
    s.fgTest = Add("sprite_fg_test", 16, 16, 0, 0, 1, [](int) { d::Clear(kHedge); });
    // The origin is the centre of the canvas, on the edge line that the bushes straddle.
    s.fgBubbles = Add("sprite_fg_bubbles", 256, 192, 128, 96, 1, [](int) { PaintBubbles(); });

    // Ground layer
    s.shadow = Add("sprite_char_shadow", 64, 24, 32, 12, 1, [](int) { PaintShadow(64, 24, 0.32); });
    // The size is given twice, to the registration and to the painter, and both have to change
    // together; the origin is half of it.
    s.indicator = Add("sprite_char_indicator", 80, 32, 40, 16, 1, [](int) { PaintIndicator(80, 32); });
    // DrawBlood uses a decal's index as the frame, so this count and the random index in
    // BloodCreate belong together.
    s.bloodSplatter = Add("sprite_part_blood_splatter", 64, 64, 32, 32, 6, PaintSplatter);
    s.destMark = Add("sprite_destination_mark", 64, 32, 32, 16, 1, [](int) {
        Fill(C(255, 255, 255), 0.9);
        for (int k = 0; k < 3; ++k) d::Ellipse(2 + k, 2 + k, 62 - k, 30 - k, true);
        d::SetColor(C(255, 200, 40));
        d::Ellipse(22, 10, 42, 22);
        Reset();
    });
    s.dangerIndicators = AddIfMissing("sprite_danger_indicators", 64, 32, 32, 16, 2, [](int f) {
        int col = f == 0 ? C(255, 90, 70) : C(110, 220, 90);
        Fill(col, 0.9);
        for (int k = 0; k < 3; ++k) d::Ellipse(2 + k, 2 + k, 62 - k, 30 - k, true);
        d::SetAlpha(0.25);
        d::Ellipse(6, 5, 58, 27);
        Reset();
    });

    // Particles
    AddIfMissing("sprite_part_dust", 32, 32, 16, 16, 1, [](int) {
        SoftCircle(16, 16, 15, C(236, 226, 200), 0.9);
        Blob(16, 16, 9, C(246, 240, 222), 1);
        Reset();
    });
    // For the particle sprites the returned id is dropped, so they can be reached only by name;
    // renaming one cuts off whatever looks it up.
    AddIfMissing("sprite_part_dust_new", 24, 24, 12, 12, 1, [](int) {
        SoftCircle(12, 12, 11, C(230, 236, 210), 0.8);
        Reset();
    });
    AddIfMissing("sprite_part_cloudlet", 48, 48, 24, 24, 1, [](int) { PaintCloudlet(C(250, 250, 250), C(150, 150, 160)); });
    AddIfMissing("sprite_part_cloudlet_green", 48, 48, 24, 24, 1,
                 [](int) { PaintCloudlet(C(150, 220, 90), C(60, 120, 40)); });
    AddIfMissing("sprite_particle_star", 32, 32, 16, 16, 1,
                 [](int) { PaintStar(16, 16, 12, C(255, 226, 70), C(200, 120, 30)); });
    AddIfMissing("sprite_part_white_rect", 32, 32, 16, 16, 1, [](int) { d::Clear(c_white); });
    AddIfMissing("sprite_part_blood_drop", 16, 16, 8, 8, 1, [](int) {
        Blob(8, 8, 7, C(170, 30, 40), 1);
        Blob(6, 6, 2, C(240, 120, 120), 1);
        Reset();
    });
    AddIfMissing("sprite_part_heart", 32, 32, 16, 16, 1, [](int) {
        Blob(11, 12, 7, C(240, 60, 90), 1);
        Blob(21, 12, 7, C(240, 60, 90), 1);
        // The triangle's top edge spans almost the full width of the two lobes and closes the
        // heart down to a point at y = 28.
        d::Triangle(4.5, 14, 27.5, 14, 16, 28);
        Blob(10, 10, 2, c_white, 0.8);
        Reset();
    });
    AddIfMissing("sprite_part_shield", 32, 32, 16, 16, 1, [](int) {
        d::SetColor(C(90, 170, 255));
        d::Polygon({4, 6, 16, 2, 28, 6, 26, 20, 16, 30, 6, 20});
        d::SetColor(C(190, 230, 255));
        d::Polygon({9, 9, 16, 6, 23, 9, 21, 18, 16, 24, 11, 18});
        Reset();
    });
    AddIfMissing("sprite_part_heal", 32, 32, 16, 16, 1, [](int) {
        d::SetColor(C(90, 220, 110));
        d::RoundRect(12, 4, 20, 28, 3);
        d::RoundRect(4, 12, 28, 20, 3);
        Reset();
    });
    AddIfMissing("sprite_part_leaf", 32, 24, 16, 12, 4, [](int f) {
        int cols[4] = {C(120, 190, 60), C(90, 160, 50), C(200, 200, 70), C(150, 200, 80)};
        // The mask keeps the index within the four colours for any frame number.
        d::SetColor(cols[f & 3]);
        d::Ellipse(3, 6, 29, 18);
        d::SetColor(C(60, 110, 40));
        d::Line(4, 12, 28, 12, 1);
        Reset();
    });
    AddIfMissing("sprite_part_sparks", 32, 8, 16, 4, 3, [](int f) {
        int cols[3] = {C(255, 250, 200), C(255, 220, 90), C(255, 170, 60)};
        d::SetColor(cols[f % 3]);
        d::RoundRect(0, 2, 32, 6, 2);
        Reset();
    });
    // The tip points right and the origin lies near the base, so a rotated spike swings about its
    // base.
    AddIfMissing("sprite_part_red_spike", 32, 16, 8, 8, 1, [](int) {
        d::SetColor(C(220, 50, 60));
        d::Triangle(0, 2, 0, 14, 32, 8);
        Reset();
    });
    // The origin is near the bottom, so the spike stands up from the position it is drawn at.
    AddIfMissing("sprite_part_spell", 24, 40, 12, 32, 1, [](int) {
        d::SetColor(c_white);
        d::Triangle(2, 38, 22, 38, 12, 0);
        d::SetColor(C(230, 250, 255));
        d::Triangle(9, 34, 13, 34, 11, 8);
        Reset();
    });
    AddIfMissing("sprite_trail_white", 32, 8, 16, 4, 1, [](int) {
        d::SetColor(c_white);
        d::RoundRect(0, 1, 32, 7, 3);
        Reset();
    });
    AddIfMissing("sprite_trail", 32, 16, 16, 8, 1, [](int) {
        SoftCircle(16, 8, 8, c_white, 0.9);
        Fill(c_white, 0.6);
        d::RoundRect(0, 4, 32, 12, 4);
        Reset();
    });
    AddIfMissing("sprite_marker", 32, 32, 16, 16, 1, [](int) {
        d::SetColor(C(255, 220, 60));
        d::Polygon({4, 10, 16, 22, 28, 10, 28, 16, 16, 28, 4, 16});
        Reset();
    });
    AddIfMissing("sprite_projectile_skarnel", 32, 16, 16, 8, 3, [](int f) {
        SoftCircle(16, 8, 8, C(140, 240, 255), 0.9);
        d::SetColor(c_white);
        // The bolt thickens with the frame: 4, 5 and 6 px high.
        d::RoundRect(2, 6 - f * 0.5, 30, 10 + f * 0.5, 2);
        Reset();
    });
    AddIfMissing("sprite_projectile_snowball", 24, 24, 12, 12, 1, [](int) {
        SoftCircle(13, 14, 11, C(120, 150, 190), 0.5);
        Blob(12, 12, 9, C(245, 250, 255), 1);
        Blob(9, 9, 3, c_white, 1);
        Reset();
    });
    AddIfMissing("sprite_coin", 32, 32, 16, 16, 1, [](int) {
        // The darker disc sits 2 px lower than the bright one and shows below it as the coin's
        // edge.
        Blob(16, 17, 13, C(210, 140, 20), 1);
        Blob(16, 15, 13, C(255, 200, 40), 1);
        Blob(16, 15, 8, C(255, 226, 110), 1);
        Blob(12, 11, 3, c_white, 0.8);
        Reset();
    });

    // Explosion and sparkle ring
    s.boom = Add("sprite_boom", 128, 128, 64, 64, 6, PaintBoom);
    // Despite the name, a four-pointed star: its tips touch the middle of each side, and the inner
    // corners lie at 9 and 15.
    s.particleCircle = Add("sprite_particle_circle", 24, 24, 12, 12, 1, [](int) {
        d::SetColor(c_white);
        d::Polygon({12, 0, 15, 9, 24, 12, 15, 15, 12, 24, 9, 15, 0, 12, 9, 9});
        Reset();
    });

    // Ice visual
    s.spellBack = Add("sprite_spell_back", 128, 96, 64, 90, 1, [](int) { PaintIce(false); });
    // Same size and origin as the back layer, so the two line up when drawn at one position. The
    // origin at y = 90 is just above the shards' base at 92.
    s.spellFront = Add("sprite_spell_front", 128, 96, 64, 90, 1, [](int) { PaintIce(true); });
}

}  // namespace game
