// The level-up offer: the standalone card of a player's first pick, the
// "POWER UP!" popup of every other offer, the pick, RANDOM and TAKE ALL, and
// the chained offers of banked points.
#include "ui/upgrade_offer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "online/online.h"
#include "engine/random.h"
#include "engine/world.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace {

namespace d = eng::draw;

constexpr int kBoxFill = eng::RgbHex(0xFFD42A);
constexpr int kBorderFocus = eng::RgbHex(0x88AA00);
constexpr int kBorder = eng::RgbHex(0xD45500);
// The grey pair marks a card that is neither interactive nor selected, such as the ones passed
// over after a pick.
constexpr int kGreyFill = eng::RgbHex(0xC0C0C0);
constexpr int kGreyBorder = eng::RgbHex(0x808080);
constexpr int kTextOutline = eng::RgbHex(0x404040);

// TAKE ALL picks every card in a row; the offers chained to banked points
// wait until the last of them.
bool g_takingAll = false;

// The next offer after a pick: another while points remain, else the close.
void ChainOffer();

// Returns the card or popup it opened, so that ChainOffer can delay it, or null when nothing
// opens: no level control, an offer or item panel already up, a standalone card still waiting, or
// no upgrade available.
UiElement* OpenOffer() {
    const bool firstInRun = StatRun("upgraded") == 0;
    const bool firstEver = StatTotal("upgraded") == 0;
    const bool showPointer = StatTotal("upgraded") < 2;
    // A cap on the cards, not a promise: 1 while the total is 0, 2 when the total is 5 but this
    // run has none, 3 once the run has one. The length of the available list may lower it further.
    const size_t allowed = firstEver ? 1 : firstInRun ? 2 : 3;

    if (!levelControl()) return nullptr;
    if (PopupIsActive(PopupId::Upgrades) || ItemPanelOpen()) return nullptr;
    // A standalone card still waiting for its tap keeps the next point banked:
    // the pick chains the next offer.
    if (ui::First<UpgradeItem>([](UpgradeItem& c) { return c.standalone && c.interactive && !c.hide; }))
        return nullptr;
    std::vector<Upgrade*> available = UpgradesGetAvailable(StatRun("upgraded") < 2);
    if (available.empty()) return nullptr;

    // A list of one takes this road too, even late in a run. Unlike the popup below, it returns
    // before GamePauseSilent, so the offer itself does not pause the game.
    if (allowed <= 1 || available.size() == 1) {
        UpgradeItem& card = UpgradeItemCreate(*available[0], 300, 480);
        card.standalone = true;
        card.selected = false;
        card.ignore = 0;
        card.wait = 0;
        // Counted down in UpgradeItem::onEndStep: after 120 steps without a pick the card
        // activates itself.
        card.autoclick = 120;
        card.selectOnFocus = false;
        const ui::View v = ui::ViewRect();
        card.x = v.right() - card.width / 2 - 10;
        card.y = v.bottom();
        return &card;
    }

    GamePauseSilent();
    GameSetContext(3);
    PlaySoundAtGain("snd_machine", 0.6);
    PlaySoundAtGain("snd_whoosh", 0.5);
    TrackBallsSetType(TrackMode::Dialog);

    MenuPopup& p = MenuPopupCreate(PopupId::Upgrades, "POWER UP!");
    const bool portrait = IsPortrait();
    p.width = portrait ? 1000 : 1100;
    p.height = 620;
    p.itemSpacing = portrait ? 20 : 50;
    p.yItemOff = 0;
    p.canBeSkipped = false;
    p.itemWidth = 280;
    p.itemHeight = 480;
    p.bottomPadd = 90;

    const Player* hero = eng::W().get<Player>(GameGetPlayer(0));
    // Focus goes to the first card only off mobile and when the first player's controls are 0 or
    // 1.
    const bool keys = !IsMobile() && hero && (hero->controls == 0 || hero->controls == 1);
    const size_t n = std::min(allowed, available.size());
    for (size_t i = 0; i < n; ++i) {
        UpgradeItem& card = UpgradeItemCreate(*available[i], 280, 480);
        card.pointer = showPointer;
        card.x = p.x;
        card.y = p.y;
        MenuPopupAddItem(p, card);
        if (i == 0 && keys) UiFocusItem(&card);
    }

    auto subButton = [&](const char* id, const char* text, eng::SpriteId set, int icon, double scaleMax) {
        Button& b = MenuCreateButton(p, id, text, icon);
        b.iconSet = set;
        b.popup = true;
        b.selectable = false;
        b.interactive = true;
        b.selected = true;
        b.group = 0;
        b.scaleMax = scaleMax;
        MenuPopupAddSubItem(p, b);
    };
    subButton("btnRandom", "RANDOM", ui::Spr().btnIconDice, 0, 1.1);
    // TAKE ALL needs all three cards in the row and a rewarded video ready; with two cards only
    // RANDOM is shown.
    if (n > 2 && AdsHasRewardedVideo()) subButton("btnTakeAll", "TAKE ALL", ui::Spr().buttonIcons, 9, 1.2);
    return &p;
}

