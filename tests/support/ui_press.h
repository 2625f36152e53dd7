#pragma once
// A player's press on what the state dump shows: the centre of an element's
// box (window pixels), reached by a scripted mouse move, press and release.
#include <string>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/value.h"
#include "support/harness.h"

namespace test {

// The window point of a world point (the world view is affine).
inline void WindowFromWorld(double x, double y, double& px, double& py) {
    double ox, oy, ax, ay, bx, by;
    eng::WorldFromWindow(0, 0, ox, oy);
    eng::WorldFromWindow(1, 0, ax, ay);
    eng::WorldFromWindow(0, 1, bx, by);
    const double a = ax - ox, c = ay - oy, b = bx - ox, d = by - oy, det = a * d - b * c;
    px = (d * (x - ox) - b * (y - oy)) / det;
    py = (-c * (x - ox) + a * (y - oy)) / det;
}


// The centre of the first element the dump lists with that ID; false when none.
inline bool DumpCentre(Harness& h, const std::string& id, double& x, double& y) {
    eng::Value d = h.dump();
    const eng::Value& els = d.get("ui").get("elements");
    for (size_t i = 0; i < els.size(); ++i) {
        const eng::Value& e = els.at(i);
        if (e.get("ID").strOr("") != id) continue;
        x = e.get("x").num() + e.get("w").num() / 2;
        y = e.get("y").num() + e.get("h").num() / 2;
        return true;
    }
    return false;
}

// The mouse goes to (x, y), then presses for one frame and lets go the next.
inline void ClickAt(Harness& h, double x, double y) {
    eng::input_feed::MouseMove(x, y);
    h.step();
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step();
}

// A click at the centre of the element of that ID; false when the dump shows none.
inline bool ClickElement(Harness& h, const std::string& id) {
    double x = 0, y = 0;
    if (!DumpCentre(h, id, x, y)) return false;
    ClickAt(h, x, y);
    return true;
}

// The dump's bubbles and notes: the first one of that owner ID (any when
// empty) that is not hiding; an undefined value when there is none.
inline eng::Value DumpBubble(Harness& h, const std::string& ownerId = "") {
    eng::Value d = h.dump();
    const eng::Value& list = d.get("ui").get("bubbles");
    for (size_t i = 0; i < list.size(); ++i) {
        const eng::Value& b = list.at(i);
        if (b.get("hiding").truthy()) continue;
        if (!ownerId.empty() && b.get("ID").strOr("") != ownerId) continue;
        return b.clone();
    }
    return eng::Value();
}

}  // namespace test
