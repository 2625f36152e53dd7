/*
 * Draws simple filled, rimmed and highlighted shapes by setting a colour and alpha and then
 * calling draw::. That colour and alpha are shared state: Star and EllipseAt use whatever is
 * current, the rimmed shapes leave their fill colour set, and the highlights return to opaque
 * white. GrownPolygon and ToothedRing draw nothing and only compute x, y lists for a polygon call.
 */
#include "engine/paint.h"

#include <cmath>

namespace eng::paint {

void Fill(int color, double alpha) {
    draw::SetColor(color);
    draw::SetAlpha(alpha);
}

void Reset() { Fill(c_white, 1); }

void EllipseAt(double cx, double cy, double rx, double ry) { draw::Ellipse(cx - rx, cy - ry, cx + rx, cy + ry); }

void Blob(double x, double y, double r, int color, double alpha) {
    Fill(color, alpha);
    draw::Circle(x, y, r);
}

// Passes its colours and alphas directly and does not call Fill.
void SoftCircle(double x, double y, double r, int color, double alpha) {
    draw::CircleColor(x, y, r, color, color, alpha, 0);
}

void ShineEllipse(double cx, double cy, double rx, double ry, double alpha) {
    Fill(c_white, alpha);
    EllipseAt(cx, cy, rx, ry);
    Reset();
}

void ShineRect(double x1, double y1, double x2, double y2, double alpha) {
    Fill(c_white, alpha);
    draw::Rect(x1, y1, x2, y2);
    Reset();
}

void RimEllipse(double cx, double cy, double rx, double ry, int fill, double rim, int rimColor) {
    // The rim is a larger shape painted first and then covered, so it must come before the fill.
    if (rim > 0) {
        Fill(rimColor);
        draw::Ellipse(cx - rx - rim, cy - ry - rim, cx + rx + rim, cy + ry + rim);
    }
    Fill(fill);
    EllipseAt(cx, cy, rx, ry);
}

void RimCircle(double x, double y, double r, int fill, double rim, int rimColor) {
    if (rim > 0) {
        Fill(rimColor);
        draw::Circle(x, y, r + rim);
    }
    Fill(fill);
    draw::Circle(x, y, r);
}

void RimRect(double x1, double y1, double x2, double y2, int fill, double rim, int rimColor) {
    if (rim > 0) {
        Fill(rimColor);
        draw::Rect(x1 - rim, y1 - rim, x2 + rim, y2 + rim);
    }
    Fill(fill);
    draw::Rect(x1, y1, x2, y2);
}

void RimRoundRect(double x1, double y1, double x2, double y2, double radius, int fill, double rim, int rimColor) {
    if (rim > 0) {
        Fill(rimColor);
        // The corner radius grows with the rim, which keeps the rim even around corners: radius 4
        // with rim 2 gives an outer radius of 6.
        draw::RoundRect(x1 - rim, y1 - rim, x2 + rim, y2 + rim, radius + rim);
    }
    Fill(fill);
    draw::RoundRect(x1, y1, x2, y2, radius);
}

void StrokedPolygon(const std::vector<double>& xy, int fill, double width, int lineColor) {
    Fill(fill);
    draw::Polygon(xy);
    if (width <= 0) return;
    Fill(lineColor);
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        // Wraps the last point to the first to close the outline: for a triangle's six values, i =
        // 4 gives j = 0.
        size_t j = (i + 2) % xy.size();
        draw::Line(xy[i], xy[i + 1], xy[j], xy[j + 1], width);
    }
}

void Star(double cx, double cy, double r1, double r2, int points, double turn) {
    std::vector<double> xy;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate at equal angles: 5 points make 10 corners 36 degrees apart,
        // even ones at r1 and odd ones at r2.
        double a = turn + i * kPi / points;
        double r = i % 2 ? r2 : r1;
        xy.push_back(cx + r * std::cos(a));
        xy.push_back(cy + r * std::sin(a));
    }
    draw::Polygon(xy);
}

// The centre used is the plain average of the corners. A negative `by` shrinks the shape.
std::vector<double> GrownPolygon(const std::vector<double>& xy, double by) {
    if (by == 0 || xy.empty()) return xy;
    double cx = 0, cy = 0;
    const size_t n = xy.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        cx += xy[2 * i];
        cy += xy[2 * i + 1];
    }
    cx /= double(n);
    cy /= double(n);
    std::vector<double> out(xy.size());
    for (size_t i = 0; i < n; ++i) {
        const double dx = xy[2 * i] - cx, dy = xy[2 * i + 1] - cy, len = std::hypot(dx, dy);
        // Moves each corner along its ray from the centre: at distance 10 with `by` 2, k is 1.2
        // and the new distance 12. A corner on the centre stays there, avoiding a division by
        // zero.
        const double k = len > 0 ? (len + by) / len : 1;
        out[2 * i] = cx + dx * k;
        out[2 * i + 1] = cy + dy * k;
    }
    return out;
}

std::vector<double> ToothedRing(double cx, double cy, double rOut, double rIn, int teeth) {
    std::vector<double> xy;
    for (int k = 0; k < teeth; ++k) {
        // The outer point sits at 70% of the tooth's step: with 10 teeth, the first goes from 0 to
        // 25.2 degrees, then drops back to the inner radius at 36.
        const double a0 = 2 * kPi * k / teeth, a1 = 2 * kPi * (k + 0.7) / teeth;
        xy.push_back(cx + rIn * std::cos(a0));
        xy.push_back(cy + rIn * std::sin(a0));
        xy.push_back(cx + rOut * std::cos(a1));
        xy.push_back(cy + rOut * std::sin(a1));
    }
    return xy;
}

}  // namespace eng::paint
