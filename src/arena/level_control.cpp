#include "arena/level_control.h"

#include "characters/character.h"
#include "core/game.h"
#include "core/standin.h"
#include "engine/world.h"
#include "view/camera.h"

namespace game {

LevelControl* levelControl() { return eng::W().first<LevelControl>(); }

void LevelControl::onCreate() {
    visible = false;
    timer[0] = 1;  // the arena is set up in the next frame
}

void LevelControl::onTimer(int n) {
    if (n != 0) return;
    // Arena set-up: the hero at the centre, the camera on it, zoomed in.
    // Pay zones, mines, the plane crash and the opening enemies arrive with the wave arena.
    double cx = 2560, cy = 2048;
    if (CameraExists()) {
        cx = camera().gameRight / 2;
        cy = camera().gameBottom / 2;
    }
    eng::Handle hero = SpawnPlayer(0, cx, cy);
    Game& g = game();
    g.player.assign(1, hero);
    g.x = cx;
    g.y = cy;
    if (CameraExists()) {
        Camera& cam = camera();
        if (auto* p = eng::W().get<Player>(hero)) {
            cam.track = p->tracker;
            if (eng::Entity* t = eng::W().find(p->tracker)) {
                cam.x = t->x;
                cam.y = t->y;
            }
        }
        cam.zoom = 0.5;
    }
}

}  // namespace game
