// The game-over screen: the kill counter, the statistics panel with its rows
// and the row of outfits, revive and restart buttons.
#include <algorithm>
#include <cmath>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "online/online.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace d = eng::draw;

namespace {

constexpr int kScoreYellow = eng::RgbHex(0xFFD42A);
constexpr int kRowText = eng::RgbHex(0x404040);
constexpr int kStarText = eng::RgbHex(0x624115);
constexpr int kTitleBar = eng::RgbHex(0x88AA00);
constexpr int kTitleShadow = eng::RgbHex(0x89A02C);
constexpr int kInk = eng::MakeColor(74, 38, 48);

// Moves v towards the target by at most `by` and lands on it exactly: 0.1 towards 0 by 0.3 gives
// 0, not -0.2. Tests such as angleSpd == 0 rely on that.
double Approach(double v, double to, double by) { return v < to ? std::min(v + by, to) : std::max(v - by, to); }

// A star of `points` points from triangles about its centre (no buffers per frame).
void Star(double cx, double cy, double outer, double inner, double rotDeg, int points = 5) {
    double px = 0, py = 0;
    // The rim alternates outer and inner points, so five tips need ten steps of 36 degrees. The
    // loop runs one further, to i = 10, to close the star on its first point. The -90 puts the
    // first tip straight up at rotation 0.
    const double stepDeg = 180.0 / points;
    for (int i = 0; i <= 2 * points; ++i) {
        const double a = (rotDeg - 90 + i * stepDeg) * M_PI / 180;
        const double r = (i % 2 == 0) ? outer : inner;
        const double qx = cx + std::cos(a) * r, qy = cy + std::sin(a) * r;
        // The first pass only stores a rim point, as a triangle needs two of them.
        if (i > 0) d::Triangle(cx, cy, px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

void InkedStar(double cx, double cy, double r, double rotDeg, int fill) {
    // The larger dark star goes first; what the filled one leaves uncovered becomes the outline.
    d::SetColor(kInk);
    Star(cx, cy, r + 4, (r + 4) * 0.48, rotDeg);
    d::SetColor(fill);
    Star(cx, cy, r, r * 0.45, rotDeg);
}

// A skull-ish head: the kills mark beside the counter.
void ScoreIcon(double x, double y, double s, double rotDeg) {
    const double a = rotDeg * M_PI / 180;
    // The angle does not turn the head, it only sways it sideways: 5 degrees at scale 1 shifts it
    // by about half a unit. The shapes are painted back to front, so their order matters.
    const double ox = std::sin(a) * 6 * s;
    d::SetColor(kInk);
    d::Circle(x + ox, y, 30 * s);
    d::SetColor(0xFFFFFF);
    d::Circle(x + ox, y - 2 * s, 25 * s);
    d::Rect(x + ox - 14 * s, y + 8 * s, x + ox + 14 * s, y + 24 * s);
    d::SetColor(kInk);
    d::Circle(x + ox - 9 * s, y - 3 * s, 7 * s);
    d::Circle(x + ox + 9 * s, y - 3 * s, 7 * s);
    d::Rect(x + ox - 2 * s, y + 12 * s, x + ox + 2 * s, y + 24 * s);
}

}  // namespace

// ---------------------------------------------------------------- kill counter

void MenuScore::onCreate() {
    depth = -999;
    PlaySound("snd_whoosh");
}

void MenuScore::onStep() {
    if (!hide && inPosition) {
        angleSpd = Approach(angleSpd, 0, 0.3);
        if (angleSpd == 0) angle += 0.5 * misc().sin01;
    }
    angle += angleSpd;
    // A freeze holds the count, the bump and the step counter, while the disc above keeps turning.
    // The first freeze to run out also marks the counter as in position, which lets the idle sway
    // start.
    if (freeze > 0) {
        if (--freeze == 0 && !inPosition) inPosition = true;
        return;
    }
    // Counts on every fourth step and is clamped to the target, so the last increment may be
    // smaller.
    if (count < countTarget && step % 4 == 0) {
        count = std::min(count + countSpeed, countTarget);
        // Equalling the best is enough. The flag keeps the bump, the two-frame freeze and the
        // camera shake to a single time.
        if (!bestReached && count >= bestCount) {
            bestReached = true;
            bump = 0.4;
            freeze = 2;
            CameraShake(15);
        }
    }
    bump = Approach(bump, 0, 0.04);
    ++step;
}

void MenuScore::onDrawLate() {
    const ui::View v = ui::ViewRect();
    const double sin01 = misc().sin01;
    const double scale = 1 + 0.04 * sin01;
    const double full = scale + bump;
    const double to = hide ? -512 : 300;
    // Each draw covers a fifth of the remaining distance, so the slide starts fast and eases out.
    // The head uses 0.18 and trails slightly behind the disc.
    offset += (to - offset) * 0.2;
    hOffset += (to - hOffset) * 0.18;
    // Easing towards -512 would never quite arrive, so the counter is destroyed once it is past
    // -255. Starting from 300 that is the sixth draw. The return is needed because the object must
    // not be used after its destruction.
    if (hide && offset <= -255) {
        eng::W().destroy(this);
        return;
    }
    const double x = v.centerX();
    const double y = v.top + offset;
    const double head = v.top + hOffset - 60 * full;

    // The backdrop: a turning sunburst disc.
    d::SetAlpha(1);
    d::SetColor(kInk);
    Star(x, y, 114 * full, 86 * full, angle, 12);
    d::SetColor(eng::MakeColor(136, 170, 0));
    Star(x, y, 106 * full, 80 * full, angle, 12);
    d::SetColor(kInk);
    d::Circle(x, y, 70 * full);
    d::SetColor(eng::MakeColor(95, 60, 70));
    d::Circle(x, y, 64 * full);

    // Declared out here because `shown` may be a view into it and is read further down. A set text
    // takes the place of the running count.
    char buf[32];
    if (text.empty()) std::snprintf(buf, sizeof buf, "%.0f", count);
    const std::string_view shown = text.empty() ? std::string_view(buf) : std::string_view(text);
    const double ts = scale - 0.1 + 2 * bump;
    // The width is measured at the same scale as the draw, so the number stays centred while it
    // bumps.
    DrawNumber(shown, x - DrawNumberWidth(shown, ts) / 2, y - 4 - 4 * sin01, ts, kScoreYellow);

    ScoreIcon(x - 85 * full, head, scale, 5 * sin01);
    if (bestReached) InkedStar(x + 85 * full, y - 70 * full, 34 * (scale + bump), -5 * sin01, kScoreYellow);
}

void MenuScoresHide() {
    // Only raises the flag; each counter then slides out and destroys itself in its own late draw.
    eng::W().each<MenuScore>([](MenuScore& s) { s.hide = true; });
}

// ---------------------------------------------------------------- statistics panel

void MenuStats::onCreate() {
    // The base runs first so that the values below stand over whatever it sets.
    Menu::onCreate();
    depth = -9999;
    showTitle = true;
    topPadd = 200;
    animation = MenuSlide::Right;
    valign = 0;
}

// Lays the rows out from the top down every frame, so they follow both the camera and the panel as
// it slides. An empty panel is left alone, and justAppear then stays set until there are rows.
void MenuStats::onEndStep() {
    if (items.empty()) return;
    const ui::View v = ui::ViewRect();
    topPadd = IsPhone() ? 450 : 150;
    const double rowWidth = width - 32;
    double top = v.top + topPadd;
    if (showTitle) top += titleHeight + 5;
    int better = 0;
    for (eng::Handle h : items) {
        MenuStatsItem* row = eng::W().get<MenuStatsItem>(h);
        // A row that no longer exists takes no space, so the next one moves up.
        if (!row) continue;
        row->menu = id();
        row->x = x;
        row->y = top;
        row->width = rowWidth;
        row->depth = depth + 1;
        top += row->height + 5;
        // Rows that beat their record get their stars one after another: delays of 1, 21 and 41
        // frames for the first three.
        if (justAppear && row->better) row->starDelay = 20 * better++ + 1;
    }
    // Cleared after the first layout, or the star delays would be set anew every frame.
    justAppear = false;
    drawTop_ = v.top + topPadd;
}

void MenuStats::onDrawLate() {
    if (!showTitle) return;
    // drawTop_ is the top the rows were laid out from, so the title bar stays in line with them.
    // Before the first layout it is 0 and the position is worked out here.
    const double top = drawTop_ != 0 ? drawTop_ : ui::ViewRect().top + topPadd;
    d::SetAlpha(1);
    d::SetColor(kTitleBar);
    d::Rect(x, top, x + width - 32, top + 58);
    d::SpriteExt(ui::Spr().buttonIcons, 16, x + 29, top + 29, 0.5, 0.5, 0, 0xFFFFFF, 1);
    ui::TextStyle t;
    t.scale = 0.8;
    t.halign = eng::HAlign::Left;
    t.color = kTitleShadow;
    // The shadow is drawn first, two units right and down, so the white title lies over it.
    ui::Text(x + 62, top + 31, title, t);
    t.color = 0xFFFFFF;
    ui::Text(x + 60, top + 29, title, t);
}

void MenuStatsItem::onDrawLate() {
    // The delay is counted in draws, and 0 means that none is pending. The test before the
    // decrement keeps the sound and the bounce to a single time.
    if (starDelay > 0 && --starDelay == 0) {
        PlaySoundAtGain("snd_punch", 0.6);
        star = true;
        starBounce = 0.7;
    }
    d::SetAlpha(0.8);
    d::SetColor(compared && better ? config().colorGoldLight : 0xFFFFFF);
    d::Rect(x, y, x + width, y + height);
    d::SetAlpha(1);
    int ink = kRowText;
    double room = 0;
    if (compared) {
        // Space kept at the right edge for the star. It moves the value left and narrows the
        // label's share.
        room = 50;
        double s = 0.9;
        if (star) {
            ink = kStarText;
            s += 0.05 * misc().sin01 + starBounce;
            // Starting at 0.7, the bounce shrinks for 23 draws and stops just above zero, so it
            // never turns negative and shrinks the star.
            if (starBounce >= 0.03) starBounce -= 0.03;
        }
        const double sx = x + width - 32, sy = y + height / 2;
        if (star) {
            InkedStar(sx, sy, 20 * s, 0, kScoreYellow);
        } else {
            // A compared row without its star yet, or without a record, shows a plain grey one in
            // the same place.
            d::SetColor(eng::MakeColor(190, 190, 190));
            Star(sx, sy, 20 * s, 9 * s, 0);
        }
    }
    // Fitting measures text, so it is done only when the row's width or value differs from the
    // last fit. Otherwise the stored text, label scale and wrap are used again.
    const bool changed = width != fittedWidth_ ||
                         (value.isString() ? value.str() != fittedValue_ : value.num() != fittedNum_);
    if (changed) {
        fittedNum_ = value.isString() ? 0 : value.num();
        fittedValue_ = value.isString() ? value.str() : ValueText(value);
    }
    const std::string& shown = fittedValue_;
    ui::TextStyle vt;
    vt.halign = eng::HAlign::Right;
    vt.scale = 1.2 * scale;
    vt.color = ink;
    // The label gives way to the value: in the room left of it, on two lines
    // when it is too long for one (the row is tall enough), shrunk only past that.
    if (changed) {
        fittedWidth_ = width;
        // Example: a panel of 450 gives a row of 418. With the star's 50 and a value 60 wide, 418
        // - 15 - 50 - 60 - 15 - 12 leaves 266 for the label. The floor of 40 keeps a very wide
        // value from passing a negative width on.
        const double room_left = width - 15 - room - ui::TextWidth(shown, vt) - 15 - 12;
        const ui::Fit f = ui::FitLines(label, 0.95 * scale, std::max(room_left, 40.0), 2);
        labelScale_ = f.scale;
        // A label that fits on one line at the chosen scale gets -1 in place of the wrap width
        // from the fit.
        labelWrap_ = ui::TextWidth(label, ui::TextStyle{}) * f.scale <= std::max(room_left, 40.0) ? -1 : f.wrap;
    }
    ui::TextStyle t;
    t.halign = eng::HAlign::Left;
    t.scale = labelScale_;
    t.wrap = labelWrap_;
    t.color = ink;
    t.outline = 0xFFFFFF;
    t.outlineWidth = 5;
    ui::Text(x + 15, y + height / 2, label, t);
    ui::Text(x + width - 15 - room, y + height / 2 + 2, shown, vt);
}

void MenuHideStats() {
    eng::W().each<MenuStats>([](MenuStats& m) { m.hide = true; });
}

void MenuShowStats(UiElement& button) {
    // Has to come before the new panel is created, as it flags every MenuStats there is.
    MenuHideStats();
    // Sets the focus flags directly and not through UiFocusItem, so no selection changes, no
    // onFocus runs and no click sounds.
    eng::W().each<Button>([&](Button& b) { b.focused = &b == &button; });
    const ui::View v = ui::ViewRect();
    // Created 512 beyond the right edge, so it starts out of view.
    MenuStats* stats = eng::W().create<MenuStats>(v.right() + 512, v.top);
    stats->width = 464;
    stats->title = _s("label_statistics");
}

// ---------------------------------------------------------------- the screen

void MenuShowGameOver() {
    // A run can end under the pause menu (paused during the countdown after
    // the death): its row goes, so only the game-over row stands.
    eng::W().each<Menu>([](Menu& m) {
        if (m.ID == kPauseMenuId) m.hide = true;
    });
    const ui::View v = ui::ViewRect();
    const eng::Value& run = config().statsRun;

    MenuScore* score = eng::W().create<MenuScore>(v.centerX(), v.top);
    score->countTarget = StatRun("enemiesKilled");
    score->bestCount = StatBest("enemiesKilled");
    // Scales the speed so that the count needs at most about 50 increments: 120 kills give 2.4,
    // rounded up to 3, and so 40 increments. The minimum of 1 keeps small totals moving.
    score->countSpeed = std::max(std::ceil(score->countTarget / 50), 1.0);

    MenuStats* stats = eng::W().create<MenuStats>(v.right() + 512, v.top);
    stats->width = 450;
    stats->title = _s("label_statistics");
    MenuAddStatsItem(*stats, run, "timePlayed", true);
    MenuAddStatsItem(*stats, run, "wave10time", true, std::string("WAVE 10"), true);
    MenuAddStatsItem(*stats, run, "wavesCleared", true, std::string("WAVES CLEARED"));
    MenuAddStatsItem(*stats, run, "enemiesKilled", true);
    MenuAddStatsItem(*stats, run, "dmgDealt", true);
    MenuAddStatsItem(*stats, run, "leveledUp", true, std::string("LEVEL UPS"));

    Menu& m = MenuCreate();
    Button& outfits = MenuCreateButton(m, "btnItemSelectMenu", _s("label_outfits"), 16,
                                       [](UiElement&) { OutfitButtonClicked(); });
    // Set only while the shop has been opened fewer than twice in total and not at all in this
    // run.
    outfits.point = StatTotal("shopOpens") < 2 && StatRun("shopOpens") == 0;
    MenuAddItem(m, outfits);
    Button& revive = MenuCreateButton(m, "btnRevive", _s("label_revive"), 18);
    MenuAddItem(m, revive);
    MenuAddItem(m, MenuCreateButton(m, "btnRestart", _s("label_restart"), 1));
    // Done last, once the row is complete, so that Revive starts out as the focused button.
    UiFocusItem(&revive);
}

void GameEndOnline() {
    NetGameSetState("gameOver");
    GameSetState("gameOver");
    // Must come before the new counter and row are made, so that it acts on the old menus only.
    MenuHideAll();
    const ui::View v = ui::ViewRect();
    MenuScore* score = eng::W().create<MenuScore>(v.centerX(), v.top);
    // A fixed text, so the kills appear at once and do not count up as on the offline screen.
    score->text = ValueText(StatRun("enemiesKilled"));
    score->freeze = 30;
    Menu& m = MenuCreate();
    // Only the host gets a restart button. Everyone gets Leave, so the focus below goes to a
    // button that exists on both sides.
    if (IsHost())
        MenuAddItem(m, MenuCreateButton(m, "btnNetRestart", _s("label_restart"), 1,
                                        [](UiElement&) { NetworkGameRestart(); }));
    Button& leave =
        MenuCreateButton(m, "btnNetLeave", _s("label_leave"), 2, [](UiElement&) { NetworkGameLeave(); });
    MenuAddItem(m, leave);
    UiFocusItem(&leave);
}

}  // namespace game
