#pragma once
// The button kinds: Button (a round icon button with a caption under it),
// CloseButton (the close disc of panels), GroupItem (a category tab) and
// MenuItem (a rectangular text item), plus the badge every cell can show.
//
// A button is made invisible and shows itself one frame later, once its panel
// or popup has placed it (frame timer 0); it takes no input in its first five
// frames (ignore 10, counted down twice a frame). Setting `hide` shrinks it
// away and destroys it. Buttons draw in the late world draw only.
#include <string>
#include <vector>

#include "engine/value.h"
#include "ui/element.h"

namespace game {

class Button : public UiElement {
    SURVIVOR_KIND(Button, UiElement)
public:
    std::string text;  // caption under the button; a popup button's title
    int icon = 0;      // frame of iconSet; -1 for none
    eng::SpriteId iconSet = -1;
    int iconBlend = 0xFFFFFF;
    double iconAngle = 0, iconRotate = 0, iconAngleSpd = 20;  // iconRotate 360: one full turn
    eng::Value value = -1;  // the action's payload (a mode id, a boost's item id, ...)
    bool toggler = true, on = true;
    double onAlpha = 1, offAlpha = 0.5;
    bool available = true;
    int bg = 0;  // -1: no background disc
    bool drawOutline = false;
    bool drawBonusTag = false;
    double bonusTagAngle = 0;
    bool adButton = false;
    bool point = false;  // a pointing hand bobs above it
    bool popup = false;  // popup caption: the title over a box of lines
    std::vector<std::string> strings;  // the lines of the caption box; set them before the button shows
    double popupScale = 0;
    std::string bubble;  // small speech bubble at the upper left
    bool hookedPos = true;
    double xOff = 0, yOff = 0, cx = 0, cy = 0;  // offsets from the view's corner and centre at creation
    bool settingBtn = false;
    // Payload of child kinds and their screens.
    eng::Handle owner{};
    eng::Value item = -1;
    double price = 0;
    int levelBubble = 0;
    int hold = 0, holdMax = 30;
    // The scale the last draw used (scale, selection, bump and pulse).
    double drawScale = 1;

    void onCreate() override;
    void onTimer(int n) override;
    void onEndStep() override;
    void onDrawLate() override;
    std::string_view uiText() const override { return text.empty() ? std::string_view(title) : std::string_view(text); }

protected:
    // Where the button draws this frame (a free button follows the view).
    void placeFree();
    // The scale and unscaled wrap width at which the text fits `maxWidth` in
    // `lines` lines; remembered until the text or the wanted scale changes.
    void captionFit(std::string_view t, double scale, double maxWidth, int lines, double& outScale, double& outWrap,
                    double least = -1);

private:
    std::string fitText_;
    double fitScale_ = -1, fitWidth_ = -1, fitOutScale_ = 1, fitOutWrap_ = -1;
    double linesWidth_ = -1;  // of the popup lines, measured once
};

class CloseButton : public Button {
    SURVIVOR_KIND(CloseButton, Button)
public:
    int color = eng::RgbHex(0x808080);
    bool showHint = false;

    void onCreate() override;
    void onDrawLate() override;
};

class GroupItem : public Button {
    SURVIVOR_KIND(GroupItem, Button)
public:
    eng::SpriteId iconSprite = -1;
    int iconIndex = 0;
    double iconScale = 1.2, iconScaleMod = 1;

    void onCreate() override;
    void onDrawLate() override;
};

class MenuItem : public Button {
    SURVIVOR_KIND(MenuItem, Button)
public:
    int bgColor = eng::RgbHex(0x404040), textColor = 0xFFFFFF, bgHovered = eng::RgbHex(0x808080);
    bool enabled = true;
    bool drawTitle = true;

    void onCreate() override;
    void onDrawLate() override;
};

// A holder a scene may place; nothing in the game makes one.
class MenuBase : public eng::Entity {
    SURVIVOR_KIND(MenuBase, eng::Entity)
public:
    std::vector<eng::Handle> buttons{eng::Handle{}};
    int bc = 0, selectedIdx = 0;
    void onDraw() override {}
};

// Draws the element's badge centred at (x, y); nothing unless showBubble.
void DrawBubble(const UiElement& e, double x, double y);
// Destroys every Button at once.
void ButtonsRemove();
// The first Button with that ID, or null.
Button* ButtonById(std::string_view id);

}  // namespace game
