// Modal popups: the rise, the two rows, the slide-out that gives the run back,
// the popup stack queries, the screen sweep, the restart-boost popup and the
// confirm bubbles.
#include "ui/popups.h"

#include <algorithm>
#include <cmath>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/world.h"
#include "online/online.h"
#include "ui/menus.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace {

// Lays a row of elements out centred on x, one slot apart.
template <class F>
void LayRow(const std::vector<eng::Handle>& row, double x, double slot, F&& place) {
    // Centre of the first slot: three elements around x = 500 with slots of 200 start at 500 - 300
    // + 100 = 300 and stand at 300, 500 and 700. A handle whose element is gone keeps its slot,
    // leaving a gap.
    const double start = x - double(row.size()) * slot / 2 + slot / 2;
    for (size_t i = 0; i < row.size(); ++i)
        if (UiElement* e = eng::W().get<UiElement>(row[i])) place(*e, start + double(i) * slot);
}

// The hero's little hop as the upgrade offer closes.
void HeroHop() {
    if (auto* hero = eng::W().get<Character>(GameGetPlayer(0))) KnockbackChar(*hero, 0, 0, 8, 1);
}

}  // namespace

// ---------------------------------------------------------------- MenuPopup

void MenuPopup::onCreate() {
    UiElement::onCreate();
    MouseCursorUpdate(true);
    ID = PopupId::None;
    type = PopupId::None;
    width = 600;
    height = 340;
    interactive = false;
    // Not interactive: the focus never stops on the box itself, only on its cards.
    focusable = false;
    group = -1;
    depth = -9999;
    // Far enough down to be out of view: with a view 1080 high, 540 + 340 = 880. Starting yOff at
    // this value makes the box rise from below.
    yOffHide = ui::ViewRect().height / 2 + height;
    yOff = yOffHide;
}

void MenuPopup::onEndStep() {
    // While wait runs, nothing else happens: no movement, no layout and no closing countdown.
    if (wait > 0) {
        --wait;
        return;
    }
    // Zero means no countdown is set, so hide is raised only in the frame where a running one
    // reaches 0.
    if (closeIn > 0 && --closeIn == 0) {
        hide = true;
        if (ID == PopupId::Upgrades) HeroHop();
    }
    UiElement::onEndStep();

    const ui::View v = ui::ViewRect();
    x = v.centerX() + ui::Jitter(shake / 2.0);
    // On an upright phone the box hangs near the bottom of the view instead of its centre.
    if (IsPhone() && IsPortrait()) y = v.bottom() - height - 128 + yOff + ui::Jitter(shake / 2.0);
    else y = v.centerY() + yOff + 60 + ui::Jitter(shake / 2.0);

    itemCount = int(items.size());
    const double slot = itemWidth + itemSpacing;
    const eng::Handle self = id();
    // The rows are laid out again each frame, so the cards follow the box as it rises, shakes and
    // slides away.
    LayRow(items, x, slot, [&](UiElement& e, double ex) {
        e.menu = self;
        e.x = ex;
        e.y = bottom - itemHeight / 2 - bottomPadd;
    });
    // Sub-items are centred on the box's bottom edge, one depth step away from the box.
    LayRow(subItems, x, slot, [&](UiElement& e, double ex) {
        e.menu = self;
        e.depth = depth - 1;
        e.x = ex;
        e.y = bottom;
    });

    if (hide) {
        // Recomputed while closing, in case the view or the box has changed size since creation.
        yOffHide = v.height / 2 + height;
        bgAlpha = reach(bgAlpha, 0, 0.05);
        yOff += (yOffHide - yOff) * 0.15;
        depth += 0.1;
        // Easing only creeps towards its goal, so both closing stages use a margin: within 20 the
        // run may resume, within 4 the popup is destroyed. unPauseAttempt makes the first stage
        // happen once, and PopupIsActive does not count this hidden popup, so only another open
        // one holds the pause.
        if (yOff > yOffHide - 20 && !unPauseAttempt) {
            unPauseAttempt = true;
            if (!PopupIsActive()) {
                TrackBallsSetType(TrackMode::Fighter);
                GameUnpause();
            }
        }
        if (yOff > yOffHide - 4) {
            if (onHide) {
                // Calls a copy, so the callable outlives any change the callback makes to onHide.
                auto run = onHide;
                run(*this);
            }
            eng::W().destroy(this);
        }
    } else {
        bgAlpha = reach(bgAlpha, 0.7, 0.05);
        // Runs once, when the box has all but arrived. Item cells then appear one after another:
        // index 0 after 8, index 2 after 24. It touches every item cell in the world, not just
        // this popup's.
        if (!inPosition && yOff < 2) {
            inPosition = true;
            shake = 25;
            eng::W().each<UiElement>([](UiElement& e) {
                if (e.uiIsItemCell()) e.appearIn = (e.index + 1) * 8;
            });
        }
        yOff += (0 - yOff) * 0.15;
    }
}

