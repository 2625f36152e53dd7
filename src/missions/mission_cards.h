#pragma once
// The mission cards of the HUD: a stack at the right edge of the overlay, one
// card per active mission (title and reward), opening downwards to list its
// tasks. Positions are overlay coordinates, so the cards stay put while the
// camera moves and zooms.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/entity.h"
#include "engine/handle.h"
#include "missions/mission_model.h"

namespace game {

// One task line of a card.
class TaskItem : public eng::Entity {
    SURVIVOR_KIND(TaskItem, eng::Entity)
public:
    MissionRef mission;
    size_t taskIndex = 0;  // the task shown: mission->tasks[taskIndex]
    double width = 280, height = 48;
    double left = 0, right = 0, top = 0, bottom = 0;
    int lightUp = 0;
    int group = -1;
    bool focusable = false, interactive = false;

    StatTask* task() const;
    // "LABEL (value/goal)".
    const std::string& text();

    void onCreate() override;
    void onEndStep() override;
    void onDraw() override {}
    void onDrawOverlay() override;

private:
    std::string text_;
    double textValue_ = -1, textGoal_ = -1;
    std::string textLabel_;
    bool textBuilt_ = false, textMeasured_ = false;
};

// One mission's card.
class MissionItem : public eng::Entity {
    SURVIVOR_KIND(MissionItem, eng::Entity)
public:
    std::string ID = "btnMission";
    MissionRef mission;
    std::optional<RewardTest> reward;  // the mission's first reward
    std::vector<eng::Handle> items;    // task lines, in task order
    double width = 300, height = 64;
    double left = 0, right = 0, top = 0, bottom = 0;
    double contentHeight = 0;  // below the header: 32, plus each shown line's height + 10
    bool expanded = false;
    bool completed = false;
    double checkScale = 1.5;
    bool checkInPlace = false;
    int hideIn = 0;
    bool hide = false;
    bool destroyReady = false;
    double yTarget = 0;
    double xOff = 0, xOffHide = 400;
    bool tempHide = false;
    int group = -1;
    bool focusable = false, interactive = true;
    int ignore = 0, shake = 0;

    void onCreate() override;
    void onDestroy() override;
    void onEndStep() override;
    void onDraw() override {}
    void onDrawOverlay() override;

private:
    double titleScale_ = -1;  // fitted once to the header
    std::string amountText_;
    std::array<eng::SpriteId, 3> preview_{-1, -1, -1};  // a set's hat, neck and body
    bool previewReady_ = false;
};

// The stack.
class MissionControl : public eng::Entity {
    SURVIVOR_KIND(MissionControl, eng::Entity)
public:
    std::vector<eng::Handle> items;  // cards in creation order; removed ones left empty
    bool hide = false;
    double xOff = 0;

    void onCreate() override;
    void onDestroy() override;
    void onEndStep() override;
    void onDraw() override {}

    // Where the next card stands: the slot top below the last card.
    double nextSlotTop() const;
};

// Card geometry and timing.
namespace card {
inline constexpr double kStackTop = 128;        // first slot below the overlay's top
inline constexpr double kStackShown = -180;     // stack offset from the right edge, shown
inline constexpr double kStackSlideStep = 10;   // per frame while sliding in
inline constexpr double kStackHidden = 256;     // eased to at the end of a run
inline constexpr double kStackGone = 250;       // past this the stack is removed
inline constexpr double kSlotGap = 10;
inline constexpr double kHeaderContent = 32;    // contentHeight of a collapsed card
inline constexpr double kLineIndent = 42;       // task line x from the card's x
inline constexpr double kCheckStart = 1.5, kCheckSettled = 0.65, kCheckStep = 0.1;
inline constexpr int kHideAfterCheck = 150;     // counted down twice a frame
inline constexpr double kHiddenGone = 380;      // past this a completed card is removed
// Task text: scale, line separation and wrap width in unscaled text units
// (on screen a line every 24.48 and a wrap at 220).
inline constexpr double kTextScale = 0.6;
inline constexpr double kLineSeparation = 68 * 0.6;
inline constexpr double kWrapWidth = 220 / 0.6;
inline constexpr int kLightUpFrames = 30;       // a changed task's line flashes
}  // namespace card

}  // namespace game
