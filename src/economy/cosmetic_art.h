#pragma once
// The cosmetics' own art, painted in body coordinates: the pig faces right
// with its body centre at (0, 0); the head is a circle of radius 32 at
// (16, −12), the belly an ellipse of 44 × 38 at (−6, 6), the ears rise from
// (−27, −36) and (21, −36), the snout is centred near (28, −10). Glasses are
// painted about the point between the eyes (the eyes sit at ±12.5 on x).
// A pen places and scales the art, so the same routine paints the item worn
// on the rig and its icon in the item sheet.
#include <vector>

#include "engine/paint.h"

namespace game::art {

struct Pen {
    double ox = 0, oy = 0, s = 1;
};
void UsePen(const Pen& p);

// Plain shapes in the current fill.
void Fill(int color, double alpha = 1);
void Circle(double x, double y, double r);
void Ellipse(double cx, double cy, double rx, double ry);
void Rect(double x1, double y1, double x2, double y2);
void RRect(double x1, double y1, double x2, double y2, double r);
void Tri(double x1, double y1, double x2, double y2, double x3, double y3);
// Convex (or star-shaped from its centroid) polygons only.
void Poly(std::vector<double> xy);
void Line(double x1, double y1, double x2, double y2, double w);
// A circle outline w wide.
void Ring(double x, double y, double r, double w);

// The same over the outline colour the pig wears.
void OCircle(double x, double y, double r, int color);
void OEllipse(double cx, double cy, double rx, double ry, int color);
void ORect(double x1, double y1, double x2, double y2, int color);
void ORRect(double x1, double y1, double x2, double y2, double r, int color);
void OPoly(const std::vector<double>& xy, int color);
void OTri(double x1, double y1, double x2, double y2, double x3, double y3, int color);
void OLine(double x1, double y1, double x2, double y2, double w, int color);

// Highlights.
void Shine(double cx, double cy, double rx, double ry, double alpha = 0.35);
// A star of n points.
void StarAt(double cx, double cy, double r1, double r2, int points, int color, double turn = 0);

// Outlines: the upper half of an ellipse (a dome), an ellipse cut by a
// horizontal line (the part below or above it), and an arc band.
std::vector<double> Dome(double cx, double cy, double rx, double ry);
std::vector<double> EllipseCut(double cx, double cy, double rx, double ry, double cut, bool below);
// A ring segment from angle a0 to a1 (degrees, counter-clockwise), r0 inside, r1 outside.
void ArcBand(double cx, double cy, double r0, double r1, double a0, double a1, int color);

inline constexpr int kLine = eng::paint::C(92, 38, 58);  // the pig's outline
inline constexpr double kRimW = 2.5;

// Painters by slot, looked up by sprite name; frame for the animated ones.
using Painter = void (*)(int frame);
struct ArtRow {
    const char* sprite;
    Painter paint;
    int frames = 1;
};
// The box the art covers in body coordinates (found by running the painter
// without drawing); icons are framed on it.
struct ArtBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
ArtBox Measure(Painter paint);
const std::vector<ArtRow>& HeadArt();
const std::vector<ArtRow>& BodyArt();   // pants
const std::vector<ArtRow>& NeckArt();
const std::vector<ArtRow>& FaceArt();   // glasses

}  // namespace game::art
