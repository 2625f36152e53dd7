#pragma once
// Shared steps of the UI tests: a booted run to put elements into, key and
// pad presses one frame long, and small builders of rows and popups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/character.h"
#include "core/core.h"
#include "engine/input.h"
#include "engine/world.h"
#include "support/harness.h"
#include "support/landing.h"
#include "ui/ui.h"
#include "view/popups.h"

namespace ui_test {

// Removes every speech bubble, so a later Said sees only new ones.
inline void ClearBubbles(test::Harness& h) {
    h.world().each<game::ChatBubble>([&](game::ChatBubble& b) { h.world().destroy(&b, false); });
}

// A speech bubble on the field whose text starts with `text` ("" for any).
inline bool Said(test::Harness& h, const std::string& text) {
    bool found = false;
    h.world().each<game::ChatBubble>([&](game::ChatBubble& b) {
        if (!b.hide && b.text.rfind(text, 0) == 0) found = true;
    });
    return found;
}

// Boots into a running game with the hero set up and the scene's input pause spent.
inline void BootToRun(test::Harness& h) {
    int n = h.stepUntil([&] { return test::HeroLanded(h.world()); }, 600);
    ASSERT_GE(n, 0) << "the hero never appeared";
    test::NoLandingCrate(h.world());
    // The camera eases back out after the landing; menus place themselves from it.
    h.step(120);
    ASSERT_LE(game::config().inputDelay, 0);
}

// A key held for one frame: down before the frame, up after it.
inline void Tap(test::Harness& h, int key) {
    eng::input_feed::KeyDown(key);
    h.step();
    eng::input_feed::KeyUp(key);
}

inline void PadTap(test::Harness& h, eng::PadButton b) {
    eng::input_feed::PadButtonDown(0, b);
    h.step();
    eng::input_feed::PadButtonUp(0, b);
}

// Waits out the input pause an activation leaves.
inline void WaitInputPause(test::Harness& h) {
    h.stepUntil([] { return game::config().inputDelay <= 0; }, 30);
}

// A plain element of a group, focusable whatever the flavour.
inline game::UiElement& Element(int group = 0, const std::string& id = "btnNone") {
    auto* e = eng::W().create<game::UiElement>(0, 0);
    e->group = group;
    e->ID = id;
    e->focusable = true;
    return *e;
}

// A focusable button of a group that takes input at once.
inline game::Button& MakeButton(const std::string& id, int group = 0) {
    auto* b = eng::W().create<game::Button>(0, 0);
    b->ID = id;
    b->group = group;
    b->focusable = true;
    b->ignore = 0;
    return *b;
}

// The IDs of the focused elements, in creation order.
inline std::vector<std::string> FocusedIds() {
    std::vector<std::string> out;
    eng::W().each<game::UiElement>([&](game::UiElement& e) {
        if (e.focused) out.push_back(e.ID);
    });
    return out;
}

inline std::string FocusedId() {
    game::UiElement* f = game::UiFindFocused();
    return f ? f->ID : "";
}

}  // namespace ui_test
