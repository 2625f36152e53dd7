// The NPC button: hold and tap buttons in the world beside an NPC.
//
// A hold button keeps out of the element base's press handling (it is not
// `interactive` for it): the base would act on the press itself, and a hold
// button must act only once its hold completes. The button reads the pointer
// itself, held and released over its box.
#include "missions/npc_button.h"

#include <algorithm>
#include <cmath>

#include "characters/characters.h"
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

// Shared by the idle face's rim, the talk icon and the ad reward's price, so a change here
// recolours all three.
constexpr int kGreen = eng::MakeColor(0x88, 0xAA, 0x00);

// Paints one frame of the button face, picked when drawing by the button's `bg`: frame 1 gets a
// grey rim, the other the green one. The white disc of radius 42 is what the icon has to fit
// inside.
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
        // Catches frame 3, the quest scroll, along with any frame number the cases above don't
        // name.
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
    // Four circles one unit apart, radii 66 down to 63, make one thick line. They lie outside the
    // face's radius of 54, so the ring still shows around a face drawn over it at the same scale.
    for (int i = 0; i < 4; ++i) d::Circle(72, 72, 66 - i, true);
    Reset();
}

// Level bubbles: 0 higher than the worn item, 1 the same, 2 lower; 3 the
// item-type bubble.
void PaintLevelBubble(int frame) {
    using namespace eng::paint;
    static const int fills[4] = {C(118, 190, 40), C(250, 200, 50), C(222, 74, 62), eng::c_white};
    // The mask keeps the index within the four fills whatever frame is asked for.
    RimCircle(32, 32, 26, fills[frame & 3], 4);
    Reset();
}

// Ids of the sprites painted above; -1 means not provided yet.
struct Art {
    eng::SpriteId face = -1, icons = -1, ring = -1, bubbles = -1;
};

// Provides the painted sprites on first use and hands out the same ids afterwards. The face stands
// for all four: once its name no longer finds the kept id, the whole set is provided again, so a
// sprite added here belongs inside the same block.
const Art& Sprites() {
    static Art a;
    if (a.face < 0 || eng::SpriteFind("sprite_npc_button") != a.face) {
        a.face = eng::SpriteProvide("sprite_npc_button", 128, 128, 64, 64, 2, PaintFace);
        a.icons = eng::SpriteProvide("sprite_npc_button_icons", 128, 128, 64, 64, 4, PaintIcons);
        a.ring = eng::SpriteProvide("sprite_npc_button_ring", 144, 144, 72, 72, 1, PaintRing);
        a.bubbles = eng::SpriteProvide("sprite_npc_level_bubbles", 64, 64, 32, 32, 4, PaintLevelBubble);
    }
    return a;
}

// One frame's pointer, mouse and first touch merged, in world coordinates so it can be compared
// with the button's box.
struct PointerNow {
    bool held = false, released = false;
    double x = 0, y = 0;
};

PointerNow Pointer() {
    PointerNow p;
    // The release counts as touch too: on that frame the finger is no longer held, and the mouse
    // position would otherwise decide whether the let-go was over the button.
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
    // The seed advances on each call, even when no offset is wanted. The low eight bits are
    // dropped because they repeat quickly in this kind of sequence. The result runs from 0 to upTo
    // inclusive: upTo 12 gives 0 to 12.
    seed = seed * 1664525u + 1013904223u;
    return upTo <= 0 ? 0 : int((seed >> 8) % uint32_t(upTo + 1));
}

// Pop-up lines wrap at 160 text units (at spaces), 40 units between rows.
constexpr double kPopupWrap = 160, kPopupRowSep = 40;

