// The dailies dialog: five day cards, done days checked, the current day
// glowing or counting down its wait. The cards are only information; the
// done button or the back key closes the dialog.
#include <algorithm>
#include <cmath>

#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"

namespace game {

namespace d = eng::draw;

namespace {

// A timer slot of the cards' own. onTimer() hands every slot to UiElement too, so the number must
// not be one the base acts on.
constexpr int kSecondTimer = 5;
constexpr double kCardDepth = -999999;

eng::SpriteId Sprite(const char* name) { return eng::SpriteFind(name); }

// Gives -1 when the item has no sprite name, the same value DrawReward() passes for an outfit part
// that a set does not have.
eng::SpriteId ItemSprite(const char* id) {
    const eng::Value item = ItemGetById(id);
    const eng::Value& s = item.get(ItemKey::Sprite);
    return s.isString() ? eng::SpriteFind(s.str()) : -1;
}

void SetReward(DailyItem& card, const RewardTest& r) {
    card.rewardType = r.type;
    card.rewardValue = r.value;
}

// The reward of a current card that is not waiting pulses by a tenth either way. beamAngle grows
// by 0.5 a frame and the sine repeats every 60, so one pulse takes 120 frames. Outfits are drawn
// with s and do not pulse.
void DrawReward(const DailyItem& c, double s) {
    const bool pulse = c.isCurrent && !c.isWaiting;
    const double p = pulse ? s * (1 + 0.1 * std::sin(c.beamAngle * M_PI / 30)) : s;
    switch (c.rewardType) {
        case kRewardCoins: {
            if (ui::Spr().boostIcons >= 0)
                d::SpriteExt(ui::Spr().boostIcons, 5, c.x, c.y, 0.9 * p, 0.9 * p, 0, eng::c_white, 1);
            ui::TextStyle ts;
            ts.scale = 0.9 * p;
            ts.outline = eng::RgbHex(0xFF9B00);
            ts.outlineWidth = 2;
            // A value that is not a number shows as 0, and the cast drops any fraction.
            const double amount = c.rewardValue.isNumber() ? c.rewardValue.num() : 0;
            ui::Text(c.x, c.y + 20 * p, std::to_string(static_cast<long long>(amount)), ts);
            break;
        }
        case kRewardItem: {
            const eng::Value item = ItemGetById(c.rewardValue.strOr(""));
            const eng::Value& is = item.get(ItemKey::IconScale);
            ItemIconDraw(item, c.x, c.y, p * (is.isNumber() ? is.num() : 1));
            break;
        }
        // A set whose name is not listed here draws nothing, so a new set needs its own branch.
        case kRewardSet: {
            const std::string set = c.rewardValue.strOr("");
            if (set == "vampireSet")
                RigDrawOutfit(c.x, c.y, ItemSprite("vampHair"), ItemSprite("itemVampTeeth"), -1,
                              ItemSprite("vampDress"), 0.8 * s);
            else if (set == "spaceSet")
                RigDrawOutfit(c.x, c.y, ItemSprite("spaceHelmet"), -1, -1, ItemSprite("spaceSuit"), 0.8 * s);
            break;
        }
        case 4: {
            // Looked up once, on the first draw of such a card, and shared by all cards after
            // that.
            static const eng::SpriteId q = Sprite("sprite_icon_question");
            if (q >= 0) d::SpriteExt(q, 0, c.x, c.y, p, p, -10, eng::c_white, 1);
            break;
        }
        default: break;
    }
}

// What a current card shows of the daily mission's wait.
void SetWait(DailyItem& card, const Mission& daily) {
    card.isWaiting = daily.state == kMissionWaiting;
    // A wait of 3600 seconds with 3000 elapsed leaves 600. With 4000 elapsed the clamp gives 0
    // rather than a negative span, and the card's next end step then ends the waiting.
    card.secondSpan = card.isWaiting ? std::max(daily.waitSeconds - MissionWaitElapsed(daily), 0.0) : 0;
}

}  // namespace

void DailyItem::onCreate() {
    UiElement::onCreate();
    depth = kCardDepth;
    // Sixty frames stand for one second. The timer is armed before the card has its span, since
    // SetWait() runs only after creation.
    timer[kSecondTimer] = 60;
}

void DailyItem::onTimer(int n) {
    UiElement::onTimer(n);
    if (n != kSecondTimer) return;
    if (secondSpan > 0) secondSpan = std::max(secondSpan - 1, 0.0);
    // Armed again only while time is left: a span of 2.5 goes to 1.5, 0.5 and 0, and then the
    // timer rests. A span given after that would not count down.
    if (secondSpan > 0) timer[kSecondTimer] = 60;
}

void DailyItem::onEndStep() {
    UiElement::onEndStep();
    beamAngle += 0.5;
    // Above every other card.
    depth = isCurrent ? kCardDepth - 1 : kCardDepth;
    // The card ends its wait by its own countdown and does not ask the mission again. From here on
    // the beams, the pulse and the day label replace the time.
    if (isWaiting && secondSpan <= 0) isWaiting = false;
}

void DailyItem::onDrawLate() {
    if (!visible) return;
    const double s = scale + bump;
    const double w = width * s / 2, h = height * s / 2;
    int border = eng::RgbHex(0xC0C0C0);
    if (isCompleted) border = eng::RgbHex(0x88AA00);
    // Tested after isCompleted, so the current colour wins if both are set.
    if (isCurrent) border = eng::RgbHex(0xFF9B00);
    ui::RoundBox(x - w, y - h, x + w, y + h, eng::c_white, border, s);
    if (isCurrent && !isWaiting) {
        // Beams in the border's orange: white ones would vanish on the white box.
        const eng::SpriteId beam = ui::Spr().beam;
        // Six beams 60 degrees apart make a full ring. The white disc is drawn over their middle,
        // so the reward drawn later stands on a plain ground.
        for (int i = 0; i < 6; ++i)
            if (beam >= 0) d::SpriteExt(beam, 0, x, y, 0.5 * s, 0.5 * s, beamAngle + 60 * i, border, 0.35);
        d::SetColor(eng::c_white);
        d::Circle(x, y, 32 * s, false);
    }
    ui::TextStyle ts;
    ts.scale = 0.6 * s;
    if (isWaiting && secondSpan > 0) {
        ts.outline = eng::RgbHex(0xC0C0C0);
        ui::Text(x, y + 54 * s, TimeFormat(secondSpan), ts);
    } else {
        ts.outline = border;
        ui::Text(x, y + 58 * s, _s("label_day_X", day), ts);
    }
    DrawReward(*this, s);
    if (isCompleted && ui::Spr().checkmark >= 0)
        d::SpriteExt(ui::Spr().checkmark, 0, x, y - 50 * s, 0.7 * s, 0.7 * s, 0, eng::c_white, 1);
}

// Silences what lies behind first, by pausing the game or hiding the menus, then builds the popup,
// its five cards and the done button. The cards get neither callbacks nor input, so the button is
// the only control among the items added here.
void DialogShowDailies() {
    if (ui::InGameScene()) GamePauseSilent();
    else MenuHideAll();
    MenuPopup& p = MenuPopupCreate(PopupId::Dailies, _s("label_dailies"));
    p.info = TextUpper(_s("info_dailies"));
    p.width = 800;
    p.height = 400;
    p.itemSpacing = 10;
    p.yItemOff = -32;
    p.canBeSkipped = true;
    // The row stands clear of the done button on the bottom edge.
    p.bottomPadd = 90;
    const MissionRef daily = MissionById("mDaily");
    // With index 2 the first two cards are done, the third is current and the last two are plain.
    // An index of 5 or more marks all five as done. Without the mission the first card counts as
    // current, but shows no wait.
    const int i0 = daily ? daily->index : 0;
    for (int i = 0; i < 5; ++i) {
        DailyItem* c = eng::W().create<DailyItem>(p.x, p.y);
        c->callback = nullptr;
        c->onRelease = nullptr;
        c->onEnter = nullptr;
        c->onConfirm = nullptr;
        c->day = i + 1;
        c->isCompleted = i < i0;
        c->isCurrent = i == i0;
        SetReward(*c, DailyGetReward(i));
        if (c->isCurrent && daily) {
            SetWait(*c, *daily);
            // A reward held by the mission itself takes precedence over the one listed for the
            // day.
            if (!daily->rewards.empty()) SetReward(*c, daily->rewards.front());
        }
        c->selectable = false;
        c->interactive = false;
        c->group = -1;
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
    MenuPopupAddSubItem(p, *done);
    // Focus is given last, when the button is set up and already belongs to the popup.
    UiFocusItem(done);
}

// Makes a single card outside the dialog for the caller to place. Null means there is no daily
// mission to show, so callers have to test the result.
DailyItem* DailyShowCurrent(double x, double y) {
    MissionRef daily = MissionById("mDaily");
    if (!daily) return nullptr;
    // A completed mission is restarted before anything is read from it, so the card shows the
    // state, reward and day of the new run. The restart may give no mission, hence the second
    // test.
    if (daily->state == kMissionCompleted) daily = MissionDailyRestart(*daily);
    if (!daily) return nullptr;
    DailyItem* c = eng::W().create<DailyItem>(x, y);
    c->isCurrent = true;
    SetWait(*c, *daily);
    SetReward(*c, DailyGetReward(daily->index));
    c->day = daily->index + 1;
    c->ID = "btnCurrentDaily";
    c->group = -1;
    return c;
}

}  // namespace game
