// Floating texts and centred announcements, to the frame: who makes what,
// how long each lives, and how they rise, swell, centre and hide.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/combat.h"
#include "hud_support.h"

namespace {

using namespace game;
using hudtest::Hero;

// Each test starts with a running game, a dummy 200 to the right of the hero and no floating text
// in the world. The counts and searches below rely on that empty start.
struct Pops : hudtest::RunStart {
    hudtest::Dummy* dummy = nullptr;
    void SetUp() override {
        RunStart::SetUp();
        dummy = hudtest::MakeDummy(Hero()->x + 200, Hero()->y);
        // Hiding comes before the wait because a hidden text shrinks at once, while an
        // announcement left alone can hold for 300 frames and outlast these 40 steps.
        HidePopups();
        h->step(40);  // whatever the run made has gone
        ASSERT_EQ(h->world().count<PopDmgText>(), 0);
    }
    // Steps until the pop is gone; the number of frames it took.
    int StepsUntilGone(eng::Handle pop) {
        // The test asks by handle, not by pointer, because the world removes the text while this
        // loop is running.
        return h->stepUntil([&] { return !h->world().exists(pop); }, 2000);
    }
};

TEST_F(Pops, ADamageNumberGrowsHoldsSwellsAndShrinksInTwentyEightFrames) {
    PopDmgText* p = PopDamage(*dummy, 1, false);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->life.scaleMax, 0.5);
    EXPECT_EQ(PopFramesLeft(*p), 28);
    // The handle is taken while the text lives. After the 28th step only the handle may be used,
    // so the loop asserts existence before it reads through p.
    const eng::Handle id = p->id();
    const double y0 = p->y;
    std::vector<double> scales;
    for (int i = 0; i < 27; ++i) {
        h->step();
        ASSERT_TRUE(h->world().exists(id)) << "frame " << i + 1;
        if (i == 0) EXPECT_NEAR(y0 - p->y, 5.8, 1e-9) << "it rises 5.8 in its first frame";
        scales.push_back(p->life.scale);
    }
    // 15 frames hold at 0.5, six add 0.15 each up to 1.4, and six take off 0.2 each down to 0.2.
    // The next 0.2 would bring the scale to 0, and that is the 28th frame, where the text is gone.
    const std::vector<double> want = {0.5,  0.5,  0.5,  0.5,  0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5,
                                      0.5,  0.65, 0.8,  0.95, 1.1, 1.25, 1.4, 1.2, 1.0, 0.8, 0.6, 0.4, 0.2};
    ASSERT_EQ(scales.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(scales[i], want[i], 1e-9) << "frame " << i + 1;
    h->step();
    EXPECT_FALSE(h->world().exists(id)) << "gone on the 28th frame";
}

TEST_F(Pops, FramesLeftCountsTheRestOfALife) {
    for (double amount : {1.0, 4.0, 30.0, 100.0}) {
        PopDmgText* p = PopDamage(*dummy, amount, false);
        ASSERT_NE(p, nullptr);
        h->step(3);
        // The forecast is read three frames into the life and then compared with the real count of
        // steps. The loop runs each text to its end, so the next amount starts without it.
        const int left = PopFramesLeft(*p);
        EXPECT_EQ(StepsUntilGone(p->id()), left) << amount;
    }
}

TEST_F(Pops, WhatADamageNumberShows) {
    struct Row {
        double amount;
        bool shown;
        double value, scaleMax;
    };
    // An amount of 0.4 makes no text and returns null, so the loop must skip the reads below for
    // that row. 2.6 shows as the whole number 3.
    for (const Row& r : {Row{0.4, false, 0, 0}, Row{2.6, true, 3, 0.6}, Row{10, true, 10, 0.8}, Row{100, true, 100, 3.8}}) {
        PopDmgText* p = PopDamage(*dummy, r.amount, false);
        EXPECT_EQ(p != nullptr, r.shown) << r.amount;
        if (!p) continue;
        EXPECT_EQ(p->value, r.value);
        EXPECT_NEAR(p->life.scaleMax, r.scaleMax, 1e-12) << r.amount;
        EXPECT_FALSE(p->stroked);
        EXPECT_EQ(p->strokeColor, eng::c_white);
        EXPECT_EQ(p->y, dummy->y - 90);
        EXPECT_EQ(p->depth, dummy->depth - 9999);
    }
    // The hero's numbers are red, an unhurtable character's grey.
    EXPECT_EQ(PopDamage(*Hero(), 1, false)->strokeColor, eng::MakeColor(0xC8, 0x37, 0x37));
    // The dummy stays unhurtable for the rest of the test. The null further down still comes from
    // showDamage alone, since this grey number shows that an unhurtable character gets a text too.
    dummy->defenceMut().canGetHurt = false;
    EXPECT_EQ(PopDamage(*dummy, 1, false)->strokeColor, eng::MakeColor(0x80, 0x80, 0x80));
    game::game().showDamage = false;
    EXPECT_EQ(PopDamage(*dummy, 5, false), nullptr);
    game::game().showDamage = true;
}

TEST_F(Pops, ACriticalHitIsGoldAndBringsItsWordAbove) {
    const int before = h->world().count<PopDmgText>();
    PopDmgText* p = PopDamage(*dummy, 10, true);
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->life.scaleMax, 1.0, 1e-12);
    EXPECT_EQ(p->strokeColor, eng::MakeColor(0xFF, 0xD4, 0x2A));
    // One critical hit creates two texts: the returned number and a separate word. The word is
    // found by its stroked flag, which plain damage numbers leave false.
    ASSERT_EQ(h->world().count<PopDmgText>(), before + 2);
    PopDmgText* word = nullptr;
    h->world().each<PopDmgText>([&](PopDmgText& q) {
        if (q.stroked) word = &q;
    });
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->txt, _s("chat_critical"));
    EXPECT_EQ(word->y, p->y - 30);
    EXPECT_FALSE(word->life.pop);
    EXPECT_EQ(word->life.scaleMax, 0.9);
    EXPECT_EQ(word->strokeColor, eng::MakeColor(0xFF, 0x9B, 0x00));
}