void MenuPopup::onDrawLate() {
    namespace d = eng::draw;
    const ui::View v = ui::ViewRect();
    if (bgAlpha > 0) {
        d::SetColor(eng::c_black);
        d::SetAlpha(bgAlpha);
        d::Rect(v.left - 10, v.top - 10, v.right() + 10, v.bottom() + 10);
        d::SetAlpha(1);
    }
    ui::RoundBox(left, top, right, bottom, eng::c_white, eng::c_black);
    // Drawn about the bounds' centre, so box, tab and texts move together.
    const double cx = (left + right) / 2;
    // The tab widens for a long title (up to the box's width), then the title shrinks.
    ui::TextStyle t;
    t.outline = eng::RgbHex(0xA02C2C);
    t.outlineWidth = 4;
    // Text is measured only when the title or the width changes, not on every frame.
    if (title != fittedTitle_ || width != fittedTitleWidth_) {
        fittedTitle_ = title;
        fittedTitleWidth_ = width;
        tabHalf_ = std::max(40.0, width / 2 - 200);
        titleScale_ = 1.3;
        if (!title.empty()) {
            t.scale = 1.3;
            const double need = ui::TextWidth(title, t) / 2 + 30;
            // For a width of 600 the half-width lies between 100 and 270: a title measuring 400
            // needs 230, while one of 600 would need 330 and stops at 270, after which FitScale
            // shrinks it to 480. The inner max keeps the upper bound from falling below the lower
            // on narrow boxes, which std::clamp requires.
            tabHalf_ = std::clamp(need, tabHalf_, std::max(tabHalf_, width / 2 - 30));
            titleScale_ = ui::FitScale(title, 1.3, 2 * tabHalf_ - 60);
        }
    }
    t.scale = titleScale_;
    ui::RoundBox(cx - tabHalf_, top - 40, cx + tabHalf_, top + 40, eng::RgbHex(0xFFCC00), eng::RgbHex(0xFFCC00));
    if (!title.empty()) ui::Text(cx, top - 4, title, t);
    if (!info.empty()) {
        ui::TextStyle t;
        t.valign = eng::VAlign::Top;
        t.color = eng::RgbHex(0xA02C2C);
        t.sep = 45;
        // A long translation shrinks until it clears the main row.
        if (info != fittedInfo_ || width != fittedWidth_) {
            fittedInfo_ = info;
            fittedWidth_ = width;
            // Height left between the info's top and the card row. A box of 340 with itemHeight
            // 128 and bottomPadd 48 leaves 340 - 50 - 128 - 48 - 12 = 102.
            const double room = height - 50 - itemHeight - bottomPadd - 12;
            infoScale_ = 0.8;
            for (; infoScale_ > 0.45; infoScale_ -= 0.05) {
                t.scale = infoScale_;
                // Wrapping is measured before scaling, so a smaller scale gets a longer line: 540
                // / 0.8 = 675. If no scale fits the room, the loop ends with the smallest one
                // reached.
                t.wrap = (width - 60) / infoScale_;
                if (ui::TextHeight(info, t) <= room) break;
            }
        }
        t.scale = infoScale_;
        t.wrap = (width - 60) / infoScale_;
        ui::Text(cx, top + 50, info, t);
    }
}

// The popup owns its cards and sub-items, so they go when it does.
void MenuPopup::onDestroy() {
    for (eng::Handle h : items) eng::W().destroy(h);
    for (eng::Handle h : subItems) eng::W().destroy(h);
    items.clear();
    subItems.clear();
}

MenuPopup& MenuPopupCreate(const std::string& id, const std::string& title) {
    const ui::View v = ui::ViewRect();
    MenuPopup* p = eng::W().create<MenuPopup>(v.centerX(), v.bottom() + v.height);
    // Assigned after creation, because onCreate resets ID and type to None.
    p->ID = id;
    p->type = id;
    p->title = title;
    return *p;
}

