// Placing a player on the field.
#include "arena/arena.h"
#include "characters/character.h"
#include "characters/gamepad.h"
#include "core/core.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

eng::Handle SpawnPlayer(int slot, double x, double y) {
    PlayerFighter* p = eng::W().create<PlayerFighter>(x, y);
    p->put(&Bookkeeping::slot, slot);
    // Touch builds get their stick when the opening's plane lands.
    return p->id();
}

void CoopSetup(int count, int firstSlot) {
    eng::World& w = eng::W();
    LevelControl* lc = levelControl();
    for (int i = 1; i < count; ++i) {
        eng::Handle h = SpawnObjectAtLevel(lc ? lc->current : eng::Value(), firstSlot + i, "PlayerFighter");
        auto* p = w.get<PlayerFighter>(h);
        if (!p) continue;
        p->index = i;
        p->localIndex = i;
        if (GameExists()) {
            Game& g = game();
            if (g.player.size() <= size_t(i)) g.player.resize(size_t(i) + 1);
            g.player[size_t(i)] = h;
            if (size_t(i) < g.defaultScheme.size()) p->controls = g.defaultScheme[size_t(i)];
        }
    }
    // Several players: the camera follows their mean.
    if (count > 1) w.each<TrackBall>([](TrackBall& t) { t.type = TrackMode::Multi; });
    w.each<Player>([](Player& p) { PlayerBuffsReload(p); });
}

}  // namespace game
