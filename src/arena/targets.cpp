// Small choosers of enemies for the hero's attacks.
#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

// Takes the first living enemy in visiting order that lies over 300 px inside the view's sides and
// 400 px inside its top and bottom; otherwise the handle stays empty.
eng::Handle EnemyFindRandomTarget() {
    if (!CameraExists()) return {};
    const Camera& cam = camera();
    eng::Handle found{};
    eng::W().each<Enemy>([&](Enemy& e) {
        if (!found.none() || !e.inView || e.dead) return;
        if (e.x > cam.vLeft + 300 && e.x < cam.vRight - 300 && e.y > cam.vTop + 400 && e.y < cam.vBottom - 400)
            found = e.id();
    });
    return found;
}

}  // namespace game