void ChainOffer() {
    const LevelControl* lc = levelControl();
    if (lc && lc->points > 0) {
        DialogCloseDelayed(5);
        // OpenOffer may return null although points remain, for example when no upgrade is
        // available. On a standalone card the wait of 10 holds back the slide, but not the
        // autoclick count.
        if (UiElement* next = OpenOffer()) next->wait = 10;
    } else {
        DialogCloseDelayed(30);
    }
}

// The cards of a popup, in row order.
std::vector<UpgradeItem*> Cards(MenuPopup& popup) {
    std::vector<UpgradeItem*> out;
    // Handles that do not resolve to an UpgradeItem are skipped, so the result can be shorter than
    // the row.
    for (eng::Handle h : popup.items)
        if (auto* c = eng::W().get<UpgradeItem>(h)) out.push_back(c);
    return out;
}

void RunCallback(UiElement& e) {
    if (!e.callback) return;
    // Runs a copy, so the callable stays alive even if the call replaces e.callback or destroys
    // the element.
    auto run = e.callback;
    run(e);
}

}  // namespace

// ---------------------------------------------------------------- UpgradeItem

void UpgradeItem::onCreate() {
    UiElement::onCreate();
    depth = -999999;
}

// The view borrows the upgrade's or the card's own string, so it must not outlive them.
std::string_view UpgradeItem::uiText() const { return upgrade ? std::string_view(upgrade->title) : title; }

std::string_view UpgradeItem::upgradeId() const { return upgrade ? std::string_view(upgrade->ID) : ""; }

void UpgradeItem::onEndStep() {
    UiElement::onEndStep();
    // Half a degree a step; with six beams 60 degrees apart the picture repeats every 120 steps.
    beamAngle += 0.5;
    // A card whose upgrade has reached its last tier offers nothing more.
    if (upgrade && upgrade->tier >= upgrade->maxTiers) interactive = false;
    if (!standalone) return;

    bump = reach(bump, 0, 0.1);
    const ui::View v = ui::ViewRect();
    double column = 0;
    // Converts the GUI's right column to world units: a rightSize of 100 with a guiWidth of 640
    // and a view 1280 wide gives 200. The test for a width above 0 guards the division.
    if (CameraExists() && camera().guiWidth > 0) column = camera().gui.rightSize * v.width / camera().guiWidth;
    x = v.right() - width / 2 - 10 - column;
    y = v.bottom() - yOff;

    // A pick sets selected and clears interactive, and either one stops the count.
    if (autoclick > 0 && interactive && !selected) {
        if (--autoclick == 0) {
            ButtonActivated(*this);
            // The activation may have ended this card, so the step stops before touching its state
            // again.
            if (!alive()) return;
        }
    }
    // Holds the slide in both directions. UpgradeClickTest sets 30 together with hide, so a picked
    // card stays in place that long before it drops.
    if (wait > 0) {
        --wait;
        return;
    }
    if (!hide) {
        // Eases a tenth of the way each step. A card 480 high settles at 240 - 95 = 145, its
        // centre 145 px above the view's bottom and its lowest 95 px below the edge.
        yOff += (height / 2 - 95 - yOff) * 0.1;
    } else {
        yOff += (-height - yOff) * 0.1;
        // Easing only approaches -height, so a margin of 1 px decides the end; without it the card
        // might never be destroyed. From 145 down to -479 takes about 62 steps.
        if (yOff <= -height + 1) eng::W().destroy(this);
    }
}

