// The experience bar of the main menu and the level payments it makes.
#include <cmath>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "ui/widgets.h"
#include "view/view.h"

namespace game {

// The whole part is the level and the fraction is the progress towards the next. With thresholds
// 100 for level 3 and 200 for level 4, a total of 150 gives 3.5.
double XpFractionalLevel(double xp) {
    const int l = XpLevelFromXp(xp);
    const double lo = XpForLevel(l), hi = XpForLevel(l + 1);
    // At the top of the table the level shows as whole.
    if (hi <= lo) return l;
    return l + std::clamp((xp - lo) / (hi - lo), 0.0, 1.0);
}

// Walks the configured ids and returns the first item whose lock asks for exactly this level. A
// lock without a number reads as -1, so it matches no real level. An undefined value means that
// the level unlocks nothing.
eng::Value ItemFindByXpLevel(int level) {
    if (!ConfigExists()) return {};
    for (const eng::Value& id : config().itemIds.arr()) {
        const eng::Value r = ItemGetById(id.strOr(""));
        const eng::Value& lock = r.get(ItemKey::Unlock);
        if (lock.get("stat").strOr("") == "statXpLevel" && lock.get("value").num(-1) == level) return r;
    }
    return {};
}

void WidgetSetUnlockItem(WidgetXpBar& bar, int level) {
    const eng::Value r = ItemFindByXpLevel(level);
    bar.hasUnlock = !r.isUndefined();
    bar.unlockId = bar.hasUnlock ? r.get(ItemKey::Id).strOr("") : std::string();
}

void ShowXpWidget() {
    const ui::View v = ui::ViewRect();
    if (auto* bar = eng::W().first<WidgetXpBar>()) {
        bar->x = v.centerX();
        return;
    }
    auto* bar = eng::W().create<WidgetXpBar>(v.centerX(), v.top - 128);
    bar->a = Cfg("cfgLastXp").num();
    // The end never lies below the start, so the bar cannot run backwards when the total is less
    // than the saved one.
    bar->b = std::max(bar->a, StatTotal("xp"));
    WidgetSetUnlockItem(*bar, static_cast<int>(std::floor(XpFractionalLevel(bar->a))) + 1);
    bar->wait = true;
    // The set-up in onUser(0) reads a and b, so it has to run after both are filled in.
    eng::W().userEvent(bar, 0);
    // The total counts as shown from here on. The levels between a and b are now owed by this
    // widget alone, which is why onDestroy pays what the animation did not reach.
    CfgSet("cfgLastXp", StatTotal("xp"), true);
}

void WidgetXpBar::onCreate() { depth = -900; }

void WidgetXpBar::onUser(int n) {
    if (n == 0) {
        // Going from 3.5 to 5.25 gives lvlStart 3, lvlNext 4, lvlEnd 6, step 50 and stepEnd 25:
        // levels 4 and 5 are paid, then the bar stops a quarter of the way to 6.
        const double fa = XpFractionalLevel(a), fb = XpFractionalLevel(b);
        spd = 2;
        lvlStart = static_cast<int>(std::floor(fa));
        lvlNext = lvlStart + 1;
        // The level after the one the total stands in: a total exactly on a
        // threshold pays that level now rather than never.
        lvlEnd = static_cast<int>(std::floor(fb)) + 1;
        lvl = lvlNext;
        step = std::floor((fa - lvlStart) * 100);
        stepEnd = 100 - std::floor((lvlEnd - fb) * 100);
        if (a == b) spd = 0;
        onUser(1);
    } else if (n == 1) {
        std::string t = _s("label_xp_level");
        const auto pct = t.find('%');
        // lvl is the level being filled, so the title shows the one below it, which is already
        // reached.
        if (pct != std::string::npos) t.replace(pct, 1, std::to_string(lvl - 1));
        title = TextUpper(t);
    }
}

// Pays level lvl and moves on to the next. unlockId must belong to lvl on entry, so it is looked
// up again only after the increment. A quiet payment skips the coin sound and coin popup, but
// still shows the item banner.
void WidgetXpBar::payLevel(bool quiet) {
    CoinsChange(10);
    if (!unlockId.empty()) {
        ItemUnlock(unlockId);
        PopUnlockItem(unlockId);
    }
    if (!quiet) {
        const ui::View v = ui::ViewRect();
        PlaySound("snd_coin");
        PopCoins(v.centerX(), v.centerY(), 10);
    }
    ++lvl;
    WidgetSetUnlockItem(*this, lvl);
}

void WidgetXpBar::onEndStep() {
    const ui::View v = ui::ViewRect();
    x = v.centerX();
    y = v.top + yoff;
    if (shake > 0) --shake;
    if (mDelay > 0) {
        --mDelay;
    } else {
        yoff += (targetOffset - yoff) * 0.1;
        if (std::fabs(yoff - targetOffset) < 3) wait = false;
    }
    if (!wait) {
        if (freeze > 0) {
            // A paid bar stays full for the freeze frames and only then starts again from empty.
            if (--freeze == 0) step = 0;
        } else {
            step += spd;
            if (spd > 0) {
                shake = 2;
                if (MiscExists() && misc().step % 7 == 0) PlaySoundAtGain("snd_click", 0.5);
            }
            if (lvl >= lvlEnd) {
                if (spd > 0 && step >= stepEnd) {
                    // With the speed at zero the shake is no longer renewed each frame and can die
                    // away.
                    spd = 0;
                    step = stepEnd;
                    shake = 5;
                    CameraShake(10);
                }
            } else if (step >= 100) {
                barFlash = false;
                payLevel(false);
                CameraShake(30);
                shake = 20;
                step = 100;
                freeze = 10;
                onUser(1);
            }
            if (barFlash) {
                barAlpha = 0.7 + 0.3 * (MiscExists() ? misc().sin01 : 0);
            } else {
                barAlpha = 0.4 + 0.006 * step;
                if (step > 80 && spd == 0) barFlash = true;
            }
        }
    }
    top = y;
    left = x - width / 2;
    right = x + width / 2;
    bottom = y + height;
}

void WidgetXpBar::onDrawLate() {
    // One pair of offsets serves the box, the fill and the title, so they shake as one piece.
    const double jx = shake > 0 ? ui::Jitter(shake / 2.0) : 0, jy = shake > 0 ? ui::Jitter(shake / 2.0) : 0;
    ui::RoundBox(left - 10 + jx, top - 10 + jy, right + 10 + jx, bottom + 10 + jy, eng::RgbHex(0xAAD400), eng::RgbHex(0x44AA00), 0.5);
    if (step > 0) {
        eng::draw::SetColor(eng::RgbHex(0x44AA00));
        eng::draw::SetAlpha(barAlpha);
        eng::draw::Rect(left + bord + jx, top + bord + jy, left + bord + stepPx * step + 1 + jx, top + 49 + jy);
        eng::draw::SetAlpha(1);
    }
    ui::TextStyle s;
    // The title grows with the shake up to scale 1.0, reached at a shake of 5.
    s.scale = 0.7 + std::min(0.06 * shake, 0.3);
    s.color = eng::c_white;
    s.outline = eng::RgbHex(0x111111);
    ui::Text(x + jx, top + 27 + jy, title, s);
}

void WidgetXpBar::onDestroy() {
    // Every level the count reached but had not paid yet is paid now.
    if (!ConfigExists()) return;
    while (lvl < lvlEnd) payLevel(true);
}

}  // namespace game
