// Coin purchases: items with a price are bought for good with the coin wallet
// (the total "coins"); a rewarded advertisement grants the same way, free.
#include <cmath>

#include "core/core.h"
#include "economy/economy.h"
#include "ui/ui.h"

namespace game {

bool GlobalShopItemInStash(const Value& item) { return ItemIsUnlockedById(item.get(ItemKey::Id).str()); }

bool GlobalShopBuyItem(Value& item, bool free) {
    if (!item.isRecord()) return false;
    const std::string id = item.get(ItemKey::Id).str();
    const std::string slot = item.get(ItemKey::Slot).str();
    // An item owned for good is not paid for twice.
    if (ItemIsUnlockedById(id)) {
        Log("GlobalShopBuyItem: " + id + " is owned already");
        return false;
    }
    if (!free) {
        // A price that is not a sound number would otherwise skip the wallet test.
        const Value& p = item.get(ItemKey::Price);
        if (!p.isNumber() || !std::isfinite(p.num()) || p.num() < 0) {
            Log("GlobalShopBuyItem: " + id + " has no valid price");
            return false;
        }
        const double price = p.num();
        if (price > StatTotal("coins")) return false;
        StatTotalChange("coins", -price, true);
        StatTotalChange("coinsSpent", price, true);
    }
    if (GameExists() && game().context == 3) WidgetItemsUpdate();
    item[ItemKey::Owned] = true;
    StatInc("itemsBought");
    PlaySoundAtGain("snd_kaching", 0.5);
    StatUpdateStrings();
    if (SlotIsClothing(slot) && ConfigExists()) {
        Value& info = config().itemInfo;
        info["outfitsUnlocked"] = info.get("outfitsUnlocked").num() + 1;
    }
    ItemMarkUnlock(id, 3);
    ItemsCheckUnlocks();
    return true;
}

}  // namespace game
