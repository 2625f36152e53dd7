// Popups and the popup stack: the rise and the staggered cells, the rows, the
// close countdown, the silent pause and its end once no popup is active,
// onHide, the finders, the screen sweep, the back key and confirm bubbles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/economy.h"
#include "view/view.h"
#include "ui/ui_support.h"

namespace {

using game::MenuPopup;
using game::UiElement;

// An item cell: hidden until its popup arrives and pops it in.
class TestCell : public UiElement {
    SURVIVOR_KIND(TestCell, UiElement)
public:
    void onCreate() override {
        // The base class sets itself up first, so hiding the cell is the last thing done to it on
        // creation.
        UiElement::onCreate();
        visible = false;
    }
    bool uiIsItemCell() const override { return true; }
};

// Each test runs in its own booted game. Popups are changed through their fields (`hide`,
// `closeIn`, `wait`) and the effect is read after stepping frames, or at once where a query
// answers straight from those fields.
class Popups : public ::testing::Test {
protected:
    void SetUp() override { ui_test::BootToRun(h); }
    // A popup opened the way the dialogs open theirs.
    MenuPopup& Open(const std::string& id = game::PopupId::None) {
        // The pause is the opener's job, apart from creating the popup. Tests that do not look at
        // the pause call MenuPopupCreate directly.
        game::GamePauseSilent();
        return game::MenuPopupCreate(id, "TITLE");
    }
    // Steps until the popup has risen into place, for at most 200 frames, and returns the frames
    // it took. Callers that only need it in place ignore the result.
    int Arrive(MenuPopup& p) { return h.stepUntil([&] { return p.inPosition; }, 200); }
    test::Harness h;
};

TEST_F(Popups, APopupRisesPausesSilentlyAndPopsItsCellsInOneAfterAnother) {
    MenuPopup& p = Open();
    EXPECT_TRUE(game::GamePaused());
    EXPECT_EQ(eng::W().count<game::Menu>(), 0);  // no pause menu
    auto* a = eng::W().create<TestCell>(0, 0);
    auto* b = eng::W().create<TestCell>(0, 0);
    game::MenuPopupAddItem(p, *a);
    game::MenuPopupAddItem(p, *b);
    ASSERT_GT(Arrive(p), 10);
    // The shake and the full darkening are read on the arrival frame itself, before another step
    // can change them.
    EXPECT_EQ(p.shake, 25);
    EXPECT_NEAR(p.bgAlpha, 0.7, 1e-9);
    int aFrame = -1, bFrame = -1;
    // Each pass looks before it steps, so f is the number of frames since the arrival. The first
    // cell shows at 7 and the second 8 later, at 15, well inside the limit of 30.
    for (int f = 0; f < 30 && bFrame < 0; ++f) {
        if (a->visible && aFrame < 0) aFrame = f;
        if (b->visible && bFrame < 0) bFrame = f;
        h.step();
    }
    EXPECT_EQ(aFrame, 7);
    EXPECT_EQ(bFrame - aFrame, 8);
    EXPECT_TRUE(game::GamePaused());
}

TEST_F(Popups, TheRowsAreCentredOnTheBoxAndTheSecondRowSitsOnItsBottomEdge) {
    MenuPopup& p = Open();
    // A card's width plus the gap gives a pitch of 280 + 50 = 330, so the three cards stand at
    // -330, 0 and +330 from the popup's x.
    p.itemWidth = 280;
    p.itemSpacing = 50;
    p.itemHeight = 480;
    p.bottomPadd = 90;
    p.height = 620;
    UiElement* cards[3];
    for (auto*& c : cards) {
        c = &ui_test::Element(-1, "card");
        game::MenuPopupAddItem(p, *c);
    }
    UiElement& random = ui_test::Element(0, "btnRandom");
    game::MenuPopupAddSubItem(p, random);
    Arrive(p);
    // Arriving is not the end of the movement for the rows, so they get another second or so of
    // frames to settle before their places are read.
    h.step(60);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cards[i]->index, i);
        EXPECT_EQ(cards[i]->menu, p.id());
        EXPECT_NEAR(cards[i]->x, p.x + (i - 1) * 330, 1);
        // The card's y is its middle: half of 480 and the padding of 90 above the bottom edge.
        // With the bottom at 1000 that is 670.
        EXPECT_NEAR(cards[i]->y, p.bottom - 240 - 90, 1);
    }
    EXPECT_NEAR(random.x, p.x, 1);
    EXPECT_NEAR(random.y, p.bottom, 1);
    EXPECT_DOUBLE_EQ(random.depth, p.depth - 1);
    // The box sits 60 px below the view's middle.
    EXPECT_NEAR(p.y, game::camera().camera.y + game::camera().camera.h / 2 + 60, 2);
}

