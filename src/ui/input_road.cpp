// The UI input road: once a frame (Config's begin-frame update, after the
// input pause) pointer presses and releases reach the elements, then the value
// keys of a selected widget, the direction keys and Enter. Also the input
// pause every activation sets, and the HUD corner buttons' records.
#include <cmath>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/input.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "ui/popups.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace {

constexpr double kDragDistance = 15;

struct Pointer {
    bool pressed = false, held = false, released = false;
    double x = 0, y = 0;    // world coordinates
    double ox = 0, oy = 0;  // overlay coordinates (the mission cards stand there)
};

// The left mouse button, or the first touch (a real touch wins).
Pointer ReadPointer() {
    using namespace eng::input;
    Pointer p;
    const bool touch = TouchPressed(0) || TouchHeld(0) || TouchReleased(0);
    p.pressed = MousePressed(eng::MouseButton::Left) || TouchPressed(0);
    p.held = MouseHeld(eng::MouseButton::Left) || TouchHeld(0);
    p.released = MouseReleased(eng::MouseButton::Left) || TouchReleased(0);
    if (touch) {
        p.x = TouchWorldX(0);
        p.y = TouchWorldY(0);
        p.ox = TouchOverlayX(0);
        p.oy = TouchOverlayY(0);
    } else {
        p.x = MouseWorldX();
        p.y = MouseWorldY();
        p.ox = MouseOverlayX();
        p.oy = MouseOverlayY();
    }
    return p;
}

// Ctrl+W: every player shows or hides its weapon.
void ToggleWeaponDrawing() {
    eng::W().each<Player>([](Player& p) {
        p.traitsMut().drawWeapon = !p.traits().drawWeapon;
        if (eng::Entity* w = eng::W().find(p.weapon)) w->visible = p.traits().drawWeapon;
    });
}

// A press on a confirm bubble; true when one took it (the road then ends).
bool ConfirmBubbles(const Pointer& ptr) {
    const auto& list = eng::W().kindList(ConfirmPop::StaticKind());
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        eng::Entity* e = list[i];
        if (!e->alive() || !e->active()) continue;
        auto& c = static_cast<ConfirmPop&>(*e);
        if (!c.interactive) continue;
        c.hovered = !c.hide && c.contains(ptr.x, ptr.y);
        if (c.hovered && ptr.pressed) {
            if (UiElement* o = eng::W().get<UiElement>(c.owner); o && o->onConfirm) {
                auto run = o->onConfirm;
                run(*o, true);
            }
            return true;
        }
    }
    return false;
}

// The pointer's road to an element it pressed (or, for a scrolling card,
// released on without a drag). What it does that Enter's road does not: it
// first gives the element the focus (a press can land on any element, not
// only the focused one) and a press selects a selectable element; and it
// always ends in ButtonActivated, so every pointer activation gets the
// 10-frame input pause (the hero's controls must not take the same press)
// and the hidden, ignoring and locked guards and select-first, since a
// pointer may land on an element that is hiding, new or locked. A scrolling
// card's own release handler stands in for ButtonActivated.
void ActivateByPointer(UiElement& e, bool release) {
    if (!release) {
        if (e.focusable && !e.focused) UiFocusItem(&e);
        if (e.selectable) e.selected = true;
        ButtonActivated(e);
        return;
    }
    // The first release on an unfocused card only focuses it: not confirmed.
    bool confirmed = true;
    if (e.focusable && !e.focused) {
        UiFocusItem(&e);
        confirmed = false;
    }
    if (e.ignoreRelease) return;
    if (e.onRelease) {
        auto run = e.onRelease;
        run(e, confirmed);
    } else {
        ButtonActivated(e);
    }
}

// Enter's road to the current (focused) element. What it does that the
// pointer's road does not: it acts only on an active element, and a locked
// one says its message here; it marks the activation as the player's own
// (userAction); a selectable element flips its selection instead of acting;
// and an element's own onEnter (after its activate event: a checkbox
// toggles, a slider steps) or callback runs directly, without
// ButtonActivated's input pause and guards, since Enter reaches only the
// focused element and only once it is found active and unlocked here. Only
// an element without those reaches ButtonActivated, as a pointer press would.
void ActivateByEnter(UiElement& cur) {
    if (cur.active && !cur.locked) {
        cur.userAction = true;
        if (cur.selectable) {
            cur.selected = !cur.selected;
        } else if (cur.onEnter) {
            PlaySoundSingle("snd_click");
            eng::W().userEvent(&cur, 0);
            auto run = cur.onEnter;
            run(cur);
        } else if (cur.callback) {
            PlaySound("snd_click");
            auto run = cur.callback;
            run(cur);
        } else {
            ButtonActivated(cur);
        }
    } else if (cur.locked && cur.lockedMsg) {
        SpeechBubbleSay(cur.id(), *cur.lockedMsg);
        PlaySoundAtGain("snd_buzz", 0.3);
        cur.shake = 10;
    }
}

