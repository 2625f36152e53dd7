// The weapon-unlock offer at the end of a run: up to three guns not owned
// yet, each priced in crates; an unlocked gun can come out of weapon crates.
#include <algorithm>
#include <cmath>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace d = eng::draw;

namespace {

// The sprite id is kept after the first lookup that finds it. While the lookup gives a negative id
// it is tried again on each call, so callers test for >= 0 before they draw or measure.
eng::SpriteId CrateIcon() {
    static eng::SpriteId s = -1;
    if (s < 0) s = eng::SpriteFind("sprite_upgrade_crates");
    return s;
}

// Rounds down before the cast, so a price of 12.9 is shown as "12".
std::string Whole(double v) { return std::to_string(static_cast<long long>(std::floor(v))); }

}  // namespace

void WeaponItem::onCreate() {
    UiElement::onCreate();
    width = 280;
    height = 330;
    depth = -999999;
    group = -1;
    ignore = 30;
    callback = [](UiElement& e) { WeaponClickTest(static_cast<WeaponItem&>(e)); };
}

void WeaponItem::onEndStep() {
    UiElement::onEndStep();
    if (ignore > 0) --ignore;
    beamAngle += 0.5;
    scale = reach(scale, scaleMax, 0.1);
}

void WeaponItem::onDrawLate() {
    if (!visible) return;
    // The bump is added to the scale for the whole card: at scale 1, the 0.5 set by a purchase
    // draws the 280 px card 420 px wide.
    const double s = scale + bump;
    const double w = width * s / 2, h = height * s / 2;
    int border = hovered ? eng::RgbHex(0x88AA00) : eng::RgbHex(0xFFD42A);
    if (!affordable) border = hovered ? eng::RgbHex(0xDE8787) : eng::RgbHex(0xC0C0C0);
    ui::RoundBox(x - w, y - h, x + w, y + h, eng::RgbHex(0xFFD42A), border, s);
    // Light beams behind the gun.
    const double bx = x, by = y - 50 * s;
    d::SetColor(eng::c_white);
    d::SetAlpha(0.35);
    // Six beams stand 60 degrees apart, each 0.25 radians (about 14 degrees) wide. The sine is
    // subtracted because y grows downwards. At half a degree a step, a full turn takes 720 steps.
    for (int i = 0; i < 6; ++i) {
        const double a = (beamAngle + 60 * i) * M_PI / 180, a2 = a + 0.25;
        d::Triangle(bx, by, bx + std::cos(a) * 150 * s, by - std::sin(a) * 150 * s, bx + std::cos(a2) * 150 * s,
                    by - std::sin(a2) * 150 * s);
    }
    d::SetAlpha(1);
    ItemIconDraw(weapon, bx, by, 1.3 * s);
    const double l = x - w + 15, r = x + w - 15, t = y + h - 110, b = y + h - 15;
    ui::TextStyle ts;
    if (wpnLocked) {
        ui::RoundBox(l, t, r, b, eng::c_white, affordable ? eng::RgbHex(0x88AA00) : eng::RgbHex(0xDE8787), 0.5);
        ts.scale = 1.2 * s;
        ts.outline = eng::RgbHex(0x404040);
        const std::string p = Whole(price);
        const double tw = ui::TextWidth(p, ts);
        const double iw = CrateIcon() >= 0 ? eng::SpriteWidth(CrateIcon()) * 0.5 : 0;
        // Icon, a 10 px gap and the number are centred as one group. With a 50 px icon and 40 px
        // of text the group is 100 px: the icon's centre is at x - 25 and the text starts at x +
        // 10.
        const double gx = x - (tw + iw + 10) / 2;
        if (CrateIcon() >= 0) d::SpriteExt(CrateIcon(), 0, gx + iw / 2, y + h - 60, 0.5, 0.5, 0, eng::c_white, 1);
        ts.halign = eng::HAlign::Left;
        ui::Text(gx + iw + 10, y + h - 60, p, ts);
    } else {
        ui::RoundBox(l, t, r, b, eng::c_white, eng::RgbHex(0x88AA00), 0.5);
        ts.outline = eng::RgbHex(0x808080);
        ts.scale = ui::FitScale("UNLOCKED!", 0.8, r - l - 20);
        ui::Text(x, y + h - 60, "UNLOCKED!", ts);
        // Switched off here, on the first draw after the unlock. Until that draw, the wpnLocked
        // test in WeaponClickTest is what keeps a second click from paying again.
        interactive = false;
    }
}

