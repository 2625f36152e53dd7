#pragma once
// Drawing for the game: immediate-mode primitives in the current space (world
// coordinates during world draws, overlay coordinates during overlay draws),
// procedural sprites, text, triangle strips and off-screen surfaces.
// Game code never sees SDL; the active backend (SDL or null) does the work.
// Colours are 24-bit integers in blue-green-red byte order (low byte red).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr int MakeColor(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
// A colour written as it is usually read, 0xRRGGBB (as "#RRGGBB").
inline constexpr int RgbHex(std::uint32_t rgb) {
    return MakeColor(int((rgb >> 16) & 255), int((rgb >> 8) & 255), int(rgb & 255));
}
inline constexpr int ColorR(int c) { return c & 255; }
inline constexpr int ColorG(int c) { return (c >> 8) & 255; }
inline constexpr int ColorB(int c) { return (c >> 16) & 255; }
int MergeColor(int a, int b, double t);  // t = 0 gives a, 1 gives b

inline constexpr int c_white = 0xFFFFFF;
inline constexpr int c_black = 0x000000;

using SpriteId = int;   // -1 = none
using SurfaceId = int;  // -1 = none
using FontId = int;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct Vertex {
    double x = 0, y = 0;
    int color = c_white;
    double alpha = 1;
    double u = 0, v = 0;  // texture coordinates 0..1 over the sprite frame
};

// A sprite the game names and paints itself. The painter draws frame `frame`
// into a w x h area whose top-left is (0, 0), using the same draw:: calls.
struct SpriteDef {
    std::string name;
    int width = 1, height = 1;
    double xorigin = 0, yorigin = 0;
    int frames = 1;
    std::function<void(int frame)> paint;
    // Collision box in sprite pixels (defaults to the whole frame).
    int bboxLeft = 0, bboxTop = 0, bboxRight = -1, bboxBottom = -1;
};

SpriteId SpriteAdd(SpriteDef def);           // replaces one of the same name
// The common case: a named painted sprite with its size, origin and frames.
SpriteId SpriteAddPainted(std::string name, int width, int height, double xorigin, double yorigin, int frames,
                          std::function<void(int frame)> paint);
// The same, unless a sprite of that name exists already (then that one is kept).
SpriteId SpriteProvide(std::string name, int width, int height, double xorigin, double yorigin, int frames,
                       std::function<void(int frame)> paint);
// A one-frame sprite showing a PNG file at `width` x `height` pixels (the
// file's own size, which the caller has read). The file is read into a
// texture when the sprite is first drawn, and again once the renderer has lost
// its textures; a headless run keeps the size and reads nothing. A file that
// will not load draws nothing. Replaces a sprite of the same name.
SpriteId SpriteAddImage(std::string name, std::string path, int width, int height, double xorigin,
                        double yorigin);
SpriteId SpriteFind(std::string_view name);  // -1 when unknown
const SpriteDef* SpriteGet(SpriteId id);
std::string_view SpriteName(SpriteId id);
int SpriteWidth(SpriteId id);
int SpriteHeight(SpriteId id);
double SpriteXOrigin(SpriteId id);
double SpriteYOrigin(SpriteId id);
int SpriteFrames(SpriteId id);

FontId FontAdd(std::string_view name, int pixelSize, bool bold = false);
FontId FontFind(std::string_view name);

namespace draw {

// Drawing state, reset to white, alpha 1, left/top, font 0 at each frame start.
void SetColor(int color);
int GetColor();
void SetAlpha(double alpha);
double GetAlpha();
void SetFont(FontId font);
FontId GetFont();
void SetHAlign(HAlign a);
void SetVAlign(VAlign a);
// Additive blending on (for glows and sparks) or back to normal.
void SetAdditive(bool on);

void Clear(int color);
void Line(double x1, double y1, double x2, double y2, double width = 1);
void Rect(double x1, double y1, double x2, double y2, bool outline = false);
void RectColor(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4,
               bool outline = false);  // corners: top-left, top-right, bottom-right, bottom-left
void RoundRect(double x1, double y1, double x2, double y2, double radius, bool outline = false);
void Circle(double x, double y, double r, bool outline = false);
void CircleColor(double x, double y, double r, int inner, int outer, double innerAlpha,
                 double outerAlpha);  // radial fade
void Ellipse(double x1, double y1, double x2, double y2, bool outline = false);
void Triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline = false);
void Polygon(const std::vector<double>& xy, bool outline = false);  // convex or star-shaped from centroid
// Textured (sprite frame) or plain (sprite -1) triangle strip with per-vertex colour and alpha.
void TriangleStrip(const std::vector<Vertex>& verts, SpriteId sprite = -1, int frame = 0);

// Sprite draws the frame in white with the draw alpha. Angles are degrees
// counter-clockwise on screen, like directions; the frame turns about its origin.
void Sprite(SpriteId id, double frame, double x, double y);
void SpriteExt(SpriteId id, double frame, double x, double y, double xscale, double yscale,
               double angle, int color, double alpha);
// Part of a frame: source rectangle in sprite pixels, drawn with its top-left at (x, y).
void SpritePart(SpriteId id, double frame, int left, int top, int w, int h, double x, double y,
                double xscale = 1, double yscale = 1, int color = c_white, double alpha = 1);

void Text(double x, double y, std::string_view text);
void TextExt(double x, double y, std::string_view text, double xscale, double yscale, double angle,
             int color, double alpha);
// Wrapped at `wrapWidth` pixels (line breaks at spaces), lines `sep` apart (-1 = font height).
void TextWrapped(double x, double y, std::string_view text, double sep, double wrapWidth,
                 double xscale = 1, double yscale = 1, double angle = 0);
double TextWidth(std::string_view text);
double TextHeight(std::string_view text);

// Off-screen surfaces. Drawing to a surface uses its pixel space.
SurfaceId SurfaceCreate(int w, int h);
bool SurfaceExists(SurfaceId s);
void SurfaceFree(SurfaceId s);
void SurfaceSetTarget(SurfaceId s);
void SurfaceResetTarget();
void SurfaceDraw(SurfaceId s, double x, double y, double xscale = 1, double yscale = 1,
                 int color = c_white, double alpha = 1);
// A new sprite from a rectangle of a surface (returns -1 headless or on failure).
SpriteId SpriteFromSurface(SurfaceId s, int x, int y, int w, int h, double xorigin, double yorigin,
                           std::string_view name);

}  // namespace draw

// View spaces. The world view maps a world rectangle onto the window; the
// overlay maps its own size onto the window.
struct ViewSpace {
    double x = 0, y = 0, w = 1280, h = 720, angle = 0;
};
void SetWorldView(const ViewSpace& v);
const ViewSpace& GetWorldView();
void SetOverlaySize(double w, double h);
double OverlayWidth();
double OverlayHeight();
// Draw calls now go to the overlay (else to the world view).
bool DrawingOverlay();
int WindowWidth();
int WindowHeight();
void WindowSetSize(int w, int h);
// The window's title; kept without a window, for one opened later.
void WindowSetTitle(const std::string& title);
std::string WindowTitle();
void WindowSetFullscreen(bool on);
void WindowCenter();
double DisplayDpi();
// Frame rate the machine could reach if uncapped (measured over recent frames).
double FpsReal();
// The frame loop reports each frame's working time (without vsync or sleep waits).
void NoteFrameTime(double ms);
// Window pixel coordinates to world coordinates through the current world view.
void WorldFromWindow(double wx, double wy, double& x, double& y);
// The rectangle of the world the current view shows (its bounding box when rotated).
void WorldVisibleRect(double& x1, double& y1, double& x2, double& y2);

}  // namespace eng
