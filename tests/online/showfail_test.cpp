// A rewarded advertisement that the network loads but then fails to show
// (`--ads showfail`): it ends like a dismissal (audio back, advertisements
// asked for again, nothing paid), and the control that was pressed gives its
// own no-advertisement answer. Every road is pressed as a player presses it,
// at the centre of its box in the state dump.
#include <string>

#include "ads_support.h"
#include "arena/arena.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "support/landing.h"
#include "support/ui_press.h"
#include "ui/ui.h"
#include "view/view.h"

using namespace game;
using platform::AdKind;

namespace {

constexpr const char* kNoAds = "Sorry, no ads are available...";

platform::LocalAdOptions ShowFails() {
    platform::LocalAdOptions o;
    o.fill = platform::LocalAdFill::ShowFails;
    return o;
}

class ShowFail : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GE(h.stepUntil([&] { return test::HeroLanded(h.world()) && GameRunning(); }, 1500), 0);
        test::NoLandingCrate(h.world());
        if (LevelControl* lc = levelControl()) {
            lc->spawnEnemies = false;
            lc->firstLevelHold = false;
        }
        h.step(120);
        ASSERT_TRUE(ads->isLoaded(AdKind::RewardedVideo)) << "the local network loads in 90 frames";
    }
    // After the failed show: nothing covers the screen, the music is back,
    // and the network has been asked again (it loads once more).
    void ExpectEndedLikeADismissal() {
        EXPECT_FALSE(config().showingAd);
        EXPECT_EQ(ads_test::Gain(), 1);
        EXPECT_TRUE(h.logHas("SOCIAL: AdMob_RewardedVideo_OnShowFailed"));
        EXPECT_FALSE(h.logHas("Unknown social event"));
        EXPECT_FALSE(h.logHas("REWARDED FINISHED"));
        EXPECT_GE(h.stepUntil([&] { return ads->isLoaded(AdKind::RewardedVideo); }, 120), 0)
            << "no new advertisement was asked for";
    }
    platform::LocalAds* ads = new platform::LocalAds(ShowFails());
    ads_test::Installed installed{ads_test::WithAds(std::unique_ptr<platform::AdNetwork>(ads))};
    test::Harness h;
};

bool Disabled(test::Harness& h, const std::string& id) {
    eng::Value d = h.dump();
    const eng::Value& els = d.get("ui").get("elements");
    for (size_t i = 0; i < els.size(); ++i)
        if (els.at(i).get("ID").strOr("") == id) return els.at(i).get("disabled").truthy();
    return true;
}

TEST_F(ShowFail, ReviveSaysThereIsNoAdvertisementAndTakesPressesAgain) {
    PlayerDie(*h.world().first<PlayerFighter>());
    ASSERT_GE(h.stepUntil([] { return GameState("gameOver"); }, 300), 0);
    h.step(60);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("press " + std::to_string(round));
        ASSERT_TRUE(test::ClickElement(h, "btnRevive"));
        EXPECT_TRUE(h.logHas("ButtonActivated / btnRevive"));
        h.step(2);  // the failure arrives as the network's next event
        const eng::Value b = test::DumpBubble(h, "btnRevive");
        ASSERT_TRUE(b.isRecord()) << "no bubble over the revive button";
        EXPECT_EQ(b.get("text").strOr(""), kNoAds);
        EXPECT_EQ(b.get("kind").strOr(""), "speech");
        EXPECT_FALSE(Disabled(h, "btnRevive")) << "the revive button stays greyed out";
        EXPECT_TRUE(GameState("gameOver"));
        EXPECT_TRUE(h.world().first<PlayerFighter>()->dead) << "a failed show revives nobody";
        ExpectEndedLikeADismissal();
    }
}

TEST_F(ShowFail, TheWardrobesCoinCellsNoteSaysSoInPlaceOfGettingYouCoins) {
    const double coins = StatTotal("coins");
    OutfitButtonClicked();  // the HUD's clothing button; the cells are what is pressed here
    h.step(60);
    // The first tap asks, the second goes for the advertisement.
    ASSERT_TRUE(test::ClickElement(h, "rewardedAd"));
    h.step(10);
    EXPECT_EQ(test::DumpBubble(h, "rewardedAd").get("kind").strOr(""), "adNote");
    ASSERT_TRUE(test::ClickElement(h, "rewardedAd"));
    EXPECT_TRUE(h.logHas("Attempt to show the ad"));
    h.step(2);
    const eng::Value note = test::DumpBubble(h, "rewardedAd");
    ASSERT_TRUE(note.isRecord());
    EXPECT_EQ(note.get("text").strOr(""), kNoAds) << "the note must not stay at \"Getting you coins...\"";
    EXPECT_EQ(note.get("kind").strOr(""), "note");
    EXPECT_EQ(StatTotal("coins"), coins);
    ExpectEndedLikeADismissal();
}