void WeaponClickTest(WeaponItem& card) {
    if (card.affordable && card.wpnLocked) {
        card.bump = 0.5;
        CratesChange(-card.price);
        card.wpnLocked = false;
        const std::string id = card.weapon.get(ItemKey::Id).strOr("");
        ItemUnlock(id, true);
    } else if (!card.affordable) {
        CameraShake(30);
        PlaySoundAtGain("snd_buzz", 0.2);
    }
    std::string owned;
    for (const std::string& id : ItemIdsBySlotUnlocked("invSlotWeaponAlt")) owned += (owned.empty() ? "" : ", ") + id;
    Log("Owned guns: " + owned);
    // Read after the payment, so each card is judged by what is left. With 50 crates and cards at
    // 20, 30 and 40, buying the first leaves 30: the second stays affordable, the third does not.
    const double boxes = StatTotal("boxes");
    eng::W().each<WeaponItem>([boxes](WeaponItem& c) { c.affordable = c.price <= boxes; });
}

bool DialogShowWeapons() {
    std::vector<eng::Value> guns = ItemsBySlotLocked("invSlotWeaponAlt");
    // Leaves before anything is paused, hidden or created, so a false result needs no cleanup by
    // the caller.
    if (guns.empty()) return false;
    // Shuffles from the back, swapping each entry with a randomly drawn one, because only the
    // first three guns get a card.
    for (size_t i = guns.size(); i > 1; --i) std::swap(guns[i - 1], guns[size_t(RandInt(int(i) - 1))]);
    if (ui::InGameScene()) GamePauseSilent();
    else MenuHideAll();
    PlaySoundAtGain("snd_camera", 0.5);
    TrackBallsSetType(TrackMode::Dialog);
    MenuPopup& p = MenuPopupCreate(PopupId::Dailies, "UNLOCK WEAPONS");
    p.info = "UNLOCKED WEAPONS WILL APPEAR IN CRATES!";
    p.width = 1000;
    p.height = 540;
    p.itemSpacing = 20;
    p.yItemOff = 10;
    p.canBeSkipped = false;
    // The same size that WeaponItem::onCreate sets, so change both together. Three cards and two
    // gaps of 20 take 880 of the popup's 1000 px.
    p.itemWidth = 280;
    p.itemHeight = 330;
    p.bottomPadd = 90;
    const double boxes = StatTotal("boxes");
    for (size_t i = 0; i < std::min<size_t>(3, guns.size()); ++i) {
        WeaponItem* c = eng::W().create<WeaponItem>(p.x, p.y);
        c->weapon = guns[i];
        const eng::Value& pr = guns[i].get(ItemKey::Price);
        // A gun whose price is missing or not a number costs 0.
        c->price = pr.isNumber() ? pr.num() : 0;
        c->affordable = c->price <= boxes;
        c->index = static_cast<int>(i);
        MenuPopupAddItem(p, *c);
    }
    Button* done = eng::W().create<Button>(p.x, p.y);
    done->ID = "bgnDialogDone";
    done->popup = true;
    done->selectable = false;
    done->interactive = true;
    done->selected = true;
    done->group = 0;
    done->keepFocused = true;
    done->icon = 0;
    done->focusable = true;
    MenuPopupAddSubItem(p, *done);
    UiFocusItem(done);
    return true;
}

}  // namespace game
