#pragma once
// The camera: owns the world view, its zoom, the follow, the shake and the
// world bounds; carries the HUD record.
#include "engine/draw.h"
#include "engine/entity.h"
#include "engine/value.h"

namespace game {

class Camera : public eng::Entity {
    SURVIVOR_KIND(Camera, eng::Entity)
public:
    eng::ViewSpace camera{0, 0, 1280, 720, 0};  // the view
    double zoom = 1.2, zoomTo = 1.2, zoomBonus = 0;
    bool zooming = false;
    eng::Handle track{};
    bool snap = false;
    double shake = 0, shakeHor = 1, shakeVert = 1;
    double left = 0, top = 0, testLeft = 0, fixX = 0, fixY = 0, offsetY = 0;
    double gameLeft = 0, gameTop = 0, gameRight = 5120, gameBottom = 4096;
    double trackPaddWidth = 0, trackPaddHeight = 0;
    double trackLeft = 0, trackTop = 0, trackRight = 0, trackkBottom = 0;
    double leftBound = 0, rightBound = 0, leftStop = 0, rightStop = 0;
    double vLeft = 0, vTop = 0, vRight = 0, vBottom = 0, vWidth = 1280, vHeight = 720, vCenter = 640, vMiddle = 360;
    double pWidth = 1280, pHeight = 720;
    double width = 1280, height = 720;
    double guiScale = 1, guiRealScale = 1;
    double guiWidth = 1280, guiHeight = 720;  // the overlay size
    bool isPortrait = false, isLandscape = false;
    bool showPause = false;
    bool gameRunning = true, gamePaused = false;
    int enemiesInView = 0;
    double ground = 690;
    bool uiHovered = false;
    int step = 0;
    double sideSpace = 190, sideCount = 0;
    bool tiled = false;
    eng::Value gui = eng::Value::record();

    void onCreate() override;
    void onBeginStep() override;
};

Camera& camera();
bool CameraExists();
// Copies the view into the v* fields and the port size into pWidth/pHeight.
void CameraUpdate();

}  // namespace game
