// The free-item popup: a few hats to choose from; one choice is given, worn
// and cheered, then the level select opens once the popup has slid out.
#include <string>
#include <vector>

#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "ui/hub_menus.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

void FreeUnlockChosen(UiElement& e) {
    auto* cell = eng::W().get<ItemItem>(e.id());
    if (!cell) return;
    // Only the first choice counts: the popup is already closing.
    if (auto* p = eng::W().get<MenuPopup>(cell->menu); p && (p->hide || p->hideIn > 0 || p->closeIn > 0)) return;
    cell->bump = 0.7;
    cell->shake = 10;
    PartCircle(Parts().psFront, cell->x, cell->y, Parts().cloudParticle, 3);
    const eng::Value rec = ItemGetById(cell->itemId);
    ItemUnlock(cell->itemId, true, false);
    if (rec.isRecord()) {
        eng::W().each<Player>([&](Player& p) {
            ItemEquip(p, rec);
            RigJump(p, -6, 0);
            RigRoll(p, 360, 16);
            Chat(p.id(), _s(ChooseRand<std::string>("chat_love_it", "chat_good_choice", "chat_my_favorite")));
        });
    }
    CameraShake(20);
    eng::W().each<MenuPopup>([](MenuPopup& p) {
        if (!p.hide) p.hideIn = 5;
        for (eng::Handle h : p.items)
            if (auto* c = eng::W().get<UiElement>(h)) c->interactive = false;
    });
}

void PopupShowFreeUnlock(const std::vector<std::string>& ids) {
    MenuPopup& p = MenuPopupCreate(PopupId::FreeItem, _s("label_free_item"));
    p.info = string_upper(_s("info_free_hat"));
    p.onHide = [](MenuPopup&) { GameQuickStart(); };
    for (const std::string& id : ids) {
        const eng::Value rec = ItemGetById(id);
        if (!rec.isRecord()) continue;
        ItemItem* c = eng::W().create<ItemItem>(p.x, p.y);
        c->item = rec;
        c->itemId = id;
        c->itemName = rec.get(ItemKey::Title).strOr(id);
        c->text = c->itemName;
        c->Button::value = id;
        c->selected = c->equipped = true;
        c->popup = c->selectable = true;
        c->callback = FreeUnlockChosen;
        // The popup reveals its cells one by one once it is in position.
        c->visible = false;
        c->timer[0] = -1;
        MenuPopupAddItem(p, *c);
    }
}

}  // namespace game
