#pragma once
// The overlays that teach the side-view moves: the arrow-keys hint (a key
// cluster with a looping demonstration and the progress line of one run
// statistic), the tutorial overlay built on it (gesture demonstrations and a
// lesson list), and the two gesture hints (the phone picture and the thumb at
// a view edge). Positions are world coordinates of the camera's view.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "characters/characters.h"
#include "engine/entity.h"
#include "engine/handle.h"

namespace game {

// The moves of the side-view controls (ActionCode, characters.h) also number
// the hint slots.

// The camera's view: left, top, width and height in world coordinates.
struct ViewRect {
    double left = 0, top = 0, width = 1280, height = 720;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    double cx() const { return left + width * 0.5; }
    double cy() const { return top + height * 0.5; }
};
ViewRect TutorialView();

// How the hints speak: the control scheme in use picks it.
enum class HintWording { None, Touch, Keys, Wasd, Gamepad };
// None on a console build; else by the first local player: a pad scheme; keys
// when a key was the last input (WASD for that scheme); touch on a touch
// build or the touch stick or pointer scheme; else keys.
HintWording HintWordingInUse();
// The same with the last input given: a key (true) or the pointer.
HintWording HintWordingFor(bool keysLast);
const char* HintWordingName(HintWording w);

// A hint for the info strip. `set` is false for an empty slot.
struct InfoMsg {
    std::string text;
    eng::SpriteId sprite = -1;
    int icon = 0;
    double angle = 0;
    bool set = false;
    InfoMsg() = default;
    InfoMsg(std::string text, eng::SpriteId sprite, int frame, double angle)
        : text(std::move(text)), sprite(sprite), icon(frame), angle(angle), set(true) {}
};

// One key of the cluster: its cell counted from the anchor, its arrow's turn.
struct KbButton {
    int index = 0;
    double xpos = 0, ypos = 0, indAngle = 0;
    eng::SpriteId sprite = -1, spriteDown = -1, spriteInd = -1, spriteIndDown = -1;
    bool down = false, hold = false;
    int stateTime = 0;
    double stateProg = 0;
    KbButton() = default;
    KbButton(int index, double xpos, double ypos, double indAngle)
        : index(index), xpos(xpos), ypos(ypos), indAngle(indAngle) {}
};

// One step of a key demonstration: button ID held `time` frames.
struct KeyStep {
    int ID = 4;
    bool hold = false;
    int time = 1;
};

class KbArrows : public eng::Entity {
    SURVIVOR_KIND(KbArrows, eng::Entity)
public:
    // Keys and layout
    double bw = 136, bh = 140, scale = 0.7;
    std::array<KbButton, 5> buttons;
    HintWording wording = HintWording::Keys;  // what the key caps and the reminder show
    bool keysLast = false;                    // a key, not the pointer, was pressed last
    // Demonstration
    std::vector<KeyStep> sequence;
    int seqStep = 0, seqLoops = 0, maxLoops = 20, wait = 0;
    int seqIndex = 0, timeOut = 0;
    // Slide
    int transition = 0, waitTrans = 60;
    bool hide = false;
    // Progress line
    std::string statKey;  // empty: no line
    double statReq = 0, statValue = 0, statLast = 0, statOffset = 0;
    std::string statTitle, statStr;
    bool statStrUpdate = true, statReached = false;
    int hlText = 0;
    double bumpText = 0;
    // Keyboard reminder
    int showKbAlert = 0;
    double kbAlertScale = 0;
    std::string reminderText;  // in the wording's terms
    // The arrow-keys hint's own lessons: the one showing (-1 before the first).
    int lesson = -1;

    void onCreate() override;
    void onStep() override;
    void onDraw() override {}
    void onDrawLate() override;