void UpgradeItem::onDrawLate() {
    if (!upgrade) return;
    const double s = scale + bump;
    // A picked card is no longer interactive but stays selected, which keeps it in colour while
    // the others turn grey.
    const bool inactive = !interactive && !selected;
    const bool lit = hovered || focused;
    const double cx = x + xShake, cy = y + yShake;
    const double hw = width / 2 * s, hh = height / 2 * s;
    const double bottomY = cy + hh;

    // The card's box; its bottom 140 px hold the button.
    const int fill = inactive ? kGreyFill : kBoxFill;
    const int border = inactive ? kGreyBorder : lit ? kBorderFocus : kBorder;
    ui::RoundBox(cx - hw, cy - hh, cx + hw, bottomY - 140 * s, fill, border, s, 1, 4 * (lit ? 2 : 1.5));

    // Light beams turning behind the icon.
    const double ix = cx, iy = cy - 100 * s;
    const eng::SpriteId beam = ui::Spr().beam;
    const double bs = (1.1 + (selected ? 0.2 : 0) + (hovered ? 0.1 : 0)) * s;
    if (!inactive)
        for (int i = 0; i < 6; ++i) d::SpriteExt(beam, 0, ix, iy, bs, bs * 1.5, beamAngle + i * 60, eng::c_white, 1);

    const double rock = std::sin(step * 4 * kDeg) * 5;
    const double is = s * (1.3 + (hovered ? 0.2 : 0)) * 0.8;
    if (upgrade->icon >= 0)
        d::SpriteExt(upgrade->icon, 0, ix, iy, is, is, rock, inactive ? kGreyFill : eng::c_white, inactive ? 0.75 : 1);

    // The title, shrunk to the card's width when long.
    ui::TextStyle t;
    const std::string name = TextUpper(upgrade->title);
    // Fitted at the plain card width and multiplied by s afterwards, so the fit does not change
    // while the card bumps. A 280 px card gives the title 250 px, and the scale falls no lower
    // than 0.675 before s.
    t.scale = ui::FitScale(name, 0.9, width - 30) * s;
    t.outline = kTextOutline;
    ui::Text(cx, bottomY - 240 * s, name, t);

    // The next tier's value, or the last tier reached.
    const bool maxed = upgrade->tier >= upgrade->maxTiers;
    const double vy = bottomY - 180 * s;
    ui::RoundBox(cx - 100 * s, vy - 30 * s, cx + 100 * s, vy + 30 * s, eng::c_white, -1, 0.6 * s);
    ui::TextStyle v;
    if (!maxed) {
        // startTier is the tier at creation, so the value offered does not jump to the following
        // one when a pick raises the tier. The Max Tier test above reads the live tier instead.
        const std::string text = ValueText(UpgradeValueAtTier(*upgrade, startTier + 1)) + upgrade->suffix;
        const double pulse = 1.25 + 0.05 * std::sin(step * 6 * kDeg);
        v.scale = ui::FitScale(text, pulse, 180) * s;
        v.color = kBoxFill;
        v.outline = kTextOutline;
        ui::Text(cx, vy, text, v);
    } else {
        v.scale = 0.8 * s;
        v.color = eng::c_white;
        v.outline = kGreyBorder;
        ui::Text(cx, vy, "Max Tier", v);
    }

    // The button plate of a popup card.
    if (interactive && !standalone) {
        // Also taken from the creation tier: a card made at tier 0 reads UNLOCK for as long as its
        // plate is drawn.
        const bool unlock = startTier == 0;
        const double ps = (lit ? 1.1 : 1) * s;
        const double py = bottomY - 55 * s + std::sin(step * 5 * kDeg) * 5;
        d::SpriteExt(unlock ? ui::Spr().upgradeBgUnlock : ui::Spr().upgradeBg, 0, cx, py, ps, ps, 0, eng::c_white, 1);
        ui::TextStyle b;
        b.scale = 0.8 * ps;
        b.outline = kTextOutline;
        ui::Text(cx, py - 4 * ps, unlock ? "UNLOCK" : "UPGRADE", b);
    }

    // The hand points down at the button: above the card it would cover the popup's title.
    if (pointer && interactive && !chosen) {
        // The absolute sine lifts the hand by 0 to 16 px, one hop every 36 steps.
        const double bob = std::abs(std::sin(step * 5 * kDeg)) * 16;
        const double hy = standalone ? cy - hh + 10 : bottomY - 85 * s;
        d::SpriteExt(ui::Spr().handPoint, 0, cx + 70 * s, hy - bob, 1.4, 1.4, 170, eng::c_white, 1);
    }
    if (chosen) d::SpriteExt(ui::Spr().checkmark, 0, cx, cy - 80 * s, s, s, 0, eng::c_white, 1);
}