// The rows a line takes wrapped at the width, breaking at spaces as the text
// drawing does.
int WrappedRows(const std::string& text, double width) {
    // Text is measured in the current font, so the caller has to set the drawing font first. With
    // words 70 wide and spaces 10, two words make 150 and fit in 160; a third would make 230 and
    // opens row 2. An empty text still counts as one row.
    int rows = 1;
    std::string cur;
    size_t i = 0;
    while (i <= text.size()) {
        size_t sp = text.find(' ', i);
        if (sp == std::string::npos) sp = text.size();
        const std::string word = text.substr(i, sp - i);
        const std::string trial = cur.empty() ? word : cur + " " + word;
        // A word that is too wide by itself stays on its row, since breaking before it would only
        // count an empty row.
        if (!cur.empty() && d::TextWidth(trial) > width) {
            ++rows;
            cur = word;
        } else {
            cur = trial;
        }
        // Steps past the space; after the last word this exceeds the text's size and ends the
        // loop.
        i = sp + 1;
    }
    return rows;
}

}  // namespace

void ShopOfferCompare(NPCButton& b) {
    // Against what the first player wears in the offer's slot; the arena
    // stand's cells compare with the same rules.
    const std::string slotName = b.slot.isString() ? b.slot.str() : std::string();
    const Player* p = eng::W().first<Player>();
    static const eng::Value none;
    const eng::Value& worn = p && !slotName.empty() ? p->inventory.get(slotName) : none;
    // Anything but a record in the slot counts as nothing worn.
    const std::vector<std::string> lines = ShopCompareLines(b.item, worn.isRecord() ? worn : none);
    b.strings.assign(lines.begin(), lines.end());
    // A single empty line means there is nothing to compare, so no lines are drawn, though
    // `strings` still holds that one entry.
    b.strIndex = lines.size() == 1 && lines[0].empty() ? 0 : int(lines.size());
    b.stringRows.assign(b.strings.size(), 1);
    // Rows are measured in the HUD font because the pop-up is drawn in it; another font would
    // break the lines elsewhere and the box height would be off.
    HudFontScope font;
    for (size_t i = 0; i < b.strings.size(); ++i) b.stringRows[i] = WrappedRows(b.strings[i], kPopupWrap);
    // An offer of level 5 against a worn level 3 gives 2 and bubble 0; 3 against 3 gives bubble 1;
    // 2 against 3 gives -1 and bubble 2. Without a player the worn level counts as 0.
    b.levelChange = b.level - int(p ? ItemLevelAtSlot(p->inventory, slotName) : 0);
    b.levelBubble = b.levelChange > 0 ? 0 : b.levelChange == 0 ? 1 : 2;
    if (!b.available) b.bg = 1;
    // The offer shows the item's own icon.
    b.iconSheet = eng::SpriteFind(b.item.get(ItemKey::IconSet).strOr("sprite_item_icons"));
}

// Sets the defaults of a talk button. The creator then changes what it needs, and timer 0 finishes
// the set-up from those values.
void NPCButton::onCreate() {
    UiElement::onCreate();
    groupDir = UiLayout::Free;
    depthOnFocus = true;
    baseDepth = -9999;
    depth = -9999;
    type = "btnTypeNpc";
    ID = "-1";
    // A button can't be selected, and so can't be held, until its creator turns this on.
    selectable = false;
    iconSheet = Sprites().icons;
    scale = 0.75;
    scaleMax = 1;
    interactive = false;
    focusable = false;
    // The multiplier is odd, so different entity indexes give different seeds and buttons side by
    // side don't tremble in step.
    trembleSeed = uint32_t(id().index) * 2654435761u + 1;
    // Leaves the creator time to fill in the item, type and availability that the set-up in
    // onTimer reads.
    timer[0] = 1;
}

// The one-time set-up: an item record overrides the icon, level and slot given by the creator,
// while the title is kept if the record has none.
void NPCButton::onTimer(int n) {
    if (n != 0) return;
    const bool hasItem = item.isRecord();
    if (hasItem) {
        icon = item.get(ItemKey::Icon).num();
        level = item.get(ItemKey::Level).integer();
        slot = item.get(ItemKey::Slot);
        title = item.get(ItemKey::Title).strOr(title);
        // Reset before the comparison, which raises it to 1 for an offer that is not available.
        bg = 0;
        popup = true;
        if (type == "shopButton") ShopOfferCompare(*this);
    }
    // Also runs without an item, so a slot set directly by the creator still gets its type icon. A
    // slot not named here leaves typeIcon as it was.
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
    // A button still counting down from a buzz can't be selected either.
    if (b.selected || b.ignore != 0 || !b.selectable) return;
    // Clearing all the others first keeps at most one button selected.
    eng::W().each<NPCButton>([](NPCButton& o) { o.selected = false; });
    b.selected = true;
}