TEST_F(Popups, ACloseCountdownHidesItAndTheUpgradeOfferMakesTheHeroHop) {
    MenuPopup& p = Open(game::PopupId::Upgrades);
    Arrive(p);
    auto* hero = h.world().first<game::PlayerFighter>();
    p.closeIn = 30;
    // A popup that is counting down no longer counts as active, although it is still open and not
    // yet hiding.
    EXPECT_FALSE(game::PopupIsActive());
    // 29 frames leave one on the countdown; the 30th hides the popup and makes the hero hop in the
    // same frame.
    h.step(29);
    EXPECT_FALSE(p.hide);
    h.step();
    EXPECT_TRUE(p.hide);
    EXPECT_GT(hero->altSpeed, 0);
    EXPECT_TRUE(hero->kb);
}

TEST_F(Popups, TheRunResumesWhenTheLastActivePopupHasSlidOut) {
    MenuPopup& first = Open();
    Arrive(first);
    MenuPopup& second = game::MenuPopupCreate("second", "SECOND");
    second.wait = 10;
    // Both popups are destroyed while this test runs, so the waits below ask for their handles and
    // never touch the references again.
    eng::Handle firstId = first.id(), secondId = second.id();
    EXPECT_FALSE(game::PopupIsActive("second"));  // still waiting
    first.hide = true;
    h.stepUntil([&] { return !h.world().exists(firstId); }, 200);
    // The second popup holds the pause even though it was still waiting when the first was told to
    // hide.
    EXPECT_TRUE(game::GamePaused());

    second.hide = true;
    // Puts the track balls into dialog mode by hand, so that finding them back in fighter mode
    // shows the resume did it.
    game::TrackBallsSetType(game::TrackMode::Dialog);
    h.stepUntil([&] { return !h.world().exists(secondId); }, 200);
    EXPECT_TRUE(game::GameRunning());
    EXPECT_EQ(game::game().context, 2);
    h.world().each<game::TrackBall>([](game::TrackBall& t) { EXPECT_EQ(t.type, game::TrackMode::Fighter); });
}

TEST_F(Popups, OnHideRunsOnceJustBeforeTheSlideOutEndsAndTheRowsGoWithThePopup) {
    MenuPopup& p = Open();
    int hides = 0;
    bool rowAlive = false;
    UiElement& card = ui_test::Element(-1, "card");
    game::MenuPopupAddItem(p, card);
    eng::Handle cardId = card.id(), popupId = p.id();
    // Runs inside the slide-out. `rowAlive` starts false, so it ends up true only if the callback
    // ran while the card still existed; code in onHide may therefore still read the popup's items.
    p.onHide = [&](MenuPopup&) {
        ++hides;
        rowAlive = h.world().exists(cardId);
    };
    Arrive(p);
    p.hide = true;
    h.stepUntil([&] { return !h.world().exists(popupId); }, 200);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(rowAlive);
    EXPECT_FALSE(h.world().exists(cardId));

    MenuPopup& q = game::MenuPopupCreate();
    q.onHide = [&](MenuPopup&) { ++hides; };
    // Destroying a popup outright skips the slide-out and with it onHide, so the count stays at 1.
    // Work that must happen on every removal cannot rely on this callback.
    eng::W().destroy(&q);
    h.step();
    EXPECT_EQ(hides, 1);
}

TEST_F(Popups, FindersAndTheActiveTest) {
    MenuPopup& p = Open(game::PopupId::Upgrades);
    game::Menu& m = game::MenuCreate();
    m.ID = "MAIN_STATS";
    EXPECT_EQ(game::PopupById(game::PopupId::Upgrades), &p);
    EXPECT_TRUE(game::PopupIsActive(game::PopupId::Upgrades));
    EXPECT_FALSE(game::PopupIsActive(game::PopupId::Dailies));
    // No frame is stepped in this test: a wait above zero makes the popup inactive at once, and
    // clearing it makes it active again.
    p.wait = 3;
    EXPECT_FALSE(game::PopupIsActive());
    p.wait = 0;
    game::DialogCloseDelayed(5);
    EXPECT_EQ(p.closeIn, 5);
    game::DialogCloseDelayed(9);  // an existing countdown stands
    EXPECT_EQ(p.closeIn, 5);
    // True says that a popup was found and sent away. The second call finds only one that is
    // already hiding and returns false.
    EXPECT_TRUE(game::DialogClose());
    EXPECT_FALSE(game::DialogClose());
    EXPECT_EQ(game::PopupById(game::PopupId::Upgrades), nullptr);  // sliding out
    m.hide = true;
    EXPECT_EQ(game::MenuById("MAIN_STATS"), &m);  // found while sliding out
}

TEST_F(Popups, TheScreenSweepSparesTheNamedPanel) {
    game::Menu& stats = game::MenuCreate();
    stats.ID = "MAIN_STATS";
    game::Menu& other = game::MenuCreate();
    MenuPopup& p = game::MenuPopupCreate();
    // The sweep takes menus and popups alike and spares just the panel with this ID.
    game::MenuHideAll("MAIN_STATS");
    EXPECT_FALSE(stats.hide);
    EXPECT_TRUE(other.hide);
    EXPECT_TRUE(p.hide);
    MenuPopup& q = game::MenuPopupCreate();
    // Here no ID is given and the popup is spared by its handle, so the statistics panel that
    // survived the first sweep goes too.
    game::MenuHideAll({}, q.id());
    EXPECT_FALSE(q.hide);
    EXPECT_TRUE(stats.hide);
}

