// The level-up offer: the standalone first card, the "POWER UP!" popup and
// its picks by pointer, key, RANDOM, the back key and TAKE ALL, chained
// offers of banked points, and the pause that opens it.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arena/arena.h"
#include "characters/character.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "online/online.h"
#include "support/harness.h"
#include "support/landing.h"
#include "support/scripted_platform.h"
#include "ui/ui.h"

namespace {

using game::MenuPopup;
using game::UpgradeItem;

// Collects whatever cards the world holds at this moment, whether from a popup or standalone,
// including picked ones still sliding out. The raw pointers are good only while those cards live,
// so the tests call this again after stepping or keep a handle.
std::vector<UpgradeItem*> Cards() {
    std::vector<UpgradeItem*> out;
    eng::W().each<UpgradeItem>([&](UpgradeItem& c) { out.push_back(&c); });
    return out;
}

// Null while a standalone card is offered, since that card comes without a popup.
MenuPopup* Offer() { return game::PopupById(game::PopupId::Upgrades); }

// The dumped UI element of a card: its box centre in window pixels.
bool DumpedCardCentre(test::Harness& h, const std::string& upgrade, double& x, double& y) {
    // The dump is a snapshot, so the centre is right for the current frame; a card that is still
    // sliding has to be looked up again before each click. When no element matches, x and y stay
    // untouched, which is why callers assert on the result.
    const eng::Value d = h.dump();
    const eng::Value& els = d.get("ui").get("elements");
    for (size_t i = 0; i < els.size(); ++i) {
        const eng::Value& e = els.at(i);
        if (e.get("kind").strOr("") != "UpgradeItem" || e.get("upgrade").strOr("") != upgrade) continue;
        // The dumped x and y are the box's corner, so half the size is added: x 540 with w 200
        // gives 640.
        x = e.get("x").num() + e.get("w").num() / 2;
        y = e.get("y").num() + e.get("h").num() / 2;
        return true;
    }
    return false;
}

// Press and release fall in separate frames, so one click costs two frames. Tests that count
// frames have to allow for that.
void Click(test::Harness& h, double x, double y) {
    eng::input_feed::MouseMove(x, y);
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step();
}

// A file that cannot be opened yields an empty string without any error here; the run then has no
// script and the failure shows up later, in the caller.
std::string FiveMinutes() {
    std::ifstream in(std::string(SURVIVOR_SOURCE_DIR) + "/tests/arena/scripts/five_minutes.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A seeded run with the scripted octagons: kills raise the levels.
TEST(OfferRun, TheFirstCardTakesItselfThenAPopupIsPickedAtTheDumpedBox) {
    test::HarnessOptions o;
    o.seed = 7;
    o.script = FiveMinutes();
    test::Harness h(o);
    ASSERT_EQ(game::StatTotal("upgraded"), 0);  // a fresh data folder

    ASSERT_GE(h.stepUntil([] { return !Cards().empty(); }, 12000), 0) << "no level-up offer";
    UpgradeItem* first = Cards()[0];
    ASSERT_TRUE(first->standalone);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_TRUE(game::GameRunning());  // play goes on
    const std::string id = first->upgrade->ID;
    // Tiers are compared with a value read beforehand, so the check does not depend on what the
    // upgrade started at.
    const double tier = h.dump().get("upgrades").get(id).num();
    // 120 end-frame updates, the frame of its creation the first.
    h.step(118);
    // The frame that created the card plus these 118 make 119 updates, one short of the pick; the
    // next step is the 120th.
    EXPECT_FALSE(first->chosen);
    h.step();
    EXPECT_TRUE(first->chosen);
    EXPECT_EQ(game::StatTotal("upgraded"), 1);
    EXPECT_EQ(h.dump().get("upgrades").get(id).num(), tier + 1);
    // It slides out and goes.
    const eng::Handle gone = first->id();
    // A handle is used because the pointer dies with the card. A result of at least 30 rules out a
    // timeout and also an instant disappearance.
    EXPECT_GE(h.stepUntil([&] { return !h.world().exists(gone); }, 200), 30);

    ASSERT_GE(h.stepUntil([] { return Offer() != nullptr; }, 18000), 0) << "no second offer";
    MenuPopup* p = Offer();
    EXPECT_EQ(p->title, "POWER UP!");
    EXPECT_TRUE(game::GamePaused());
    ASSERT_EQ(Cards().size(), 3u);  // the run's first pick is made
    for (UpgradeItem* c : Cards()) {
        EXPECT_TRUE(c->upgrade->interesting) << c->upgrade->ID;
        EXPECT_TRUE(c->pointer);
    }
    // A popup card ignores the pointer at first, so the test waits for the popup to settle and
    // then 30 frames more before it clicks.
    h.stepUntil([&] { return p->inPosition; }, 200);
    h.step(30);
    UpgradeItem* pick = Cards()[1];
    const std::string picked = pick->upgrade->ID;
    const double before = h.dump().get("upgrades").get(picked).num();
    double x = 0, y = 0;
    ASSERT_TRUE(DumpedCardCentre(h, picked, x, y));
    Click(h, x, y);
    EXPECT_TRUE(pick->chosen);
    EXPECT_EQ(h.dump().get("upgrades").get(picked).num(), before + 1);
    EXPECT_EQ(game::StatTotal("upgraded"), 2);
    // The closing popup keeps the run paused for a while after the last pick, hence the lower
    // bound of 30 frames.
    ASSERT_GE(h.stepUntil([] { return game::GameRunning(); }, 200), 30);
    EXPECT_EQ(game::GameState(), "gameRunning");
}

// The same run driven by the input script alone: a mouse press at the dumped
// box centre of the middle card of the "POWER UP!" popup picks it.
TEST(OfferRun, AScriptedMousePressAtTheDumpedBoxPicksTheCard) {
    // Script lines start with their frame number. The click is spliced in before the first line
    // later than frame 3300, which keeps the script in frame order.
    std::istringstream in(FiveMinutes());
    std::string script, line;
    bool clicked = false;
    const std::string click = "3300 mouse move 640 385\n3300 mouse down 640 385 left\n3302 mouse up 640 385 left\n";
    while (std::getline(in, line)) {
        // The order of these tests matters: line[0] needs a line that is not empty, and stoi
        // throws on text without a leading number, so comments and blank lines are copied before
        // it is reached. The cast keeps isdigit defined for negative char values.
        if (!clicked && !line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) && std::stoi(line) > 3300) {
            script += click;
            clicked = true;
        }
        script += line + "\n";
    }
    test::HarnessOptions o;
    o.seed = 13;
    o.script = script;
    test::Harness h(o);
    // Stops just ahead of the press scripted for frame 3300, so the box and the tier of 0 can be
    // checked before the pick.
    h.step(3299);
    ASSERT_NE(Offer(), nullptr);
    double x = 0, y = 0;
    // Which card lies in the middle follows from seed 13 and the script. A change to the random
    // draws or to the pace of the run can put another upgrade there or move the offer to another
    // frame.
    ASSERT_TRUE(DumpedCardCentre(h, "banana", x, y));
    EXPECT_NEAR(x, 640, 2);
    EXPECT_NEAR(y, 385, 2);
    EXPECT_EQ(h.dump().get("upgrades").get("banana").num(), 0);
    h.step(100);
    EXPECT_EQ(h.dump().get("upgrades").get("banana").num(), 1);
    EXPECT_EQ(game::GameState(), "gameRunning");
}

// A quiet booted run where the statistics and points are set by hand.
class Offers : public ::testing::Test {
protected:
    // Brings the run to a standstill: the hero has landed, nothing spawns and present enemies are
    // removed, so no kill raises a level and disturbs the points set by hand. A failed ASSERT here
    // makes gtest skip the test body.
    void SetUp() override {
        ASSERT_GE(h.stepUntil([&] { return test::HeroLanded(h.world()); }, 600), 0);
        test::NoLandingCrate(h.world());
        if (auto* lc = game::levelControl()) {
            lc->spawnEnemies = false;
            lc->firstLevelHold = false;
        }
        h.world().each<game::Enemy>([&](game::Enemy& e) { h.world().destroy(&e, false); });
        h.step(120);
        hero = h.world().first<game::PlayerFighter>();
        ASSERT_NE(hero, nullptr);
        hero->controls = 0;  // a player on the arrow keys
    }
    // Earlier picks of all time and of this run, and banked points.
    void History(double total, double run, int points = 1) {
        // Has to run before the offer is opened, because the number of cards and the buttons are
        // decided from these values at that moment.
        game::StatTotalSet("upgraded", total);
        game::StatRunSet("upgraded", run);
        game::levelControl()->points = points;
    }
    // Returns null for a standalone card or when nothing opens, and then no frame has passed. With
    // a popup it returns after the slide-in, though the cards may still be ignoring the pointer.
    MenuPopup* Open() {
        game::DialogShowUpgrades();
        MenuPopup* p = Offer();
        if (p) h.stepUntil([&] { return p->inPosition; }, 200);
        return p;
    }
    std::vector<std::string> SubIds(MenuPopup& p) {
        std::vector<std::string> out;
        for (eng::Handle s : p.subItems)
            if (auto* e = h.world().get<game::UiElement>(s)) out.push_back(e->ID);
        return out;
    }
    int Points() { return game::levelControl()->points; }
    // Members are built in this order and destroyed in reverse, so the platform exists before the
    // harness starts and outlives it.
    test::ScriptedPlatform platform;
    test::Harness h;
    game::PlayerFighter* hero = nullptr;
};

TEST_F(Offers, HistoryChoosesTheShapeOfTheOffer) {
    // One row holds the history and advertisement state going in, then the expected number of
    // cards, their kind, the pause, the pointer flag and the button ids in order.
    struct Case {
        double total, run;
        bool ad;
        size_t cards;
        bool standalone, paused, pointer;
        std::vector<std::string> subs;
    };
    const std::vector<std::string> randomOnly{"btnRandom"}, both{"btnRandom", "btnTakeAll"};
    // With no pick ever, one standalone card comes and play goes on. With earlier picks but none
    // in this run there are two cards, and after that three. TAKE ALL needs both three cards and a
    // loaded advertisement, as rows three and four show by differing in that alone.
    for (const Case& k : {Case{0, 0, true, 1, true, false, false, {}},
                          Case{1, 0, true, 2, false, true, true, randomOnly},  // two cards: never TAKE ALL
                          Case{1, 1, false, 3, false, true, true, randomOnly},
                          Case{1, 1, true, 3, false, true, true, both},
                          Case{9, 4, true, 3, false, true, false, both}}) {
        SCOPED_TRACE(testing::Message() << "total " << k.total << " run " << k.run << " ad " << k.ad);
        platform.ads.setLoaded(platform::AdKind::RewardedVideo, k.ad);
        ASSERT_EQ(game::AdsHasRewardedVideo(), k.ad);
        History(k.total, k.run);
        MenuPopup* p = Open();
        ASSERT_EQ(Cards().size(), k.cards);
        EXPECT_EQ(Cards()[0]->standalone, k.standalone);
        EXPECT_EQ(p != nullptr, !k.standalone);
        EXPECT_EQ(game::GamePaused(), k.paused);
        for (UpgradeItem* c : Cards()) {
            EXPECT_EQ(c->pointer, k.pointer);
            // Interesting upgrades are expected for the first two picks of a run; for later picks
            // the test makes no demand.
            if (k.run < 2) EXPECT_TRUE(c->upgrade->interesting) << c->upgrade->ID;
        }
        if (p) {
            EXPECT_EQ(p->title, "POWER UP!");
            EXPECT_EQ(SubIds(*p), k.subs);
            EXPECT_FALSE(Cards()[0]->focused);  // the phone: nothing takes the focus
        }
        // Clear the field for the next case.
        if (p) h.world().destroy(p);
        // Cards() returns its own list, so destroying cards inside the loop does not disturb the
        // iteration.
        for (UpgradeItem* c : Cards()) h.world().destroy(c);
        // The popup was destroyed outright instead of closing, so the pause is lifted by hand
        // before the next case.
        game::GameUnpause();
        h.step();
    }
}

// A total of 20 with 10 in this run would normally bring a popup of three. Maxing all upgrades but
// one shows that the number available overrides the history.
TEST_F(Offers, OneAvailableUpgradeIsAStandaloneCardEvenLate) {
    History(20, 10);
    game::Upgrade* left = game::UpgradeById("fireRate");
    ASSERT_NE(left, nullptr);
    for (game::Upgrade& u : game::game().upgrades)
        if (&u != left) u.tier = u.maxTiers;
    ASSERT_EQ(game::UpgradesGetAvailable().size(), 1u);
    Open();
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_TRUE(Cards()[0]->standalone);
    EXPECT_EQ(Cards()[0]->upgrade, left);
    EXPECT_FALSE(game::GamePaused());
}

TEST_F(Offers, NothingOpensOverAnOpenOfferAndThePointStays) {
    History(3, 3, 2);
    MenuPopup* p = Open();
    ASSERT_NE(p, nullptr);
    // The refused call must leave both the three cards and the two banked points as they were.
    game::DialogShowUpgrades();
    EXPECT_EQ(Cards().size(), 3u);
    EXPECT_EQ(Points(), 2);
    // Nothing left to gain: nothing at all.
    h.world().destroy(p);
    for (game::Upgrade& u : game::game().upgrades) u.tier = u.maxTiers;
    game::DialogShowUpgrades();
    // Only the popup was destroyed above, so an empty list also depends on its cards having gone
    // with it.
    EXPECT_TRUE(Cards().empty());
}

TEST_F(Offers, APopupCardIgnoresThePointerForItsFirstThirtyFrames) {
    History(1, 1);
    game::DialogShowUpgrades();
    UpgradeItem* c = Cards()[0];
    // Wait for the popup to place the card, well inside its first 30 frames.
    h.step(3);
    double x = 0, y = 0;
    int tried = 0;
    // A click lasts two frames, so the loop stops while both still fall inside the ignored span.
    // The box is looked up anew each time because the popup is moving.
    while (c->ignore > 2) {
        ASSERT_TRUE(DumpedCardCentre(h, c->upgrade->ID, x, y));
        Click(h, x, y);
        EXPECT_FALSE(c->chosen);
        EXPECT_FALSE(c->hovered);
        ++tried;
    }
    // Guards against a loop that hardly ran and so proved nothing.
    EXPECT_GT(tried, 5);
    // Three separate things can hold back a click: the slide-in, the card's own countdown and the
    // global input delay. All must be over before the same click is expected to work.
    h.stepUntil([&] { return Offer()->inPosition && c->ignore == 0 && game::config().inputDelay <= 0; }, 200);
    ASSERT_TRUE(DumpedCardCentre(h, c->upgrade->ID, x, y));
    Click(h, x, y);
    EXPECT_TRUE(c->chosen);
}

TEST_F(Offers, AStandaloneCardTakesATapAtOnce) {
    History(0, 0);
    game::DialogShowUpgrades();
    UpgradeItem* c = Cards()[0];
    h.step(2);
    double x = 0, y = 0;
    ASSERT_TRUE(DumpedCardCentre(h, c->upgrade->ID, x, y));
    Click(h, x, y);
    EXPECT_TRUE(c->chosen);
    // The timer counts down from 120 and only a few frames have passed, so a value between 100 and
    // 120 shows that the tap made the pick and not the timer.
    EXPECT_LT(c->autoclick, 120);
    EXPECT_GT(c->autoclick, 100);
}

TEST_F(Offers, KeysRandomAndTheBackKeyPickOneCard) {
    // The configuration is global and shared with other tests, so the old values are kept and put
    // back at the end.
    const int release = game::config().release;
    const bool fake = game::config().fakeMobile;
    game::config().release = 10;  // a desktop build
    game::config().fakeMobile = false;
    enum How { Enter, Random, Back };
    for (How how : {Enter, Random, Back}) {
        SCOPED_TRACE(int(how));
        History(4, 4, 1);
        MenuPopup* p = Open();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(Cards()[0]->focused);  // arrow keys on a desktop: the first card has the focus
        h.step(30);
        // Tiers are matched to cards by index afterwards, which works because the picked cards are
        // still in the world right after the pick.
        std::vector<int> tiers;
        for (UpgradeItem* c : Cards()) tiers.push_back(c->upgrade->tier);
        if (how == Enter) {
            eng::input_feed::KeyDown(eng::KeyEnter);
            // The key is held for one frame so that the game sees it down before it is released.
            h.step();
            eng::input_feed::KeyUp(eng::KeyEnter);
        } else if (how == Random) {
            game::ButtonActivated(*game::ButtonById("btnRandom"));
        } else {
            eng::input_feed::KeyDown(eng::KeyEscape);
            h.step();
            eng::input_feed::KeyUp(eng::KeyEscape);
        }
        int chosen = 0, raised = 0;
        const std::vector<UpgradeItem*> cards = Cards();
        for (size_t i = 0; i < cards.size(); ++i) {
            // The bool counts as 0 or 1. Summing over all cards catches a pick that marks one card
            // but raises another, or raises two.
            chosen += cards[i]->chosen;
            raised += cards[i]->upgrade->tier - tiers[i];
            EXPECT_FALSE(cards[i]->interactive);
        }
        EXPECT_EQ(chosen, 1);
        EXPECT_EQ(raised, 1);
        if (how == Enter) EXPECT_TRUE(cards[0]->chosen);
        EXPECT_EQ(Points(), 0);
        EXPECT_EQ(game::StatTotal("upgraded"), 5);
        // A second RANDOM finds nothing left to pick.
        game::UpgradeChooseRandom(*p);
        EXPECT_EQ(game::StatTotal("upgraded"), 5);
        // RANDOM is checked without a step, while the key paths have already run one frame, so the
        // countdown may have gone from 30 to 29.
        EXPECT_GE(p->closeIn, 29);  // closing in 30 frames
        // Waiting for the cards to vanish as well keeps the old ones out of Cards() in the next
        // round.
        ASSERT_GE(h.stepUntil([] { return game::GameRunning() && Cards().empty(); }, 200), 30);
    }
    game::config().release = release;
    game::config().fakeMobile = fake;
}

TEST_F(Offers, BankedPointsChainAnotherPopup) {
    History(5, 5, 2);
    MenuPopup* p = Open();
    h.step(30);
    // Calling the callback directly skips pointer, focus and ignore time. The next popup is
    // created inside this call, so it can be examined before any step.
    Cards()[0]->callback(*Cards()[0]);
    EXPECT_EQ(p->closeIn, 5);
    MenuPopup* next = nullptr;
    // Two popups are alive now, so the new one is found by excluding the old one instead of
    // through Offer().
    h.world().each<MenuPopup>([&](MenuPopup& q) {
        if (&q != p) next = &q;
    });
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->title, "POWER UP!");
    EXPECT_EQ(next->wait, 10);
    EXPECT_EQ(Points(), 1);
    const double y0 = next->yOff;
    h.step(9);
    EXPECT_EQ(next->yOff, y0);  // still for 10 frames
    EXPECT_FALSE(game::PopupIsActive(game::PopupId::Upgrades));
    h.step(2);
    EXPECT_LT(next->yOff, y0);
    EXPECT_TRUE(game::PopupIsActive(game::PopupId::Upgrades));
    EXPECT_TRUE(p->hide);
    h.stepUntil([&] { return next->inPosition; }, 200);
    EXPECT_TRUE(game::GamePaused());  // the first slid out without giving the run back
    h.step(30);
    UpgradeItem* last = nullptr;
    // Cards of the first popup may still be in the world, so the owner's handle decides which
    // belong to the second.
    for (UpgradeItem* c : Cards())
        if (c->menu == next->id()) last = c;
    ASSERT_NE(last, nullptr);
    last->callback(*last);
    EXPECT_EQ(Points(), 0);
    // With no points left there is no successor, so the popup takes the long close of 30 frames
    // instead of the 5 used for chaining.
    EXPECT_EQ(next->closeIn, 30);
    EXPECT_GE(h.stepUntil([] { return game::GameRunning(); }, 200), 30);
}

TEST_F(Offers, TakeAllPaidByAnAdvertisementTakesEveryCard) {
    platform.ads.setLoaded(platform::AdKind::RewardedVideo, true);
    History(3, 3, 1);
    MenuPopup* p = Open();
    ASSERT_NE(p, nullptr);
    h.step(30);
    std::vector<int> tiers;
    for (UpgradeItem* c : Cards()) tiers.push_back(c->upgrade->tier);
    game::ButtonActivated(*game::ButtonById("btnTakeAll"));
    EXPECT_EQ(game::StatTotal("upgraded"), 3);  // nothing before the advertisement pays
    // The reward is what triggers the picks; the step after it lets the game handle the event
    // before the cards are checked.
    platform.ads.emit(platform::AdEventType(platform::AdKind::RewardedVideo, "OnReward"));
    h.step();
    const std::vector<UpgradeItem*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->upgrade->tier, tiers[i] + 1);
        EXPECT_TRUE(cards[i]->chosen);
    }
    EXPECT_EQ(game::StatTotal("upgraded"), 6);
    // Each card costs one point: 1 - 3 = -2, while the total of picks goes from 3 to 6.
    EXPECT_EQ(Points(), -2);  // the counter may go below zero
    EXPECT_GT(p->closeIn, 0);
    EXPECT_EQ(Cards().size(), 3u);  // no chained offer for points it does not have
}