// Pointer presses and releases on the elements; true when one took the pointer.
bool PointerOnElements(const Pointer& ptr) {
    const auto& list = eng::W().kindList(UiElement::StaticKind());
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        eng::Entity* ent = list[i];
        if (!ent->alive() || !ent->active()) continue;
        auto& e = static_cast<UiElement&>(*ent);
        e.hovered = e.canBeHovered && e.ignore == 0 && e.contains(ptr.x, ptr.y);
        if (!e.interactive || !e.hovered) continue;
        if (!e.isScrollable) {
            if (!ptr.pressed) continue;
            ActivateByPointer(e, false);
            return true;
        }
        if (config().isDragging || !ptr.released) continue;
        ActivateByPointer(e, true);
        return true;
    }
    return false;
}

// A press on a mission card goes the UI road too (the cards stand on the
// overlay and open their tasks by themselves); true when one took it.
bool PressOnMissionCard(const Pointer& ptr) {
    if (!ptr.pressed) return false;
    // A HUD corner button standing over the card takes the press alone. The
    // camera marks that later in the frame, so mark it now for this press.
    GuiPointerTake();
    if (GuiHoldsPointer()) return false;
    MissionItem* card = MissionCardAt(ptr.ox, ptr.oy);
    if (!card) return false;
    ButtonActivated(*card);
    return true;
}

}  // namespace

void InterfaceControls() {
    if (!ConfigExists()) return;
    Config& c = config();
    if (c.showingAd) return;
    const Pointer ptr = ReadPointer();
    // With no element active the road ends, but a card still takes its press.
    if (!ui::FirstElement([](UiElement& e) { return e.active; })) {
        PressOnMissionCard(ptr);
        return;
    }

    if (ptr.pressed) c.lastInput = UiInputKind::Pointer;
    else if (eng::input::AnyKeyPressed()) c.lastInput = UiInputKind::Keyboard;

    if (eng::input::KeyHeld(eng::KeyCtrl) && eng::input::KeyPressed('W')) ToggleWeaponDrawing();

    if (ptr.pressed) {
        c.isDragging = false;
        c.xMouseStart = ptr.x;
        c.yMouseStart = ptr.y;
    } else if (ptr.held && std::hypot(ptr.x - c.xMouseStart, ptr.y - c.yMouseStart) > kDragDistance) {
        c.isDragging = true;
    }

    if (ConfirmBubbles(ptr)) return;
    if (PointerOnElements(ptr)) return;
    if (PressOnMissionCard(ptr)) return;

    UiElement* cur = UiFindFocused();
    if (!cur) cur = UiFocusByIndex(0, true);

    const bool left = InputPressed(UiKey::Left), right = InputPressed(UiKey::Right);
    const bool up = InputPressed(UiKey::Up), down = InputPressed(UiKey::Down);
    if (cur && cur->selected && (left || right) && cur->uiValueKey((right ? 1 : 0) - (left ? 1 : 0))) return;

    if (cur && (left || right || up || down)) {
        const int axis = (left || right) ? UiLayout::Row : UiLayout::Column;
        if (cur->groupDir != UiLayout::Free && cur->groupDir != UiLayout::Grid && cur->groupDir != axis) {
            UiChangeGroup(cur);
        } else if (left) {
            if (!UiConsumes(cur, UiKey::Left)) UiMoveToElement(UiDir::Left);
        } else if (right) {
            if (!UiConsumes(cur, UiKey::Right)) UiMoveToElement(UiDir::Right);
        } else if (up) {
            if (!UiConsumes(cur, UiKey::Up)) UiMoveToElement(UiDir::Up);
        } else if (!UiConsumes(cur, UiKey::Down)) {
            UiMoveToElement(UiDir::Down);
        }
    }

    if (cur && cur->alive() && InputPressed(InputKey::Confirm)) ActivateByEnter(*cur);
}

void UiInputDelay(int frames) {
    if (ConfigExists()) config().inputDelay = frames;
    eng::W().each<PlayerFighter>([frames](PlayerFighter& p) { p.inputDelay = frames; });
}

bool UiConsumes(UiElement* e, UiKey key) {
    if (!e || e->activateWith != key) return false;
    ButtonActivated(*e);
    return true;
}

bool UiElementHovered() { return ui::FirstElement([](UiElement& e) { return e.hovered; }) != nullptr; }

}  // namespace game
