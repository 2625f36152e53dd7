#pragma once
// Opt-in clocks for benchmarks: where a frame's time goes, and what the
// renderer was handed. Nothing here changes what a frame does.
#include <cstdint>

namespace eng {

struct FrameProfile {
    enum Phase {
        Begin,        // async results, previous positions, begin-frame phase
        Timers,
        Keys,
        Frame,        // onStep
        Motion,
        Overlap,
        End,          // onEndStep
        Animation,
        DrawCollect,  // the visible entities gathered for the world draw
        DrawSort,
        Draw,         // onDraw and onDrawLate
        Overlay,      // onDrawOverlay and the overlay hook
        kCount
    };
    int64_t ns[kCount] = {};
};

// Phases add their time into this while it is set (nullptr: off, the default).
void SetFrameProfile(FrameProfile* p);

// Geometry batches handed to the real renderer since the frame began (the
// painting of sprite frames aside).
struct DrawStats {
    int batches = 0;
    int64_t vertices = 0;
    // Filled only while SetDrawTiming is on (a benchmark): the pixels the
    // batches cover (overdraw included), the time spent in the renderer's
    // calls during the frame, its flush at the frame's end and the present.
    int64_t pixels = 0;
    double renderMs = 0, flushMs = 0, presentMs = 0;
};
const DrawStats& DrawStatsThisFrame();
void SetDrawTiming(bool on);

}  // namespace eng
