// Background tiles, the scene's ground layer and the world-edge decoration.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/core.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/camera.h"
#include "view/sprites_field.h"

namespace game {

namespace {
// The ground layer has its own cell size, separate from Camera.tileSize; filling and drawing must
// both use this one.
constexpr double kCell = 160;
}

// Rebuilds the tile grid from the arena's size. Counts round up so a partial tile still covers the
// far border: 2500 over tiles of 1000 gives 3. TilesUpdate has to run afterwards, as DrawTiles
// indexes the grid with its ranges unchecked.
void TilesRetile() {
    Camera& c = camera();
    c.xTileCount = int(std::ceil(c.gameRight / c.tileSize));
    c.yTileCount = int(std::ceil(c.gameBottom / c.tileSize));
    c.tiles.assign(size_t(std::max(c.xTileCount, 0)), {});
    for (int i = 0; i < c.xTileCount; ++i) {
        c.tiles[i].resize(size_t(std::max(c.yTileCount, 0)));
        for (int j = 0; j < c.yTileCount; ++j) c.tiles[i][j] = {c.tileSize * i, c.tileSize * j};
    }
    c.tilesReady = true;
}

void TilesUpdate() {
    if (!CameraExists()) return;
    Camera& c = camera();
    double l = c.camera.x, t = c.camera.y, r = c.camera.x + c.camera.w, b = c.camera.y + c.camera.h;
    // The ranges are half open, from included and to excluded. With tiles of 1000 and a view from
    // 1500 to 2500, they run from 1 to 3, so tiles 1 and 2 are drawn.
    c.xTileFrom = int(std::floor(std::max(l, 0.0) / c.tileSize));
    c.yTileFrom = int(std::floor(std::max(t, 0.0) / c.tileSize));
    c.xTileTo = std::min(int(std::floor(std::min(r, c.gameRight) / c.tileSize)) + 1, c.xTileCount);
    c.yTileTo = std::min(int(std::floor(std::min(b, c.gameBottom) / c.tileSize)) + 1, c.yTileCount);
    // True while the view touches an outermost tile; DrawWorldEdges does nothing otherwise.
    c.checkSides = c.xTileFrom == 0 || c.yTileFrom == 0 || c.xTileTo >= c.xTileCount || c.yTileTo >= c.yTileCount;
}

void GroundLayerFill() {
    Camera& c = camera();
    int w = int(std::ceil(c.gameRight / kCell)), h = int(std::ceil(c.gameBottom / kCell));
    Log("TILE: " + std::to_string(w) + " x " + std::to_string(h));
    // The arena scene always carries its "Ground" layer.
    c.groundCellsW = std::max(w, 0);
    c.groundCellsH = std::max(h, 0);
    c.groundCells.assign(size_t(c.groundCellsW) * size_t(c.groundCellsH), 0);
    // Cells hold frame number plus one, leaving 0 for an empty cell. The rolls come from the
    // global generator, so a change in the cell count shifts what its later users get.
    for (auto& cell : c.groundCells) cell = uint8_t(1 + eng::GlobalRng().integer(17));
}

void DrawTiles() {
    Camera& c = camera();
    if (!c.tilesReady) return;
    const FieldSprites& s = Fs();
    // Each tile reaches a pixel past its neighbours: a scaled view filters the
    // outermost pixels toward nothing and would show the seams.
    double k = (c.tileSize + 2) / c.tileSize;
    for (int i = c.xTileFrom; i < c.xTileTo; ++i)
        for (int j = c.yTileFrom; j < c.yTileTo; ++j)
            eng::draw::SpriteExt(s.tile1024, 0, c.tiles[i][j].x - 1, c.tiles[i][j].y - 1, k, k, 0, eng::c_white, 1);

    // Ground layer cells under the view (tile n is frame n - 1).
    if (c.groundCells.empty()) return;
    double l = c.camera.x, t = c.camera.y, r = l + c.camera.w, b = t + c.camera.h;
    // Clamping to the grid keeps the index below in bounds when the view hangs over the arena's
    // border.
    int i0 = std::max(0, int(std::floor(l / kCell))), j0 = std::max(0, int(std::floor(t / kCell)));
    int i1 = std::min(c.groundCellsW, int(std::floor(r / kCell)) + 1);
    int j1 = std::min(c.groundCellsH, int(std::floor(b / kCell)) + 1);
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i) {
            int n = c.groundCells[size_t(j) * size_t(c.groundCellsW) + size_t(i)];
            if (n <= 0) continue;
            // A per-cell hash leaves cells bare and shifts and mirrors the rest,
            // so the decorations never line up in rows.
            uint32_t hsh = uint32_t(i) * 73856093u ^ uint32_t(j) * 19349663u;
            // The hash depends on the cell's column and row alone, so a decoration looks the same
            // in every frame; fresh random numbers here would make the ground flicker.
            hsh ^= hsh >> 13;
            hsh *= 0x5bd1e995u;
            hsh ^= hsh >> 15;
            // Leaves about 40 cells in 100 bare.
            if (hsh % 100 < 40) continue;
            if (n == 12 && (hsh >> 4) % 4 != 0) continue;  // mushrooms catch the eye: keep them rare
            // Shifts run from -32 to 31. The cast to int comes before the subtraction, as an
            // unsigned value would wrap instead of going negative.
            double dx = double(int(hsh >> 8 & 63) - 32), dy = double(int(hsh >> 16 & 63) - 32);
            bool flip = (hsh >> 24) & 1;
            // A mirrored sprite extends leftward from x, so it starts one cell further right to
            // cover the same cell: column 2 without a shift starts at 480 instead of 320.
            double x = i * kCell + dx + (flip ? kCell : 0);
            eng::draw::SpriteExt(s.tile160, n - 1, x, j * kCell + dy, flip ? -1 : 1, 1, 0, eng::c_white, 1);
        }
}