void MenuPopupAddItem(MenuPopup& p, UiElement& e) {
    // Taken before the push, so it is the card's place in the row; onEndStep uses it to time how
    // cells appear.
    e.index = int(p.items.size());
    e.menu = p.id();
    p.items.push_back(e.id());
}

void MenuPopupAddSubItem(MenuPopup& p, UiElement& e) {
    e.index = int(p.subItems.size());
    e.menu = p.id();
    p.subItems.push_back(e.id());
}

// ---------------------------------------------------------------- the stack

MenuPopup* PopupById(std::string_view id) {
    // Skips popups that are closing, unlike MenuById below, which also finds hidden menus.
    return ui::First<MenuPopup>([&](MenuPopup& p) { return p.ID == id && !p.hide; });
}

eng::Handle PopupHandleById(const std::string& id) {
    MenuPopup* p = PopupById(id);
    return p ? p->id() : eng::Handle{};
}

double PopupTop(eng::Handle popup) {
    MenuPopup* p = eng::W().get<MenuPopup>(popup);
    return p ? p->top : 0;
}

Menu* MenuById(std::string_view id) {
    return ui::First<Menu>([&](Menu& m) { return m.ID == id; });
}

// An empty id asks for any popup. One that is hiding, counting down to close or still waiting to
// appear does not count as active.
bool PopupIsActive(std::string_view id) {
    return ui::First<MenuPopup>([&](MenuPopup& p) {
               return (id.empty() || p.ID == id) && p.closeIn == 0 && !p.hide && p.wait <= 0;
           }) != nullptr;
}

bool DialogClose() {
    MenuPopup* p = ui::First<MenuPopup>([](MenuPopup& q) { return !q.hide; });
    if (!p) return false;
    p->hide = true;
    return true;
}

// Starts the countdown on open popups and upgrade widgets. Those already counting keep their time,
// so repeated calls do not postpone the close. A frames value of 0 changes nothing, since 0 means
// no countdown.
void DialogCloseDelayed(int frames) {
    eng::W().each<MenuPopup>([frames](MenuPopup& p) {
        if (!p.hide && p.closeIn == 0) p.closeIn = frames;
    });
    eng::W().each<UpgradeWidget>([frames](UpgradeWidget& w) {
        if (!w.hide && w.closeIn == 0) w.closeIn = frames;
    });
}

// Marks menus and popups as hidden rather than destroying them, so popups still slide out through
// their own onEndStep. The exceptions, by ID or by handle, spare menus and popups only; scores,
// promo icon and item widgets go regardless.
void MenuHideAll(std::string_view exceptId, eng::Handle except) {
    MenuScoresHide();
    HidePromoIcon();
    WidgetItemsDestroyAll();
    auto kept = [&](const eng::Entity& e, const std::string& id) {
        return e.id() == except || (!exceptId.empty() && id == exceptId);
    };
    eng::W().each<Menu>([&](Menu& m) {
        if (!m.hide && !kept(m, m.ID)) m.hide = true;
    });
    eng::W().each<MenuPopup>([&](MenuPopup& p) {
        if (!p.hide && !kept(p, p.ID)) p.hide = true;
    });
}

// Gives the back key to an open popup. The upgrade offer cannot be dismissed without a choice, so
// a random one is made. A popup that cannot be skipped stays open yet still returns true, so the
// key counts as used.
bool PopupTakeBack() {
    MenuPopup* p = ui::First<MenuPopup>([](MenuPopup& q) { return !q.hide; });
    if (!p) return false;
    if (p->ID == PopupId::Upgrades) UpgradeChooseRandom(*p);
    else if (p->canBeSkipped) p->hide = true;
    return true;
}

// ---------------------------------------------------------------- restart boosts

