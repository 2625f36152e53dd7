#pragma once
// Ribbon trails: a strip of triangles through an entity's recent positions,
// widest and most opaque at its head, narrowing and fading toward its tail.
#include <vector>

#include "engine/draw.h"

namespace game {

// One recorded position and the path length from the trail's first point to it.
struct TrailPoint {
    double x = 0, y = 0, len = 0;
};

// The history an entity keeps for its trail (`ArrayTrail`): newest first, at
// most the requested length + 1 points, shifted in place.
struct RibbonTrail {
    std::vector<TrailPoint> points;
    bool frozen = false;  // written by each draw
    std::vector<eng::Vertex> verts;  // the strip, reused frame to frame
};

// Records (x, y) as the head, draws the ribbon and, unless frozen, shifts the
// history one step. A sprite of -1 draws it untextured.
void draw_trail(RibbonTrail& t, double x, double y, int length, double width, int colour, eng::SpriteId sprite,
                bool slim, double alpha, bool frozen);

// The grid form (`GridTrail`): the same points kept by a separate update.
struct GridTrail {
    bool exists = false;
    std::vector<TrailPoint> columns;  // newest in column 0
    std::vector<eng::Vertex> verts;
};
void trail_init(GridTrail& g);
void trail_destroy(GridTrail& g);
// Once a frame: grows the grid up to `length` + 1 columns, shifts it and puts (x, y) in column 0.
void trail_calculate(GridTrail& g, double x, double y, int length);
// Draws the ribbon from the grid without recording or shifting.
void draw_trail_ext(GridTrail& g, double width, int colour, eng::SpriteId sprite, bool slim, double alpha);

}  // namespace game