// ---------------------------------------------------------------- the offer

UpgradeItem& UpgradeItemCreate(Upgrade& upgrade, double width, double height) {
    UpgradeItem* c = eng::W().create<UpgradeItem>(0, 0);
    c->upgrade = &upgrade;
    c->startTier = upgrade.tier;
    c->callback = [](UiElement& e) { UpgradeClickTest(static_cast<UpgradeItem&>(e)); };
    c->onRelease = [](UiElement& e, bool) { UpgradeClickTest(static_cast<UpgradeItem&>(e)); };
    c->onEnter = {};
    c->onConfirm = {};
    c->ignore = 30;
    c->group = -1;
    c->width = width;
    c->height = height;
    c->depth = -999999;
    return *c;
}

// Does not test interactive itself: TAKE ALL relies on this, because the first successful pick
// switches off the whole row before the other cards are run.
void UpgradeClickTest(UpgradeItem& card) {
    card.bump = 0.5;
    card.selected = true;
    // A refused pick ends here: the card gets no checkmark, the other cards stay open and no
    // further offer is chained.
    if (!card.upgrade || !UpgradePick(card.upgrade->ID)) return;
    card.chosen = true;
    // Reaches all cards in the world, this one included, so a pick in one place also closes a
    // standalone card elsewhere.
    eng::W().each<UpgradeItem>([](UpgradeItem& c) {
        c.interactive = false;
        if (c.standalone && !c.hide) {
            c.hide = true;
            c.wait = 30;
        }
    });
    if (!g_takingAll) ChainOffer();
}

void DialogShowUpgrades() { OpenOffer(); }

void UpgradeChooseRandom(MenuPopup& popup) {
    std::vector<UpgradeItem*> open;
    for (UpgradeItem* c : Cards(popup))
        if (c->interactive) open.push_back(c);
    // Must come before the draw, whose bound is the last index: 2 for three open cards, but -1 for
    // none.
    if (open.empty()) return;
    RunCallback(*open[size_t(eng::GlobalRng().integer(int64_t(open.size()) - 1))]);
}

void UpgradeTakeAll(eng::Handle dialog) {
    auto* popup = eng::W().get<MenuPopup>(dialog);
    if (!popup) {
        Log("UpgradeTakeAll: no level-up offer to take from");
        return;
    }
    // A separate list, so the loop does not depend on popup.items staying unchanged while the
    // callbacks run.
    const std::vector<UpgradeItem*> cards = Cards(*popup);
    Log("UpgradeTakeAll: " + std::to_string(cards.size()) + " cards");
    // While this is set, UpgradeClickTest skips ChainOffer; three picks then lead to the single
    // call below instead of three. It has to be cleared again or later single picks would chain
    // nothing.
    g_takingAll = true;
    for (UpgradeItem* c : cards) RunCallback(*c);
    g_takingAll = false;
    ChainOffer();
}