void DrawWorldEdges() {
    if (!CameraExists()) return;
    Camera& c = camera();
    if (!c.checkSides || c.sideCount <= 0) return;
    const FieldSprites& s = Fs();
    // The 80 pixel margin brings in the border's bubbles slightly before the border itself enters
    // the view.
    bool nearTop = c.vTop < c.gameTop + 80, nearBottom = c.vBottom > c.gameBottom - 80;
    bool nearRight = c.vRight > c.gameRight - 80, nearLeft = c.vLeft < c.gameLeft + 80;
    double l = c.camera.x, t = c.camera.y, r = l + c.camera.w, b = t + c.camera.h;
    // The fill stretches the middle of its sprite only, so the stretched
    // sprite's filtered rim never shows as a dark fringe.
    int fw = std::max(1, eng::SpriteWidth(s.fgTest) / 2), fh = std::max(1, eng::SpriteHeight(s.fgTest) / 2);
    auto fill = [&](double x1, double y1, double x2, double y2) {
        // A side can be near while the view is still inside the arena: with the border at 0 and
        // the view's top at 50, the rectangle is empty and only the bubbles are drawn.
        if (x2 <= x1 || y2 <= y1) return;
        // Takes a part half the sprite's size, a quarter in from each edge, and scales it to the
        // rectangle.
        eng::draw::SpritePart(s.fgTest, 0, fw / 2, fh / 2, fw, fh, x1, y1, (x2 - x1) / fw, (y2 - y1) / fh);
    };
    int n = int(c.sideCount);
    if (nearTop) {
        fill(l, t, r, c.gameTop);
        for (int i = 0; i < n; ++i) {
            double x = c.gameLeft + 190.0 * i;
            // Bubbles are 190 pixels apart, and those more than 100 pixels outside the view are
            // skipped.
            if (x + 100 > c.vLeft && x - 100 < c.vRight)
                eng::draw::SpriteExt(s.fgBubbles, 0, x, c.gameTop, 1, 1, 0, eng::c_white, 1);
        }
    }
    if (nearBottom) {
        fill(l, c.gameBottom, r, b);
        for (int i = 0; i < n; ++i) {
            double x = c.gameLeft + 190.0 * i;
            if (x + 100 > c.vLeft && x - 100 < c.vRight)
                eng::draw::SpriteExt(s.fgBubbles, 0, x, c.gameBottom, 1, 1, 0, eng::c_white, 1);
        }
    }
    if (nearRight) {
        fill(c.gameRight, t, r, b);
        for (int i = 0; i < n; ++i) {
            // Starts at 95, half the spacing, and turns the top row's sprite to run down the side.
            double y = c.gameTop + 95 + 190.0 * i;
            if (y + 100 > c.vTop && y - 100 < c.vBottom)
                eng::draw::SpriteExt(s.fgBubbles, 0, c.gameRight, y, 1, 1, -90, eng::c_white, 1);
        }
    }
    if (nearLeft) {
        fill(l, t, c.gameLeft, b);
        for (int i = 0; i < n; ++i) {
            // Starts at 133 rather than 95, so the bubbles of the left and right sides do not sit
            // at equal heights. The sprite is also mirrored.
            double y = c.gameTop + 133 + 190.0 * i;
            if (y + 100 > c.vTop && y - 100 < c.vBottom)
                eng::draw::SpriteExt(s.fgBubbles, 0, c.gameLeft, y, -1, 1, 90, eng::c_white, 1);
        }
    }
}

}  // namespace game