void NPCButtonHold(NPCButton& b) {
    if (!b.selected || b.ignore > 0) return;
    const int now = MiscExists() ? misc().step : 0;
    // Pointer and key may both call this in one step; the second call is dropped so the hold
    // doesn't build at double speed.
    if (b.heldStep == now) return;
    b.heldStep = now;
    if (b.available && !b.locked) {
        b.hold += 1;
        // With holdMax 60 the button acts on the 61st counted step. It is then spent, so holding
        // on leads to the buzz branch below.
        if (b.hold > b.holdMax) {
            ButtonActivated(b);
            b.available = false;
            PlaySoundAtGain("snd_click", 0.5);
        }
    } else {
        PlaySoundAtGain("snd_buzz", 0.3);
        // A hold of 1 is below what the drawing treats as a building hold, so the shake shows
        // instead. The 30 steps of `ignore` space the buzzes out while the button stays held.
        b.hold = 1;
        b.ignore = 30;
        b.shake = 10;
    }
}

void NPCButton::onStep() {
    eng::World& w = eng::W();
    // Follows the entity it is hooked to; when that is gone the button stays where it was. Angle 0
    // is to the right and 90 above, as y grows downwards: distance 170 at 180 degrees puts it 170
    // to the left at the same height.
    if (eng::Entity* h = w.find(hookTo)) {
        const double a = hookAngle * 3.14159265358979323846 / 180;
        x = h->x + hookDist * std::cos(a);
        y = h->y - hookDist * std::sin(a);
    }
    if (ignore > 0) --ignore;
    // Clearing `active` is how a button is closed: it shrinks by 0.1 a step, from full size in
    // about ten steps, then bursts into particles and destroys itself.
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
    // A hidden button still follows its hook, counts down and shrinks, but takes no presses.
    if (!visible) return;
    const PointerNow p = Pointer();
    const bool over = p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    // Only the talk type is held by the pointer here; a "shopButton" falls through to the reset
    // below unless its hold was already counted this step.
    if (p.held && over && type == "btnTypeNpc" && responsive && active) {
        NPCButtonSelect(*this);
        NPCButtonHold(*this);
    } else if (responsive && available && heldStep != (MiscExists() ? misc().step : 0)) {
        // A let-go hold starts over (a hold by key counted earlier this frame).
        hold = 0;
    }
    // A locked button answers a release with its message, hold or tap alike. Otherwise a release
    // acts only on a tap button, since a hold button has its own path through NPCButtonHold.
    if (p.released && over) {
        if (locked && lockedMsg) Chat(id(), *lockedMsg);
        else if (!responsive && active && !locked) ButtonActivated(*this);
    }
}