TEST_F(Offers, AMaxedUpgradeSpendsNothingAndItsCardSaysMaxTier) {
    History(3, 3, 1);
    MenuPopup* p = Open();
    ASSERT_NE(p, nullptr);
    UpgradeItem* c = Cards()[0];
    // The tier is changed behind the open card's back, so the callback itself has to notice that
    // there is nothing to gain.
    c->upgrade->tier = c->upgrade->maxTiers;  // reached meanwhile
    c->callback(*c);
    EXPECT_FALSE(c->chosen);
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(game::StatTotal("upgraded"), 3);
    // The card drops its interactivity in its update, not in the refused callback, so one frame is
    // needed. The other cards stay open for the point that was kept.
    h.step();
    EXPECT_FALSE(c->interactive);
    EXPECT_TRUE(Cards()[1]->interactive);
}

// The pause of an offer removes shots without their blasts, and a blast
// already growing strikes nothing until the run resumes.
TEST_F(Offers, TheOffersPauseRemovesShotsQuietlyAndHoldsBlasts) {
    for (const char* id : {"projectileRocket", "projectileGrenade", "banana"})
        game::SpawnProjectile(id, hero->id(), hero->x + 300, hero->y, 600, 0);
    auto* enemy = h.world().get<game::Character>(game::SpawnEnemyAtPos(hero->x + 100, hero->y, "enemyZombie", true));
    ASSERT_NE(enemy, nullptr);
    h.step();
    // Blasts already alive are counted first, so the later total shows whether removing the shots
    // added any.
    int before = 0;
    h.world().each<game::Blast>([&](game::Blast&) { ++before; });
    // Placed 30 units beside the enemy at ground level, close enough to hurt it once time runs
    // again.
    game::ExplosionBlastCreate(enemy->x - 30, enemy->ground, 1);
    History(3, 3, 1);
    game::DialogShowUpgrades();
    ASSERT_TRUE(game::GamePaused());
    int projectiles = 0, blasts = 0;
    h.world().each<game::Projectile>([&](game::Projectile&) { ++projectiles; });
    h.world().each<game::Blast>([&](game::Blast&) { ++blasts; });
    EXPECT_EQ(projectiles, 0);
    EXPECT_EQ(blasts, before + 1);  // only the one made by hand
    // Health is read after the pause has begun. It must hold for 20 paused frames and drop within
    // 5 resumed ones, which shows the blast was held and not cancelled.
    const double hp = enemy->hp;
    h.step(20);
    EXPECT_EQ(enemy->hp, hp);
    game::DialogClose();
    h.stepUntil([] { return game::GameRunning(); }, 200);
    h.step(5);
    EXPECT_LT(enemy->hp, hp);
}