TEST_F(Pops, EffectDamageNumbersTakeTheEffectColour) {
    const int dark = eng::MakeColor(0x40, 0x40, 0x40);
    CharGetsEffectDamage(*dummy, 3, dark);
    PopDmgText* p = nullptr;
    // The search keeps the last text visited, which is the right one only because the fixture left
    // none behind and this hit makes a single number.
    h->world().each<PopDmgText>([&](PopDmgText& q) { p = &q; });
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->value, 3);
    EXPECT_EQ(p->strokeColor, dark);
}

TEST_F(Pops, ADigitNumberIsRightAlignedOnItsFirstDrawnFrameThenCentred) {
    PopDmgText* p = PopDamage(*dummy, 42, false);
    const double basex = p->basex;
    h->step();  // first frame: stepped before it was ever drawn
    EXPECT_EQ(p->x, basex);
    // The width is known only after a draw, so the first step has nothing to shift by and x stays
    // at basex. The second step can move the text by half of this width.
    const double width = p->offx;
    EXPECT_GT(width, 0);
    h->step();
    EXPECT_NEAR(p->x, basex + width / 2, 1e-9);
}

TEST_F(Pops, APopHiddenWhileGrowingShrinksFromItsSizeAtOnce) {
    PopDmgText* p = PopDamage(*dummy, 100, false);
    h->step(3);
    // At 0.7 the text is far below its full size of 3.8, so it is still growing when it is told to
    // hide. From there it loses 0.2 a frame: 0.5, 0.3, 0.1, then gone, which gives the three
    // remaining steps checked last.
    EXPECT_NEAR(p->life.scale, 0.7, 1e-9);
    p->life.hide = true;
    h->step();
    EXPECT_NEAR(p->life.scale, 0.5, 1e-9);
    EXPECT_EQ(p->life.mDelay, 19) << "the hold runs on while it hides";
    EXPECT_EQ(StepsUntilGone(p->id()), 3);
}

TEST_F(Pops, WordsOfDodgesHealsAndLevelUps) {
    PopDmgText* d = PopText(10, 20, "Dodged!", eng::MakeColor(0, 0x80, 0));
    EXPECT_TRUE(d->stroked);
    EXPECT_EQ(d->txt, "Dodged!");
    EXPECT_EQ(d->life.scaleMax, 0.9);
    EXPECT_FALSE(d->life.pop);
    PopDmgText* heal = PopHeal(*dummy, 3);
    EXPECT_EQ(heal->txt, "+3");
    EXPECT_EQ(heal->y, dummy->y - 64);
    EXPECT_EQ(heal->strokeColor, eng::MakeColor(0xAA, 0xD4, 0x00));
    PopDmgText* up = PopLevelUp(*dummy);
    EXPECT_EQ(up->life.mDelay, 60);
    EXPECT_EQ(up->depth, -999);
    // A blocked amount of 1 gives null instead of a text, while 2.4 is shown as a whole number.
    // Callers have to expect the null.
    EXPECT_EQ(PopBlocked(*dummy, 1), nullptr);
    EXPECT_EQ(PopBlocked(*dummy, 2.4)->txt, "2");
}

TEST_F(Pops, ANewAnnouncementMakesTheLastOneHideAndSink) {
    PopDmgText* wave = PopUnlock("WAVE 2");
    EXPECT_TRUE(wave->center);
    EXPECT_EQ(wave->life.mDelay, 300);
    EXPECT_EQ(wave->life.scaleMax, 1.5);
    EXPECT_EQ(wave->strokeColor, eng::MakeColor(0x62, 0x41, 0x15));
    h->step(60);
    const Camera& c = camera();
    EXPECT_EQ(wave->x, c.vCenter);
    EXPECT_LE(wave->y, c.vBottom - 256 + 1) << "it rests at least 256 above the view's bottom";
    // The height is kept relative to the view's bottom so that a moving camera can't pass for
    // sinking. A larger value later means the text is lower in the view.
    const double restY = wave->y - c.vBottom;
    PopDmgText* digit = PopUnlock("3");
    EXPECT_TRUE(wave->life.hide);
    EXPECT_FALSE(digit->life.hide);
    h->step(3);
    EXPECT_GT(wave->y - c.vBottom, restY) << "the hidden one sinks";
    EXPECT_EQ(h->dump().get("floatingTexts").size(), 2u);
    HidePopups();
    EXPECT_TRUE(digit->life.hide);
}

TEST_F(Pops, TheDumpListsEachTextWithItsFramesLeft) {
    PopDamage(*dummy, 1, false);
    PopUnlock("WAVE 4");
    h->step(2);
    const eng::Value list = h->dump().get("floatingTexts");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(0).get("text").str(), "1");
    // The text lives 28 frames in all and two have been stepped, so 26 remain. The list keeps the
    // order of creation, with the damage number ahead of the announcement.
    EXPECT_EQ(list.at(0).get("framesLeft").num(), 28 - 2);
    EXPECT_EQ(list.at(1).get("text").str(), "WAVE 4");
    EXPECT_TRUE(list.at(1).get("centred").truthy());
}

}  // namespace
