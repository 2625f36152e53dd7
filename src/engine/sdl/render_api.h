#pragma once
// The seam between the drawing front (src/engine draw files, SDL-free) and a renderer.
// The front does all coordinate math and hands the renderer pixel-space
// geometry and texture copies; the renderer owns textures by integer handle.
// This header includes no SDL so the front can use it.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::gfx {

// Same layout as SDL_Vertex, so the renderer can pass batches straight through.
struct RVert {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;  // normalised over the whole texture
};

struct CopyArgs {
    int tex = -1;
    float sx = 0, sy = 0, sw = 0, sh = 0;  // source rectangle in texture pixels
    float dx = 0, dy = 0, dw = 0, dh = 0;  // destination rectangle in target pixels
    float cx = 0, cy = 0;                  // rotation centre, relative to the destination
    double angle = 0;                      // degrees clockwise on screen
    bool flipH = false, flipV = false;
    int color = 0xFFFFFF;
    double alpha = 1;
    bool replace = false;  // copy the pixels as they are (no blending)
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual bool real() const = 0;
    // Render-target texture, cleared transparent; -1 on failure.
    // Target contents are kept premultiplied; the renderer blends them accordingly.
    virtual int CreateTarget(int w, int h) = 0;
    virtual void DestroyTexture(int tex) = 0;
    virtual int MaxTextureSize() const = 0;
    virtual void SetTarget(int tex) = 0;  // -1 = the frame
    virtual int Target() const = 0;
    virtual void TargetSize(int& w, int& h) const = 0;
    virtual void Clear(int color, double alpha) = 0;
    virtual void SetAdditive(bool on) = 0;
    // Drawing limited to a rectangle of the target (painting one sprite frame).
    virtual void SetClip(bool on, int x, int y, int w, int h) = 0;
    // Whether any grouping of the same triangles in the same order into
    // batches draws the same pixels (the software renderer picks its road by
    // what a whole batch holds).
    virtual bool TakesAnyBatch() const { return false; }
    // Triangles; `tex` -1 for plain colour. Vertex colours are straight (not premultiplied).
    virtual void Geometry(const RVert* v, int n, const int* idx, int ni, int tex) = 0;
    virtual void Copy(const CopyArgs& c) = 0;
    // A sprite frame was just painted into this rectangle of the bound target.
    virtual void FinishPaint(int x, int y, int w, int h) {}
    // A texture of `line` in white (cached); false when text can't be rendered.
    // A line not cached yet first hands over the front's pending batch (gfx::Flush).
    virtual bool TextTexture(int font, std::string_view line, int& tex, int& w, int& h) = 0;
    // A texture of an image file's pixels (straight alpha) and its size, or -1
    // when the file can't be read as a picture; the caller destroys it.
    virtual int ImageTexture(const std::string& path, int& w, int& h) { return -1; }
};

// The front asks the backend's renderer through these.
void SetRenderer(Renderer* r);  // the real renderer (nullptr: none)
void SetRendering(bool on);     // false: the null renderer serves this frame
// Every texture handle the front holds is stale (renderer gone or targets lost).
void DropTextures();
// Called at frame start by the backend: state reset, target = frame, world space.
void FrameStart();
// Hands batched geometry to the renderer (before present, readback or target changes).
void Flush();
// The backend's frame end, timed while draw timing is on (benchmarks).
bool DrawTimingOn();
void NoteFrameEnd(double flushMs, double presentMs);
enum class Space { World, Overlay };
void UseSpace(Space s);

// Fonts: the file and pixel size behind a font id (false when unknown).
bool FontFileSize(int font, std::string& file, int& size);
// Text metrics through SDL_ttf, usable with no video (false when TTF is unavailable).
bool MeasureLine(const std::string& file, int size, std::string_view line, int& w, int& h);
void ShutdownFonts();

}  // namespace eng::gfx
