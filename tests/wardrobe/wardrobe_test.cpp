// The wardrobe: its cells' choose-buy-equip flow, its tabs, what closing it
// gives back, the weapon-unlock offer, and a bought outfit across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/character.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/world.h"
#include "online/online.h"
#include "support/harness.h"
#include "support/ui_press.h"
#include "support/landing.h"
#include "ui/ui.h"

namespace {

using game::ItemItem;

// Plays the wardrobe and the weapon offer through a whole game. Each test boots and waits for the
// hero to land; the wardrobe tests then open the panel and choose cells by direct calls, mouse,
// touch, keys or pad. The helpers find cells among the world's live objects by id or price and
// read what is worn from the hero, so coins, worn ids and bubbles can be compared before and after
// a choice. The last part adds its own guns, since the catalogue has none still locked.
game::PlayerFighter* Hero(test::Harness& h) { return h.world().first<game::PlayerFighter>(); }

// A negative result from the wait means the hero did not land within 600 frames. The function
// returns void because ASSERT_GE leaves by a plain return.
void BootToRun(test::Harness& h) {
    ASSERT_GE(h.stepUntil([&] { return test::HeroLanded(h.world()); }, 600), 0);
    test::NoLandingCrate(h.world());
    h.step(120);
}

// Returns the first match, or null. The pointer goes to an object the world owns, so tests look a
// cell up again after clicks that may have changed the list.
ItemItem* CellById(test::Harness& h, const std::string& id) {
    ItemItem* found = nullptr;
    h.world().each<ItemItem>([&](ItemItem& c) {
        if (!found && c.itemId == id) found = &c;
    });
    return found;
}

// The first cell of the slot shown that costs coins, is not owned and not locked.
ItemItem* PricedCell(test::Harness& h, double maxPrice, const std::string& other = "") {
    ItemItem* found = nullptr;
    h.world().each<ItemItem>([&](ItemItem& c) {
        // Cells without an item record are passed over, and a price of 1 or less does not count as
        // costing coins. Excluding one id gives a test a second, different cell.
        if (!found && c.item.isRecord() && !c.itemOwned && !c.itemLocked && c.itemPrice > 1 &&
            c.itemPrice <= maxPrice && c.itemId != other)
            found = &c;
    });
    return found;
}

bool HasBubble(test::Harness& h, const game::UiElement& cell) {
    bool has = false;
    h.world().each<game::ConfirmPop>([&](game::ConfirmPop& p) {
        // A bubble that is hiding can still be in the world, so its flag has to be checked as well
        // as its owner.
        if (p.owner == cell.id() && !p.hide) has = true;
    });
    return has;
}

std::string WornId(test::Harness& h, const std::string& slot) {
    return game::ItemIdInSlotOfChar(*Hero(h), slot);
}

void OpenWardrobe(test::Harness& h) {
    game::OutfitButtonClicked();
    h.step(30);
    ASSERT_NE(game::WidgetGetCurrent(), nullptr);
}

// A press and release of the left button at a window point.
void Click(test::Harness& h, double wx, double wy) {
    // Move, press and release each get a frame of their own, so the game sees them as separate
    // events.
    eng::input_feed::MouseMove(wx, wy);
    h.step();
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step();
    // Waits out the delay set after an input, up to 30 frames, so the next click is not made while
    // it runs.
    h.stepUntil([] { return game::config().inputDelay <= 0; }, 30);
}

void ClickElement(test::Harness& h, const game::UiElement& e) {
    double x, y, w, hh;
    // The box comes back as a corner and a size in window pixels, and its centre is clicked.
    game::UiWindowBox(e, x, y, w, hh);
    Click(h, x + w / 2, y + hh / 2);
}

// Two choices, one purchase: the first raises the bubble and moves no coins, the second, passed as
// confirmed, takes the price once and wears the item.
TEST(WardrobeCells, FirstChoiceAsksSecondBuysAndPutsOn) {
    test::Harness h;
    BootToRun(h);
    game::CoinsChange(500);
    OpenWardrobe(h);
    ItemItem* cell = PricedCell(h, 500);
    ASSERT_NE(cell, nullptr);
    const std::string id = cell->itemId;
    const double coins = game::StatTotal("coins"), price = cell->itemPrice;

    game::UiFocusItem(cell);  // the focus selects it: a first choice
    h.step();
    EXPECT_TRUE(HasBubble(h, *cell));
    EXPECT_TRUE(cell->confirm);
    EXPECT_FALSE(cell->itemOwned);
    EXPECT_EQ(game::StatTotal("coins"), coins);
    EXPECT_NE(WornId(h, "slotHead"), id);

    game::ItemItemSelected(*cell, true);
    h.step();
    EXPECT_TRUE(cell->itemOwned);
    EXPECT_TRUE(cell->equipped);
    EXPECT_EQ(game::StatTotal("coins"), coins - price);
    // A purchase leaves the mark 3, which the restart test reads again from the save.
    EXPECT_EQ(game::ItemUnlockMark(id), 3);
    EXPECT_EQ(WornId(h, "slotHead"), id);
    EXPECT_FALSE(HasBubble(h, *cell));

    // Owned now: a confirmed choice puts it on again and charges nothing.
    game::ItemItemSelected(*cell, true);
    EXPECT_EQ(game::StatTotal("coins"), coins - price);
}

TEST(WardrobeCells, AnotherChoiceCancelsTheBubble) {
    test::Harness h;
    BootToRun(h);
    game::CoinsChange(500);
    OpenWardrobe(h);
    ItemItem* a = PricedCell(h, 500);
    ASSERT_NE(a, nullptr);
    // The first id is excluded, or the same cell would be found twice.
    ItemItem* b = PricedCell(h, 500, a->itemId);
    ASSERT_NE(b, nullptr);
    const double coins = game::StatTotal("coins");

    game::UiFocusItem(a);
    h.step();
    ASSERT_TRUE(HasBubble(h, *a));
    game::UiFocusItem(b);  // the other cell's choice hides the first bubble
    h.step(30);
    EXPECT_FALSE(HasBubble(h, *a));
    EXPECT_FALSE(a->confirm);
    EXPECT_TRUE(HasBubble(h, *b));

    // Confirming the first without its bubble only raises it again.
    game::ItemItemSelected(*a, true);
    h.step();
    EXPECT_FALSE(a->itemOwned);
    EXPECT_TRUE(HasBubble(h, *a));

    // The empty cell cancels too, and empties the slot.
    ItemItem* none = CellById(h, "itemNone");
    ASSERT_NE(none, nullptr);
    game::UiFocusItem(none);
    h.step(30);
    EXPECT_FALSE(HasBubble(h, *a));
    EXPECT_TRUE(none->equipped);
    EXPECT_EQ(WornId(h, "slotHead"), "itemNone");
    EXPECT_EQ(game::StatTotal("coins"), coins);
}

TEST(WardrobeCells, AnOwnedItemGoesOnAtTheFirstTap) {
    test::Harness h;
    BootToRun(h);
    OpenWardrobe(h);
    ItemItem* owned = nullptr;
    h.world().each<ItemItem>([&](ItemItem& c) {
        if (!owned && c.item.isRecord() && c.itemOwned && !c.equipped) owned = &c;
    });
    ASSERT_NE(owned, nullptr);
    const std::string id = owned->itemId;
    const double changed = game::StatTotal("outfitsChanged");
    ClickElement(h, *owned);  // the focus and the release: twice
    EXPECT_EQ(WornId(h, "slotHead"), id);
    // One click on an unfocused cell chooses it twice, so the count rises by 2; the next click
    // finds the focus already there and adds 1, which makes 3.
    EXPECT_EQ(game::StatTotal("outfitsChanged"), changed + 2);
    ClickElement(h, *CellById(h, id));
    EXPECT_EQ(game::StatTotal("outfitsChanged"), changed + 3);
    EXPECT_FALSE(HasBubble(h, *CellById(h, id)));
}

TEST(WardrobeCells, TooFewCoinsRaisesNoBubbleAndBuysNothing) {
    test::Harness h;
    BootToRun(h);
    OpenWardrobe(h);
    const double coins = game::StatTotal("coins");
    ItemItem* dear = nullptr;
    h.world().each<ItemItem>([&](ItemItem& c) {
        // No coins are added in this test, so it looks for a cell priced above the starting
        // balance.
        if (!dear && c.item.isRecord() && !c.itemOwned && !c.itemLocked && c.itemPrice > coins) dear = &c;
    });
    ASSERT_NE(dear, nullptr);
    game::UiFocusItem(dear);
    game::ItemItemSelected(*dear, true);
    h.step();
    EXPECT_FALSE(HasBubble(h, *dear));
    EXPECT_FALSE(dear->itemOwned);
    EXPECT_EQ(game::StatTotal("coins"), coins);
}

TEST(WardrobeCells, TwoClicksOnACellBuyItByMouse) {
    test::Harness h;
    BootToRun(h);
    game::CoinsChange(500);
    OpenWardrobe(h);
    ItemItem* cell = PricedCell(h, 500);
    ASSERT_NE(cell, nullptr);
    const std::string id = cell->itemId;
    ClickElement(h, *cell);
    // Cells are looked up by id after a click instead of through the old pointer.
    ASSERT_NE(CellById(h, id), nullptr);
    EXPECT_TRUE(HasBubble(h, *CellById(h, id)));
    // Focus and release both choose within this one click, yet together they must not buy.
    EXPECT_FALSE(CellById(h, id)->itemOwned);
    ClickElement(h, *CellById(h, id));
    EXPECT_TRUE(CellById(h, id)->itemOwned);
    EXPECT_EQ(WornId(h, "slotHead"), id);
}

TEST(WardrobeCells, TwoTouchesOnACellBuyIt) {
    test::Harness h;
    BootToRun(h);
    game::CoinsChange(500);
    OpenWardrobe(h);
    ItemItem* cell = PricedCell(h, 500);
    ASSERT_NE(cell, nullptr);
    const std::string id = cell->itemId;
    auto touch = [&] {
        double x, y, w, hh;
        // The box is read anew for each touch, and no pointer move comes first, so the touch
        // itself has to reach the cell.
        game::UiWindowBox(*CellById(h, id), x, y, w, hh);
        eng::input_feed::TouchDown(0, x + w / 2, y + hh / 2);
        h.step();
        eng::input_feed::TouchUp(0);
        h.step();
        h.stepUntil([] { return game::config().inputDelay <= 0; }, 30);
    };
    touch();
    EXPECT_TRUE(HasBubble(h, *CellById(h, id)));
    EXPECT_FALSE(CellById(h, id)->itemOwned);
    touch();
    EXPECT_TRUE(CellById(h, id)->itemOwned);
    EXPECT_EQ(WornId(h, "slotHead"), id);
}

TEST(WardrobePanel, OnlyAFastDragScrolls) {
    test::Harness h;
    BootToRun(h);
    OpenWardrobe(h);
    game::WidgetItems* p = game::WidgetGetCurrent();
    double x, y, w, hh;
    game::UiWindowBox(*h.world().get<ItemItem>(p->items[6]), x, y, w, hh);
    eng::input_feed::MouseMove(x, y);
    h.step();
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    // Slow: never more than 5 window pixels a frame.
    for (int i = 1; i <= 10; ++i) {
        // 2 pixels a frame, 20 in all: the distance alone must not start a drag.
        eng::input_feed::MouseMove(x, y - 2 * i);
        h.step();
    }
    EXPECT_FALSE(p->isScrolling);
    EXPECT_EQ(p->scrollTarget, 0);
    // Fast: the first big step starts the drag, the next ones move the content.
    for (int i = 1; i <= 5; ++i) {
        // Goes on from the 20 pixels already covered, now 20 a frame, so the pointer ends 120
        // above its start.
        eng::input_feed::MouseMove(x, y - 20 - 20 * i);
        h.step();
    }
    EXPECT_TRUE(p->isScrolling);
    EXPECT_LT(p->scrollTarget, -40);
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step();
    EXPECT_FALSE(p->isScrolling);
    // The release after a drag must not change the slot.
    EXPECT_EQ(p->filter, "slotHead");
}

TEST(WardrobeTabs, EachTabShowsItsSlotAndTheSameSlotKeepsTheCells) {
    test::Harness h;
    BootToRun(h);
    OpenWardrobe(h);
    game::WidgetItems* p = game::WidgetGetCurrent();
    ASSERT_EQ(p->groups.size(), 5u);  // four slots and the close tab
    EXPECT_EQ(p->filter, "slotHead");
    const struct {
        size_t tab;
        const char* slot;
    } rows[] = {{1, "slotGlasses"}, {2, "slotNeck"}, {3, "slotPants"}, {0, "slotHead"}};
    // The head slot comes last because it is the one open at the start; each focus then really
    // changes the slot.
    for (const auto& r : rows) {
        auto* tab = h.world().get<game::GroupItem>(p->groups[r.tab]);
        ASSERT_NE(tab, nullptr);
        game::UiFocusItem(tab);
        h.step();
        EXPECT_EQ(p->filter, r.slot);
        size_t cells = 0;
        bool allOfSlot = true;
        h.world().each<ItemItem>([&](ItemItem& c) {
            // Counts cells in the world, not in the panel, so cells left over from the previous
            // slot would show up.
            ++cells;
            if (c.item.isRecord() && c.item.get("itemSLot").strOr("") != r.slot) allOfSlot = false;
        });
        EXPECT_EQ(cells, p->items.size());
        // One cell for each item of the slot, one empty cell, and one more when a rewarded video
        // can be offered.
        EXPECT_EQ(cells, game::ItemArrayBySlot(r.slot).size() + 1 + (game::AdsHasRewardedVideo() ? 1 : 0)) << r.slot;
        EXPECT_TRUE(allOfSlot) << r.slot;
        EXPECT_EQ(h.dump()["ui"]["wardrobe"]["tab"].str(), r.slot);
    }
    const eng::Handle first = p->items.front();
    // A false result means nothing was rebuilt; the unchanged first handle shows that the cells
    // are the same objects.
    EXPECT_FALSE(game::WidgetShowItems(*p, "slotHead"));
    EXPECT_EQ(p->items.front(), first);
}

TEST(WardrobeTabs, KeysWalkTheGridAndPutOwnedItemsOn) {
    test::Harness h;
    BootToRun(h);
    OpenWardrobe(h);
    // Enter on the focused tab moves into the cells.
    eng::input_feed::KeyDown(eng::KeyEnter);
    h.step();
    eng::input_feed::KeyUp(eng::KeyEnter);
    h.stepUntil([] { return game::config().inputDelay <= 0; }, 30);
    // The cast gives null unless the focus is on a cell, so it also shows that the focus left the
    // tabs.
    auto* f = dynamic_cast<ItemItem*>(game::UiFindFocused(1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(h.dump()["ui"]["wardrobe"]["focused"].str(), f->itemId);
    const int before = f->index;
    eng::input_feed::KeyDown(eng::KeyRight);
    h.step();
    eng::input_feed::KeyUp(eng::KeyRight);
    h.step(12);
    auto* g = dynamic_cast<ItemItem*>(game::UiFindFocused(1));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->index, before + 1);
}

TEST(WardrobeTabs, ThePadWalksTheCellsAndTheBackKeyCloses) {
    test::Harness h;
    BootToRun(h);
    OpenWardrobe(h);
    // Press for one frame, release, then 12 frames before the next button, so one press makes one
    // move.
    auto pad = [&](eng::PadButton b) {
        eng::input_feed::PadButtonDown(0, b);
        h.step();
        eng::input_feed::PadButtonUp(0, b);
        h.step(12);
    };
    eng::input_feed::PadConnect(0, "test pad");
    h.step();
    pad(eng::PadButton::A);  // into the cells
    auto* f = dynamic_cast<ItemItem*>(game::UiFindFocused(1));
    ASSERT_NE(f, nullptr);
    const int before = f->index;
    pad(eng::PadButton::DpadRight);
    auto* g = dynamic_cast<ItemItem*>(game::UiFindFocused(1));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->index, before + 1);
    EXPECT_EQ(game::GameState(), "gamePaused");
    eng::input_feed::KeyDown(eng::KeyEscape);
    h.step();
    eng::input_feed::KeyUp(eng::KeyEscape);
    h.step(2);
    EXPECT_EQ(game::WidgetGetCurrent(), nullptr);
    EXPECT_EQ(game::GameState(), "gameRunning");
}

TEST(WardrobePanel, TheWheelScrollsALongSlotAndANewSlotStartsAtTheTop) {
    test::Harness h;
    BootToRun(h);
    OpenWardrobe(h);
    game::WidgetItems* p = game::WidgetGetCurrent();
    ASSERT_LT(p->scrollMax, 0);  // the head slot is longer than the view
    eng::input_feed::Wheel(-1);
    h.step();
    // One notch down moves the target by 79; the drawn scroll eases after it, so it is below -70
    // after 40 frames and need not be at -79.
    EXPECT_DOUBLE_EQ(p->scrollTarget, -79);
    h.step(40);
    EXPECT_LT(p->scroll, -70);
    // Scrolled above the top is pulled back on the next frame.
    for (int i = 0; i < 3; ++i) {
        // Three notches up from -79 would together reach 158 if nothing held the target at the
        // top.
        eng::input_feed::Wheel(1);
        h.step();
    }
    h.step();
    EXPECT_DOUBLE_EQ(p->scrollTarget, 0);
    eng::input_feed::Wheel(-1);
    h.step(30);
    ASSERT_LT(p->scroll, 0);
    ASSERT_TRUE(game::WidgetShowItems(*p, "slotNeck"));
    // Both are reset, or the new slot would open partway down and glide.
    EXPECT_EQ(p->scroll, 0);
    EXPECT_EQ(p->scrollTarget, 0);
}

// The name becomes the test's suffix, so it has to be unique and made of letters, digits or
// underscores; the state is where the game stands before the wardrobe opens.
struct CloseCase {
    const char* name;
    const char* state;
};

class WardrobeClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(WardrobeClose, GivesBackStateContextAndWeapon) {
    test::Harness h;
    BootToRun(h);
    const std::string from = GetParam().state;
    if (from == "gamePaused") game::GamePause();
    if (from == "gameOver") game::GameSetState("gameOver");
    h.step();
    const double opens = game::StatTotal("shopOpens");
    game::OutfitButtonClicked();
    h.step(10);
    game::WidgetItems* p = game::WidgetGetCurrent();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(game::StatTotal("shopOpens"), opens + 1);
    EXPECT_EQ(game::game().context, 3);
    // A running game is paused by the opening; one already paused or over keeps its state.
    EXPECT_EQ(game::GameState(), from == "gameRunning" ? "gamePaused" : from);
    EXPECT_FALSE(Hero(h)->traits().drawWeapon);
    EXPECT_TRUE(h.dump()["ui"]["wardrobe"]["open"].truthy());

