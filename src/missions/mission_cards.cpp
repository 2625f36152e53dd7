// The mission cards: the stack slides in from the right edge, each card eases
// to its slot and opens downwards to list its tasks; a completed card checks
// off, slides out and is removed.
#include "missions/mission_cards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/paint.h"
#include "engine/world.h"
#include "missions/mission_art.h"
#include "missions/missions.h"
#include "ui/ui.h"
#include "view/view.h"

namespace game {

namespace {
// The cards draw on the overlay, above the world's popups; a modal popup covers them.
bool CoveredByPopup() { return PopupIsActive() || PopupSettingsShowing(); }
}  // namespace

namespace {

namespace d = eng::draw;

constexpr int kGreen = eng::MakeColor(0x88, 0xAA, 0x00);
constexpr int kGreenDark = eng::MakeColor(0x4E, 0x66, 0x00);
constexpr int kGold = eng::MakeColor(0xFF, 0xD4, 0x2A);
constexpr int kLineOutline = eng::MakeColor(0x62, 0x41, 0x15);

// The card's parts, from its centre.
constexpr double kBadgeX = -118;              // reward badge, check mark, header's left end
constexpr double kHeaderRight = 150, kHeaderHalf = 22;
constexpr double kBackdropRight = 140;
constexpr double kArrowX = 126;
constexpr double kTitleX = -81, kTitleRight = 106;
constexpr double kTitleScale = 0.64, kAmountScale = 0.7, kRewardPreviewScale = 0.4;
// The cards belong under the HUD (the camera's overlay, depth 999): its
// corner buttons, which stand over the top card, are drawn over it. The task
// lines stay in front of their cards.
constexpr double kCardDepth = 1002, kLineDepth = 1001;

// The overlay is the HUD's space: its top-left is (0, 0).
double ViewRight() { return eng::OverlayWidth(); }
double ViewTop() { return 0; }

MissionControl* FirstStack() { return eng::W().first<MissionControl>(); }

// A card for the mission at the stack's next slot, with one line per task
// waiting above the view. A card added to a standing stack slides in.
MissionItem* CreateCard(MissionControl& stack, const MissionRef& m, bool slideIn) {
    eng::World& w = eng::W();
    const double y = stack.nextSlotTop();
    auto* card = w.create<MissionItem>(ViewRight() + stack.xOff, y);
    card->mission = m;
    if (!m->rewards.empty()) card->reward = m->rewards.front();
    if (slideIn) card->xOff = card->xOffHide;
    card->x += card->xOff;
    stack.items.push_back(card->id());
    for (size_t i = 0; i < m->tasks.size(); ++i) {
        auto* line = w.create<TaskItem>(card->x, ViewTop() - 256);
        line->mission = m;
        line->taskIndex = i;
        card->items.push_back(line->id());
    }
    return card;
}

// A press or touch that began this frame inside the box.
bool PressedInside(double l, double t, double r, double b) {
    using namespace eng::input;
    auto inside = [&](double px, double py) { return px >= l && px <= r && py >= t && py <= b; };
    if (MousePressed() && inside(MouseOverlayX(), MouseOverlayY())) return true;
    for (int f = 0; f < eng::kMaxTouches; ++f)
        if (TouchPressed(f) && inside(TouchOverlayX(f), TouchOverlayY(f))) return true;
    return false;
}

// Lines the text takes when wrapped as the text draw wraps it.
int WrappedLineCount(const std::string& text, double wrapWidth) {
    int lines = 0;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::string cur;
        size_t i = 0;
        while (i <= para.size()) {
            size_t sp = para.find(' ', i);
            if (sp == std::string::npos) sp = para.size();
            std::string word = para.substr(i, sp - i);
            std::string trial = cur.empty() ? word : cur + " " + word;
            if (d::TextWidth(trial) > wrapWidth && !cur.empty()) {
                ++lines;
                cur = word;
            } else {
                cur = trial;
            }
            i = sp + 1;
        }
        ++lines;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Colour, alpha and font as the card found them; the alignment back to left and top.
struct TextState {
    eng::FontId font = d::GetFont();
    int color = d::GetColor();
    double alpha = d::GetAlpha();
    ~TextState() {
        d::SetFont(font);
        d::SetColor(color);
        d::SetAlpha(alpha);
        d::SetHAlign(eng::HAlign::Left);
        d::SetVAlign(eng::VAlign::Top);
    }
};

// Outfit sprites of a set's items, as the catalogue has them.
eng::SpriteId ItemSprite(const char* id) {
    eng::Value item = ItemGetById(id);
    const eng::Value& s = item.get(ItemKey::Sprite);
    return s.isString() ? eng::SpriteFind(s.str()) : -1;
}

// The outfit sprites of a set reward: hat, neck and body; -1 where missing.
std::array<eng::SpriteId, 3> SetPreviewSprites(const std::string& set) {
    if (set == "spaceSet") return {ItemSprite("spaceHelmet"), -1, ItemSprite("spaceSuit")};
    if (set == "vampireSet") return {ItemSprite("vampHair"), ItemSprite("itemVampTeeth"), ItemSprite("vampDress")};
    return {-1, -1, -1};
}

bool FrameDrawable(eng::SpriteId s, double frame) {
    return s >= 0 && eng::SpriteGet(s) && frame >= 0 && frame < eng::SpriteFrames(s);
}

}  // namespace

// ---- Task line ----

StatTask* TaskItem::task() const {
    if (!mission || taskIndex >= mission->tasks.size()) return nullptr;
    return &mission->tasks[taskIndex];
}

const std::string& TaskItem::text() {
    const StatTask* t = task();
    if (!t) {
        text_.clear();
        return text_;
    }
    if (!textBuilt_ || t->value != textValue_ || t->goal != textGoal_ || t->label != textLabel_) {
        text_ = t->label + " (" + StrArg::NumberText(t->value) + "/" + StrArg::NumberText(t->goal) + ")";
        textValue_ = t->value;
        textGoal_ = t->goal;
        textLabel_ = t->label;
        textBuilt_ = true;
        textMeasured_ = false;
    }
    return text_;
}

void TaskItem::onCreate() {
    depth = kLineDepth;
    visible = false;
}

void TaskItem::onEndStep() {
    left = x - width / 2;
    right = x + width / 2;
    top = y - height / 2;
    bottom = y + height / 2;
}

void TaskItem::onDrawOverlay() {
    StatTask* t = task();
    if (!t || CoveredByPopup()) return;
    // A task that moved since the last drawing flashes for a moment.
    if (t->justChanged) {
        t->justChanged = false;
        lightUp = card::kLightUpFrames;
    }
    const bool done = t->state == 1;
    d::SpriteExt(mission_art::Marker(), 0, left - 18, y, 0.5, 0.5, 0, done ? kGreen : eng::c_white, 1);
    int colour = eng::c_white;
    if (done) {
        colour = kGreen;
    } else if (lightUp > 0) {
        colour = kGold;
        lightUp -= 1;
    }
    TextState keep;
    d::SetFont(mission_art::Font());
    d::SetHAlign(eng::HAlign::Left);
    d::SetVAlign(eng::VAlign::Top);
    d::SetAlpha(1);
    d::SetColor(colour);
    // The card's text scale, separation and wrap are for text of scale 1;
    // the card font is drawn kFontScale times smaller to match.
    const double scale = card::kTextScale * mission_art::kFontScale;
    const double sep = card::kLineSeparation / mission_art::kFontScale;
    const double wrap = card::kWrapWidth / mission_art::kFontScale;
    const std::string& s = text();
    draw_text_outline_ext(left + 5, top, s, kLineOutline, scale, sep, wrap);
    if (!textMeasured_) {
        height = WrappedLineCount(s, wrap) * sep * scale;
        textMeasured_ = true;
    }
}

// ---- Card ----

void MissionItem::onCreate() {
    depth = kCardDepth;
    yTarget = y;
    mission_art::Ensure();
}

void MissionItem::onDestroy() {
    for (eng::Handle h : items) eng::W().destroy(h);
    items.clear();
}

void MissionItem::onEndStep() {
    // The element base: the box, the counters, the hide countdown.
    left = x - width / 2;
    right = x + width / 2;
    top = y - height / 2;
    bottom = y + height / 2;
    if (ignore > 0) --ignore;
    if (shake > 0) --shake;
    if (hideIn > 0 && !hide) {
        --hideIn;
        if (hideIn == 0) hide = true;
    }

    if (mission) {
        double run = top + 64;
        contentHeight = card::kHeaderContent;
        for (eng::Handle h : items) {
            TaskItem* line = eng::W().get<TaskItem>(h);
            if (!line) continue;
            if (expanded) {
                line->visible = true;
                line->x = x + card::kLineIndent;
                line->y = run + line->height / 2;
                run += line->height + card::kSlotGap;
                contentHeight += line->height + card::kSlotGap;
            } else {
                line->visible = false;
            }
        }
    }
    y += (yTarget - y) * 0.15;
    if (hideIn > 0) {
        --hideIn;
        if (hideIn == 0) hide = true;
    }
    if (hide || tempHide) {
        xOff += (xOffHide - xOff) * 0.1;
        if (xOff > card::kHiddenGone && completed) destroyReady = true;
    } else {
        // A press the HUD's corner button over the card took is the button's alone.
        if (interactive && !GuiHoldsPointer() && PressedInside(left, top, right, bottom)) expanded = !expanded;
        xOff += (0 - xOff) * 0.1;
    }
    tempHide = false;
}

void MissionItem::onDrawOverlay() {
    if (!mission || CoveredByPopup()) return;
    TextState keep;
    const eng::FontId font = mission_art::Font();

    if (expanded) {
        d::SetColor(eng::c_black);
        d::SetAlpha(0.4);
        d::Rect(x + kBadgeX, y, x + kBackdropRight, y + contentHeight);
    }
    // The header bar, lifted off the field by a soft shadow.
    d::SetColor(eng::c_black);
    d::SetAlpha(0.22);
    d::RoundRect(x + kBadgeX, y - kHeaderHalf + 3, x + kHeaderRight, y + kHeaderHalf + 3, 13);
    d::SetAlpha(1);
    d::SetColor(kGreen);
    d::RoundRect(x + kBadgeX, y - kHeaderHalf, x + kHeaderRight, y + kHeaderHalf, 13);
    d::SetColor(eng::c_white);
    d::SetAlpha(0.18);
    d::RoundRect(x + kBadgeX + 4, y - kHeaderHalf + 3, x + kHeaderRight - 4, y - 4, 9);
    d::SetAlpha(1);

    d::SpriteExt(mission_art::ExpandIcon(), 0, x + kArrowX, y, 0.5, expanded ? -0.5 : 0.5, 0, eng::c_white, 1);

    // The title, shrunk to the header when a language runs long.
    d::SetFont(font);
    if (titleScale_ < 0) {
        const double base = kTitleScale * mission_art::kFontScale;
        const double width = d::TextWidth(mission->title) * base;
        const double room = kTitleRight - kTitleX;
        titleScale_ = width > room ? base * room / width : base;
    }
    d::SetHAlign(eng::HAlign::Left);
    d::SetVAlign(eng::VAlign::Middle);
    d::SetColor(eng::c_white);
    draw_text_outline_transformed(x + kTitleX, y, mission->title, 2, kGreenDark, titleScale_);

    const double bx = x + kBadgeX;
    d::SpriteExt(mission_art::Badge(), 0, bx, y, 0.5, 0.5, 0, eng::c_white, 1);
    if (!completed && reward) {
        if (reward->type == kRewardSet) {
            if (!previewReady_) {
                preview_ = SetPreviewSprites(reward->value.str());
                previewReady_ = true;
            }
            if (preview_[0] < 0 && preview_[1] < 0 && preview_[2] < 0)
                d::SpriteExt(mission_art::Outfit(), 0, bx, y, 0.55, 0.55, 0, eng::c_white, 1);
            else
                RigDrawOutfit(bx, y, preview_[0], -1, preview_[1], preview_[2], kRewardPreviewScale);
        } else if (FrameDrawable(mission->iconSprite, mission->iconIndex)) {
            const double s = mission->iconScaleMod * 0.5;
            d::SpriteExt(mission->iconSprite, mission->iconIndex, bx, y, s, s, 0, eng::c_white, 1);
        } else if (reward->type == kRewardItem) {
            d::SpriteExt(mission_art::Gift(), 0, bx, y, 0.55, 0.55, 0, eng::c_white, 1);
        }
        if (reward->type == kRewardCoins) {
            d::SetHAlign(eng::HAlign::Center);
            d::SetVAlign(eng::VAlign::Middle);
            const double s = kAmountScale * mission_art::kFontScale;
            if (amountText_.empty()) amountText_ = ValueText(reward->value);
            // A dark rim under the gold one keeps the number readable on a bright field.
            d::SetColor(eng::c_white);
            draw_text_outline_transformed(bx, y + 20, amountText_, 3.5, eng::paint::kRim, s);
            draw_text_outline_transformed(bx, y + 20, amountText_, 2, kGold, s);
        }
    }
    if (completed) {
        checkScale = reach(checkScale, card::kCheckSettled, card::kCheckStep);
        d::SpriteExt(mission_art::CheckMark(), 0, bx, y, checkScale, checkScale, 0, eng::c_white, 1);
        if (!checkInPlace && checkScale == card::kCheckSettled) {
            PlaySound("snd_punch", 0.2);
            checkInPlace = true;
            hideIn = card::kHideAfterCheck;
        }
    }
}

// ---- Stack ----

void MissionControl::onCreate() {
    mission_art::Ensure();
    if (ConfigExists() && config().showMission) MissionItemsReload();
}

void MissionControl::onDestroy() {
    for (eng::Handle h : items) eng::W().destroy(h);
    items.clear();
}

double MissionControl::nextSlotTop() const {
    double slot = ViewTop() + card::kStackTop;
    for (eng::Handle h : items) {
        const MissionItem* c = eng::W().get<MissionItem>(h);
        if (c) slot += c->height + std::max(c->contentHeight, card::kHeaderContent) + card::kSlotGap;
    }
    return slot;
}

void MissionControl::onEndStep() {
    if (!hide) {
        xOff = reach(xOff, card::kStackShown, card::kStackSlideStep);
    } else {
        xOff += (card::kStackHidden - xOff) * 0.1;
        if (xOff > card::kStackGone) {
            eng::W().destroy(this);
            return;
        }
    }
    const double right = ViewRight();
    double slot = ViewTop() + card::kStackTop;
    for (eng::Handle& h : items) {
        MissionItem* c = eng::W().get<MissionItem>(h);
        if (!c) continue;
        c->x = right + xOff + c->xOff;
        c->yTarget = slot;
        slot += c->height + c->contentHeight + card::kSlotGap;
        if (c->destroyReady) {
            eng::W().destroy(c);
            h = eng::Handle{};
        }
    }
}

// ---- Operations ----

void MissionControlPlace() { eng::W().create<MissionControl>(0, 0); }

eng::Handle MissionItemCreate(const MissionRef& mission) {
    MissionControl* stack = FirstStack();
    if (!stack || !mission) return eng::Handle{};
    return CreateCard(*stack, mission, true)->id();
}

void MissionItemsReload() {
    eng::World& w = eng::W();
    w.each<MissionControl>([&](MissionControl& stack) {
        for (eng::Handle h : stack.items) w.destroy(h);
        stack.items.clear();
        // A copy: building a card never changes the list, but the list is the game's.
        const MissionList list = MissionsGet();
        for (const MissionRef& m : list)
            if (m->state == kMissionActive) CreateCard(stack, m, false);
    });
    MissionsCheckAll();
    MissionTasksShow(false);
}

void MissionTasksShow(bool expanded) {
    eng::W().each<MissionItem>([&](MissionItem& c) { c.expanded = expanded; });
}

void MissionCardsMarkCompleted(std::string_view id) {
    eng::W().each<MissionItem>([&](MissionItem& c) {
        if (c.mission && c.mission->ID == id && !c.completed) c.completed = true;
    });
}

void MissionControlsHide() {
    eng::W().each<MissionControl>([](MissionControl& s) { s.hide = true; });
}

void MissionCardsTempHide() {
    eng::W().each<MissionItem>([](MissionItem& c) { c.tempHide = true; });
}

MissionItem* MissionCardAt(double ox, double oy) {
    MissionItem* hit = nullptr;
    eng::W().each<MissionItem>([&](MissionItem& c) {
        if (hit || !c.mission || !c.interactive || c.hide || c.tempHide || c.ignore > 0) return;
        if (ox >= c.left && ox <= c.right && oy >= c.top && oy <= c.bottom) hit = &c;
    });
    return hit;
}

}  // namespace game
