#pragma once

#include <SDL.h>

namespace eng::sdlx {

// ARGB8888 texels kept on our side of a software texture.
struct Texels {
    const Uint32* px = nullptr;
    int w = 0, h = 0;  // pitch is w
};

// One textured triangle onto an ARGB8888 surface, drawn exactly as SDL's
// software renderer (2.26) draws a lone triangle handed to RenderGeometry:
// the same integer rounding, top-left rule, texel pick and blending, but
// with the per-pixel divisions stepped incrementally. `mode` is the
// texture's blend mode (none, blend or add); `clip` the surface's clip.
// False when the triangle is outside what this road copies exactly (the
// caller then leaves it to SDL); nothing has been drawn then.
bool RasterTriangle(const Texels& src, SDL_BlendMode mode, SDL_Surface* dst, const SDL_Rect& clip,
                    const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2);

}  // namespace eng::sdlx
