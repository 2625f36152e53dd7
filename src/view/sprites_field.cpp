#include "view/sprites_field.h"

namespace game {

namespace {
FieldSprites g_sprites;
bool g_ready = false;
}  // namespace

const FieldSprites& Fs() {
    if (!g_ready) FieldSpritesInit();
    return g_sprites;
}

void FieldSpritesInit() {
    if (g_ready) return;
    g_ready = true;
}

}  // namespace game
