// Menu panels: the slide in and out, the one-row layout, the builders and the
// first-arrival dress-up hint.
#include "ui/menus.h"

#include <cmath>

#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace {

// Moves menu panels in and out of the view and provides the functions that fill them. A builder
// creates an element at the panel's position, MenuAddItem stores its handle, and from then on the
// panel places it and destroys it together with itself. The step eases the panel towards a target
// derived from the current view, and the end step lays the row out around the position reached.
// Hiding only sets a flag; the step then slides the panel out and destroys it near its target.
constexpr double kSlot = ui::kMenuSlot;

// On a plain panel's first arrival: a hero with coins and nothing on is told
// to dress up, once per process.
void DressUpHint() {
    if (!GameExists() || game().shownDressUp) return;
    PlayerFighter* hero = eng::W().first<PlayerFighter>();
    // Without a hero the flag stays unset, so the next panel to arrive tries again.
    if (!hero) return;
    const bool due = StatTotal("coins") > 30 && PigIsNude(*hero);
    // Set even when the hint is not due: a dressed hero or one with 30 coins or fewer uses up the
    // single check as well.
    game().shownDressUp = true;
    if (!due) return;
    eng::W().each<Button>([](Button& b) {
        if (b.ID != "btnItemSelectMenu") return;
        SpeechBubbleSay(b.id(), _s("hint_dress_up"));
        PartCircle(Parts().psFront, b.x, b.y, Parts().starParticle, 6);
    });
}

}  // namespace

void Menu::onCreate() {
    // The target starts at the panel's own position, so an axis the animation does not drive stays
    // where the panel was created.
    tx = x;
    ty = y;
    padd = IsPortrait() ? 200 : 140;
}

void Menu::onStep() {
    // The delay holds back the whole step, the slide out included.
    if (mDelay > 0) {
        --mDelay;
        return;
    }
    const ui::View v = ui::ViewRect();
    double ease = 0.2;
    if (valign == 1) y = v.centerY();

    if (hide) {
        ease = 0.1;
        bool gone = false;
        switch (animation) {
            case MenuSlide::Bottom:
                // x is pinned to the centre along with its target, so a vertical slide has no
                // sideways motion even when the view moves.
                x = tx = v.centerX();
                ty = v.bottom() + padd;
                // Easing only nears its target, so being within 10 px counts as gone. In landscape
                // the way out is 280 px; at a tenth per step the rest drops below 10 after 32
                // steps (280 * 0.9^32 is about 9.6).
                gone = std::abs(y - ty) < 10;
                break;
            case MenuSlide::Top:
                x = tx = v.centerX();
                ty = v.top - padd;
                gone = std::abs(y - ty) < 10;
                break;
            case MenuSlide::Right:
                tx = v.right() + width;
                gone = std::abs(x - tx) < 10;
                break;
            case MenuSlide::Left:
                tx = v.left - width - 32;
                gone = std::abs(x - tx) < 10;
                break;
            default: break;
        }
        if (gone) {
            eng::W().destroy(this);
            return;
        }
    } else {
        switch (animation) {
            case MenuSlide::Bottom:
                x = tx = v.centerX();
                ty = v.bottom() - padd;
                break;
            case MenuSlide::Top:
                x = tx = v.centerX();
                ty = v.top + padd;
                break;
            case MenuSlide::Right: tx = v.right() - width; break;
            case MenuSlide::Left: tx = v.left + padd; break;
            default: break;
        }
        if (scrollable) {
            const int wheel = eng::input::MouseWheel();
            if (wheel > 0) targetOffset += 64;
            if (wheel < 0) targetOffset -= 64;
            if (maxOff != 0) {
                // While touched, the list may be pulled 164 px past its ends, and the clamp brings
                // it back on release. With maxOff 300 and minOff 0 the range is -300 to 0, or -464
                // to 164 while touching. A maxOff of 0 means no limits.
                const double over = touching ? 164 : 0;
                targetOffset = std::clamp(targetOffset, -maxOff - over, minOff + over);
            }
            listOffset += (targetOffset - listOffset) * 0.15;
        }
    }
    // Has to follow the switches, since it replaces the vertical target they set.
    if (valign == 0) ty = v.top;

    y += (ty - y) * ease;
    if (x != tx) x += (tx - x) / 8;

    // Runs once per panel, as didAppear is never cleared here. The 2 px margin is needed because
    // the easing may not land exactly on the target.
    if (!didAppear && std::abs(x - tx) < 2 && std::abs(y - ty) < 2) {
        didAppear = true;
        justAppear = true;
        // The exact kind is compared, so panels of a derived kind do not trigger the hint.
        if (kind() == Menu::StaticKind()) DressUpHint();
    }
}

