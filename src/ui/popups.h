#pragma once
// MenuPopup: the modal box the dialogs open over the darkened field. It rises
// from below the view, lays out a main row (`items`: cards or buttons) and a
// row of buttons on its bottom edge (`subItems`), shows a title tab and an
// info text; once hidden it slides down, gives the run back (camera follows
// the hero, the game unpauses) unless another popup is still active, runs
// `onHide` and destroys both rows with itself.
//
// Opening one is the dialog's business: pause first when the dialog pauses
// (GamePauseSilent), then
//   MenuPopup& p = MenuPopupCreate("popupUpgrades", "POWER UP!");
//   p.width = 1100; p.height = 620; p.itemWidth = 280; p.itemHeight = 480;
//   MenuPopupAddItem(p, card);      // index = position in the row
//   MenuPopupAddSubItem(p, button);
// Close it with `hide = true`, `closeIn = n`, DialogClose or DialogCloseDelayed.
//
// ConfirmPop: the small bubble under an item cell that asks for a
// confirmation or shows a note; the input road tests it before anything else.
#include <functional>
#include <string>
#include <vector>

#include "engine/entity.h"
#include "ui/element.h"

namespace game {

// The ID of a popup.
namespace PopupId {
inline constexpr const char* Upgrades = "popupUpgrades";
inline constexpr const char* Dailies = "popupDailes";  // also the weapon-unlock offer
inline constexpr const char* FreeItem = "freeItem";
inline constexpr const char* None = "btnNone";  // any other, such as the restart-boost popup
}  // namespace PopupId

class MenuPopup : public UiElement {
    SURVIVOR_KIND(MenuPopup, UiElement)
public:
    std::string info;
    std::vector<eng::Handle> items, subItems;
    int itemCount = 0;
    double itemWidth = 128, itemSpacing = 30;
    double itemHeight = 128;
    double bottomPadd = 50;
    double yItemOff = 0;
    double yOff = 0, yOffHide = 0;
    bool inPosition = false;
    int closeIn = 0;
    bool canBeSkipped = false;
    std::function<void(MenuPopup&)> onHide;  // just before the slide-out ends in destruction
    bool unPauseAttempt = false;
    double bgAlpha = 0;

    void onCreate() override;
    void onEndStep() override;
    void onDrawLate() override;
    void onDestroy() override;
    std::string_view uiText() const override { return title; }

private:
    // Text fits, worked out again only when the text or the width changes.
    std::string fittedInfo_, fittedTitle_;
    double fittedWidth_ = 0, infoScale_ = 0.8;
    double fittedTitleWidth_ = 0, tabHalf_ = 100, titleScale_ = 1.3;
};

class ConfirmPop : public eng::Entity {
    SURVIVOR_KIND(ConfirmPop, eng::Entity)
public:
    eng::Handle owner{};  // the cell (a UiElement)
    std::string text;     // "label_purchase" at creation
    int type = 0;         // 0 confirmation, 1 unlock note (256 wide), 2 advertisement note (220 wide)
    bool interactive = true;
    bool hovered = false;
    double width = 150, height = 54, scale = 0.4, tScale = 0.65;
    int hoverColor = eng::RgbHex(0x88AA00), bgColor = eng::RgbHex(0x89A02C), textColor = 0xFFFFFF;
    bool hide = false;
    double left = 0, right = 0, top = 0, bottom = 0;

    void onCreate() override;
    void onStep() override;
    void onDraw() override {}
    void onDrawLate() override;
    bool contains(double px, double py) const { return px >= left && px <= right && py >= top && py <= bottom; }
};

// A restart boost: what the boost popup offers.
struct RestartBoost {
    std::string ID, title;
    double time = 0;
    int icon = 0;
};

// A popup at the view's centre, below the view, with its ID and title.
MenuPopup& MenuPopupCreate(const std::string& id = PopupId::None, const std::string& title = "");
// Appends to the main row / the bottom row, setting the element's index and menu.
void MenuPopupAddItem(MenuPopup& p, UiElement& e);
void MenuPopupAddSubItem(MenuPopup& p, UiElement& e);
// The first popup with that ID that is not hiding; the first panel with that ID, hiding or not.
MenuPopup* PopupById(std::string_view id);
class Menu;
Menu* MenuById(std::string_view id);
// A popup with that ID (any when empty) is not hiding, not counting down to
// close and not waiting.
bool PopupIsActive(std::string_view id = {});
// Hides the first popup that is not hiding; true when there was one.
bool DialogClose();
// Every popup that is not hiding and has no close countdown closes in `frames`.
void DialogCloseDelayed(int frames);
// The restart-boost popup (three "boostUp" buttons), made at the holder's position.
MenuPopup& MenuShowPopup(const eng::Entity& at);
// A confirm bubble for a cell; every other bubble starts hiding.
ConfirmPop& ConfirmPopCreate(UiElement& owner, const std::string& text, int type = 0);

}  // namespace game