// A wardrobe cell of an item paid by one advertisement (price 1): the
// catalogue has none today, so the test prices a visible, unowned and
// unlocked head item so.
TEST_F(ShowFail, AnAdPricedItemsCellNoteSaysThereIsNoAdvertisementAndNothingIsBought) {
    OutfitButtonClicked();
    h.step(60);
    eng::Value d = h.dump();
    const eng::Value& els = d.get("ui").get("elements");
    std::string id;
    double x = 0, y = 0, price = 0;
    for (size_t i = 0; i < els.size() && id.empty(); ++i) {
        const eng::Value& e = els.at(i);
        if (e.get("kind").strOr("") != "ItemItem") continue;
        eng::Value rec = ItemGetById(e.get("text").strOr(""));
        if (!rec.isRecord() || ItemIsOwned(rec) || rec.get("itemLocked").truthy() || rec.get("itemPrice").num() < 2)
            continue;
        price = rec.get("itemPrice").num();
        rec["itemPrice"] = 1;  // records share their contents: the catalogue's own
        id = rec.get("itemId").str();
        x = e.get("x").num() + e.get("w").num() / 2;
        y = e.get("y").num() + e.get("h").num() / 2;
    }
    ASSERT_FALSE(id.empty()) << "no unowned, unlocked head item on screen";
    // The catalogue outlives the test: its price comes back at the end.
    struct Restore {
        std::string id;
        double price;
        ~Restore() {
            eng::Value rec = ItemGetById(id);
            if (rec.isRecord()) rec["itemPrice"] = price;
        }
    } restore{id, price};
    WidgetItemsUpdate();
    const double coins = StatTotal("coins");
    test::ClickAt(h, x, y);
    h.step(10);
    test::ClickAt(h, x, y);
    EXPECT_TRUE(h.logHas("Attempt to show the ad"));
    h.step(2);
    const eng::Value note = test::DumpBubble(h, "btnNone");
    ASSERT_TRUE(note.isRecord()) << "no note on the cell";
    EXPECT_EQ(note.get("text").strOr(""), kNoAds);
    EXPECT_EQ(note.get("kind").strOr(""), "note");
    EXPECT_FALSE(ItemIsOwned(ItemGetById(id)));
    EXPECT_EQ(StatTotal("coins"), coins);
    ExpectEndedLikeADismissal();
}

TEST_F(ShowFail, TheRingsAdButtonSaysThereIsNoAdvertisement) {
    GamePauseSilent();
    ItemSelectShow();
    h.step(3);
    ItemSelectSlot(*h.world().first<PlayerFighter>(), "slotHead");
    h.step(20);
    const double coins = StatTotal("coins");
    ASSERT_TRUE(test::ClickElement(h, "btnAdRewardVideo"));
    EXPECT_TRUE(h.logHas("ButtonActivated / btnAdRewardVideo"));
    h.step(2);
    EXPECT_EQ(test::DumpBubble(h, "btnAdRewardVideo").get("text").strOr(""), kNoAds);
    EXPECT_EQ(StatTotal("coins"), coins);
    ExpectEndedLikeADismissal();
}

TEST_F(ShowFail, TakeAllSaysNothingAndTakesNothing) {
    StatTotalSet("upgraded", 3);
    StatRunSet("upgraded", 3);
    levelControl()->points = 1;
    DialogShowUpgrades();
    MenuPopup* p = PopupById(PopupId::Upgrades);
    ASSERT_NE(p, nullptr);
    h.stepUntil([&] { return p->inPosition; }, 200);
    h.step(30);
    ASSERT_TRUE(test::ClickElement(h, "btnTakeAll"));
    EXPECT_TRUE(h.logHas("ButtonActivated / btnTakeAll"));
    h.step(2);
    EXPECT_FALSE(test::DumpBubble(h).isRecord()) << "TAKE ALL has no answer of its own";
    EXPECT_EQ(StatTotal("upgraded"), 3);
    EXPECT_TRUE(PopupById(PopupId::Upgrades)) << "the offer stays up";
    EXPECT_FALSE(Disabled(h, "btnTakeAll"));
    ExpectEndedLikeADismissal();
}

}  // namespace