    game::WidgetHideItems();
    EXPECT_EQ(game::GameState(), from);
    EXPECT_EQ(game::game().context, 0);
    EXPECT_TRUE(Hero(h)->traits().drawWeapon);
    EXPECT_EQ(Hero(h)->inputDelay, 20);
    // Back to the running game the panel goes at once; elsewhere it slides out.
    EXPECT_EQ(game::WidgetGetCurrent() == nullptr, from == "gameRunning");
    h.step(60);
    EXPECT_EQ(game::WidgetGetCurrent(), nullptr);
    EXPECT_FALSE(h.dump()["ui"]["wardrobe"]["open"].truthy());
}

INSTANTIATE_TEST_SUITE_P(From, WardrobeClose,
                         ::testing::Values(CloseCase{"running", "gameRunning"}, CloseCase{"paused", "gamePaused"},
                                           CloseCase{"over", "gameOver"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(WardrobeOpen, NotWhileAPopupIsUp) {
    test::Harness h;
    BootToRun(h);
    game::MenuPopupCreate("popupUpgrades", "POWER UP!");
    h.step();
    const double opens = game::StatTotal("shopOpens");
    // With a popup up the call returns false, makes no panel and does not count as a shop visit.
    EXPECT_FALSE(game::WidgetShowClothingSelect({}, Hero(h)));
    EXPECT_EQ(game::WidgetGetCurrent(), nullptr);
    EXPECT_EQ(game::StatTotal("shopOpens"), opens);
}

// A bought outfit is in the save: a second process starts wearing it.
TEST(WardrobeVisit, HudButtonTabBuyEquipSurvivesARestart) {
    // Both runs share this directory, which carries the purchase over. The first run sits in its
    // own block, so it is destroyed before the second starts.
    const std::string dir = test::TempDir("wardrobe");
    std::string id;
    {
        test::HarnessOptions o;
        o.dataDir = dir;
        test::Harness h(o);
        BootToRun(h);
        game::CoinsChange(500);
        h.step();
        // The HUD's outfits corner button.
        double bx = 0, by = 0;
        eng::Value buttons = h.dump()["gui"]["buttons"];
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]["id"].str() == "outfits") {
                eng::Value b = buttons[i]["box"];
                // The box is left, top, right, bottom here, so the centre is the mean of opposite
                // edges, unlike the corner and size used elsewhere.
                bx = (b[0].num() + b[2].num()) / 2;
                by = (b[1].num() + b[3].num()) / 2;
            }
        Click(h, bx, by);
        h.step(30);
        game::WidgetItems* p = game::WidgetGetCurrent();
        ASSERT_NE(p, nullptr);
        // The Eyes tab.
        auto* tab = h.world().get<game::GroupItem>(p->groups[1]);
        ASSERT_NE(tab, nullptr);
        ClickElement(h, *tab);
        h.step(20);
        ASSERT_EQ(p->filter, "slotGlasses");
        ItemItem* cell = PricedCell(h, 500);
        ASSERT_NE(cell, nullptr);
        id = cell->itemId;
        ClickElement(h, *cell);
        EXPECT_FALSE(CellById(h, id)->itemOwned);
        // The confirm bubble under the cell.
        game::ConfirmPop* pop = h.world().first<game::ConfirmPop>();
        ASSERT_NE(pop, nullptr);
        // The bubble gets 20 frames before its position is read, and that position is in world
        // units, while a click needs window ones.
        h.step(20);
        double wx = 0, wy = 0;
        test::WindowFromWorld(pop->x, pop->y, wx, wy);
        Click(h, wx, wy);
        EXPECT_TRUE(CellById(h, id)->itemOwned);
        EXPECT_EQ(WornId(h, "slotGlasses"), id);
        h.step(5);
    }
    {
        test::HarnessOptions o;
        o.dataDir = dir;
        test::Harness h(o);
        BootToRun(h);
        EXPECT_EQ(WornId(h, "slotGlasses"), id);
        EXPECT_EQ(game::ItemUnlockMark(id), 3);
    }
}

// ---- The weapon-unlock offer, with guns of a fixture that are not owned ----

eng::Value FixtureGun(const std::string& id, double price) {
    // The call itself puts the gun where the offer finds it; callers here ignore the returned
    // value.
    eng::Value g = game::ItemCreate(id, "sprite_item_icons", 0, "invSlotWeaponAlt", "all", price, 0);
    return g;
}

int Cards(test::Harness& h) {
    int n = 0;
    h.world().each<game::WeaponItem>([&](game::WeaponItem&) { ++n; });
    return n;
}

TEST(WeaponOffer, NeverShowsWithTheCataloguesOwnGuns) {
    test::Harness h;
    BootToRun(h);
    // No locked gun in the slot means nothing to offer, so the dialog returns false and makes no
    // card.
    EXPECT_TRUE(game::ItemsBySlotLocked("invSlotWeaponAlt").empty());
    EXPECT_FALSE(game::DialogShowWeapons());
    EXPECT_EQ(Cards(h), 0);
}

TEST(WeaponOffer, ShowsUpToThreeCards) {
    const struct {
        int guns;
        int cards;
    } rows[] = {{2, 2}, {5, 3}};
    for (const auto& r : rows) {
        // A new game for each row, so cards of the first are not counted in the second.
        test::Harness h;
        BootToRun(h);
        for (int i = 0; i < r.guns; ++i) FixtureGun("fixtureGun" + std::to_string(i), 3 + i);
        EXPECT_TRUE(game::DialogShowWeapons());
        h.step();
        EXPECT_EQ(Cards(h), r.cards) << r.guns;
        EXPECT_TRUE(game::PopupIsActive("popupDailes"));
        EXPECT_NE(game::ButtonById("bgnDialogDone"), nullptr);
        EXPECT_EQ(game::GameState(), "gamePaused");
    }
}

TEST(WeaponOffer, PayingUnlocksAndTheRestTurnsDear) {
    test::Harness h;
    BootToRun(h);
    FixtureGun("fixtureCheap", 3);
    FixtureGun("fixtureDear", 5);
    // The call takes a change, not a total, so subtracting the present count leaves exactly 4.
    game::CratesChange(4 - game::StatTotal("boxes"));
    ASSERT_EQ(game::StatTotal("boxes"), 4);
    ASSERT_TRUE(game::DialogShowWeapons());
    h.step();
    game::WeaponItem *cheap = nullptr, *dear = nullptr;
    h.world().each<game::WeaponItem>([&](game::WeaponItem& c) {
        (c.price == 3 ? cheap : dear) = &c;
    });
    ASSERT_TRUE(cheap && dear);
    EXPECT_TRUE(cheap->affordable);
    EXPECT_FALSE(dear->affordable);  // 5 crates > 4
    game::WeaponClickTest(*dear);
    // Costs 5 with 4 in hand: the tap is refused and nothing is paid.
    EXPECT_EQ(game::StatTotal("boxes"), 4);
    game::WeaponClickTest(*cheap);
    // 4 - 3 = 1, and the gun is then unlocked by id as well as on its card.
    EXPECT_EQ(game::StatTotal("boxes"), 1);
    EXPECT_FALSE(cheap->wpnLocked);
    EXPECT_TRUE(game::ItemIsUnlockedById("fixtureCheap"));
    EXPECT_FALSE(game::ItemIsUnlockedById("fixtureDear"));
    game::WeaponClickTest(*cheap);  // a second tap pays nothing more
    EXPECT_EQ(game::StatTotal("boxes"), 1);
    // The back key leaves it open.
    eng::input_feed::KeyDown(eng::KeyEscape);
    h.step();
    eng::input_feed::KeyUp(eng::KeyEscape);
    h.step(5);
    EXPECT_TRUE(game::PopupIsActive("popupDailes"));
}

TEST(WeaponOffer, TheEndOfARunOffersFirstAndDoneEndsIt) {
    test::Harness h;
    BootToRun(h);
    FixtureGun("fixtureGun", 2);
    game::GameEnd("gameOver");
    h.step();
    EXPECT_TRUE(game::PopupIsActive("popupDailes"));
    // The end of the run waits behind the offer; the state changes once the done button is used.
    EXPECT_NE(game::GameState(), "gameOver");
    game::Button* done = game::ButtonById("bgnDialogDone");
    ASSERT_NE(done, nullptr);
    h.step(40);
    game::ButtonActivated(*done);
    h.step();
    EXPECT_EQ(game::GameState(), "gameOver");
}

}  // namespace
