#pragma once
// What rises, slides and speaks over the field: floating texts and centred
// announcements, unlock and message banners, the info strip, speech bubbles,
// and the overlay health bars.
#include <string>

#include "engine/entity.h"
#include "engine/handle.h"
#include "engine/value.h"

namespace game {

// The growing, holding, shrinking part of a floating text, kept apart so
// that what is left of a text's life can be counted ahead.
struct PopLife {
    double scale = 0.4, scaleMax = 0.8;
    int mDelay = 20;
    bool pop = true;
    double spd = 6;
    bool hide = false;
    // One frame of size and motion; false when the text has shrunk away.
    bool step();
};

// A damage number, a word over a character, or (centred) a big announcement.
class PopDmgText : public eng::Entity {
    SURVIVOR_KIND(PopDmgText, eng::Entity)
public:
    std::string txt = "0";
    double value = 0;
    bool stroked = false;
    int strokeColor = 0;  // Config.colorGreen at creation
    PopLife life;
    double basex = 0, offx = 0;
    bool center = false;
    double offy = 256;

    void onCreate() override;
    void onStep() override;
    void onDraw() override {}
    void onDrawLate() override;
};

// Frame updates a floating text has left, the one that removes it included.
int PopFramesLeft(const PopDmgText& p);

// An unlock banner: slides down from above the view, bumps its icon, holds, slides back.
class PopupUnlock : public eng::Entity {
    SURVIVOR_KIND(PopupUnlock, eng::Entity)
public:
    std::string label, title;
    eng::Value data;  // the ItemRecord announced, if any
    eng::SpriteId iconSet = -1;
    int icon = 1;
    double iconScaleMod = 1, iconScale = 1, iconAngle = 0, iconBump = 0;
    bool iconBumped = false;
    double iconOx = 0, iconOy = 0;
    int mDelay = 0, hold = 90;
    double yStart = -128, yPos = 192, yOff = -128;
    double width = 400, height = 100;
    double left = 0, right = 0, top = 0, bott = 0;
    std::string grantSound = "snd_swords";  // empty: none
    bool showParts = true;
    eng::Handle parts{};
    int tShake = 0;
    double shakeX = 0, shakeY = 0;
    double labelHeight = 0;
    bool measured = false, arrived = false;
    bool hide = false;

    void onCreate() override;
    void onDestroy() override;
    void onTimer(int n) override;
    void onStep() override;
    void onDraw() override {}
    void onDrawLate() override;

protected:
    // Width from the label (and the item title) once the maker set the fields.
    void measure();
    void drawBox(double alpha);
    void drawText(double alpha);
    virtual bool centred() const { return false; }
};

// A message banner: no icon, no sparkle ring, label and title centred.
class PopupText : public PopupUnlock {
    SURVIVOR_KIND(PopupText, PopupUnlock)
public:
    void onCreate() override;

protected:
    bool centred() const override { return true; }
};

// Frame updates a banner has left, the one that removes it included.
int BannerFramesLeft(const PopupUnlock& b);

// The info strip along the bottom of the view.
class InfoBar : public eng::Entity {
    SURVIVOR_KIND(InfoBar, eng::Entity)
public:
    std::string text;
    int time = 180;
    bool hide = false;
    double offset = 128, alpha = 1, padd = 20, textScale = 0.7, width = 0.5;
    int bgColor = 0, txtColor = 0xFFFFFF;
    eng::SpriteId icon = -1;
    double iconIndex = 0, iconAngle = 0, iconScale = 1;
    double lineHeight = 0;  // of the text at scale 1, measured at the first draw

    void onCreate() override;
    void onDraw() override {}
    void onDrawLate() override;
};

// A speech bubble over its owner.
class ChatBubble : public eng::Entity {
    SURVIVOR_KIND(ChatBubble, eng::Entity)
public:
    eng::Handle owner{};  // `char`: the entity it speaks for
    std::string text, shown;  // as given, and with "#" as line breaks
    int duration = 240, minDuration = 120;
    bool hide = false, autoHide = true, npcChat = false, waitForEnd = true;
    double scale = 0.1, scaleMax = 0.8;
    int lineCount = 1;
    double yoffset = 0, charOffset = 48;
    bool centered = false;
    double textWidth = -1;  // of `shown` at scale 1, measured at the first draw
    int lines = 1;          // lines of `shown`

    void onCreate() override;
    void onTimer(int n) override;
    void onDraw() override {}
    void onDrawLate() override;
};

// A health bar on the overlay: the wide boss bar or a small side bar.
class HpBar : public eng::Entity {
    SURVIVOR_KIND(HpBar, eng::Entity)
public:
    eng::Handle owner{};
    double hpMax = 100, targetHp = 100, hp = 0, fillSpeed = 2, ratio = 1;
    int type = 1, index = 0;
    double vspace = 64;
    double offset = 0, offsetHidden = 128, voffset = 256, voffsetTarget = 0;
    double width = 512, height = 48, left = 0, right = 0, top = 0, bottom = 0, border = 3;
    int dir = 1;
    double px = 0, py = 0;
    eng::SpriteId spritePortrait = -1;
    int portraitIndex = 10;
    double portraitSize = 0.7;
    bool hide = false, showValue = false;

    void onCreate() override;
    void onDestroy() override;
    void onEndStep() override;
    void onDraw() override {}
    void onDrawOverlay() override;
};

}  // namespace game
