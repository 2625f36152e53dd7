// Art of the side-view level objects and props, painted from plain shapes
// under the shared dark rim like the rest of the field. Ground pieces have
// their origin where they stand on the ground line (less the lift each kind
// stands at), so a door, a sign or a stump meets the road wherever it goes.
#include <cmath>
#include <string_view>
#include <vector>

#include "arena/level_objects.h"
#include "engine/draw.h"
#include "engine/paint.h"

namespace game {

namespace {

using namespace eng::paint;
namespace d = eng::draw;

constexpr int kWhite = C(255, 255, 255);
constexpr int kWood = C(164, 112, 66), kWoodDark = C(116, 76, 44), kWoodLight = C(202, 152, 96);
constexpr int kBark = C(120, 84, 56), kBarkDark = C(86, 58, 40), kRing = C(226, 190, 130);
constexpr int kStone = C(150, 150, 160), kStoneDark = C(104, 104, 118), kStoneLight = C(190, 190, 200);
constexpr int kIron = C(84, 88, 100), kIronLight = C(140, 146, 160);
constexpr int kIce = C(186, 226, 246), kIceDark = C(120, 176, 214), kSnow = C(244, 250, 255);
constexpr int kLeaf = C(96, 160, 72), kLeafDark = C(64, 120, 52);
constexpr int kGold = C(255, 204, 60), kGoldDark = C(214, 150, 30);
constexpr int kPaper = C(248, 238, 210), kInk = C(60, 50, 56);
constexpr int kGreen = C(136, 170, 0), kRed = C(214, 84, 76), kSky = C(96, 170, 240);
constexpr int kHive = C(232, 176, 64), kHiveDark = C(186, 126, 40), kHiveLight = C(250, 212, 110);

void Poly(const std::vector<double>& xy, int c, double rim = 3) { StrokedPolygon(xy, c, rim); }

// ---- Doors ----

// A stone arch with a studded plank door, sunk in the dungeon wall.
void DoorDungeon() {
    RimRoundRect(20, 40, 172, 256, 70, kStoneDark, 3);
    for (int row = 0; row < 6; ++row)
        for (int i = 0; i < 3; ++i) {
            const double y = 60 + row * 32, x = 24 + i * 50 + (row % 2) * 22;
            Fill(row % 2 ? kStone : kStoneLight, 0.6);
            d::RoundRect(x, y, x + 40, y + 24, 6);
        }
    RimRoundRect(48, 72, 144, 256, 48, kWood, 3);
    Fill(kWoodDark);
    for (double x : {72.0, 96.0, 120.0}) d::Line(x, 84, x, 254, 3);
    Fill(kIron);
    d::Rect(50, 120, 142, 130);
    d::Rect(50, 200, 142, 210);
    for (double x : {60.0, 84.0, 108.0, 132.0}) {
        Blob(x, 125, 4, kIronLight);
        Blob(x, 205, 4, kIronLight);
    }
    RimCircle(128, 168, 8, kIron, 2.5);
    Fill(kIronLight);
    d::Circle(126, 166, 3);
    Reset();
}

// A ladder rising to a hatch in the ceiling.
void DoorMetalLadder() {
    RimRect(30, 10, 162, 40, kIron, 3);
    Fill(kIronLight);
    d::Rect(36, 16, 156, 22);
    Fill(C(30, 28, 36));
    d::Rect(60, 26, 132, 40);
    for (double x : {62.0, 130.0}) RimRect(x - 6, 36, x + 6, 256, kIronLight, 2.5);
    for (int i = 0; i < 8; ++i) {
        const double y = 60 + i * 26;
        RimRect(62, y, 130, y + 7, kIron, 2);
    }
    Fill(kGold, 0.85);
    d::Triangle(96, 48, 84, 62, 108, 62);
    Reset();
}

// A great hollow stump with a round door in it and moss on top.
void DoorForestStump() {
    Poly({12, 256, 28, 90, 44, 60, 148, 60, 164, 90, 180, 256}, kBark);
    Fill(kBarkDark);
    for (double x : {40.0, 70.0, 124.0, 154.0}) d::Line(x, 96, x + 4, 250, 4);
    RimEllipse(96, 62, 54, 16, kRing, 3);
    Fill(kWoodDark, 0.6);
    for (double r : {12.0, 26.0, 40.0}) d::Ellipse(96 - r, 62 - r * 0.28, 96 + r, 62 + r * 0.28, true);
    Fill(kLeaf);
    EllipseAt(52, 58, 22, 10);
    EllipseAt(140, 56, 18, 9);
    Fill(kLeafDark);
    EllipseAt(60, 62, 12, 5);
    RimRoundRect(58, 140, 134, 256, 38, kWood, 3);
    Fill(kWoodDark);
    d::Line(96, 150, 96, 254, 3);
    RimCircle(118, 200, 6, kGold, 2);
    Reset();
}

// A door of ice blocks under a snowy cap.
void DoorSnowland() {
    RimRoundRect(18, 60, 174, 256, 72, kIce, 3);
    Fill(kIceDark, 0.7);
    for (int row = 0; row < 5; ++row) d::Line(24, 100 + row * 34, 168, 100 + row * 34, 3);
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 3; ++i) {
            const double x = 44 + i * 52 + (row % 2) * 26, y = 100 + row * 34;
            d::Line(x, y, x, y + 34, 3);
        }
    RimRoundRect(58, 130, 134, 256, 36, C(70, 110, 150), 3);
    Fill(C(40, 70, 110));
    d::RoundRect(68, 142, 124, 256, 28);
    Fill(kSnow);
    EllipseAt(96, 64, 84, 22);
    EllipseAt(40, 74, 26, 14);
    EllipseAt(154, 72, 22, 12);
    Fill(kWhite, 0.8);
    d::Line(40, 120, 52, 96, 3);
    Reset();
}

// ---- Signs ----

// The pole a plate turns on.
void SignPost() {
    RimRect(26, 8, 38, 120, kWood, 2.5);
    Fill(kWoodLight);
    d::Rect(29, 10, 32, 118);
    RimCircle(32, 16, 7, kIron, 2);
    Reset();
}

// A plank board on two legs; `picture` paints its face.
template <class F>
void Board(F picture) {
    for (double x : {56.0, 136.0}) RimRect(x - 6, 90, x + 6, 192, kWoodDark, 2.5);
    RimRoundRect(12, 14, 180, 112, 12, kWood, 3);
    Fill(kWoodDark, 0.5);
    d::Line(16, 46, 176, 46, 2);
    d::Line(16, 80, 176, 80, 2);
    RimRoundRect(24, 22, 168, 104, 8, kPaper, 2);
    picture();
    Reset();
}

// A pointing finger of a hand at (x, y), tip up.
void Finger(double x, double y, double s = 1) {
    RimRoundRect(x - 9 * s, y, x + 9 * s, y + 30 * s, 8 * s, C(255, 224, 196), 2);
    RimRoundRect(x - 18 * s, y + 22 * s, x + 18 * s, y + 50 * s, 10 * s, C(255, 224, 196), 2);
}

// W, A, S or D in strokes (painters draw no text).
void Letter(double x, double y, char c) {
    const double w = 3;
    switch (c) {
        case 'W':
            d::Line(x - 9, y - 8, x - 5, y + 8, w);
            d::Line(x - 5, y + 8, x, y - 2, w);
            d::Line(x, y - 2, x + 5, y + 8, w);
            d::Line(x + 5, y + 8, x + 9, y - 8, w);
            break;
        case 'A':
            d::Line(x - 8, y + 8, x, y - 8, w);
            d::Line(x, y - 8, x + 8, y + 8, w);
            d::Line(x - 4, y + 2, x + 4, y + 2, w);
            break;
        case 'S':
            d::Line(x + 7, y - 7, x - 6, y - 7, w);
            d::Line(x - 7, y - 7, x - 7, y, w);
            d::Line(x - 7, y, x + 7, y, w);
            d::Line(x + 7, y, x + 7, y + 7, w);
            d::Line(x + 7, y + 7, x - 7, y + 7, w);
            break;
        default:  // D
            d::Line(x - 6, y - 8, x - 6, y + 8, w);
            d::Line(x - 6, y - 8, x + 2, y - 8, w);
            d::Line(x + 2, y - 8, x + 7, y - 3, w);
            d::Line(x + 7, y - 3, x + 7, y + 3, w);
            d::Line(x + 7, y + 3, x + 2, y + 8, w);
            d::Line(x + 2, y + 8, x - 6, y + 8, w);
            break;
    }
}

void Key(double x, double y, const char* glyph) {
    RimRoundRect(x - 16, y - 16, x + 16, y + 16, 5, kWhite, 2.5);
    Fill(kInk);
    if (glyph[0] == '>') d::Triangle(x - 6, y - 8, x - 6, y + 8, x + 8, y);
    else if (glyph[0] == '<') d::Triangle(x + 6, y - 8, x + 6, y + 8, x - 8, y);
    else if (glyph[0] == '^') d::Triangle(x - 8, y + 6, x + 8, y + 6, x, y - 8);
    else if (glyph[0] == 'v') d::Triangle(x - 8, y - 6, x + 8, y - 6, x, y + 8);
    else Letter(x, y, glyph[0]);
}

void SignTap() {
    Board([] {
        Fill(kGreen, 0.35);
        d::Circle(96, 52, 22);
        Fill(kGreen);
        d::Circle(96, 52, 10);
        Finger(96, 52);
    });
}

void SignHold() {
    Board([] {
        Fill(kGreen);
        for (int i = 0; i < 3; ++i) d::Circle(96, 52, 14 + 8 * i, true);
        Finger(96, 50);
        Fill(kInk);
        d::Line(140, 36, 140, 66, 3);
        d::Line(150, 36, 150, 66, 3);
    });
}

void SignSwipe() {
    Board([] {
        Fill(kGreen, 0.7);
        d::Line(44, 46, 140, 46, 8);
        d::Triangle(140, 32, 140, 60, 160, 46);
        Finger(70, 54, 0.9);
    });
}

void SignControlsWasd() {
    Board([] {
        Key(96, 42, "W");
        Key(60, 78, "A");
        Key(96, 78, "S");
        Key(132, 78, "D");
    });
}

void SignControls() {
    Board([] {
        Key(96, 42, "^");
        Key(60, 78, "<");
        Key(96, 78, "v");
        Key(132, 78, ">");
    });
}

void SignShooting() {
    Board([] {
        Key(50, 62, ">");
        // A held key and the shot it lets go.
        Fill(kInk);
        d::Line(50, 32, 50, 40, 3);
        RimRoundRect(80, 54, 120, 70, 6, kIron, 2);
        Fill(kGold);
        d::Circle(140, 62, 6);
        d::Circle(156, 62, 4);
        d::Circle(166, 62, 3);
    });
}

void SignStoryCompleted() {
    Board([] {
        RimRoundRect(76, 30, 116, 70, 12, kGold, 2.5);
        RimRect(90, 70, 102, 86, kGoldDark, 2);
        RimRect(78, 86, 114, 96, kGoldDark, 2);
        Fill(kWhite);
        Star(96, 48, 12, 5, 5, -kPi / 2);
        Fill(kRed);
        Star(46, 46, 10, 4, 5, -kPi / 2);
        Star(146, 46, 10, 4, 5, -kPi / 2);
    });
}

// The plates that turn on a sign pole: arrow on, arrow up, a star, a skull.
void PolePlate(int f) {
    const int colors[4] = {kGreen, kSky, kGold, kRed};
    Poly({8, 12, 100, 12, 120, 32, 100, 52, 8, 52}, kWood, 3);
    RimRoundRect(14, 18, 96, 46, 5, colors[f % 4], 2);
    Fill(kWhite);
    if (f == 0) {
        d::Rect(28, 29, 66, 35);
        d::Triangle(64, 22, 64, 42, 84, 32);
    } else if (f == 1) {
        d::Rect(52, 26, 58, 42);
        d::Triangle(42, 28, 68, 28, 55, 18);
    } else if (f == 2) {
        Star(55, 32, 12, 5, 5, -kPi / 2);
    } else {
        d::Circle(55, 30, 10);
        Fill(colors[3]);
        d::Circle(51, 29, 3);
        d::Circle(59, 29, 3);
    }
    Reset();
}

// The tap arrow of the action icon: it points right like the key icon and
// nudges forward over four frames.
void ActionArrow(int f) {
    const double k = 5 * std::sin(f * kPi / 2);
    Fill(kWhite);
    d::Polygon({8 + k, 24, 32 + k, 24, 32 + k, 10, 56 + k, 32, 32 + k, 54, 32 + k, 40, 8 + k, 40});
    Reset();
}

// The key icon of the action icon on desktop: a key with a right arrow, which
// the icon turns to the input it asks for (90 for a press up).
void ActionKey() {
    RimRoundRect(30, 30, 98, 98, 12, kWhite, 4);
    Fill(C(220, 220, 226));
    d::RoundRect(34, 84, 94, 94, 6);
    Fill(kInk);
    d::Rect(44, 58, 72, 70);
    d::Triangle(70, 46, 70, 82, 88, 64);
    Reset();
}

// ---- Exit, pickup and props ----

// A post with a green flag and a "go on" arrow.
void Exit() {
    RimRect(28, 20, 38, 192, kWoodDark, 2.5);
    Poly({38, 24, 112, 38, 38, 76}, kGreen, 3);
    Fill(kWhite);
    d::Rect(50, 44, 76, 52);
    d::Triangle(76, 38, 76, 58, 92, 48);
    Reset();
}

// A floating gift box with a ribbon and a glint.
void PickupBox() {
    SoftCircle(48, 48, 46, kGold, 0.5);
    RimRoundRect(20, 30, 76, 80, 6, kRed, 3);
    RimRect(14, 24, 82, 38, C(236, 110, 100), 3);
    Fill(kGold);
    d::Rect(42, 24, 54, 80);
    RimEllipse(38, 18, 10, 7, kGold, 2);
    RimEllipse(58, 18, 10, 7, kGold, 2);
    ShineRect(24, 42, 32, 72, 0.35);
    Fill(kWhite);
    Star(72, 14, 8, 3, 4);
    Reset();
}

void ChoppingBlock(bool withAxe) {
    if (withAxe) {
        // The axe bitten into the top: haft up and back, head buried.
        RimRect(78, 6, 88, 74, kWoodLight, 2.5);
        Poly({62, 62, 104, 56, 110, 78, 60, 80}, kStoneLight, 3);
        Fill(kWhite, 0.7);
        d::Line(64, 64, 104, 58, 2);
    }
    Poly({20, 128, 30, 78, 130, 78, 140, 128}, kBark, 3);
    Fill(kBarkDark);
    d::Line(50, 88, 48, 124, 3);
    d::Line(110, 88, 112, 124, 3);
    RimEllipse(80, 78, 52, 14, kRing, 3);
    Fill(kWoodDark, 0.5);
    d::Ellipse(52, 70, 108, 86, true);
    d::Ellipse(66, 74, 94, 82, true);
    if (!withAxe) {
        // The cut the axe left.
        Fill(kBarkDark);
        d::Line(64, 76, 100, 72, 3);
    }
    Reset();
}

// A branch across the top; with `hive` a striped hive hangs from it.
void HiveBranch(bool hive) {
    Poly({0, 20, 120, 14, 192, 22, 192, 32, 120, 28, 0, 34}, kBark, 3);
    Fill(kLeaf);
    EllipseAt(160, 14, 20, 10);
    EllipseAt(20, 18, 16, 8);
    Fill(kLeafDark);
    EllipseAt(168, 18, 10, 5);
    if (hive) {
        Fill(kRim);
        d::Line(96, 26, 96, 42, 4);
        for (int i = 0; i < 5; ++i) {
            const double y = 50 + i * 18, rx = 26 + 12 * std::sin((i + 1) * kPi / 6.5);
            RimEllipse(96, y, rx, 12, i % 2 ? kHiveDark : kHive, 2.5);
        }
        Fill(kHiveLight, 0.7);
        EllipseAt(84, 66, 7, 5);
        RimEllipse(96, 124, 9, 8, C(70, 44, 24), 2);
    } else {
        // The stub of the broken stalk.
        Fill(kRim);
        d::Line(96, 26, 98, 36, 4);
    }
    Reset();
}

// The knocked-out axe as it flies: haft and a bright head.
void ProjectileAxe() {
    RimRect(14, 44, 76, 52, kWoodLight, 2.5);
    Poly({64, 26, 88, 20, 92, 48, 88, 76, 64, 70}, kStoneLight, 3);
    Fill(kWhite, 0.8);
    d::Line(88, 24, 90, 72, 2);
    Reset();
}

// The flung hive, stripes and a few bees round it.
void ProjectileHive() {
    for (int i = 0; i < 4; ++i) {
        const double y = 26 + i * 14, rx = 20 + 8 * std::sin((i + 1) * kPi / 5);
        RimEllipse(40, y, rx, 9, i % 2 ? kHiveDark : kHive, 2.5);
    }
    for (const auto& p : {std::pair{8.0, 12.0}, std::pair{70.0, 20.0}, std::pair{66.0, 78.0}}) {
        RimEllipse(p.first, p.second, 5, 4, C(250, 210, 60), 1.5);
        Fill(kRim);
        d::Line(p.first, p.second - 3, p.first, p.second + 3, 1.5);
    }
    Reset();
}

// A heap of rocks with a broken plank across.
void Obstacle() {
    RimEllipse(48, 100, 40, 26, kStoneDark, 3);
    RimEllipse(110, 98, 44, 30, kStone, 3);
    RimEllipse(80, 70, 36, 28, kStoneLight, 3);
    Poly({20, 74, 150, 54, 152, 66, 22, 86}, kWood, 3);
    Fill(kWoodDark);
    d::Line(40, 76, 140, 60, 2);
    ShineEllipse(72, 60, 12, 6, 0.4);
    Reset();
}

// The zone-end arrow of the screen corner.
void ArrowGuide() {
    RimCircle(64, 64, 56, kGreen, 4);
    Fill(kWhite);
    d::Rect(30, 54, 74, 74);
    d::Triangle(70, 34, 70, 94, 100, 64);
    ShineEllipse(50, 36, 22, 10, 0.3);
    Reset();
}

// A rising marker: a gold exclamation on a white drop.
void Indicator() {
    Poly({32, 60, 10, 30, 14, 12, 32, 4, 50, 12, 54, 30}, kWhite, 3);
    Fill(kGoldDark);
    d::RoundRect(28, 12, 36, 36, 3);
    d::Circle(32, 46, 4);
    Reset();
}

struct Entry {
    const char* name;
    int w, h;
    double ox, oy;
    int frames;
    void (*paint)(int);
};

// Doors stand at ground + offset + 20, signs 40 px above the ground: the
// origins put their feet on the ground line.
const Entry kEntries[] = {
    {"sprite_door_dungeon", 192, 256, 96, 228, 1, [](int) { DoorDungeon(); }},
    {"sprite_door_metal_ladder", 192, 256, 96, 212, 1, [](int) { DoorMetalLadder(); }},
    {"sprite_door_forest_stump", 192, 256, 96, 212, 1, [](int) { DoorForestStump(); }},
    {"sprite_door_snowland", 192, 256, 96, 212, 1, [](int) { DoorSnowland(); }},
    {"sprite_sign_post", 64, 120, 32, 80, 1, [](int) { SignPost(); }},
    {"sprite_sign_tap", 192, 192, 96, 152, 1, [](int) { SignTap(); }},
    {"sprite_sign_hold", 192, 192, 96, 152, 1, [](int) { SignHold(); }},
    {"sprite_sign_swipe", 192, 192, 96, 152, 1, [](int) { SignSwipe(); }},
    {"sprite_sign_controls_wasd", 192, 192, 96, 152, 1, [](int) { SignControlsWasd(); }},
    {"sprite_sign_controls", 192, 192, 96, 152, 1, [](int) { SignControls(); }},
    {"sprite_sign_shooting", 192, 192, 96, 152, 1, [](int) { SignShooting(); }},
    {"sprite_sign_story_completed", 192, 192, 96, 152, 1, [](int) { SignStoryCompleted(); }},
    {"sprite_pole_sign", 128, 64, 64, 32, 4, PolePlate},
    {"sprite_action_arrow", 64, 64, 32, 32, 4, ActionArrow},
    {"sprite_level_action_key", 128, 128, 64, 64, 1, [](int) { ActionKey(); }},
    {"sprite_level_exit", 128, 192, 33, 192, 1, [](int) { Exit(); }},
    {"sprite_level_pickup", 96, 96, 48, 48, 1, [](int) { PickupBox(); }},
    {"sprite_forest_chopping_block", 160, 128, 80, 128, 1, [](int) { ChoppingBlock(true); }},
    {"sprite_forest_chopping_block_axless", 160, 128, 80, 128, 1, [](int) { ChoppingBlock(false); }},
    {"sprite_forest_hive", 192, 144, 96, 0, 1, [](int) { HiveBranch(true); }},
    {"sprite_forest_hive_branch", 192, 144, 96, 0, 1, [](int) { HiveBranch(false); }},
    {"sprite_projectile_forest_axe", 96, 96, 48, 48, 1, [](int) { ProjectileAxe(); }},
    {"sprite_projectile_hive", 80, 96, 40, 48, 1, [](int) { ProjectileHive(); }},
    {"sprite_level_obstacle", 160, 128, 80, 96, 1, [](int) { Obstacle(); }},
    {"sprite_arrow_guide", 128, 128, 64, 64, 1, [](int) { ArrowGuide(); }},
    {"sprite_indicator", 64, 64, 32, 32, 1, [](int) { Indicator(); }},
};

bool g_ready = false;

}  // namespace

void LevelObjectSpritesInit() {
    if (g_ready) return;
    g_ready = true;
    for (const Entry& e : kEntries) eng::SpriteProvide(e.name, e.w, e.h, e.ox, e.oy, e.frames, e.paint);
}

eng::SpriteId LevelSprite(std::string_view name) {
    LevelObjectSpritesInit();
    return eng::SpriteFind(name);
}

}  // namespace game
