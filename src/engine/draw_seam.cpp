// What the backend drives: renderer hookup, the per-frame reset, lost
// textures, and the frame-rate watch fed by the frame loop.
#include "engine/draw_internal.h"

namespace eng {

using front::Front;
using front::G;

void NoteFrameTime(double ms) {
    Front& g = G();
    if (!std::isfinite(ms) || ms < 0) return;
    g.frameMs[g.frameI] = ms;
    g.frameI = (g.frameI + 1) % 60;
    g.frameN = std::min(g.frameN + 1, 60);
}

double FpsReal() {
    Front& g = G();
    if (g.frameN == 0) return 60;
    double sum = 0;
    for (int i = 0; i < g.frameN; ++i) sum += g.frameMs[i];
    double avg = sum / g.frameN;
    return avg > 0.01 ? 1000.0 / avg : 100000.0;
}

namespace gfx {

void SetRenderer(Renderer* r) {
    Front& g = G();
    front::DropBatches();
    DropTextures();
    g.real = r;
}
void SetRendering(bool on) { G().rendering = on; }

void DropTextures() {
    Front& g = G();
    front::DropBatches();
    for (auto& s : front::Sprites()) {
        s.tex = -1;
        s.shared = false;
        s.failed = false;
        s.painted.clear();
    }
    front::AtlasForget();
    // Surface contents are gone; the game sees them as lost and recreates them.
    for (auto& s : front::Surfaces()) s = front::SurfaceRec{};
    g.targets.clear();
    g.target = -1;
}

void FrameStart() {
    Front& g = G();
    Flush();
    g.reorder = g.real && g.real->real() && g.real->TakesAnyBatch();
    g.stats = DrawStats{};
    g.st = front::DrawState{};
    g.targets.clear();
    g.target = -1;
    g.paintDepth = 0;
    g.clipOn = false;
    g.btex = -1;
    g.space = Space::World;
    if (g.real) {
        g.real->SetTarget(-1);
        g.real->SetClip(false, 0, 0, 0, 0);
        g.real->SetAdditive(false);
    }
    g.rAdditive = false;
    front::UpdateXf();
}

}  // namespace gfx
}  // namespace eng