    // The sequence routine: the next lesson, or the way out after the last.
    virtual void startNextSequence();
    // The line with its requirement check; it ends every late draw.
    void drawProgressLine();
    // Where the overlay stands across: the view's centre, or beside the touch stick.
    virtual double placeX() const;
    // The count the line shows: the statistic less the offset, at most the requirement.
    double countShown() const;
    // Key caps and indicators for the wording.
    void setKeyArt(HintWording w);
    // The control scheme in use changed: the pictures (and texts) follow it.
    virtual void onWordingChanged(HintWording w);

protected:
    void drawReminder(double cx, double cy);
    void drawKeys();
};

// One lesson of the tutorial.
struct TutorialLesson {
    std::string statKey;
    double statReq = 0;
    std::string titleKey;
    int action = -1;  // the hint slot and the phone's move
};

class Tutorial : public KbArrows {
    SURVIVOR_KIND(Tutorial, KbArrows)
public:
    std::array<InfoMsg, 100> messages;
    // The lessons; the base's key steps stay empty.
    std::vector<TutorialLesson> sequence;
    int sequenceSize = 0;
    bool newMove = true, logEnd = true;
    bool next = false;
    int mDelay = 0, timer = 0, hintPause = 0, hintTimes = 0, switchDelay = 0;
    double yOff = -200;
    int step = 0, index = 0, fails = 0, stage = 0, action = 1, act = -1;
    int lastInput = 0;
    bool ignoreNext = false;
    int mode = 5;
    eng::Handle phone{};
    std::vector<double> stepScale{0.1}, stepOffset{0};
    bool mobile = false;
    // Demonstration
    int side = 1;
    double swipeRange = 260, swipeSpd = 6, swipeDist = 0;
    double offx = 0, offy = 0, dx = 0, dy = 0;
    double centerScale = 0, outerScale = 1.1, outerAngle = 0, alpha = 0;
    // Which demonstration drew last: "hold", "tap", "swipe" or "".
    const char* demo = "";

    void onCreate() override;
    void onDrawLate() override;
    void startNextSequence() override;
    void onWordingChanged(HintWording w) override;
    // The view's centre: the demonstration takes both sides, and the line reads over the stick.
    double placeX() const override;

    // Fills the hint slots 14 to 21 in the wording; a console build fills none.
    void buildMessages(HintWording w);
    // The demonstration's anchor on side s.
    void anchor(int s, double& ax, double& ay) const;
    // Lesson i's line, offset and hints (the info strip, the phone's move, the thumbs).
    void startLesson(int i);

private:
    void demonstrate(bool held, double midx, double midy, double half);
};

// The phone held sideways whose thumb shows one move.
class TutorialPhone : public eng::Entity {
    SURVIVOR_KIND(TutorialPhone, eng::Entity)
public:
    int index = -1, indexPrev = -1;
    double width = 0;
    double angle = 0, tAngle = 0, shake = 0;
    int thumbSide = -1;
    eng::SpriteId thumbSprite = -1;
    double thumbAngle = 0, thumbScale = 1;
    bool wiggle = false, rail = false;
    double railDir = 0;
    bool showArrow = false;
    double arrowAngle = 0;
    bool hide = false, transition = false;
    double checkScale = 0;
    int checkDelay = 0;
    bool justChanged = false;

    void onCreate() override;
    void onDraw() override;
};

// A thumb at the left (dir 1) or right (dir -1) edge that taps or strokes.
class TutorialThumb : public eng::Entity {
    SURVIVOR_KIND(TutorialThumb, eng::Entity)
public:
    std::string state = "none";
    int dir = 1, swipeDir = 1;
    double scale = 1, tapAngle = 15, loff = 0, xoff = 0, yoff = 0, swipeRange = 128;
    int mDelay = 0;

    void onCreate() override;
    void onTimer(int n) override;
    void onEndStep() override;
    void onDraw() override {}
    void onDrawLate() override;
    // Stands at its edge point moved by loff along its turn and by (xoff, yoff).
    void place();
};

void ThumbCreate(const std::string& state, int dir, int swipeDir = 0);

// What the side-view control step read this frame, for the thumb hints.
struct ThumbInput {
    bool leftPress = false, rightPress = false, upPress = false, downPress = false;
    bool leftHeld = false, rightHeld = false;
};
// The control step's part in the hints: removes every thumb the gesture
// answers and raises `next` on every Tutorial once per thumb tested.
void TutorialThumbsInput(const ThumbInput& in);

// The game scene's part: a tutorial run gets the overlay (and the phone on a
// touch scheme) once the hero stands on the field.
void TutorialPlace();
// Places the overlays now, for a look at them: "tutorial", "arrowkeys" or
// "gesture" (the phone on its swipe move and two thumbs). False for other names.
bool TutorialOpenForLook(const std::string& what);

}  // namespace game