namespace {

// The leading sign of a comparison line picks its colour: plus green, minus red, anything else
// pink.
int LineColour(const std::string& line) {
    if (!ConfigExists()) return eng::c_white;
    const Config& c = config();
    if (!line.empty() && line[0] == '+') return c.colorGreen;
    if (!line.empty() && line[0] == '-') return c.colorRed;
    return c.colorDarkerPink;
}

// The drawn text is kept on the button and remade only when the price changes.
void DrawPrice(NPCButton& b, double bx, double by, double scale) {
    d::SetHAlign(eng::HAlign::Center);
    d::SetVAlign(eng::VAlign::Middle);
    d::SetColor(eng::c_white);
    const bool ad = b.ID == "btnAdRewardVideo";
    const int yellow = ConfigExists() ? config().colorYellow : 0x00FFFF;
    // The empty test covers the first draw. The text is keyed on the price alone, so the ID, which
    // decides the plus sign, has to be set before that draw.
    if (b.priceText.empty() || b.shownPrice != b.price) {
        b.shownPrice = b.price;
        b.priceText = ad ? "+" + std::to_string(b.price) : std::to_string(b.price);
    }
    draw_stroked_transformed(bx, by + 40 * scale, b.priceText, (ad ? 1.0 : 0.9) * scale, ad ? kGreen : yellow);
    d::SetHAlign(eng::HAlign::Left);
    d::SetVAlign(eng::VAlign::Top);
}

// A shop offer: the pop-up with the title, the comparison lines and the
// item-type bubble; the background (1 for an offer it cannot take), the
// item's icon, the price and the level bubble.
void DrawShopOffer(NPCButton& b, double bx, double by, double s) {
    const Art& art = Sprites();
    const double p = b.popupScale;
    if (b.price != 0 && b.active && b.popup) {
        // Grows or shrinks by 0.1 a draw, while this draw still uses the earlier value in `p`.
        b.popupScale = b.selected ? std::min(1.0, p + 0.1) : std::max(0.0, p - 0.1);
        if (p > 0.1) {
            HudFontScope font;
            const double t = 0.5 * p, top = by + 96 * p;
            // The lines as one text, each line on rows of its own.
            const int count = std::min({b.strIndex, int(b.strings.size()), int(b.stringRows.size())});
            int allRows = 0;
            for (int i = 0; i < count; ++i) allRows += b.stringRows[size_t(i)];
            // Fully open, t is 0.5, so three rows give 3 * 40 * 0.5 + 20 = 80. With no lines the
            // box keeps the height of one row, 40.
            const double h = std::max(1, allRows) * kPopupRowSep * t + 20;
            const int ink = eng::MakeColor(46, 34, 44);
            DrawRoundedCorners(bx - 90, top - 10, bx + 90, top - 10 + h, eng::c_white, ink, 0.4);
            static const eng::SpriteId pointer = eng::SpriteFind("sprite_shop_item_triangle");
            if (pointer >= 0) d::SpriteExt(pointer, 0, bx, top - 9, 1, 1, 0, eng::c_white, 1);
            d::SetHAlign(eng::HAlign::Center);
            d::SetVAlign(eng::VAlign::Top);
            double ly = top;
            for (int i = 0; i < count; ++i) {
                const std::string& ln = b.strings[size_t(i)];
                d::SetColor(LineColour(ln));
                d::TextWrapped(bx, ly, ln, kPopupRowSep * p, kPopupWrap, t, t, 0);
                ly += b.stringRows[size_t(i)] * kPopupRowSep * t;
            }
            d::SetColor(eng::c_white);
            d::SetVAlign(eng::VAlign::Middle);
            const int pink = ConfigExists() ? config().colorDarkerPink : 9072529;
            draw_stroked_transformed(bx, top - 14, b.title, 0.6 * p, pink);
            d::SetHAlign(eng::HAlign::Left);
            d::SetVAlign(eng::VAlign::Top);
            static const eng::SpriteId types = eng::SpriteFind("sprite_item_type_icons");
            const double ty = top + h + 16;
            d::SpriteExt(art.bubbles, 3, bx, ty, 0.6 * p, 0.6 * p, 0, eng::c_white, 1);
            if (types >= 0) d::SpriteExt(types, b.typeIcon, bx, ty, 0.3 * p, 0.3 * p, 0, eng::c_white, 1);
        }
    } else {
        b.popupScale = std::max(0.0, p - 0.1);
    }
    // Drawn after the pop-up, which starts at the button's centre and slides down as it opens, so
    // it comes out from behind the background.
    d::SpriteExt(UiShopItemBackgrounds(), b.bg, bx, by, s, s, b.angle, eng::c_white, 1);
    if (b.item.isRecord() && b.icon >= 0 && b.iconSheet >= 0)
        d::SpriteExt(b.iconSheet, b.icon, bx, by, s * 0.8, s * 0.8, b.angle, eng::c_white, 1);
    if (b.price != 0) {
        DrawPrice(b, bx, by, b.scale);
        // Placed by the plain scale rather than `s`, so the price and level bubble hold their
        // place while the button swells.
        const double lx = bx - 48 * b.scale, ly = by - 48 * b.scale;
        d::SpriteExt(art.bubbles, b.levelBubble, lx, ly, 0.6, 0.6, 0, eng::c_white, 1);
        HudFontScope font;
        d::SetHAlign(eng::HAlign::Center);
        d::SetVAlign(eng::VAlign::Middle);
        d::TextExt(lx, ly, std::to_string(b.level), 0.5, 0.5, 0, eng::c_white, 1);
        d::SetHAlign(eng::HAlign::Left);
        d::SetVAlign(eng::VAlign::Top);
    }
}

}  // namespace

