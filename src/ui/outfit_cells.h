#pragma once
// The outfit editor's slot cells and the two plain panel kinds of the menus.
#include <string>

#include "engine/handle.h"
#include "ui/element.h"
#include "ui/menus.h"

namespace game {

// A slot cell ("outfitItem") of an outfit folder, or the remove cell
// ("removeItem") under a cell that holds an image.
class OutfitItem : public UiElement {
    SURVIVOR_KIND(OutfitItem, UiElement)
public:
    OutfitItem() { ID = "outfitItem"; }
    eng::SpriteId sprite = -1;
    int index = 0;
    std::string outfitDir, outfitSlot;
    std::string value;  // the outfit id: folder, "-", slot
    eng::SpriteId slotIcon = -1;
    int slotIndex = 0;
    eng::Handle subButton{};
    // A hovered slot cell without an image invites one with a plus sign.
    bool showsPlus() const { return ID == "outfitItem" && hovered && sprite < 0; }
    void onDraw() override {}
    void onDrawLate() override;
};

// Panels that add nothing to a menu; a standing MenuOutfit makes the back
// key rebuild the main menu instead of quitting.
class MenuOutfit : public Menu {
    SURVIVOR_KIND(MenuOutfit, Menu)
};
class MenuSelect : public Menu {
    SURVIVOR_KIND(MenuSelect, Menu)
};

}  // namespace game
