// The element base: creation serials, the per-frame bounds and timers, and
// focusing one element.
#include "ui/element.h"

#include "core/core.h"
#include "engine/world.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

void UiElement::onCreate() {
    eng::World& w = eng::W();
    // The count already includes this element, hence the -1: the third one alive gets index 2.
    elementIndex = w.count<UiElement>() - 1;
    if (ConfigExists()) tabId = config().uiElementCount++;
    focusable = !Mobile();
    imageSpeed = 0;  // a frame is chosen, never played
}

void UiElement::onEndStep() {
    // With x = 100 and a width of 128 the element spans 36 to 164.
    left = x - width / 2;
    right = x + width / 2;
    top = y - height / 2;
    bottom = y + height / 2;

    ++step;
    if (ignore > 0) --ignore;

    bump = reach(bump, 0, 0.05);
    if (shake > 0) --shake;

    // Zero means no timer. A hidden element's countdown stands still, so it cannot pop up after
    // being dismissed.
    if (appearIn > 0 && !hide) {
        if (--appearIn <= 0) {
            visible = true;
            bump = 0.5;
            shake = 10;
            PartCircle(Parts().psFront, x, y, Parts().cloudParticle, 3);
        }
    }
    if (hideIn > 0 && !hide) {
        if (--hideIn <= 0) hide = true;
    }
}

UiElement* UiFind(std::string_view id) {
    return ui::FirstElement([&](UiElement& e) { return e.ID == id; });
}

UiElement* ElementById(std::string_view id) { return UiFind(id); }

UiElement* UiFindFocused(std::optional<int> group) {
    return ui::FirstElement([&](UiElement& e) { return e.focused && (!group || e.group == *group); });
}

UiElement* UiFocusByIndex(int index, bool fallback) {
    UiElement* e = ui::FirstElement([&](UiElement& u) { return u.focusable && u.elementIndex == index; });
    if (e) {
        UiFocusItem(e);
        return e;
    }
    if (!fallback) return nullptr;
    bool any = false;
    int lowest = 0;
    // The lowest index is taken over all elements, focusable or not, so the second try can still
    // find nothing. It runs with fallback off, which ends the recursion after one step.
    eng::W().each<UiElement>([&](UiElement& u) {
        if (!any || u.elementIndex < lowest) lowest = u.elementIndex;
        any = true;
    });
    return any ? UiFocusByIndex(lowest, false) : nullptr;
}

bool UiFocusItem(UiElement* e) {
    if (!e || !e->alive()) return false;
    eng::World& w = eng::W();
    // The sweep includes the element itself. If its own selection is not kept, it is cleared here
    // and set again below, so onSelect runs again even when the focus did not move.
    w.each<UiElement>([&](UiElement& u) {
        u.focused = false;
        u.confirmed = false;
        if (e->selectOnFocus && !u.keepSelected && !(u.keepSelectGroup && u.group != e->group)) u.selected = false;
        // A locked element taking the focus does not bounce itself and leaves the others' bounce
        // alone.
        if (!e->locked) u.bounce = false;
    });

    e->focusPadd -= 5;
    if (e->depthOnFocus) {
        // Only one element stands out at a time: the others go back to their base depth before
        // this one is moved one below its own.
        w.each<UiElement>([&](UiElement& u) {
            if (&u != e && u.depthOnFocus) u.depth = u.baseDepth;
        });
        e->depth = e->baseDepth - 1;
    }
    e->confirmed = false;
    e->focused = true;
    e->bounce = !e->locked && e->active;
    if (e->onFocus) e->onFocus();
    if (!e->visible && e->paged) ItemChangePage(*e);
    if (e->selectOnFocus && !e->selected) {
        e->selected = true;
        if (e->onSelect) e->onSelect(*e);
    }
    PlaySoundSingle("snd_click");
    return true;
}

}  // namespace game