TEST_F(Popups, TheBackKeyClosesASkippablePopupAndStopsAtAnyOther) {
    MenuPopup& p = Open();
    Arrive(p);
    ui_test::Tap(h, eng::KeyEscape);
    EXPECT_FALSE(p.hide);
    EXPECT_TRUE(game::GamePaused());  // the key went no further
    // The same popup is used for both presses, so this flag is the only thing that differs between
    // the key being swallowed and the popup closing.
    p.canBeSkipped = true;
    ui_test::Tap(h, eng::KeyEscape);
    EXPECT_TRUE(p.hide);

    MenuPopup& offer = game::MenuPopupCreate(game::PopupId::Upgrades, "POWER UP!");
    // Takes the first upgrade on offer, so the booted run must have at least one available.
    game::UpgradeItem& card = game::UpgradeItemCreate(*game::UpgradesGetAvailable()[0], 280, 480);
    game::MenuPopupAddItem(offer, card);
    ui_test::Tap(h, eng::KeyEscape);
    EXPECT_TRUE(card.chosen);  // the offer's back key picks a card
    EXPECT_FALSE(offer.hide);
}

TEST_F(Popups, TheRestartBoostPopupOffersThreeBoostsAndTheThirdIsFree) {
    MenuPopup& p = game::MenuShowPopup(*h.world().first<game::PlayerFighter>());
    EXPECT_EQ(p.title, "Boost up!");
    EXPECT_EQ(p.info, "CHOOSE A RESTART BOOST TO SPICE UP YOUR NEXT RUN!");
    // Stops the test unless there are three entries, because values[2] is read at the end.
    ASSERT_EQ(p.items.size(), 3u);
    std::vector<std::string> values;
    for (eng::Handle item : p.items) {
        // The popup keeps handles, not pointers. Looking one up as a Button gives null for an
        // entry that is gone or of another kind.
        auto* b = h.world().get<game::Button>(item);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->ID, "boostUp");
        EXPECT_TRUE(b->popup && b->selectable);
        EXPECT_FALSE(b->adButton);  // no advertisement is ever at hand here
        // The button's value is both the boost's name and the key of its caption, so renaming a
        // boost means renaming its text as well.
        EXPECT_EQ(b->text, game::_s(b->value.str()));
        values.push_back(b->value.str());
    }
    EXPECT_EQ(values[0], "runeMeleeDamage");
    EXPECT_EQ(values[1], "runeRangedDamage");
    // The first two boosts are fixed, while the third may be either of these two, so the test
    // accepts both.
    EXPECT_TRUE(values[2] == "runeCritical" || values[2] == "runeDodge") << values[2];
}

TEST_F(Popups, ANewConfirmBubbleSendsThePreviousOneAwayAndAnOrphanShrinksAway) {
    UiElement& cellA = ui_test::Element(1, "a");
    UiElement& cellB = ui_test::Element(1, "b");
    game::ConfirmPop& first = game::ConfirmPopCreate(cellA, "Buy?");
    h.step(10);
    EXPECT_TRUE(cellA.confirm);
    // Creating the second bubble marks the first as hiding at once, with no frame in between,
    // though the two belong to different cells.
    game::ConfirmPop& second = game::ConfirmPopCreate(cellB, "Buy?");
    eng::Handle firstId = first.id(), secondId = second.id();
    EXPECT_TRUE(first.hide);
    EXPECT_FALSE(second.hide);
    h.step(30);
    EXPECT_FALSE(h.world().exists(firstId));
    // The cell's mark is cleared when its bubble goes, otherwise it would still look as if it
    // awaited an answer.
    EXPECT_FALSE(cellA.confirm);
    EXPECT_NEAR(second.scale, 1, 1e-3);
    EXPECT_NEAR(second.y, cellB.y + 64, 1e-6);

    // From scale 1 the bubble has 0.2 + 0.8 * 0.85^n left after n frames: about 0.418 after 8 and
    // 0.385 after 9, so the ninth frame is the first below 0.4.
    eng::W().destroy(&cellB);
    // 15% of the way to 0.2 a frame, gone below 0.4.
    EXPECT_EQ(h.stepUntil([&] { return !h.world().exists(secondId); }, 30), 9);
    EXPECT_TRUE(h.world().exists(cellA.id()));
}

TEST_F(Popups, NotesAreNotInteractiveAndWrapToTheirWidth) {
    UiElement& cell = ui_test::Element(1, "a");
    game::ConfirmPop& note = game::ConfirmPopCreate(
        cell, "Reach wave 10 in one run to unlock this hat and wear it with pride", 1);
    // The last argument of 1 makes the bubble a note to be read, where the two-argument calls
    // above ask a question.
    EXPECT_FALSE(note.interactive);
    h.step(40);
    EXPECT_DOUBLE_EQ(note.width, 256);
    EXPECT_GT(note.height, 64);  // more than one line
}

}  // namespace