// ---------------------------------------------------------------- the older road

void UpgradeBtn::onCreate() {
    Button::onCreate();
    width = 300;
    height = 120;
    scaleMax = 1;
    text = "UPGRADE";
    icon = -1;
    bg = -1;
    const ui::View v = ui::ViewRect();
    x = v.right() - 160;
    // Starts below the view's edge; onEndStep slides it up from there.
    y = v.bottom() + height;
    // Placed by itself, not as a free button.
    menu = id();
    callback = [](UiElement& e) { UpgradeButtonPress(static_cast<Button&>(e)); };
}

void UpgradeBtn::onEndStep() {
    UiElement::onEndStep();
    if (ignore > 0) --ignore;
    const ui::View v = ui::ViewRect();
    x = v.right() - 165;
    if (hide) {
        interactive = false;
        y += (v.bottom() + height - y) * 0.2;
        // At this point the button's centre is half its height below the view, so at scale 1 its
        // top has left the screen. The easing aims a full height below, so it does pass this mark.
        if (y > v.bottom() + height / 2) eng::W().destroy(this);
        return;
    }
    y += (v.bottom() - 120 - y) * 0.15;
    scale = reach(scale, scaleMax, 0.1);
}

void UpgradeBtn::onDrawLate() {
    if (!visible) return;
    const double bounce = hovered ? 0 : std::abs(std::sin(step * 6 * kDeg)) * 8;
    const double s = scale + bump;
    const double top = y - bounce - height / 2 * s, bot = y - bounce + height / 2 * s;
    const int fill = hovered ? eng::RgbHex(0xFFFF00) : kBoxFill;
    ui::RoundBox(x - width / 2 * s, top, x + width / 2 * s, bot, fill, kBorder, s, 1, 6);
    ui::TextStyle t;
    t.scale = 1.1 * s;
    t.outline = kTextOutline;
    ui::Text(x, y - bounce, text, t);
}

void UpgradeButtonPress(Button& b) {
    b.bump += 0.5;
    b.y += 10;
    b.hideIn = 5;
    b.interactive = false;
    PlaySoundAtGain("snd_click_pop", 0.5);
    GamePauseSilent();
    UpgradeWidgetShow();
}

void UpgradeWidget::onCreate() {
    UiElement::onCreate();
    interactive = false;
    focusable = false;
    group = -1;
    depth = -9999;
}

void UpgradeWidget::onEndStep() {
    if (wait > 0) {
        --wait;
        return;
    }
    // A closeIn of 0 or less means no timed close; a positive one sets hide on the step it reaches
    // 0.
    if (closeIn > 0 && --closeIn == 0) hide = true;
    // Replaces the 360 given by UpgradeWidgetShow and must precede the y below, which uses it to
    // rest the panel's lower edge 55 px above the view's bottom.
    height = 390;
    UiElement::onEndStep();
    const ui::View v = ui::ViewRect();
    x = v.centerX();
    y = v.bottom() - 55 - height / 2 + yOff;
    itemCount = int(items.size());
    const double slot = itemWidth + itemSpacing;
    const eng::Handle self = id();
    auto lay = [&](const std::vector<eng::Handle>& row, double ey) {
        // Centres the row on x: three cards of 280 with spacing 20 make slots of 300, so they
        // stand at x - 300, x and x + 300. A handle that no longer resolves leaves its slot empty.
        const double start = x - double(row.size()) * slot / 2 + slot / 2;
        for (size_t i = 0; i < row.size(); ++i)
            if (auto* e = eng::W().get<UiElement>(row[i])) {
                e->menu = self;
                e->x = start + double(i) * slot;
                e->y = ey;
            }
    };
    lay(items, y + height / 2 - bottomPadd - itemHeight / 2 + yItemOff);
    lay(subItems, y + height / 2);
    if (hide) {
        bgAlpha = reach(bgAlpha, 0, 0.05);
        yOff += (yOffHide - yOff) * 0.15;
        // The easing only nears yOffHide, so the last 4 px count as arrived.
        if (yOff > yOffHide - 4) {
            if (onHide) {
                auto run = onHide;
                run(*this);
            }
            // The panel's pause ends with it, unless a popup still holds the run.
            if (!PopupIsActive()) GameUnpause();
            eng::W().destroy(this);
        }
        return;
    }
    bgAlpha = reach(bgAlpha, 0.5, 0.05);
    yOff += (0 - yOff) * 0.15;
    // Runs once per panel. Item cells appear one after another, index 0 after 8, 1 after 16 and 2
    // after 24, and the walk covers all such cells, not just this panel's.
    if (!inPosition && yOff < 2) {
        inPosition = true;
        shake = 25;
        eng::W().each<UiElement>([](UiElement& e) {
            if (e.uiIsItemCell()) e.appearIn = (e.index + 1) * 8;
        });
    }
}

