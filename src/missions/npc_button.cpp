// The NPC button: hold and tap buttons in the world beside an NPC.
//
// A hold button keeps out of the element base's press handling (it is not
// `interactive` for it): the base would act on the press itself, and a hold
// button must act only once its hold completes. The button reads the pointer
// itself, held and released over its box.
#include "missions/npc_button.h"

#include <algorithm>
#include <cmath>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/paint.h"
#include "engine/world.h"
#include "missions/npc.h"
#include "view/view.h"

namespace game {

namespace {

namespace in = eng::input;
namespace d = eng::draw;

constexpr int kGreen = eng::MakeColor(0x88, 0xAA, 0x00);

void PaintFace(int frame) {
    using namespace eng::paint;
    const int ring = frame == 1 ? C(150, 150, 150) : kGreen;
    RimCircle(64, 64, 54, ring, 5);
    Blob(64, 64, 42, eng::c_white);
    ShineEllipse(46, 30, 18, 8, 0.5);
    Reset();
}

// Icons of the talk: 0 talk, 1 shop bag, 2 outfit, 3 quest scroll.
void PaintIcons(int frame) {
    using namespace eng::paint;
    switch (frame) {
        case 0:
            RimRoundRect(20, 30, 108, 84, 18, kGreen, 5);
            StrokedPolygon({40, 80, 60, 80, 34, 102}, kGreen, 0);
            for (int i = 0; i < 3; ++i) Blob(44 + i * 20, 57, 6, eng::c_white);
            break;
        case 1:
            RimRoundRect(28, 44, 100, 104, 10, C(230, 150, 60), 5);
            d::SetColor(kRim);
            d::Line(48, 44, 52, 26, 5);
            d::Line(80, 44, 76, 26, 5);
            d::Line(52, 26, 76, 26, 5);
            break;
        case 2:
            StrokedPolygon({44, 26, 84, 26, 108, 46, 96, 60, 88, 54, 88, 104, 40, 104, 40, 54, 32, 60, 20, 46},
                           C(90, 160, 230), 5);
            break;
        default:
            RimRoundRect(30, 22, 98, 106, 8, C(250, 236, 196), 5);
            d::SetColor(C(200, 160, 90));
            for (int i = 0; i < 3; ++i) d::Line(44, 46 + i * 18, 84, 46 + i * 18, 5);
            RimCircle(86, 92, 14, C(230, 70, 60), 4);
            break;
    }
    Reset();
}

void PaintRing(int) {
    using namespace eng::paint;
    d::SetColor(C(255, 212, 42));
    for (int i = 0; i < 4; ++i) d::Circle(72, 72, 66 - i, true);
    Reset();
}

struct Art {
    eng::SpriteId face = -1, icons = -1, ring = -1;
};

const Art& Sprites() {
    static Art a;
    if (a.face < 0 || eng::SpriteFind("sprite_npc_button") != a.face) {
        a.face = eng::SpriteProvide("sprite_npc_button", 128, 128, 64, 64, 2, PaintFace);
        a.icons = eng::SpriteProvide("sprite_npc_button_icons", 128, 128, 64, 64, 4, PaintIcons);
        a.ring = eng::SpriteProvide("sprite_npc_button_ring", 144, 144, 72, 72, 1, PaintRing);
    }
    return a;
}

struct PointerNow {
    bool held = false, released = false;
    double x = 0, y = 0;
};

PointerNow Pointer() {
    PointerNow p;
    const bool touch = in::TouchHeld(0) || in::TouchReleased(0);
    p.held = in::MouseHeld() || in::TouchHeld(0);
    p.released = in::MouseReleased() || in::TouchReleased(0);
    p.x = touch ? in::TouchWorldX(0) : in::MouseWorldX();
    p.y = touch ? in::TouchWorldY(0) : in::MouseWorldY();
    return p;
}

// The tremble's offsets come from the button's own sequence, so drawing
// takes nothing from the game's random draws.
int Tremble(uint32_t& seed, int upTo) {
    seed = seed * 1664525u + 1013904223u;
    return upTo <= 0 ? 0 : int((seed >> 8) % uint32_t(upTo + 1));
}

}  // namespace

void NPCButton::onCreate() {
    UiElement::onCreate();
    groupDir = UiLayout::Free;
    depthOnFocus = true;
    baseDepth = -9999;
    depth = -9999;
    type = "btnTypeNpc";
    ID = "-1";
    selectable = false;
    iconSheet = Sprites().icons;
    scale = 0.75;
    scaleMax = 1;
    interactive = false;
    focusable = false;
    trembleSeed = uint32_t(id().index) * 2654435761u + 1;
    timer[0] = 1;
}

void NPCButton::onTimer(int n) {
    if (n != 0) return;
    const bool hasItem = item.isRecord();
    if (hasItem) {
        icon = item.get(ItemKey::Icon).num();
        level = item.get(ItemKey::Level).integer();
        slot = item.get(ItemKey::Slot);
        title = item.get(ItemKey::Title).strOr(title);
        bg = 0;
        popup = true;
    }
    if (slot.isString()) {
        const std::string& s = slot.str();
        if (s == "slotPants") typeIcon = 0;
        else if (s == "slotHead") typeIcon = 1;
        else if (s == "slotNeck") typeIcon = 2;
        else if (s == "slotGlasses") typeIcon = 3;
        else if (s == "slotWeapon") typeIcon = 4;
    }
}

void NPCButtonSelect(NPCButton& b) {
    if (b.selected || b.ignore != 0 || !b.selectable) return;
    eng::W().each<NPCButton>([](NPCButton& o) { o.selected = false; });
    b.selected = true;
}

void NPCButtonHold(NPCButton& b) {
    if (!b.selected || b.ignore > 0) return;
    const int now = MiscExists() ? misc().step : 0;
    if (b.heldStep == now) return;
    b.heldStep = now;
    if (b.available && !b.locked) {
        b.hold += 1;
        if (b.hold > b.holdMax) {
            ButtonActivated(b);
            b.available = false;
            PlaySoundAtGain("snd_click", 0.5);
        }
    } else {
        PlaySoundAtGain("snd_buzz", 0.3);
        b.hold = 1;
        b.ignore = 30;
        b.shake = 10;
    }
}

void NPCButton::onStep() {
    eng::World& w = eng::W();
    if (eng::Entity* h = w.find(hookTo)) {
        const double a = hookAngle * 3.14159265358979323846 / 180;
        x = h->x + hookDist * std::cos(a);
        y = h->y - hookDist * std::sin(a);
    }
    if (ignore > 0) --ignore;
    if (active) {
        scale = std::min(scaleMax, scale + 0.1);
    } else {
        scale -= 0.1;
        if (scale < 0.1) {
            if (Parts().psFront >= 0) PartCircle(Parts().psFront, x, y, Parts().cloudParticle, 8);
            w.destroy(this);
            return;
        }
    }
    if (!visible) return;
    const PointerNow p = Pointer();
    const bool over = p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    if (p.held && over && type == "btnTypeNpc" && responsive && active) {
        NPCButtonSelect(*this);
        NPCButtonHold(*this);
    } else if (responsive && available && heldStep != (MiscExists() ? misc().step : 0)) {
        // A let-go hold starts over (a hold by key counted earlier this frame).
        hold = 0;
    }
    if (p.released && over) {
        if (locked && lockedMsg) Chat(id(), *lockedMsg);
        else if (!responsive && active && !locked) ButtonActivated(*this);
    }
}

void NPCButton::onDrawLate() {
    const Art& art = Sprites();
    double ox = 0, oy = 0;
    if (hold > 1) {
        angle += std::min(10.0, hold * 0.1);
        const int r = int(hold * 0.2);
        ox = Tremble(trembleSeed, r);
        oy = Tremble(trembleSeed, r);
    } else if (shake > 0) {
        ox = Tremble(trembleSeed, shake);
        oy = Tremble(trembleSeed, shake);
        --shake;
    } else {
        angle = 0;
    }
    double s = scale + std::min(0.2, hold * 0.05);
    if (selected && available && selectable && !locked) s += 0.2;
    if (focused) s += 0.1;
    const double bx = x + ox, by = y + oy;
    if (focused || selected) d::SpriteExt(art.ring, 0, bx, by, s, s, 0, eng::c_white, 1);
    // The title pops up under a selected button.
    popupScale = (selected || showInfo) && active && !title.empty() ? std::min(1.0, popupScale + 0.1)
                                                                    : std::max(0.0, popupScale - 0.1);
    if (popupScale > 0.1) {
        HudFontScope font;
        d::SetHAlign(eng::HAlign::Center);
        d::SetVAlign(eng::VAlign::Middle);
        d::SetColor(eng::c_white);
        const int pink = ConfigExists() ? config().colorDarkerPink : 9072529;
        draw_stroked_transformed(bx, by + 96 * popupScale, title, 0.5 * popupScale, pink);
        d::SetHAlign(eng::HAlign::Left);
        d::SetVAlign(eng::VAlign::Top);
    }
    if (animated) icon += 0.05;
    if (bg >= 0) d::SpriteExt(art.face, bg, bx, by, s, s, angle, eng::c_white, 1);
    // The icon art fills its whole frame; it sits inside the face's white disc.
    const double is = (s - 0.05) * 0.62;
    if (icon >= 0) d::SpriteExt(iconSheet, icon, bx, by, is, is, angle, eng::c_white, 1);
    if (price != 0) {
        d::SetHAlign(eng::HAlign::Center);
        d::SetVAlign(eng::VAlign::Middle);
        d::SetColor(eng::c_white);
        const bool ad = ID == "btnAdRewardVideo";
        const int yellow = ConfigExists() ? config().colorYellow : 0x00FFFF;
        if (priceText.empty() || shownPrice != price) {
            shownPrice = price;
            priceText = ad ? "+" + std::to_string(price) : std::to_string(price);
        }
        draw_stroked_transformed(bx, by + 40 * scale, priceText, (ad ? 1.0 : 0.9) * scale, ad ? kGreen : yellow);
        d::SetHAlign(eng::HAlign::Left);
        d::SetVAlign(eng::VAlign::Top);
    }
}

NPCButton* NpcButtonCreate(Npc& npc, const std::string& id, int icon) {
    auto* b = eng::W().create<NPCButton>(npc.x, npc.y - 200);
    b->ID = id;
    b->owner = npc.id();
    b->hookTo = npc.id();
    // Beside the NPC on the side away from its player, clear of its speech bubble.
    const eng::Entity* player = eng::W().find(npc.pursuitRead().target);
    b->hookDist = 170;
    b->hookAngle = player && player->x > npc.x ? 180 : 0;
    b->icon = icon;
    b->selectable = true;
    b->holdMax = 60;
    npc.hasButtons = true;
    return b;
}

NPCButton* NpcButtonOf(eng::Handle hookTo) {
    NPCButton* found = nullptr;
    eng::W().each<NPCButton>([&](NPCButton& b) {
        if (!found && b.active && b.hookTo == hookTo) found = &b;
    });
    return found;
}

}  // namespace game
