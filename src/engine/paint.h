#pragma once
// The painting kit of the procedural sprites: colour shorthand, rimmed shapes,
// highlights and stars over draw::. Every sprite family paints with these, so
// one shape is one routine and gives the same pixels wherever it is used.
// Each routine keeps its own arithmetic (an ellipse-drawn circle and a
// draw::Circle are separate routines): the pixels depend on it.
#include <vector>

#include "engine/draw.h"

namespace eng::paint {

inline constexpr double kPi = 3.14159265358979323846;

// Palettes read better as C(r, g, b).
constexpr int C(int r, int g, int b) { return MakeColor(r, g, b); }

// The dark rim the outlined art shares.
inline constexpr int kRim = C(46, 34, 44);

// Colour and alpha of the shapes that follow.
void Fill(int color, double alpha = 1);
// Opaque white: the state a painter hands back.
void Reset();

// An ellipse by its centre and radii.
void EllipseAt(double cx, double cy, double rx, double ry);
// A filled circle of one colour.
void Blob(double x, double y, double r, int color, double alpha = 1);
// A circle fading from `alpha` at its centre to nothing at its edge.
void SoftCircle(double x, double y, double r, int color, double alpha);

// White highlights; both hand back opaque white.
void ShineEllipse(double cx, double cy, double rx, double ry, double alpha = 0.35);
void ShineRect(double x1, double y1, double x2, double y2, double alpha = 0.35);

// Shapes over a rim: the shape grown by `rim` on every side in the rim
// colour, then the shape in its fill. A rim of 0 or less draws the fill only.
// RimEllipse takes the ellipse's box; RimCircle draws through draw::Circle.
void RimEllipse(double cx, double cy, double rx, double ry, int fill, double rim, int rimColor = kRim);
void RimCircle(double x, double y, double r, int fill, double rim, int rimColor = kRim);
void RimRect(double x1, double y1, double x2, double y2, int fill, double rim, int rimColor = kRim);
void RimRoundRect(double x1, double y1, double x2, double y2, double radius, int fill, double rim,
                  int rimColor = kRim);

// A filled polygon (x, y pairs) with its closed edge stroked `width` wide on
// top; no stroke when the width is 0 or less.
void StrokedPolygon(const std::vector<double>& xy, int fill, double width, int lineColor = kRim);

// A star in the current colour: `points` tips at radius r1 with r2 between
// them, the first tip `turn` radians clockwise from +x on screen.
void Star(double cx, double cy, double r1, double r2, int points, double turn = 0);

// The polygon grown outward from its centroid by `by`: the outline behind it.
std::vector<double> GrownPolygon(const std::vector<double>& xy, double by);

// A disc's outline with `teeth` hooked teeth between radius rIn and rOut: each
// tooth rises steeply on its leading edge, so a spin reads as cutting.
std::vector<double> ToothedRing(double cx, double cy, double rOut, double rIn, int teeth);

}  // namespace eng::paint
