/*
 * Keeps the world view on a tracked entity and eases its zoom and position. Camera::onBeginStep
 * settles the zoom and has CameraUpdate publish the view's edges; onEndStep then moves the view,
 * adds the shake and brings the interface up to date. TrackBall is a follow point that eases
 * towards a target of its own, picks the zoom the camera should head for and stays within the
 * limits the camera works out. The camera is reached through one global pointer, so code that may
 * run without a camera has to ask CameraExists first.
 */
#include "view/camera.h"

#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "view/screen.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/sprites_field.h"
#include "view/view.h"

namespace game {

namespace {
Camera* g_camera = nullptr;

// Goes the fraction t of the way from a to b: from 0 to 100 with 0.15 gives 15. Called every
// frame, it slows down as it gets near.
double Ease(double a, double b, double t) { return a + (b - a) * t; }
}  // namespace

Camera& camera() { return *g_camera; }
// A camera that is destroyed but not yet freed still has its pointer set, so being alive is
// checked as well.
bool CameraExists() { return g_camera && g_camera->alive(); }

// The world frees the camera with the world: forget it then, so a later
// world does not see a stale one.
Camera::~Camera() {
    // If a newer camera has already taken the pointer, it is left alone.
    if (g_camera == this) g_camera = nullptr;
}

void Camera::onCreate() {
    g_camera = this;
    persistent = true;
    depth = 999;
    camera = {0, 0, 1280, 720, 0};
    // Entities made before the release set-up take the build's flavour.
    showPause = SURVIVOR_RELEASE == 6;
    FieldSpritesInit();
    GuiSetup(gui);
}

// Copies the camera rectangle into the edges, centre and size that other code reads. When
// onEndStep moves the camera later in the frame, these values stay as they were until the next
// call.
void CameraUpdate() {
    if (!CameraExists()) return;
    Camera& c = camera();
    eng::SetWorldView(c.camera);
    c.vLeft = c.camera.x;
    c.vTop = c.camera.y;
    c.vWidth = c.camera.w;
    c.vHeight = c.camera.h;
    c.vRight = c.vLeft + c.vWidth;
    c.vBottom = c.vTop + c.vHeight;
    c.vCenter = c.vLeft + c.vWidth / 2;
    c.vMiddle = c.vTop + c.vHeight / 2;
    c.pWidth = eng::WindowWidth();
    c.pHeight = eng::WindowHeight();
}

// A weaker shake does not replace a stronger one, nor its directions: asking for 10 while 30 is
// running changes nothing and still returns true. False means that the setting is off or there is
// no camera.
bool CameraShake(double amount, double horizontal, double vertical) {
    if (!Cfg("cfgScreenShake").truthy()) return false;
    if (!CameraExists()) return false;
    Camera& c = camera();
    if (c.shake < amount) {
        c.shake = amount;
        c.shakeHor = horizontal;
        c.shakeVert = vertical;
    }
    return true;
}

void MainScreenLogoHide() {
    eng::W().each<MainScreenLogo>([](MainScreenLogo& l) { l.visible = false; });
}

void MainScreenLogoHide(double cameraFixX) {
    eng::W().each<MainScreenLogo>([cameraFixX](MainScreenLogo& l) {
        l.visible = false;
        l.cameraFixX = cameraFixX;
    });
}

void TrackBallsSetType(int type) {
    eng::W().each<TrackBall>([type](TrackBall& t) { t.type = type; });
}

void Camera::onBeginStep() {
    GuiPointerTake();
    zooming = false;
    double target = zoomTo + zoomBonus;
    // Compared in hundredths, since the easing only creeps towards its target: at 1.496 on the way
    // to 1.5 the zoom counts as arrived.
    if (std::round(zoom * 100) != std::round(target * 100)) {
        zooming = true;
        zoom = Ease(zoom, target, 0.03);
        ScaleUpdate();
    }
    CameraUpdate();
    // The limits for follow points are the playing field less a padding on each side.
    trackTop = gameTop + trackPaddHeight;
    trackkBottom = gameBottom - trackPaddHeight;
    trackLeft = gameLeft + trackPaddWidth;
    trackRight = gameRight - trackPaddWidth;
    CharsCheckBounds();
}

void Camera::onEndStep() {
    ++step;
    eng::World& w = eng::W();
    eng::Entity* t = w.find(track);
    if (w.sceneName() == "RoomGame") {
        if (t) {
            testLeft = t->x - camera.w / 2;
            top = t->y - camera.h / 2;
            // In the game room the view follows up and down at once but eases sideways, unless a
            // follow point asked for a snap this frame.
            left = snap ? testLeft : Ease(left, testLeft, 0.15);
        } else {
            left = x;
            top = y;
        }
        leftStop = leftBound + 92;
        rightStop = rightBound - 92;
        x = left;
        y = top;
    } else if (t) {
        // Elsewhere the view sits directly on the target, and only the framing offset of the
        // character or menu is eased in.
        double cfx = 0, cfy = 0;
        if (auto* ch = w.get<Character>(track)) {
            cfx = ch->appearance().cameraFixX;
            cfy = ch->appearance().cameraFixY;
        } else if (auto* m = w.get<MainScreenUI>(track)) {
            cfx = m->cameraFixX;
            cfy = m->cameraFixY;
        }
        fixX = Ease(fixX, cfx, 0.05);
        fixY = Ease(fixY, cfy, 0.05);
        left = t->x - camera.w / 2 + fixX;
        top = t->y - camera.h / 2 + fixY;
    }
    if (GameExists()) game().hasUpgrades = game().upgraded.size() > 0;

    double h = 0, v = 0;
    if (shake > 0) {
        shake -= 1;
        h = std::floor(eng::GlobalRng().real(shake / 2)) * shakeHor * 0.7;
        v = std::floor(eng::GlobalRng().real(shake / 2)) * shakeVert * 0.7;
    } else {
        shake = 0;
    }
    // The shake goes into the drawn position only. Left and top stay free of it, so the next
    // frame's easing does not start from a shaken place.
    camera.x = left + h;
    camera.y = top + v + offsetY;
    eng::SetWorldView(camera);

    gameRunning = GameState("gameRunning");
    gamePaused = GameState("gamePaused");
    CoinFlashing();
    // A snap holds for one frame; a follow point that wants it has to ask again each time.
    snap = false;
    GuiUpdate();
    GuiUpdateClickables();
    GuiAnimate();
    TilesUpdate();
}

void Camera::onSceneStart() {
    GuiSceneStart();
    eng::World& w = eng::W();
    // The field's size and its tiles are set up for the game room only, while the interface is
    // told about every scene.
    if (w.sceneName() != "RoomGame") return;
    gameRight = w.currentScene().width;
    gameBottom = w.currentScene().height;
    sideCount = std::ceil(gameRight / 190);
    TilesRetile();
    GroundLayerFill();
    tiled = true;
}

void Camera::onDraw() { DrawTiles(); }
void Camera::onDrawLate() { DrawWorldEdges(); }
void Camera::onDrawOverlay() { DrawGuiNew(gui); }

// Follow point

void TrackBall::onCreate() {
    if (CameraExists()) isPortrait = camera().isPortrait;
}

void TrackBall::onEndStep() {
    if (wait > 0) {
        --wait;
        return;
    }
    if (!CameraExists()) return;
    eng::World& w = eng::W();
    eng::Entity* t = w.find(track);
    if (!t) return;
    Camera& c = camera();
    auto* ch = w.get<Character>(track);
    double ease = 0.04;
    switch (type) {
        case TrackMode::Fighter:
            if (ch && ch->dead) {
                px = t->x;
                py = t->y - 100;
                c.zoomTo = 1.2;
            } else {
                double bx = ch ? ch->basex : t->x, by = ch ? ch->basey : t->y;
                // A moving fighter is led by 250 pixels in the direction of travel, which shows
                // more of what lies ahead.
                px = (ch && ch->steer().mSpeed > 0) ? bx + 250 * ch->steer().horMoveDir : bx;
                py = by + (c.isPortrait ? 200 : 0);
                c.zoomTo = 1.5;
            }
            ease = 0.045;
            break;
        case TrackMode::Multi: {
            double sum = 0;
            int n = 0;
            w.each<Player>([&](Player& p) {
                sum += p.x;
                ++n;
            });
            // Aims at the middle of all players, so 400 and 800 give 600. With no players the
            // tracked entity itself is used, which also avoids a division by zero.
            px = n > 0 ? sum / n : t->x;
            if (LevelControl* lc = levelControl()) py = lc->ground;
            c.zoomTo = 1.4;
            break;
        }
        case TrackMode::Shop:
            if (c.isPortrait) {
                px = t->x;
                py = t->y + 0.2 * c.vHeight;
            } else {
                // Aiming a quarter of the view to the right leaves the subject left of the middle.
                px = t->x + c.vWidth / 4;
                py = t->y;
            }
            c.zoomTo = 1.1;
            ease = 0.05;
            break;
        case TrackMode::Dialog:
            px = t->x;
            py = t->y;
            c.zoomTo = (ConfigExists() && config().isPhone && c.isPortrait) ? 1.15 : 1.4;
            break;
        case TrackMode::Snap:
        case TrackMode::Eased:
            px = t->x;
            py = t->y;
            c.zoomTo = 1.1;
            // Both modes switch off the camera's own sideways easing. Below, Snap puts the point
            // on its target at once, while Eased lets it glide there.
            c.snap = true;
            break;
        default:
            return;
    }
    // The target is limited before the easing, so the point heads for a place within the limits.
    // Should the limits cross, the bottom and right ones win.
    py = std::min(std::max(py, c.trackTop), c.trackkBottom);
    px = std::min(std::max(px, c.trackLeft), c.trackRight);
    if (type == TrackMode::Snap) {
        x = px;
        y = py;
    } else {
        x = Ease(x, px, ease);
        y = Ease(y, py, ease);
    }
}

}  // namespace game

namespace game {

// The wardrobe's coin backdrop: on for context 3 (with its animation and every
// follow point on type 3), off otherwise.
void CameraSetCoinBackground(bool on) {
    if (!CameraExists()) return;
    camera().drawCoinBg = on;
    // Switching off clears only the drawing flag; the animation flag and the follow points' type
    // stay as they are.
    if (on) {
        camera().coinBgAnim = true;
        TrackBallsSetType(3);
    }
}

}  // namespace game