namespace {

struct Rune {
    const char* id;
    int icon;
};
constexpr Rune kRunes[] = {
    {"runeMeleeDamage", 0},
    {"runeRangedDamage", 1},
    {"runeCritical", 2},
    {"runeDodge", 3},
};

// Builds a boost card whose value is the rune id, also used as its text key. An id missing from
// kRunes keeps icon 0.
Button& BoostButton(MenuPopup& p, const char* runeId, bool adButton) {
    int icon = 0;
    for (const Rune& r : kRunes)
        if (std::string_view(r.id) == runeId) icon = r.icon;
    Button& b = MenuCreateButton(p, "boostUp", "", icon);
    b.value = runeId;
    b.text = _s(runeId);
    b.iconSet = ui::Spr().boostIcons;
    b.popup = true;
    b.selectable = true;
    b.depth = -999999;
    b.adButton = adButton;
    MenuPopupAddItem(p, b);
    return b;
}

}  // namespace

MenuPopup& MenuShowPopup(const eng::Entity& at) {
    MenuPopup* p = eng::W().create<MenuPopup>(at.x, at.y);
    p->title = _s("label_boost_up");
    p->info = TextUpper(_s("info_restart_boost"));
    // Room above the row for the info, room under it for the two-line captions.
    p->itemHeight = 128;
    p->bottomPadd = 48;
    // Needs both ads enabled and a rewarded video at hand; only the first two cards are ever
    // marked as ad buttons.
    const bool ads = AdsAreEnabled() && AdsHasRewardedVideo();
    BoostButton(*p, "runeMeleeDamage", ads);
    BoostButton(*p, "runeRangedDamage", ads);
    BoostButton(*p, ChooseRand("runeCritical", "runeDodge"), false);
    return *p;
}

// ---------------------------------------------------------------- ConfirmPop

void ConfirmPop::onCreate() {
    text = _s("label_purchase");
    depth = -9999999;
    // Only one bubble stays open at a time: a new one hides the others but must leave itself out.
    const eng::Handle self = id();
    eng::W().each<ConfirmPop>([self](ConfirmPop& c) {
        if (c.id() != self && !c.hide) c.hide = true;
    });
}

// Follows the owner and eases the bubble in or out, then derives the bounds from the current
// scale. If the owner no longer exists, the bubble starts closing where it last stood.
void ConfirmPop::onStep() {
    UiElement* o = eng::W().get<UiElement>(owner);
    if (!o) hide = true;
    if (o) {
        x = o->x;
        y = o->y + 64 * o->scale;
        if (scale == 1) {
            x += o->xShake;
            y += o->yShake;
        }
    }
    if (hide) {
        // Clears the mark set by ConfirmPopCreate while the bubble closes.
        if (o) o->confirm = false;
        scale += (0.2 - scale) * 0.15;
        // The scale eases towards 0.2, so it surely passes 0.4 and the bubble ends after a few
        // frames.
        if (scale < 0.4) {
            eng::W().destroy(this);
            return;
        }
    } else {
        scale += (1 - scale) * 0.25;
    }
    left = x - width * scale / 2;
    right = x + width * scale / 2;
    top = y - height * scale / 2;
    bottom = y + height * scale / 2;
}

void ConfirmPop::onDrawLate() {
    const int c = hovered ? hoverColor : bgColor;
    eng::draw::SpriteExt(ui::Spr().npcTriangle, 0, x, top + 2, scale, -scale, 0, c, 1);
    ui::RoundBox(left, top, right, bottom, c, c, scale);
    ui::TextStyle t;
    t.color = textColor;
    if (type == 0) {
        t.scale = tScale * scale;
        ui::Text(x, y, text, t);
        return;
    }
    // The other types get their size from the text here, while drawing, so onStep uses the new
    // size from its next run.
    width = type == 1 ? 256 : 220;
    t.scale = tScale * scale;
    t.wrap = width / tScale;
    t.sep = 42;
    // The text is measured at the current scale and divided by it, because onStep multiplies
    // height by scale again: at scale 0.5 a measured 50 gives 100 + 8 = 108, drawn 54 high. The
    // 0.01 avoids a division by zero.
    height = std::max(64.0, ui::TextHeight(text, t) / std::max(scale, 0.01) + 8);
    ui::Text(x, y - 8, text, t);
}

// Text is set after creation because onCreate fills in the purchase label. Types other than 0 are
// not interactive, and the owner is marked as having a bubble until it closes.
ConfirmPop& ConfirmPopCreate(UiElement& owner, const std::string& text, int type) {
    ConfirmPop* c = eng::W().create<ConfirmPop>(owner.x, owner.y);
    c->owner = owner.id();
    c->text = text;
    c->type = type;
    if (type != 0) c->interactive = false;
    owner.confirm = true;
    return *c;
}

}  // namespace game