TEST_F(Offers, TheOlderCornerButtonOpensTheBottomPanelAndAPickGivesTheRunBack) {
    History(4, 4, 2);
    auto* btn = h.world().create<game::UpgradeBtn>(0, 0);
    // The button is destroyed while the panel opens, so its later absence is checked by handle and
    // not through btn.
    const eng::Handle btnId = btn->id();
    h.step(20);
    game::ButtonActivated(*btn);
    EXPECT_TRUE(game::GamePaused());
    EXPECT_FALSE(btn->interactive);
    auto* w = h.world().first<game::UpgradeWidget>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->title, "UPGRADE (2)");
    EXPECT_EQ(w->ID, game::PopupId::Dailies);
    ASSERT_EQ(w->items.size(), 3u);
    h.step(40);
    EXPECT_FALSE(h.world().exists(btnId));  // it hid and slid away
    EXPECT_TRUE(w->inPosition);
    auto* card = h.world().get<UpgradeItem>(w->items[0]);
    card->callback(*card);
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(w->closeIn, 5);  // the next offer follows for the banked point
    // The panel carries the id Dailies, so Offer() does not find it; a result here is the chained
    // popup.
    ASSERT_NE(Offer(), nullptr);
    game::UpgradeButtonsHide();
    // Hiding the corner buttons also hides the panel they opened. No frame has passed since the
    // pick, so w is still valid.
    EXPECT_TRUE(w->hide);
}

}  // namespace