// Draws the button and also advances its animation: angle, shake, pop-up size and icon frame move
// once per draw, not per step.
void NPCButton::onDrawLate() {
    const Art& art = Sprites();
    double ox = 0, oy = 0;
    if (hold > 1) {
        // The spin speeds up with the hold: at 60 it turns 6 degrees a draw and trembles by up to
        // 12 units; the turn is capped at 10.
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
    // The swell reaches its full 0.2 at a hold of 4; being selected adds its own 0.2 on top.
    double s = scale + std::min(0.2, hold * 0.05);
    const double bx = x + ox, by = y + oy;
    if (type == "shopButton") {
        if (selected && available) s += 0.2;
        DrawShopOffer(*this, bx, by, s);
        return;
    }
    if (selected && available && selectable && !locked) s += 0.2;
    if (focused) s += 0.1;
    if (focused || selected) d::SpriteExt(art.ring, 0, bx, by, s, s, 0, eng::c_white, 1);
    // The title pops up under a selected button.
    popupScale = (selected || showInfo) && active && !title.empty() ? std::min(1.0, popupScale + 0.1)
                                                                    : std::max(0.0, popupScale - 0.1);
    if (popupScale > 0.1) {
        HudFontScope font;
        d::SetHAlign(eng::HAlign::Center);
        d::SetVAlign(eng::VAlign::Middle);
        d::SetColor(eng::c_white);
        const int pink = config().colorDarkerPink;
        draw_stroked_transformed(bx, by + 96 * popupScale, title, 0.5 * popupScale, pink);
        d::SetHAlign(eng::HAlign::Left);
        d::SetVAlign(eng::VAlign::Top);
    }
    // The fraction adds up to one icon frame every twenty draws.
    if (animated) icon += 0.05;
    if (bg >= 0) d::SpriteExt(art.face, bg, bx, by, s, s, angle, eng::c_white, 1);
    // The icon art fills its whole frame; it sits inside the face's white disc.
    const double is = (s - 0.05) * 0.62;
    if (icon >= 0) d::SpriteExt(iconSheet, icon, bx, by, is, is, angle, eng::c_white, 1);
    if (price != 0) DrawPrice(*this, bx, by, scale);
}


// Makes a hold button and marks the NPC as having buttons. The world owns it; the button refers to
// the NPC by handle, not by pointer.
NPCButton* NpcButtonCreate(Npc& npc, const std::string& id, int icon) {
    auto* b = eng::W().create<NPCButton>(npc.x, npc.y - 200);
    b->ID = id;
    b->owner = npc.id();
    b->hookTo = npc.id();
    // Beside the NPC on the side away from its player, clear of its speech bubble.
    const eng::Entity* player = eng::W().find(npc.pursuit().target);
    b->hookDist = 170;
    // Decided once: a player to the right puts the button on the left, and it doesn't change sides
    // if the player walks round. Without a player it stands on the right.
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
        // Keeps the first match, as the walk goes on through all buttons. One that is already
        // closing is inactive and passed over.
        if (!found && b.active && b.hookTo == hookTo) found = &b;
    });
    return found;
}

}  // namespace game