void UpgradeWidget::onDrawLate() {
    // One offset serves the box and the title plate, so they shake as one piece.
    const double sx = ui::Jitter(shake / 2.0);
    ui::RoundBox(left + sx, top, right + sx, bottom, eng::c_white, eng::RgbHex(0xFFCC00), 1, 1, 6);
    const double cx = (left + right) / 2 + sx;
    ui::RoundBox(cx - 200, top - 36, cx + 200, top + 36, eng::RgbHex(0xFFCC00), eng::RgbHex(0xFFCC00));
    ui::TextStyle t;
    t.scale = ui::FitScale(title, 1.1, 360);
    t.color = eng::RgbHex(0xA02C2C);
    ui::Text(cx, top - 2, title, t);
}

// The panel owns its cards and sub-items: however it ends, they are destroyed with it.
void UpgradeWidget::onDestroy() {
    for (eng::Handle h : items) eng::W().destroy(h);
    for (eng::Handle h : subItems) eng::W().destroy(h);
    items.clear();
    subItems.clear();
}

UpgradeWidget* UpgradeWidgetShow() {
    std::vector<Upgrade*> available = UpgradesGetAvailable(false);
    if (available.empty()) return nullptr;
    PlaySoundAtGain("snd_whoosh", 0.4);
    const ui::View v = ui::ViewRect();
    auto* w = eng::W().create<UpgradeWidget>(v.centerX(), v.centerY());
    w->ID = PopupId::Dailies;
    // The points only change the title, for example "UPGRADE (2)"; they do not limit the number of
    // cards.
    const int points = levelControl() ? levelControl()->points : 0;
    w->title = points > 1 ? "UPGRADE (" + std::to_string(points) + ")" : "UPGRADE";
    w->width = 1000;
    w->height = 360;
    w->itemSpacing = 20;
    w->yItemOff = 10;
    w->canBeSkipped = false;
    w->itemWidth = 280;
    w->itemHeight = 300;
    const size_t n = std::min<size_t>(3, available.size());
    for (size_t i = 0; i < n; ++i) {
        // Not standalone, so the card leaves its position to the panel's layout step.
        UpgradeItem& card = UpgradeItemCreate(*available[i], 280, 300);
        card.index = int(i);
        card.menu = w->id();
        w->items.push_back(card.id());
    }
    return w;
}

void UpgradeButtonsHide() {
    // Only raises the flags: the buttons and panels slide out and destroy themselves in their own
    // end steps. A level-up popup or standalone card is left alone.
    eng::W().each<UpgradeBtn>([](UpgradeBtn& b) { b.hide = true; });
    eng::W().each<UpgradeWidget>([](UpgradeWidget& w) { w.hide = true; });
}

}  // namespace game
