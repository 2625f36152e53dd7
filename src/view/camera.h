#pragma once
// The camera: owns the world view, its zoom, the follow, the shake and the
// world bounds; draws the background tiles and the world edges; carries the
// HUD record.
#include <cstdint>
#include <vector>

#include "engine/draw.h"
#include "engine/entity.h"
#include "engine/value.h"
#include "view/hud.h"

namespace game {

// One background tile's top-left corner.
struct Tile {
    double x = 0, y = 0;
};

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
    double tileLeft = 0, tileRight = 0;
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

    // Background tiles
    double tileSize = 1024;
    std::vector<std::vector<Tile>> tiles;
    int xTileCount = 0, yTileCount = 0;
    bool tilesReady = false;
    int xTileFrom = 0, xTileTo = 0, yTileFrom = 0, yTileTo = 0;
    bool checkSides = false;
    // The scene's "Ground" layer: 160 px cells holding tile numbers 1..18 (0 empty).
    int groundCellsW = 0, groundCellsH = 0;
    std::vector<uint8_t> groundCells;

    // Coin backdrop (its blink is kept; no drawer paints it)
    bool drawCoinBg = false, coinBgAnim = false;
    double coinBgOff = -128;
    int coinBgDef = eng::MakeColor(0x88, 0xAA, 0x00), coinBgFlash = eng::MakeColor(0xFF, 0x00, 0x00);
    int coinBgColor = eng::MakeColor(0x88, 0xAA, 0x00);
    int flashStep = 0, flashTimes = 0, flashDur = 0;

    GuiState gui;

    ~Camera() override;
    void onCreate() override;
    void onBeginStep() override;
    void onEndStep() override;
    void onSceneStart() override;
    void onDraw() override;
    void onDrawLate() override;
    void onDrawOverlay() override;
};

// Follow types of a TrackBall.
namespace TrackMode {
inline constexpr int Fighter = 0, Multi = 1, Shop = 3, Dialog = 5, Snap = 6, Eased = 7;
}

// A player's camera follow point; its own position is the point.
class TrackBall : public eng::Entity {
    SURVIVOR_KIND(TrackBall, eng::Entity)
public:
    eng::Handle track{};
    int type = TrackMode::Snap;
    int wait = 0;
    double px = -1, py = -1;
    bool isPortrait = false;
    bool useLerp = true;

    void onCreate() override;
    void onEndStep() override;
    void onDraw() override {}
};

// The main scene's stand-ins: the point the camera frames the menus around
// and the title logo. They have no behaviour; the menus set their fields.
class MainScreenUI : public eng::Entity {
    SURVIVOR_KIND(MainScreenUI, eng::Entity)
public:
    double cameraFixX = 0, cameraFixY = 0;  // the camera's offset while it tracks this
    bool zoomDone = false;                  // the first zoom-in happened
    void onDraw() override {}
};

class MainScreenLogo : public eng::Entity {
    SURVIVOR_KIND(MainScreenLogo, eng::Entity)
public:
    double cameraFixX = 0;
};

// Hides every main-screen logo; a fix of its horizontal camera offset when given.
void MainScreenLogoHide();
void MainScreenLogoHide(double cameraFixX);

Camera& camera();
bool CameraExists();
// Copies the view into the v* fields and the port size into pWidth/pHeight.
void CameraUpdate();
// The only way to shake the view; false (and nothing) while the setting is off.
bool CameraShake(double amount, double horizontal = 1, double vertical = 1);
// Every follow point takes the type.
void TrackBallsSetType(int type);

// Background tiles and world edges
void TilesRetile();
void TilesUpdate();
void DrawTiles();
void GroundLayerFill();
void DrawWorldEdges();

}  // namespace game
