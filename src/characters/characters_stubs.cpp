// Not built yet: the co-op input buffer.
#include "characters/characters.h"

namespace game {

// Without a co-op input buffer nothing is delivered.
void PlayerInputFromBuffer(Player& p) {
    p.upPress = p.downPress = p.leftPress = p.rightPress = false;
    p.upRelease = p.downRelease = p.leftRelease = p.rightRelease = false;
}

}  // namespace game
