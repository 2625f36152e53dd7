// Unlock and message banners, their queue, and the rounded box that banners
// and menus are drawn in.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "view/camera.h"
#include "view/hud_sprites.h"
#include "view/particles.h"
#include "view/popups.h"
#include "view/text_draw.h"
#include "view/view.h"

namespace game {

namespace {
namespace d = eng::draw;
constexpr int kBorderPink = eng::MakeColor(0xE9, 0xAF, 0xC6);
constexpr int kLabelGreen = eng::MakeColor(0xAA, 0xD4, 0x00);
constexpr int kTitleOrange = eng::MakeColor(0xFF, 0x9B, 0x00);
constexpr double kTitleDrop = 12;

// Counts characters rather than bytes by skipping UTF-8 continuation bytes, so a two-byte accented
// letter counts as one. The text is not checked for validity.
size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// Text metrics in the HUD's font, whatever the draw state holds.
double TextWidthAt(const std::string& text, double scale) {
    HudFontScope font;
    return d::TextWidth(text) * scale;
}
double LineHeightAt(double scale) {
    HudFontScope font;
    return d::TextHeight("A") * scale;
}

int BannersAlive() { return eng::W().count<PopupUnlock>(); }

// The easing and timing of a banner, without its look: shared by the frame
// update and the count of frames left.
struct BannerClock {
    int mDelay;
    // Frames to stay in place; they start to count on the frame after the arrival.
    int hold;
    double yOff, yStart, yPos;
    bool arrived, hide;
    // One frame; false on the frame the banner goes. `arrival` is set on the frame it lands.
    bool step(bool& arrival) {
        arrival = false;
        if (mDelay > 0) {
            --mDelay;
            return true;
        }
        if (!hide) {
            yOff += (yPos - yOff) * 0.15;
            if (!arrived) {
                // The easing only approaches its goal, so landing is judged on the rounded offset.
                // This needs a whole yPos, or the banner would never arrive. From 100 pixels away,
                // at 15% of the gap per frame, it takes 33 frames.
                if (std::round(yOff) == yPos) {
                    arrived = true;
                    arrival = true;
                }
            } else if (--hold <= 0) {
                hide = true;
            }
            return true;
        }
        // The way out is slower, at 7% of the gap per frame, and ends by the same rounding, so
        // yStart has to be whole too.
        yOff += (yStart - yOff) * 0.07;
        return std::round(yOff) != yStart;
    }
};

// Makes a copy, so stepping the clock leaves the banner alone: onStep writes the result back,
// while BannerFramesLeft throws it away. The values are listed in the field order of BannerClock
// and must stay in that order.
BannerClock ClockOf(const PopupUnlock& b) {
    return {b.mDelay, b.hold, b.yOff, b.yStart, b.yPos, b.arrived, b.hide};
}
}  // namespace

// ---- The rounded box ----

namespace {
// Draws the eight pieces of a frame around the box. s is the drawn size of a corner, and hc and vc
// stretch the line picture along the horizontal and vertical edges. The edges reach 2 pixels into
// each corner to hide the joints.
void BoxPieces(double left, double top, double right, double bottom, double s, double hc, double vc, double scale,
               int frame, int colour, double alpha) {
    const HudSprites& hs = Hs();
    const eng::SpriteId line = hs.boxLine, corner = hs.boxCorner;
    // Each edge runs along the box with its outer side out: the bottom and the
    // right edge are the top and the left one turned half a turn.
    d::SpriteExt(line, frame, left + s - 2, top, hc, scale, 0, colour, alpha);
    d::SpriteExt(line, frame, right - s + 2, bottom, hc, scale, 180, colour, alpha);
    d::SpriteExt(line, frame, left, bottom - s + 2, vc, scale, 90, colour, alpha);
    d::SpriteExt(line, frame, right, top + s - 2, vc, scale, -90, colour, alpha);
    // One corner picture serves all four places: each quarter turn moves it counter-clockwise,
    // from top left to bottom left, bottom right and top right.
    d::SpriteExt(corner, frame, left, top, scale, scale, 0, colour, alpha);
    d::SpriteExt(corner, frame, left, bottom, scale, scale, 90, colour, alpha);
    d::SpriteExt(corner, frame, right, top, scale, scale, 270, colour, alpha);
    d::SpriteExt(corner, frame, right, bottom, scale, scale, 180, colour, alpha);
}
}  // namespace

// Frame 1 of the pieces carries the fill and frame 0 the border; a colour of -1 leaves that part
// out. The alpha comes from the current draw state, and the draw colour is put back at the end.
void DrawRoundedCorners(double left, double top, double right, double bottom, int fill, int border, double scale) {
    const double s = 32 * scale, w = right - left, h = bottom - top;
    // The stretch lets a line picture 32 pixels wide fill the gap between the corners plus the
    // overlaps. At scale 1 a box 400 wide gives (400 - 64 + 4) / 32 = 10.625, which is 340 pixels.
    // A width of 60 or less gives no positive stretch, and the box falls back to a plain rectangle
    // without a border.
    const double hc = (w - 2 * s + 4) / s * scale, vc = (h - 2 * s + 4) / s * scale;
    const double alpha = d::GetAlpha();
    const int was = d::GetColor();
    if (fill != -1) {
        d::SetColor(fill);
        if (hc > 0) {
            // One pixel under the pieces all round, so no seam shows.
            d::Rect(left + s - 1, top + s - 1, right - s + 1, bottom - s + 1);
            BoxPieces(left, top, right, bottom, s, hc, vc, scale, 1, fill, alpha);
        } else {
            d::Rect(left + 8, top + 4, right + 8, bottom - 4);
        }
    }
    if (border != -1 && hc > 0) BoxPieces(left, top, right, bottom, s, hc, vc, scale, 0, border, alpha);
    d::SetColor(was);
}

void DrawOnlyBottom(double left, double top, double right, double bottom, int fill, int border, double scale) {
    const double s = 32 * scale, w = right - left;
    const double hc = (w - 2 * s + 4) / s * scale;
    // Without a border colour, or with no room between the corners, nothing is drawn.
    if (border == -1 || hc <= 0) return;
    // Turned half a turn about its far end: the band's outer side stays at the bottom.
    const double end = left + s / 2 + (hc + 1) * eng::SpriteWidth(Hs().boxLine);
    d::SpriteExt(Hs().boxLine, 0, end, bottom, hc + 1, scale, 180, border, d::GetAlpha());
}

// ---- Banners ----

void PopupUnlock::onCreate() {
    // The text has a % placeholder for a name. The name goes on a line of its own here, so the
    // mark is cut out.
    std::string l = _s("info_unlocked_X");
    if (size_t pc = l.find('%'); pc != std::string::npos) l.erase(pc, 1);
    label = l;
    iconSet = eng::SpriteFind("sprite_item_icons");
    yOff = yStart;
    // The functions that make banners fill in data, label and title after create returns.
    // Measuring therefore waits for the timer instead of happening here.
    timer[0] = 1;
}

void PopupText::onCreate() {
    // The base set-up runs first, because it sets the icon that is then taken away again.
    PopupUnlock::onCreate();
    showParts = false;
    iconSet = -1;
}

// The ring is an entity of its own and would otherwise outlive the banner.
void PopupUnlock::onDestroy() { eng::W().destroy(parts); }

void PopupUnlock::onTimer(int n) {
    if (n == 0) measure();
}

// Takes title, icon and scale from the item record when there is one. Without a record, the values
// set by the banner's maker stay as they are.
void PopupUnlock::measure() {
    if (data.isRecord()) {
        title = data.get(ItemKey::Title).strOr(title);
        // Titles of up to 12 characters get 400 pixels and each further one adds 20, so 20
        // characters give 560.
        width = 400 + 20 * (double(std::max<size_t>(12, Utf8Length(title))) - 12);
        icon = data.get(ItemKey::Icon).integer(icon);
        // The icon set may be given as a sprite name or as a sprite number; with neither, the one
        // set earlier stays.
        const eng::Value& set = data.get(ItemKey::IconSet);
        if (set.isString()) iconSet = eng::SpriteFind(set.str());
        else if (set.isNumber()) iconSet = set.integer(-1);
        const eng::Value& s = data.get(ItemKey::IconScale);
        iconScaleMod = s.isNumeric() ? s.num() : 1;
    }
    // A long label can widen the box beyond what the title asked for.
    width = std::max(width, TextWidthAt(label, 0.7) + 64);
    iconOx = eng::SpriteHeight(iconSet) / 2.0;
    iconOy = eng::SpriteWidth(iconSet) / 2.0;
}

void PopupUnlock::onStep() {
    // The banner hangs from the top centre of the view, so its place is worked out again every
    // frame, even while it still waits.
    if (CameraExists()) {
        const Camera& c = camera();
        x = c.vCenter;
        y = c.vTop + yOff;
    }
    top = y - height / 2;
    bott = top + height;
    left = x - width / 2;
    right = left + width;
    if (mDelay > 0) {
        --mDelay;
        return;
    }
    BannerClock clock = ClockOf(*this);
    bool arrival = false;
    // Remembered before the clock runs, since the step may set hide. The frame on which the banner
    // turns to leave still gets its icon work below.
    const bool wasHidden = hide;
    const bool stays = clock.step(arrival);
    if (!wasHidden && !measured) {
        labelHeight = LineHeightAt(0.7);
        measured = true;
    }
    yOff = clock.yOff;
    hold = clock.hold;
    arrived = clock.arrived;
    hide = clock.hide;
    if (!stays) {
        eng::W().destroy(this);
        return;
    }
    if (!wasHidden) {
        if (arrival) {
            if (showParts) {
                auto* ring = eng::W().create<ParticleCircle>(left + 64, y);
                ring->depth = depth - 1;
                parts = ring->id();
            }
            if (!grantSound.empty()) PlaySoundAtGain(grantSound, 0.7);
            tShake = 15;
            iconScale = 1.6;
        }
        // A leaving banner changes its depth; the ring is given its new depth further down in the
        // same frame.
        if (hide) depth = -800;
        // After landing, the icon shrinks from 1.6 to normal size in about 12 frames, and only
        // then starts to pulse.
        if (iconScale > 1) {
            iconScale -= 0.05;
        } else {
            iconBump = 0.1 * (MiscExists() ? misc().sin01 : 0);
            iconBumped = true;
        }
        iconAngle += (360 - iconAngle) * 0.1;
    }
    if (eng::Entity* ring = eng::W().find(parts)) {
        ring->x = left + 64;
        ring->y = y;
        ring->depth = depth - 1;
    }
    if (tShake > 0) {
        --tShake;
        // Taking away half the range centres the jitter around zero, and the range narrows as
        // tShake runs out.
        shakeX = eng::GlobalRng().integer(tShake) - tShake / 2.0;
        shakeY = eng::GlobalRng().integer(tShake) - tShake / 2.0;
    } else {
        shakeX = shakeY = 0;
    }
}

void PopupUnlock::drawBox(double alpha) {
    d::SetAlpha(alpha);
    DrawRoundedCorners(left, top, right, bott, eng::c_white, kBorderPink);
    d::SetAlpha(1);
}

void PopupUnlock::drawText(double alpha) {
    HudFontScope font;
    // Text that is not centred starts at 128, clear of the icon, whose middle is at 64.
    const double tx = centred() ? x : left + 128;
    d::SetHAlign(centred() ? eng::HAlign::Center : eng::HAlign::Left);
    d::SetVAlign(eng::VAlign::Top);
    d::TextExt(tx + shakeX, top + 6 + shakeY, label, 0.7, 0.7, 0, kLabelGreen, alpha);
    // The game's font has less leading than the label height allows for: the
    // title sits a little lower so the two lines do not touch.
    const double titleY = top + labelHeight - 8 + kTitleDrop;
    if (!title.empty()) d::TextExt(tx + shakeX, titleY + shakeY, title, 0.9, 0.9, 0, kTitleOrange, alpha);
    d::SetHAlign(eng::HAlign::Left);
}

void PopupUnlock::onDrawLate() {
    if (mDelay > 0) return;
    const double alpha = hide ? 0.7 : 1;
    drawBox(alpha);
    drawText(alpha);
    if (!centred() && iconSet >= 0) {
        const double s = iconScale * iconScaleMod + iconBump;
        draw_sprite_origin_ext(iconSet, icon, iconOx, iconOy, left + 64, y, s, s, iconAngle + 2 * iconBump,
                               eng::c_white, alpha);
    }
}

// Plays a copy of the banner's clock to its end and counts the steps. The count starts at 1 to
// include the frame on which the banner goes, and the loop has an upper limit so that a clock that
// never ends cannot hang the caller.
int BannerFramesLeft(const PopupUnlock& b) {
    BannerClock c = ClockOf(b);
    int n = 1;
    bool arrival;
    while (c.step(arrival) && n < 100000) ++n;
    return n;
}

void PopUnlocks(const eng::Value& list) {
    if (!list.isArray()) return;
    for (size_t k = 0; k < list.size(); ++k) {
        auto* b = eng::W().create<PopupUnlock>(0, 0);
        b->data = list.at(k);
        // The banners of one list follow each other 90 frames apart: delays of 0, 90 and 180 for
        // three records. Banners already on screen are not taken into account.
        b->mDelay = int(90 * k);
        b->depth = -999999 - double(k);
    }
}

// Returns null when the id gives no record. Otherwise the delay grows with the banners already
// alive: 71 frames with none, 211 with two.
PopupUnlock* PopUnlockItem(const std::string& id) {
    eng::Value rec = ItemGetById(id);
    if (!rec.isRecord()) return nullptr;
    const int n = BannersAlive() + 1;
    auto* b = eng::W().create<PopupUnlock>(0, 0);
    b->data = rec;
    b->mDelay = 1 + 70 * n;
    b->depth = -99999 - n;
    return b;
}

// Makes one banner for each reward, so a mission without rewards shows none. The living banners
// are counted anew for each reward to space them out.
void PopMissionCompleted(const Mission& mission) {
    for (const RewardTest& r : mission.rewards) {
        const int n = BannersAlive() + 1;
        auto* b = eng::W().create<PopupUnlock>(0, 0);
        b->mDelay = 10 + 40 * n;
        b->depth = -9999 - n;
        b->label = string_upper(_s("label_mission_reward"));
        b->title = mission.title;
        if (r.type == kRewardSet) {
            b->label = string_upper(_s("label_mission_completed"));
            b->iconSet = eng::SpriteFind("sprite_checkmark");
            b->icon = 0;
        } else if (r.type == kRewardItem) {
            // When this gives a record, measure replaces the mission title with the item's own
            // title.
            b->data = ItemGetById(r.value.isString() ? r.value.str() : ValueText(r.value));
        } else if (r.type == kRewardCoins) {
            b->title = _f(_s("label_x_coins"), r.value.num());
            b->iconSet = eng::SpriteFind("sprite_boost_icons");
            b->icon = 5;
            b->grantSound = "snd_coin_drop2";
        }
    }
}

// Label and title are set directly and data stays empty, so measure does not replace them. A quiet
// message has no sound name, and onStep then plays nothing on arrival.
PopupUnlock* PopMessage(const std::string& label, const std::string& title, bool quiet) {
    const int n = BannersAlive() + 1;
    auto* b = eng::W().create<PopupText>(0, 0);
    b->label = label;
    b->title = title;
    b->mDelay = 10 + 70 * n;
    b->depth = -9999 - n;
    if (quiet) b->grantSound.clear();
    return b;
}

PopupUnlock* PopQuickInfo(const std::string& label, const std::string& title) {
    PopupUnlock* b = PopMessage(label, title, true);
    // Overrides the queue delay, so the message comes in at once even over other banners.
    b->mDelay = 1;
    return b;
}

}  // namespace game
