// What a rewarded advertisement gives once the ad road has counted it: the
// run flow reacts to the reward, so the ad road reaches no hero, wallet or
// screen itself.
#include <string>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "flow/flow.h"
#include "online/online.h"
#include "ui/ui.h"
#include "view/view.h"

namespace game {

namespace {
constexpr int kCoinMessageFrames = 300;
}  // namespace

void AdRewardPay(const std::string& intent, const eng::Value& arg) {
    eng::World& w = eng::W();
    if (intent == "revive") {
        w.each<Player>([](Player& p) { PlayerRevive(p); });
    } else if (intent == "coins") {
        const double n = arg.num();
        if (n > 0) {
            CoinsChange(n);
            PlaySound("snd_coin");
            InfoBarShow(_s("info_awarded_coins_for_ad", n), kCoinMessageFrames);
        }
    } else if (intent == "takeAll") {
        // The reward comes well after the press: the offer may have closed since.
        const eng::Handle dialog = arg.handle();
        if (w.exists(dialog)) UpgradeTakeAll(dialog);
        else Log("TAKE ALL: the level-up offer is gone, nothing is taken");
    } else if (intent == "boost") {
        MenuHideAll();
        config().restartBoost = arg;
        game().isRestart = false;
        GameStart(GameModsForMode(game().mods.get("mId").strOr(game().MID)));
    } else if (intent == "item") {
        if (!arg.isRecord()) return;
        eng::Value item = arg;  // records share their contents: the catalogue's own
        GlobalShopBuyItem(item, true);
        WidgetItemsShowBought(arg);
        w.each<Player>([&](Player& p) { ItemEquip(p, arg); });
    }
}


}  // namespace game
