// The info strip along the bottom of the view and the speech bubbles over
// characters. Both keep their timing in their late world draw, which runs
// every frame whether or not the frame is rendered.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/core.h"
#include "engine/paint.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "view/camera.h"
#include "view/popups.h"
#include "view/screen.h"
#include "view/text_draw.h"
#include "view/view.h"

namespace game {

namespace {
namespace d = eng::draw;
// Scales grow and shrink by repeated 0.05 and 0.07 steps, which binary fractions can't hold
// exactly. This slack keeps a limit test from turning on the rounding error.
constexpr double kEps = 1e-9;

// Counts characters rather than bytes by skipping UTF-8 continuation bytes, those of the form
// 10xxxxxx. A two-byte accented letter counts once, so accented text doesn't earn extra reading
// time.
size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// Visible area in world units. Without a camera it falls back to a 1280 by 720 view at the origin.
void ViewBounds(double& l, double& t, double& r, double& b) {
    if (CameraExists()) {
        const Camera& c = camera();
        l = c.vLeft;
        t = c.vTop;
        r = c.vRight;
        b = c.vBottom;
    } else {
        l = t = 0;
        r = 1280;
        b = 720;
    }
}
}  // namespace

// ---- Info strip ----

void InfoBar::onCreate() {
    depth = -999;
    bgColor = eng::c_black;
    txtColor = eng::c_white;
}

// Runs the whole life of the strip: count down, slide in, then slide out and destroy itself. When
// the time runs out, the hiding block below starts in the same draw.
void InfoBar::onDrawLate() {
    HudFontScope font;
    // Measured on the first draw, since the height is only right while the HUD font is selected.
    if (lineHeight <= 0) lineHeight = d::TextHeight("A");
    const double hh = lineHeight + 2 * padd;
    if (!hide) {
        if (time > 0) --time;
        if (time <= 0) hide = true;
        offset += (0 - offset) * 0.1;
    }
    if (hide) {
        alpha -= 0.02;
        // The slide aims at twice the height but ends at one and a half, because easing slows near
        // its target and never quite arrives. From offset 0 that takes 28 draws.
        offset += (2 * hh - offset) * 0.05;
        if (offset > 1.5 * hh) {
            eng::W().destroy(this);
            return;
        }
    }
    double vl, vt, vr, vb;
    ViewBounds(vl, vt, vr, vb);
    // With a touch stick the strip rests just above it.
    double base = vb, sl, st, sr, sb;
    if (GuiStickZone(sl, st, sr, sb)) base = std::min(vb, gui_y_to_view(st) - 8);
    const double bottom = base + offset, top = bottom - hh, mid = (top + bottom) / 2;
    const double vw = vr - vl;
    const double a = std::clamp(alpha, 0.0, 1.0);
    d::SetColor(bgColor);
    // The backing stays 0.3 fainter than the text and so disappears first. The stored alpha may
    // run below zero while hiding, hence the clamps.
    d::SetAlpha(std::clamp(alpha - 0.3, 0.0, 1.0));
    d::Rect(vl, top, vr, bottom);
    d::SetAlpha(1);
    // The width is a share of the view, centred: 0.5 of a 1280 view starts the text 320 in from
    // the left.
    double tx = vl + (vw - width * vw) / 2;
    if (icon >= 0) {
        d::SpriteExt(icon, iconIndex, tx, mid, iconScale, iconScale, iconAngle, eng::c_white, a);
        tx += 64;
    }
    d::SetHAlign(eng::HAlign::Left);
    d::SetVAlign(eng::VAlign::Middle);
    d::TextExt(tx, mid, text, textScale, textScale, 0, txtColor, a);
    d::SetVAlign(eng::VAlign::Top);
    d::SetColor(eng::c_white);
}

// Retires each strip with another text and returns the first one already showing this text, or
// null. Retired strips go one depth back, behind whatever replaces them.
InfoBar* InfoBarHideAll(const std::string& text) {
    InfoBar* showing = nullptr;
    eng::W().each<InfoBar>([&](InfoBar& b) {
        if (b.text == text && !b.hide) {
            if (!showing) showing = &b;
            return;
        }
        b.hide = true;
        b.depth += 1;
    });
    return showing;
}

// Repeating a text that is still showing returns that strip with its remaining time untouched.
InfoBar* InfoBarShow(const std::string& text, int frames) {
    if (InfoBar* b = InfoBarHideAll(text)) return b;
    auto* b = eng::W().create<InfoBar>(0, 0);
    b->text = text;
    b->time = frames;
    return b;
}

// Does nothing unless the game is running. Unlike InfoBarShow, repeating a text restarts its time.
InfoBar* InfoBarShowWithIcon(const std::string& text, eng::SpriteId icon, double subImage, double angle, int frames) {
    if (!GameState("gameRunning")) return nullptr;
    if (InfoBar* b = InfoBarHideAll(text)) {
        b->time = frames;
        return b;
    }
    auto* b = eng::W().create<InfoBar>(0, 0);
    b->text = text;
    b->icon = icon;
    b->iconIndex = subImage;
    b->iconAngle = angle;
    b->time = frames;
    return nullptr;
}

void InfoBarShowMsg(const eng::Value& message, int frames) {
    if (!message.isRecord()) return;
    const eng::Value& s = message.get("sprite");
    // The sprite may be given by name or by number. With neither it becomes -1, and the strip is
    // drawn without an icon.
    const eng::SpriteId sprite = s.isString() ? eng::SpriteFind(s.str()) : s.integer(-1);
    InfoBarShowWithIcon(message.get("text").str(), sprite, message.get("icon").num(), message.get("angle").num(),
                        frames);
}

// ---- Speech bubbles ----

void ChatBubble::onCreate() {
    depth = -50;
    visible = false;
    // Setup waits for the timer, because the creator fills in text and duration only after
    // create() has returned.
    timer[0] = 1;
}

void ChatBubble::onTimer(int n) {
    if (n != 0) return;
    if (ConfigExists() && config().silent) {
        eng::W().destroy(this);
        return;
    }
    lineCount = int(std::count(text.begin(), text.end(), '#')) + 1;
    // A duration of -1 means stay until told to hide. Any other value is replaced by 7 frames per
    // character times the chat delay, but at least minDuration: 20 characters at delay 1 give 140
    // frames.
    if (duration != -1) {
        const double delay = ConfigExists() ? config().chatDelay : 1;
        duration = std::max(minDuration, int(7 * double(Utf8Length(text)) * delay));
    }
    visible = true;
}

// Places and paints the bubble while its owner exists. The countdown and the shrinking at the end
// run even without an owner, so an orphaned bubble still ends.
void ChatBubble::onDrawLate() {
    eng::World& w = eng::W();
    if (eng::Entity* o = w.find(owner)) {
        HudFontScope font;
        if (!hide && scale <= scaleMax - 0.05 + kEps) scale += 0.05;
        const double lineH = 60 * scale;
        // Measured once at scale 1 and then multiplied by the current scale. A later change to the
        // shown text needs textWidth set negative again.
        if (textWidth < 0) {
            textWidth = d::TextWidth(shown);
            lines = 1 + int(std::count(shown.begin(), shown.end(), '\n'));
        }
        const double bw = textWidth * scale + 16;
        const double bh = lines * lineH;
        if (!centered) x = o->xprevious - 16 + 0.15 * bw;
        double vl, vt, vr, vb;
        ViewBounds(vl, vt, vr, vb);
        // An owner within 64 units of either side of the view closes the bubble. Until it is gone,
        // the body is held 16 units inside the edge.
        if (o->xprevious < vl + 64 || o->xprevious > vr - 64) hide = true;
        if (x - bw / 2 < vl + 16) x = vl + 16 + bw / 2;
        else if (x + bw / 2 > vr - 16) x = vr - 16 - bw / 2;
        y = o->yprevious - bh - charOffset + 20 * (lineCount - 1) + yoffset;
        if (scale > 0) {
            const int pink = config().colorDarkerPink;
            const double l = x - bw / 2, t = y - bh / 2, r = x + bw / 2, b = y + bh / 2;
            // The tail follows the owner, not the body, so it still points at the speaker when the
            // body has been pushed in from the edge.
            const double tx = o->xprevious - 16;
            const double radius = std::min(18.0, bh / 2);
            eng::paint::Fill(eng::paint::kRim, 0.25);
            d::RoundRect(l + 2, t + 5, r + 2, b + 5, radius);
            eng::paint::Fill(pink);
            d::RoundRect(l - 3, t - 3, r + 3, b + 3, radius + 3);
            // The pink shape is 3 units larger on each side, and the white one painted over it
            // leaves the border. Both tails start slightly inside the body so no seam shows.
            d::Triangle(tx - 12 * scale - 3, b - 2, tx + 12 * scale + 3, b - 2, tx, b + 22 * scale + 4);
            eng::paint::Fill(eng::c_white);
            d::RoundRect(l, t, r, b, radius);
            d::Triangle(tx - 12 * scale, b - 3, tx + 12 * scale, b - 3, tx, b + 22 * scale);
            d::SetHAlign(eng::HAlign::Center);
            d::SetVAlign(eng::VAlign::Middle);
            d::SetColor(pink);
            d::TextWrapped(x, y - 10, shown, lineH, 100000, scale, scale);
            d::SetHAlign(eng::HAlign::Left);
            d::SetVAlign(eng::VAlign::Top);
            eng::paint::Reset();
        }
    }
    if (hide) {
        scale -= 0.07;
        yoffset -= 4;
        depth += 1;
        if (scale <= 0.1 + kEps) {
            // Must come before destroy, as it reads the bubble's flags and owner.
            ChatEnded(*this);
            w.destroy(this);
        }
    } else if (duration > 0 && --duration == 0) {
        hide = true;
    }
}

// Moves a conversation on when a waiting bubble closes. The owner may be the engaged Npc itself or
// a character whose pursuit target is that Npc.
void ChatEnded(const ChatBubble& b) {
    if (!b.autoHide || !b.npcChat || !b.waitForEnd) return;
    eng::World& w = eng::W();
    if (Npc* n = w.get<Npc>(b.owner)) {
        if (n->fight().engaged) NpcInteraction(*n);
        return;
    }
    if (const auto* c = w.get<Character>(b.owner))
        if (Npc* n = w.get<Npc>(c->pursuit().target); n && n->fight().engaged) NpcInteraction(*n);
}

ChatBubble* Chat(eng::Handle owner, const std::string& text, int duration, bool hideOthers) {
    eng::World& w = eng::W();
    double front = -999999;
    w.each<ChatBubble>([&](ChatBubble& b) {
        if (hideOthers) {
            b.hide = true;
            // Clearing autoHide makes ChatEnded ignore the replaced bubbles, so cutting them short
            // doesn't advance the conversation.
            b.autoHide = false;
        }
        front = std::min(front, b.depth);
    });
    PlaySoundAtGain("snd_bubbles1", 0.5);
    const eng::Entity* o = w.find(owner);
    auto* b = w.create<ChatBubble>(o ? o->x : 0, o ? o->y : 0);
    b->owner = owner;
    b->text = text;
    b->shown = text;
    std::replace(b->shown.begin(), b->shown.end(), '#', '\n');
    b->duration = duration;
    // Lower depths lie in front. With no other bubble this gives -1000000, and with one alive at
    // that depth the next gets -1000001.
    b->depth = front - 1;
    return b;
}

void ChatSilent(eng::Handle owner, const std::string& text) {
    eng::World& w = eng::W();
    ChatHide();
    // Bubbles still shrinking away are counted too, so the new one goes in front of others made
    // here: with two alive its depth is -53.
    const int n = w.count<ChatBubble>() + 1;
    const eng::Entity* o = w.find(owner);
    auto* b = w.create<ChatBubble>(o ? o->x : 0, o ? o->y : 0);
    b->owner = owner;
    b->text = text;
    b->shown = text;
    std::replace(b->shown.begin(), b->shown.end(), '#', '\n');
    b->duration = 60;
    b->depth = -50 - n;
}

// Only marks the bubbles; each shrinks away over its next draws. autoHide is left alone, so a
// waiting conversation still advances.
void ChatHide() {
    eng::W().each<ChatBubble>([](ChatBubble& b) { b.hide = true; });
}

void SpeechBubbleSay(eng::Handle who, const std::string& text) { Chat(who, text); }

}  // namespace game
