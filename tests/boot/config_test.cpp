// Config's routing: the sound queue, asynchronous events and the global keys.
#include <gtest/gtest.h>

#include "characters/character.h"
#include "core/config.h"
#include "core/game.h"
#include "core/log.h"
#include "core/sound.h"
#include "engine/audio.h"
#include "support/harness.h"

namespace {

using eng::Value;
using test::Harness;

// Waits for the scene name and for a spawned fighter, because tests go on to use the player
// straight away. A negative step count means the wait failed. The ASSERT returns from this helper
// only, so the calling test still runs on after a failure.
void ToArena(Harness& h) {
    ASSERT_GE(h.stepUntil([&] { return h.world().sceneName() == "RoomGame" && h.world().count<game::PlayerFighter>() > 0; }), 0);
}

// Only queues the event; the caller has to step the harness before any handler output shows up in
// the log.
void QueueSocial(Harness& h, const std::string& type) {
    eng::AsyncEvent e;
    e.type = eng::AsyncEvent::Type::Social;
    e.data["type"] = type;
    h.world().queueAsync(e);
}

TEST(ConfigRouting, QueuedSoundsPlayLastFirstAndTheQueueEmpties) {
    Harness h;
    ToArena(h);
    h.step();
    // The result is dropped on purpose: sounds played on the way to the arena must not count
    // towards the order checked below.
    eng::audio::TakePlayLog();
    game::PlaySound("snd_coin");
    game::PlaySound("snd_hit");
    game::PlaySound("snd_shot");
    // A fourth request for a queued sound merges into its entry.
    game::PlaySound("snd_coin", 0.5);
    h.step();
    std::vector<std::string> played;
    for (auto& r : eng::audio::TakePlayLog()) {
        // The arena may play sounds of its own in the same step, so only the three requested names
        // are compared.
        std::string name(eng::audio::SoundName(r.sound));
        if (name == "snd_coin" || name == "snd_hit" || name == "snd_shot") played.push_back(name);
    }
    // The queue held coin, hit, shot and is played from the back. The repeated coin request adds
    // no fourth entry and does not move coin from its first place, so coin still plays last.
    EXPECT_EQ(played, (std::vector<std::string>{"snd_shot", "snd_hit", "snd_coin"}));
    EXPECT_EQ(game::config().sounds.size(), 0u);
}

TEST(ConfigRouting, UnknownAdEventsAreLoggedAndKnownOnesAreNot) {
    Harness h;
    h.step();
    QueueSocial(h, "AdMob_Something_New");
    QueueSocial(h, "AdMob_Interstitial_OnLoaded");
    h.step();
    EXPECT_TRUE(h.logHas("Unknown social event: AdMob_Something_New"));
    EXPECT_FALSE(h.logHas("Unknown social event: AdMob_Interstitial_OnLoaded"));
}

TEST(ConfigRouting, AdEventTypeAndFailedLoadCodeGoToTheLog) {
    Harness h;
    h.step();
    eng::AsyncEvent e;
    e.type = eng::AsyncEvent::Type::Social;
    e.data["type"] = "AdMob_Interstitial_OnLoadFailed";
    e.data["error"] = 3;
    e.data["errorMessage"] = "No fill";
    h.world().queueAsync(e);
    h.step();
    EXPECT_TRUE(h.logHas("SOCIAL: AdMob_Interstitial_OnLoadFailed"));
    // The crash-report notes are not the debug output.
    for (const auto& note : game::config().debugs) EXPECT_EQ(note.find("SOCIAL"), std::string::npos);
    // The network's error code, then its message, right after the event line.
    const auto& lines = game::LogLines();
    size_t i = 0;
    while (i < lines.size() && lines[i] != "SOCIAL: AdMob_Interstitial_OnLoadFailed") ++i;
    // If the event line was never logged, i equals the line count and this stops the test before
    // the two reads below go out of range.
    ASSERT_LT(i + 2, lines.size());
    EXPECT_EQ(lines[i + 1], "3");
    EXPECT_EQ(lines[i + 2], "No fill");
}

TEST(ConfigRouting, GamepadDiscoveryMovesALonePlayerOnlyToThePad) {
    for (int players : {1, 2}) {
        Harness h;
        ToArena(h);
        auto* p = h.world().first<game::PlayerFighter>();
        p->controls = 0;
        // Only the count is changed; no second fighter is spawned, so the same fighter is checked
        // in both rounds.
        game::game().playerCount = players;
        eng::input_feed::PadConnect(0, "Test pad");
        h.step(2);
        // A lone player's controls go from 0 to 4, while with two players they stay at 0.
        EXPECT_EQ(p->controls, players == 1 ? 4 : 0) << players << " players";
        if (players == 1) {
            eng::input_feed::PadDisconnect(0);
            h.step(2);
            EXPECT_EQ(p->controls, 0);
        }
    }
}

TEST(ConfigRouting, PKeyPausesAndResumesARun) {
    Harness h;
    ToArena(h);
    eng::input_feed::KeyDown('P');
    h.step();
    eng::input_feed::KeyUp('P');
    // The release gets a step of its own, so the next KeyDown is a fresh press; the pause must
    // also outlast the release.
    h.step();
    EXPECT_TRUE(game::GamePaused());
    eng::input_feed::KeyDown('P');
    h.step();
    EXPECT_TRUE(game::GameRunning());
}

TEST(ConfigRouting, TimerOneReArmedBeforeItFiresAppliesTheLevelsOnce) {
    Harness h;
    ToArena(h);
    h.step(5);
    auto& c = game::config();
    c.timer[1] = 3;
    h.step();
    c.timer[1] = 3;  // re-armed: starts over
    h.step(2);
    // The first step takes 3 to 2, the re-arm puts it back to 3, and two more steps leave 1. The
    // earlier countdown would already have run out by this third step.
    EXPECT_EQ(c.timer[1], 1);
    h.step();
    // A timer that has run out rests at -1, not 0.
    EXPECT_EQ(c.timer[1], -1);
}

// Before a Config lives and after it is gone, config() answers with the
// defaults instead of dereferencing nothing; the real one answers while it lives.
TEST(ConfigStandIn, ReadsWithoutAConfigGiveTheDefaults) {
    ASSERT_FALSE(game::ConfigExists());
    EXPECT_EQ(game::config().colorRed, 6250451);
    EXPECT_EQ(game::config().dataFile, "survivor.json");
    {
        // The inner scope ends the Harness, and the Config with it, before the last checks.
        Harness h;
        ASSERT_TRUE(game::ConfigExists());
        game::config().inputDelay = 3;
        EXPECT_EQ(game::config().inputDelay, 3);
    }
    ASSERT_FALSE(game::ConfigExists());
    EXPECT_EQ(game::config().inputDelay, 10) << "the stand-in, not what the last Config held";
}

// The palette reads as hex and keeps its blue-green-red values.
TEST(ConfigStandIn, PaletteColoursKeepTheirValues) {
    // Red sits in the lowest byte: hex D35F5F is stored as 0x5F5FD3, which is the 6250451 expected
    // for colorRed.
    static_assert(eng::RgbHex(0xD35F5F) == eng::MakeColor(0xD3, 0x5F, 0x5F));
    const game::Config& c = game::config();
    const std::pair<int, int> palette[] = {
        {c.colorDark, 5460844},      {c.colorGreen, 2265974},      {c.colorRed, 6250451},
        {c.colorRedLight, 8882142},  {c.colorGreenLight, 6280077}, {c.colorYellow, 52479},
        {c.colorBlue, 14460031},     {c.colorBlueLight, 15320751}, {c.colorGoldLight, 5037055},
        {c.colorLightPink, 11911923}, {c.colorDarkPink, 9479149},  {c.colorDarkerPink, 9072529},
        {c.colorSandLighter, 12838638}, {c.colorSandLight, 8900062}, {c.colorSandDarker, 7780279},
        {c.colorGold, 1900543},      {c.colorTextStroke, 6732781}, {c.colorTransLight, 8900062},
        {c.colorTransDark, 7780279},
    };
    // EXPECT lets the loop carry on, so one run reports every colour that differs.
    for (const auto& [now, was] : palette) EXPECT_EQ(now, was);
}

}  // namespace
