// View spaces and the window: the world view and overlay transforms into
// target pixels, window and display queries, window-to-world mapping.
#include "engine/draw_internal.h"
#include "engine/sdl/platform.h"

namespace eng {

namespace front {

namespace {

// Pure scaling with no offset: an overlay 320 wide on a 1280 wide frame gives a = 4. The lower
// bound keeps a zero overlay size from dividing by zero.
Xf OverlayXf() {
    Front& g = G();
    double W, H;
    FrameSize(W, H);
    Xf x;
    x.a = W / std::max(1e-9, g.ow);
    x.d = H / std::max(1e-9, g.oh);
    return x;
}

}  // namespace

void FrameSize(double& w, double& h) {
    int iw, ih;
    platform::FrameSize(iw, ih);
    w = std::max(1, iw);
    h = std::max(1, ih);
}

// Maps world to frame as X = a*x + c*y + tx, Y = b*x + d*y + ty, rotating first and scaling to the
// frame afterwards. A 640x360 view at the origin on a 1280x720 frame, unrotated, gives a = d = 2
// and sends (100, 50) to (200, 100).
Xf WorldXf() {
    Front& g = G();
    double W, H;
    FrameSize(W, H);
    const ViewSpace& v = g.view;
    // A size near zero becomes 1 to keep the division finite; a negative size passes through and
    // mirrors the view.
    double vw = std::abs(v.w) > 1e-9 ? v.w : 1, vh = std::abs(v.h) > 1e-9 ? v.h : 1;
    double sx = W / vw, sy = H / vh;
    double th = v.angle * kPi / 180.0, co = std::cos(th), si = std::sin(th);
    Xf x;
    x.a = sx * co;
    x.c = sx * si;
    x.b = -sy * si;
    x.d = sy * co;
    double cx = v.x + vw / 2, cy = v.y + vh / 2;
    // Chosen so the view's centre lands on the frame's centre, which makes the rotation turn about
    // it.
    x.tx = W / 2 - (x.a * cx + x.c * cy);
    x.ty = H / 2 - (x.b * cx + x.d * cy);
    return x;
}

void UpdateXf() {
    Front& g = G();
    // While painting, the current transform stays put; a changed view or space is stored but takes
    // effect at a later update.
    if (g.paintDepth > 0) return;
    if (!g.targets.empty()) g.xf = Xf{};
    else g.xf = g.space == gfx::Space::World ? WorldXf() : OverlayXf();
}

}  // namespace front

using front::G;

void SetWorldView(const ViewSpace& v) {
    G().view = v;
    // If the other space is active, UseSpace() picks up the new view when it switches back.
    if (G().space == gfx::Space::World) front::UpdateXf();
}
const ViewSpace& GetWorldView() { return G().view; }
void SetOverlaySize(double w, double h) {
    // Written as a negated test so that NaN is rejected along with zero and negatives.
    if (!(w > 0) || !(h > 0)) return;
    G().ow = w;
    G().oh = h;
    if (G().space == gfx::Space::Overlay) front::UpdateXf();
}
double OverlayWidth() { return G().ow; }
bool DrawingOverlay() { return G().space == gfx::Space::Overlay; }
double OverlayHeight() { return G().oh; }
int WindowWidth() {
    int w, h;
    platform::FrameSize(w, h);
    return w;
}
int WindowHeight() {
    int w, h;
    platform::FrameSize(w, h);
    return h;
}
void WindowSetSize(int w, int h) { platform::SetWindowSize(w, h); }
void WindowSetTitle(const std::string& title) { platform::SetWindowTitle(title); }
std::string WindowTitle() { return platform::WindowTitle(); }
void WindowSetFullscreen(bool on) { platform::SetFullscreen(on); }
void WindowCenter() { platform::CenterWindow(); }
double DisplayDpi() { return platform::DisplayDpi(); }

// Inverts WorldXf() afresh instead of the current transform, so the answer does not depend on the
// space or target being drawn.
void WorldFromWindow(double wx, double wy, double& x, double& y) {
    front::Xf m = front::WorldXf();
    // Equals the product of the two scales, as the rotation cancels out. At scale 2 it is 4, and
    // (200, 100) maps back to (100, 50).
    double det = m.a * m.d - m.b * m.c;
    if (std::abs(det) < 1e-12) {
        x = y = 0;
        return;
    }
    double X = wx - m.tx, Y = wy - m.ty;
    x = (m.d * X - m.c * Y) / det;
    y = (-m.b * X + m.a * Y) / det;
}

// Gives the upright box around the four frame corners, so a 100x100 view turned by 45 degrees
// yields about 141 each way.
void WorldVisibleRect(double& x1, double& y1, double& x2, double& y2) {
    double W, H;
    front::FrameSize(W, H);
    const double cx[4] = {0, W, W, 0}, cy[4] = {0, 0, H, H};
    for (int i = 0; i < 4; ++i) {
        double x, y;
        WorldFromWindow(cx[i], cy[i], x, y);
        if (i == 0) {
            x1 = x2 = x;
            y1 = y2 = y;
        } else {
            x1 = std::min(x1, x);
            x2 = std::max(x2, x);
            y1 = std::min(y1, y);
            y2 = std::max(y2, y);
        }
    }
}

namespace gfx {

void UseSpace(Space s) {
    G().space = s;
    front::UpdateXf();
}

}  // namespace gfx
}  // namespace eng