void Menu::layoutItems() {
    // Centres the row on x: with three items and 188 px slots the first stands at x - 282 + 94 = x
    // - 188, the others at x and x + 188.
    const double start = x - double(items.size()) * kSlot / 2 + kSlot / 2;
    int slot = 0;
    for (eng::Handle h : items) {
        UiElement* e = eng::W().get<UiElement>(h);
        // An element destroyed elsewhere leaves a dead handle; it takes no slot, so the next one
        // closes the gap.
        if (!e) continue;
        e->menu = id();
        e->x = start + slot * kSlot;
        e->y = y;
        ++slot;
    }
}

void Menu::onEndStep() { layoutItems(); }

void Menu::onDrawLate() {
    if (info.empty()) return;
    const ui::View v = ui::ViewRect();
    ui::TextStyle t;
    t.valign = eng::VAlign::Top;
    // Fitting is repeated only when the text or the view's width changes, not at every draw.
    if (info != fittedInfo_ || v.width != fittedWidth_) {
        fittedInfo_ = info;
        fittedWidth_ = v.width;
        infoScale_ = ui::FitScale(info, 0.9, v.width - 80);
    }
    t.scale = infoScale_;
    t.outline = config().colorDarkerPink;
    ui::Text(v.centerX(), v.top + 64, info, t);
}

void Menu::onDestroy() {
    for (eng::Handle h : items) eng::W().destroy(h);
    items.clear();
}

// ---------------------------------------------------------------- builders

Menu& MenuCreate() {
    const ui::View v = ui::ViewRect();
    return *eng::W().create<Menu>(v.centerX(), v.bottom() + 128);
}

// Only the handle is stored, but the panel's onDestroy destroys the element, so an element should
// belong to one panel.
UiElement& MenuAddItem(Menu& m, UiElement& e) {
    m.items.push_back(e.id());
    return e;
}

Button& MenuCreateButton(const eng::Entity& at, const std::string& id, const std::string& text, int icon,
                         UiElement::Action callback) {
    Button* b = eng::W().create<Button>(at.x, at.y);
    b->ID = id;
    b->text = text;
    b->icon = icon;
    b->active = true;
    // An empty callback leaves whatever the new button's own creation has set.
    if (callback) b->callback = std::move(callback);
    return *b;
}

MenuItem& MenuCreateItem(const eng::Entity& at, const std::string& id, const std::string& text,
                         UiElement::Action callback) {
    MenuItem* b = eng::W().create<MenuItem>(at.x, at.y);
    b->ID = id;
    b->text = text;
    if (callback) b->callback = std::move(callback);
    return *b;
}

MenuStatsItem& MenuAddStatsItem(Menu& m, const eng::Value& stats, const std::string& key, bool compared,
                                std::optional<std::string> label, bool lowerIsBetter) {
    MenuStatsItem* row = eng::W().create<MenuStatsItem>(m.x, m.y);
    const eng::Value& field = stats.isRecord() ? stats.get(key) : eng::Value();
    // A missing or non-numeric field counts as 0, and so does a statistics value that is not a
    // record.
    const double value = field.isNumber() ? field.num() : 0;
    row->value = value;
    row->compared = compared;
    // A zero is never marked better, which matters where lower wins, as 0 would beat any time.
    // Ties differ: with a best of 50, a value of 50 is better when higher wins but not when lower
    // does.
    if (compared && value != 0) {
        const double best = StatBest(key);
        Log("BEST: " + key + " " + ValueText(best) + " " + ValueText(value));
        row->better = lowerIsBetter ? value < best : value >= best;
    }
    // Accented letters too: the French and German labels carry them.
    row->label = TextUpper(label ? *label : _s(key));
    // Comes after the comparison, which needs the number; from here the row holds a text.
    if (key == "timePlayed" || key == "wave10time") row->value = value == 0 ? "???" : TimeFormat(value);
    m.items.push_back(row->id());
    return *row;
}

void MenuItemLock(UiElement& e, const std::string& featureId, const std::string& message) {
    // The lock is read once, at this call; a feature unlocked later does not change the element by
    // itself.
    e.locked = FeatureIsLocked(featureId);
    e.lockedMsg = message;
}

void MenuFocusItemAtPos(Menu& m, int index) {
    if (index < 0 || size_t(index) >= m.items.size()) return;
    if (UiElement* e = eng::W().get<UiElement>(m.items[size_t(index)])) UiFocusItem(e);
}

void MenuHide(Menu& m) {
    m.hide = true;
    if (m.prevMenuCall) {
        // The function is copied before the call, because the previous screen's builder may
        // destroy this panel or change its prevMenuCall while it runs.
        auto call = m.prevMenuCall;
        call();
    }
}

bool MenuExists() { return eng::W().count<Menu>() > 0; }

bool MenuHideWithBack() {
    // Panels already sliding out are passed over, so a second press of back reaches the next open
    // one. False tells the caller that nothing was closed.
    Menu* m = ui::First<Menu>([](Menu& p) { return !p.hide && p.hideWithBack; });
    if (!m) return false;
    MenuHide(*m);
    return true;
}

}  // namespace game
