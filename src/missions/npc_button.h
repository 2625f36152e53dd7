#pragma once
// The NPC button: a round button standing in the world beside an NPC. A hold
// button acts only once the pointer (or Up) has been held on it past its hold
// time, swelling and trembling as the hold builds; a tap button acts on a
// release over it. Both act through the dispatcher (ButtonActivated).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/value.h"
#include "ui/ui.h"

namespace game {

class Npc;

class NPCButton : public UiElement {
    SURVIVOR_KIND(NPCButton, UiElement)
public:
    eng::Handle owner{};
    int trigger = -1;  // 4: the NPC's shop closes on a down press
    eng::SpriteId iconSheet = -1;
    bool animated = false;
    eng::Value item = -1;
    bool toggler = false, on = false;
    bool responsive = true;  // true: a hold button; false: a tap button
    double icon = 0;
    eng::Value slot = 0;
    int bg = 0;
    bool available = true;
    int holdMax = 60, hold = 0;
    int price = 0, levelBubble = 0, levelChange = 0, typeIcon = 0;
    // The pop-up's comparison lines and how many were written (a shop offer's).
    int strIndex = 0;
    std::vector<std::string> strings{""};
    // Rows each line takes wrapped in the pop-up, measured once at the set-up.
    std::vector<int> stringRows;
    bool showInfo = false, popup = false;
    double popupScale = 0;
    double value = 0;
    eng::Handle hookTo{};
    double hookDist = 0, hookAngle = 0;
    double angle = 0;
    // The last frame the hold counted, so a pointer and a key held together count once.
    int heldStep = -1;
    uint32_t trembleSeed = 1;
    // The price as drawn, remade only when the price changes.
    int shownPrice = 0;
    std::string priceText;

    void onCreate() override;
    void onTimer(int n) override;
    void onStep() override;
    void onDrawLate() override;
};

// One frame of holding, run as the button: counts the hold of a selected
// button and acts when it passes holdMax; a spent or locked one buzzes.
void NPCButtonHold(NPCButton& b);
// A shop offer's comparison with the first player's item of its slot: the
// lines, the level change and bubble, and the background of an offer it
// cannot take. Run by the set-up of a "shopButton".
void ShopOfferCompare(NPCButton& b);
// Selects the button the way a held press does (when it may be selected).
void NPCButtonSelect(NPCButton& b);
// A hold button of the talk beside the NPC, on the side away from its player.
NPCButton* NpcButtonCreate(Npc& npc, const std::string& id, int icon);
// The first active button hooked to the entity, or null.
NPCButton* NpcButtonOf(eng::Handle hookTo);

}  // namespace game
