// Banners and their queue, the info strip and speech bubbles, to the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/economy.h"
#include "hud_support.h"

namespace {

using namespace game;
using hudtest::Hero;

struct Banners : hudtest::RunStart {
    // Steps until the banner starts moving; the frames waited.
    int FramesToStart(PopupUnlock* b) {
        // The handle is taken before stepping because the banner can be destroyed meanwhile. The
        // loop asks the world about the handle first and reads mDelay only while the banner
        // exists; the 5000 cap ends a wait that would never finish.
        const eng::Handle id = b->id();
        int n = 0;
        while (h->world().exists(id) && b->mDelay > 0 && n < 5000) {
            h->step();
            ++n;
        }
        return n;
    }
};

TEST_F(Banners, AnUnknownItemQueuesNothing) {
    EXPECT_EQ(PopUnlockItem("itemThatIsNot"), nullptr);
    EXPECT_EQ(h->world().count<PopupUnlock>(), 0);
}

TEST_F(Banners, BoughtGunsQueueSeventyFramesApart) {
    PopupUnlock* first = PopUnlockItem("weaponRevolver");
    ASSERT_NE(first, nullptr);
    // The delay is 1 + 70 per banner in the queue: 71 for the first, 1 + 2 * 70 = 141 for the
    // second. The five frames stepped between them do not shorten it, although the first has only
    // 66 left by then.
    EXPECT_EQ(first->mDelay, 71);
    EXPECT_EQ(first->depth, -99999 - 1);
    h->step(5);
    PopupUnlock* second = PopUnlockItem("weaponShotgun");
    EXPECT_EQ(second->mDelay, 141);
    EXPECT_EQ(second->depth, -99999 - 2);
    // The delay drops by one a frame, so 141 steps bring it to 0. The first banner started 75 of
    // those frames earlier and is still sliding or holding, which keeps its pointer valid for the
    // checks below.
    EXPECT_EQ(FramesToStart(second), 141);
    // The record's title and icon are taken one frame after creation.
    EXPECT_EQ(first->title, ItemGetById("weaponRevolver").get("itemTitle").str());
    EXPECT_EQ(first->label, "Unlocked: ");
}

TEST_F(Banners, AListOfUnlocksShowsNinetyFramesApart) {
    eng::Value list = eng::Value::array();
    for (const char* id : {"weaponRevolver", "weaponShotgun", "weaponBazooka"}) list.push(ItemGetById(id));
    // A list has its own spacing and depth: delays of 0, 90 and 180 frames, so the first starts
    // without a wait, and a depth one lower for each later banner. The checks rely on the world
    // visiting banners in creation order.
    PopUnlocks(list);
    std::vector<PopupUnlock*> all;
    h->world().each<PopupUnlock>([&](PopupUnlock& b) { all.push_back(&b); });
    ASSERT_EQ(all.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(all[size_t(k)]->mDelay, 90 * k);
        EXPECT_EQ(all[size_t(k)]->depth, -999999 - k);
    }
}

TEST_F(Banners, TheTitleWidensTheBannerPastTwelveCharacters) {
    struct Row {
        const char* title;
        double width;
    };
    // Each character past twelve adds 20 to the base width of 400: twenty characters give 400 + 8
    // * 20 = 560. Twelve itself is still the base width.
    for (const Row& r : {Row{"Twelve chars", 400}, Row{"Twenty characters!!!", 560}}) {
        // The title is replaced on a clone, so the change is made to a copy and not to the record
        // that the lookup returned.
        eng::Value rec = ItemGetById("weaponRevolver").clone();
        rec["itemTitle"] = r.title;
        eng::Value list = eng::Value::array();
        list.push(rec);
        PopUnlocks(list);
        PopupUnlock* b = nullptr;
        h->world().each<PopupUnlock>([&](PopupUnlock& x) { b = &x; });
        h->step();
        EXPECT_EQ(b->width, r.width) << r.title;
        // The banner is removed and a frame stepped before the next row, so that the search above
        // finds only the banner of its own row.
        h->world().destroy(b);
        h->step();
    }
}

TEST_F(Banners, ABannerSlidesInHoldsNinetyFramesAndSlidesOut) {
    PopupUnlock* b = PopUnlockItem("weaponRevolver");
    ASSERT_NE(b, nullptr);
    const eng::Handle id = b->id();
    // Read before the first step, the forecast covers the whole life: the 71 frames of delay, the
    // slide in, the hold and the slide out.
    const int expected = BannerFramesLeft(*b);
    int frame = 0, arrivedAt = -1, hiddenAt = -1;
    while (h->world().exists(id) && frame < 2000) {
        h->step();
        ++frame;
        // The step may have destroyed the banner, and b would then dangle, so the loop leaves
        // before reading it. The frame that removed it is already counted, as the comparison with
        // the forecast needs.
        if (!h->world().exists(id)) break;
        if (b->arrived && arrivedAt < 0) {
            arrivedAt = frame;
            EXPECT_EQ(std::round(b->yOff), b->yPos);
            EXPECT_TRUE(h->world().exists(b->parts)) << "the sparkle ring comes with the arrival";
            // The icon is set to 1.6 on arrival and has already shrunk by one step of 0.05 when
            // the frame ends.
            EXPECT_EQ(b->iconScale, 1.6 - 0.05);
            EXPECT_EQ(b->tShake, 14);
        }
        if (b->hide && hiddenAt < 0) {
            hiddenAt = frame;
            EXPECT_EQ(b->depth, -800);
        }
    }
    EXPECT_EQ(frame, expected) << "the dump's frames left is the banner's whole life";
    // The 71 frames of delay are taken off, so that only the slide itself is measured.
    EXPECT_GT(arrivedAt - 71, 30) << "about 40 frames to slide in";
    EXPECT_LT(arrivedAt - 71, 50);
    EXPECT_EQ(hiddenAt - arrivedAt, 90);
    EXPECT_GT(frame - hiddenAt, 50) << "and a slower slide out";
}

TEST_F(Banners, MessagesAreQuietWhenAskedAndNeverRingTheirIcon) {
    // The third argument silences the message by leaving its grantSound empty; without it the
    // sound is snd_swords, as the "Loud" message shows. A message waits ten frames plus the 70 of
    // its place in the queue, while quick info waits a single frame whatever is queued.
    PopupUnlock* m = PopMessage("Wave cleared", "", true);
    EXPECT_TRUE(m->is<PopupText>());
    EXPECT_TRUE(m->grantSound.empty());
    EXPECT_EQ(m->mDelay, 10 + 70);
    PopupUnlock* q = PopQuickInfo("Info", "Title");
    EXPECT_EQ(q->mDelay, 1);
    EXPECT_TRUE(q->grantSound.empty());
    EXPECT_EQ(PopMessage("Loud")->grantSound, "snd_swords");
    h->stepUntil([&] { return m->arrived; }, 400);
    ASSERT_TRUE(m->arrived);
    EXPECT_FALSE(h->world().exists(m->parts));
    const eng::Value list = h->dump().get("banners");
    // The dump lists waiting banners as well as shown ones. The first message arrives after about
    // 120 frames, when the quick info is still holding and the loud one is still to come, so all
    // three are there.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at(0).get("label").str(), "Wave cleared");
    EXPECT_TRUE(list.at(0).get("shown").truthy());
    EXPECT_TRUE(list.at(0).get("message").truthy());
}

// ---- Info strip ----

struct Strip : hudtest::RunStart {};

TEST_F(Strip, TheSameTextStaysAsItWasAndANewTextTakesOver) {
    InfoBar* a = InfoBarShow("+50 coins");
    EXPECT_EQ(a->time, 120);
    h->step(10);
    EXPECT_EQ(a->time, 110);
    // A strip with the same text is returned as it stands, so even a request for 500 frames leaves
    // the 110 that remain. The form with an icon also reuses the strip but writes the new time.
    EXPECT_EQ(InfoBarShow("+50 coins", 500), a) << "neither restarted nor extended";
    EXPECT_EQ(a->time, 110);
    EXPECT_EQ(InfoBarShowWithIcon("+50 coins", -1, 0, 0, 300), a);
    EXPECT_EQ(a->time, 300) << "with an icon the time is set again";
    EXPECT_EQ(h->dump().get("infoStrip").get("text").str(), "+50 coins");
    InfoBar* b = InfoBarShow("Something else");
    EXPECT_TRUE(a->hide);
    EXPECT_FALSE(b->hide);
    // The replaced strip stays in the world while it goes, one depth step behind its successor;
    // the dump already reports the new text.
    EXPECT_EQ(a->depth, -999 + 1);
    EXPECT_EQ(h->dump().get("infoStrip").get("text").str(), "Something else");
}

TEST_F(Strip, AStripShowsItsFramesThenFadesAndGoes) {
    InfoBar* a = InfoBarShow("Hello", 30);
    const eng::Handle id = a->id();
    // After 29 of 30 frames one is left and the strip is still up. The thirtieth both sets hide
    // and takes the first 0.02 off alpha, hence 0.98.
    h->step(29);
    EXPECT_FALSE(a->hide);
    EXPECT_LT(a->offset, 128 * 0.1) << "it slid up into place";
    h->step();
    EXPECT_TRUE(a->hide);
    EXPECT_NEAR(a->alpha, 0.98, 1e-9);
    ASSERT_GE(h->stepUntil([&] { return !h->world().exists(id); }, 400), 1);
    EXPECT_TRUE(h->dump().get("infoStrip").isNull());
}

TEST_F(Strip, WithAnIconOnlyWhileTheRunRuns) {
    GamePause();
    EXPECT_EQ(InfoBarShowWithIcon("Paused", -1, 0, 0, 60), nullptr);
    EXPECT_EQ(h->world().count<InfoBar>(), 0);
    // GamePause is a toggle: this second call resumes the run, and the same kind of request that
    // returned null above now makes a strip.
    GamePause();
    InfoBarShowWithIcon("Running", -1, 0, 0, 60);
    EXPECT_EQ(h->world().count<InfoBar>(), 1);
}

// ---- Speech bubbles ----

struct Bubbles : hudtest::RunStart {
    hudtest::Dummy* speaker = nullptr;
    void SetUp() override {
        RunStart::SetUp();
        // The speaker stands in the middle of the view, since an owner close to its side would
        // have the bubble hidden and spoil the timing tests.
        speaker = hudtest::MakeDummy(camera().vCenter, camera().vMiddle);
    }
};

TEST_F(Bubbles, ABubbleLastsSevenFramesACharacterAtLeastOneHundredTwenty) {
    struct Row {
        std::string text;
        int duration;
    };
    // Ten characters give 10 * 7 = 70 frames, which is raised to the minimum of 120; forty give
    // 280. The bubble is invisible until its first step, and that step already counts as a shown
    // frame.
    for (const Row& r : {Row{"0123456789", 120}, Row{std::string(40, 'x'), 280}}) {
        ChatBubble* b = Chat(speaker->id(), r.text, 5);
        EXPECT_FALSE(b->visible);
        h->step();
        EXPECT_TRUE(b->visible);
        EXPECT_EQ(b->duration, r.duration - 1) << "one frame shown already";
    }
    // A third argument of -1 takes away the time limit, so the bubble is still up after 500
    // frames.
    ChatBubble* forever = Chat(speaker->id(), "Stay", -1);
    h->step(500);
    EXPECT_TRUE(h->world().exists(forever->id()));
    EXPECT_FALSE(forever->hide);
}

TEST_F(Bubbles, ABubbleGrowsShowsAndShrinksAway) {
    ChatBubble* b = Chat(speaker->id(), "Hi there!");
    const eng::Handle id = b->id();
    // Made between frames: the next frame sets it up and it grows from then on.
    int grow = 0;
    while (b->scale < 0.8 - 1e-9) {
        h->step();
        ++grow;
    }
    // One frame of setup and thirteen of growth reach the full scale of 0.8. The tolerance in the
    // loop keeps rounding from adding a fifteenth.
    EXPECT_EQ(grow, 14);
    h->stepUntil([&] { return b->hide; }, 400);
    int shrink = 0;
    while (h->world().exists(id) && shrink < 100) {
        h->step();
        ++shrink;
    }
    EXPECT_EQ(shrink, 10);
}

TEST_F(Bubbles, ANewChatHidesTheOthersAndStandsInFront) {
    ChatBubble* a = Chat(speaker->id(), "One");
    EXPECT_EQ(a->depth, -1000000);
    ChatBubble* b = Chat(speaker->id(), "Two");
    EXPECT_TRUE(a->hide);
    EXPECT_FALSE(a->autoHide);
    EXPECT_LT(b->depth, a->depth);
    ChatSilent(speaker->id(), "Three");
    EXPECT_TRUE(b->hide);
    ChatBubble* c = nullptr;
    // Hidden bubbles are still in the world, so the search keeps the last one visited, which is
    // the silent line just made.
    h->world().each<ChatBubble>([&](ChatBubble& x) { c = &x; });
    EXPECT_EQ(c->depth, -50 - 3);
    EXPECT_EQ(c->duration, 60);
    ChatHide();
    EXPECT_TRUE(c->hide);
}

TEST_F(Bubbles, AGamepadLineGoesOnScreenNotToTheLog) {
    SpeechBubbleSay(speaker->id(), "Gamepad connected");
    EXPECT_EQ(h->world().count<ChatBubble>(), 1);
    EXPECT_FALSE(h->logHas("Bubble:"));
}

TEST_F(Bubbles, NearTheViewsSideABubbleHidesOrIsPushedInside) {
    const Camera& c = camera();
    // Both positions are moved together, so the jump to the edge does not look like movement. At
    // 40 the owner is inside the 64 limit, whereas the second dummy at 70 is just outside it.
    speaker->x = speaker->xprevious = c.vLeft + 40;
    const eng::Handle edge = Chat(speaker->id(), "Too close")->id();
    h->step(2);
    // Silenced before it has grown, it shrinks away in its first drawn frame.
    EXPECT_FALSE(h->world().exists(edge)) << "an owner within 64 of the side silences it";

    // The view still eases out after the run's opening: keep the owner 70 in.
    hudtest::Dummy* near = hudtest::MakeDummy(c.vLeft + 70, c.vMiddle);
    ChatBubble* b = Chat(near->id(), "A rather long line to say");
    for (int i = 0; i < 20; ++i) {
        near->x = camera().vLeft + 70;
        h->step();
    }
    ASSERT_FALSE(b->hide);
    HudFontScope font;
    // The width on screen is the scaled text plus 16 of padding, measured under the HUD font
    // because the text width depends on the current font. Half of it left of b->x is the bubble's
    // edge.
    const double w = eng::draw::TextWidth(b->shown) * b->scale + 16;
    EXPECT_NEAR(b->x - w / 2, camera().vLeft + 16, 1e-6) << "pushed to 16 inside the view";
}

}  // namespace
