// The per-frame sound queue, the levels and toggles, and the synthesised sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/config.h"
#include "core/misc.h"
#include "core/save.h"
#include "core/sound.h"
#include "engine/audio.h"
#include "support/harness.h"

namespace {

using eng::Value;
namespace audio = eng::audio;

// gtest builds a new fixture for each test, so every test gets its own booted game and an empty
// log.
class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        h.step(5);  // into the game scene
        game::CfgSet("cfgSoundLevel", 0.6);
        // Drops sounds queued by the first frames. The play log is emptied after it for the same
        // reason: only what the test asks for should be counted.
        game::config().sounds = Value::array();
        audio::TakePlayLog();
    }
    // The master gain belongs to the audio engine, not to this fixture, so a test that stops while
    // silenced must not leave it at 0 for the next.
    void TearDown() override { audio::MasterGain(1); }

    // Plays of one sound in the frames just run.
    std::vector<audio::PlayRecord> plays(std::string_view name) {
        std::vector<audio::PlayRecord> out;
        eng::SoundId id = audio::SoundFind(name);
        for (const auto& p : log)
            if (p.sound == id) out.push_back(p);
        return out;
    }
    // TakePlayLog hands over the plays and empties the engine's list, so each play is added once.
    // Plays made by a bare h.step stay in the engine until the next take.
    void frame() {
        h.step(1);
        auto more = audio::TakePlayLog();
        log.insert(log.end(), more.begin(), more.end());
    }

    test::Harness h;
    std::vector<audio::PlayRecord> log;
};

// Three requests for one sound share one queue entry. The loudest gain, 1, wins, and with the
// level 0.6 and the boost of 1.2 for repeats it plays at 0.72.
TEST_F(Sound, RepeatedRequestsPlayOnceAtTheLoudestGain) {
    game::PlaySoundAtGain("snd_coin", 0.2);
    game::PlaySoundAtGain("snd_coin", 1);
    game::PlaySound("snd_coin", 0.5);
    EXPECT_EQ(game::config().sounds.size(), 1u);
    frame();
    auto p = plays("snd_coin");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].gain, 0.6 * 1.2, 1e-9);
    EXPECT_FALSE(p[0].loop);
    EXPECT_EQ(game::config().sounds.size(), 0u);

    // A single quiet request is lifted to the floor, without the repeat boost.
    game::PlaySoundAtGain("snd_coin", 0.1);
    frame();
    p = plays("snd_coin");
    ASSERT_EQ(p.size(), 2u);
    // Index 1 is the second play, as the log still holds the first. At level 0.6 the request comes
    // to 0.6 * 0.1 = 0.06, which is below the floor, so 0.1 is heard.
    EXPECT_NEAR(p[1].gain, 0.1, 1e-9);
}

TEST_F(Sound, QueueIsPlayedLastRequestFirst) {
    game::PlaySound("snd_click");
    game::PlaySound("snd_boom");
    game::PlaySound("snd_thud");
    frame();
    std::vector<eng::SoundId> order;
    for (const auto& p : log) order.push_back(p.sound);
    std::vector<eng::SoundId> want = {audio::SoundFind("snd_thud"), audio::SoundFind("snd_boom"),
                                      audio::SoundFind("snd_click")};
    // Compares the full log, so an extra sound in that frame fails the test as well as a wrong
    // order.
    EXPECT_EQ(order, want);
    EXPECT_EQ(game::config().sounds.size(), 0u);
}

TEST_F(Sound, NothingIsQueuedWithTheSoundOff) {
    game::CfgSet("cfgSoundLevel", 0);
    game::PlaySound("snd_coin");
    game::PlaySoundSingle("snd_click");
    // Checked before the frame runs: with the level at 0 the requests are refused at once, not
    // queued and then played silently.
    EXPECT_EQ(game::config().sounds.size(), 0u);
    frame();
    EXPECT_TRUE(plays("snd_coin").empty());
    EXPECT_TRUE(plays("snd_click").empty());
}

TEST_F(Sound, SingleWaitsWhileTheSoundPlays) {
    game::PlaySoundSingle("snd_shimmer");
    frame();
    ASSERT_EQ(plays("snd_shimmer").size(), 1u);
    game::PlaySoundSingle("snd_shimmer");  // still sounding
    frame();
    EXPECT_EQ(plays("snd_shimmer").size(), 1u);
    // 60 frames are one second, and the synth test below holds each sound except the music loop to
    // at most that length.
    h.step(60);  // long over
    game::PlaySoundSingle("snd_shimmer");
    frame();
    EXPECT_EQ(plays("snd_shimmer").size(), 2u);
}

TEST_F(Sound, PunchAtMostOnceInSixFrames) {
    // Puts the last punch ten steps back, so the first request is not refused because of one made
    // during start-up.
    game::misc().sndLastPunch = game::misc().step - 10;
    std::vector<int> played;
    for (int i = 0; i < 8; ++i) {
        size_t before = plays("snd_punch").size();
        game::PlayPunchSound();
        frame();
        if (plays("snd_punch").size() > before) played.push_back(i);
    }
    // The punch in frame 0 blocks frames 1 to 5; frame 6 is the first that is six steps later.
    EXPECT_EQ(played, (std::vector<int>{0, 6}));
}

TEST_F(Sound, MusicToggleFadesTheLoopInAndStopsIt) {
    game::ChangeMusicLevel(0);
    // With no remembered level the toggle has to fall back to the default 0.3.
    game::CfgSet("cfgMusicPrevious", 0);
    const eng::SoundId loop = game::SoundEnsure("snd_background_loop");
    ASSERT_GE(loop, 0);
    EXPECT_FALSE(audio::IsPlaying(loop));
    // Both the fixture's log and the engine's are cleared, so that only the toggle's own play is
    // counted.
    log.clear();
    audio::TakePlayLog();

    game::SoundMusicToggle();
    EXPECT_DOUBLE_EQ(game::Cfg("cfgMusicLevel").num(), 0.3);
    EXPECT_TRUE(audio::IsPlaying(loop));
    auto start = audio::TakePlayLog();
    ASSERT_EQ(start.size(), 1u);
    EXPECT_TRUE(start[0].loop);
    // The loop starts silent and the fade raises it; starting at the full level would be heard as
    // a jump.
    EXPECT_DOUBLE_EQ(start[0].gain, 0);
    h.step(60);  // half of the 2000 ms fade
    EXPECT_NEAR(audio::SoundGetGain(loop), 0.15, 0.01);
    // 60 + 61 = 121 frames, one more than the 120 that 2000 ms take, so the fade has reached its
    // end.
    h.step(61);
    EXPECT_NEAR(audio::SoundGetGain(loop), 0.3, 1e-9);

    game::SoundMusicToggle();
    EXPECT_DOUBLE_EQ(game::Cfg("cfgMusicLevel").num(), 0);
    EXPECT_DOUBLE_EQ(game::Cfg("cfgMusicPrevious").num(), 0.3);
    EXPECT_FALSE(audio::IsPlaying(loop));
    EXPECT_FALSE(game::SoundMusicOn());

    // A level change while it plays fades, without a second voice.
    game::ChangeMusicLevel(0.8);
    audio::TakePlayLog();
    game::ChangeMusicLevel(0.4);
    // An empty play log shows that the running voice was kept and only its gain is moving.
    EXPECT_TRUE(audio::TakePlayLog().empty());
    // 130 frames outlast the 2000 ms fade from 0.8 to 0.4.
    h.step(130);
    EXPECT_NEAR(audio::SoundGetGain(loop), 0.4, 1e-9);
    game::ChangeMusicLevel(0);
}

TEST_F(Sound, SoundToggleRemembersTheLevel) {
    game::CfgSet("cfgSoundLevel", 0.45);
    // Lowered so that the later check proves the toggle itself asks for a save.
    game::config().saveNeeded = false;
    game::SoundToggle();
    EXPECT_DOUBLE_EQ(game::Cfg("cfgSoundLevel").num(), 0);
    EXPECT_FALSE(game::SoundOn());
    EXPECT_TRUE(game::config().saveNeeded);
    frame();
    EXPECT_TRUE(plays("snd_punch").empty());  // silent going off

    game::SoundToggle();
    EXPECT_DOUBLE_EQ(game::Cfg("cfgSoundLevel").num(), 0.45);
    EXPECT_TRUE(game::SoundOn());
    frame();
    EXPECT_EQ(plays("snd_punch").size(), 1u);  // heard coming back on

    // With both the level and the remembered one at 0 there is nothing to return to, so the toggle
    // uses the default 0.6.
    game::CfgSet("cfgSoundLevel", 0);
    game::CfgSet("cfgSoundPrevious", 0);
    game::SoundToggle();
    EXPECT_DOUBLE_EQ(game::Cfg("cfgSoundLevel").num(), 0.6);
}

TEST_F(Sound, SilenceAndRestoreTheMasterGain) {
    game::MusicSilence();
    EXPECT_EQ(audio::GetMasterGain(), 0);
    game::MusicRestore();
    EXPECT_EQ(audio::GetMasterGain(), 1);
}

TEST(SoundKeys, MAndNToggleThroughConfig) {
    test::HarnessOptions opt;
    // The number before each key event is its frame. The first 20 steps end before the events, so
    // the starting levels can be read; the next 4 run through them.
    opt.script = "20 key down M\n21 key up M\n22 key down N\n23 key up N\n";
    test::Harness h(opt);
    h.step(20);
    const double music = game::Cfg("cfgMusicLevel").num();
    const double sound = game::Cfg("cfgSoundLevel").num();
    ASSERT_GT(music, 0);
    ASSERT_GT(sound, 0);
    h.step(4);
    EXPECT_DOUBLE_EQ(game::Cfg("cfgMusicLevel").num(), 0);
    EXPECT_DOUBLE_EQ(game::Cfg("cfgMusicPrevious").num(), music);
    EXPECT_DOUBLE_EQ(game::Cfg("cfgSoundLevel").num(), 0);
    EXPECT_DOUBLE_EQ(game::Cfg("cfgSoundPrevious").num(), sound);
}

TEST(SoundSynth, EverySoundIsShortBoundedAndDistinct) {
    // Holds the full samples of each sound, so a failed insert means two names give exactly the
    // same sound.
    std::set<std::vector<float>> seen;
    for (auto name : game::SoundNames()) {
        std::vector<float> s = game::SoundSynth(name);
        ASSERT_FALSE(s.empty()) << name;
        float peak = 0;
        for (float v : s) {
            ASSERT_TRUE(std::isfinite(v)) << name;
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_GT(peak, 0.2f) << name;
        double seconds = double(s.size()) / eng::kAudioRate;
        if (name == "snd_background_loop") {
            EXPECT_GT(seconds, 8) << "the loop should not repeat too soon";
            // The loop jumps from its last sample to its first, and a large step between them
            // would be heard as a click.
            EXPECT_LT(std::fabs(s.front() - s.back()), 0.05f) << "the loop should close without a click";
        } else {
            EXPECT_LE(seconds, 1.0) << name;
        }
        EXPECT_TRUE(seen.insert(s).second) << name << " sounds like another";
        // Synthesis has to be repeatable: the same name gives the same samples on each call.
        EXPECT_EQ(game::SoundSynth(name), s) << name << " changes between calls";
    }
    // Names the table lacks still get a short sound of their own.
    auto a = game::SoundSynth("snd_made_up_a"), b = game::SoundSynth("snd_made_up_b");
    EXPECT_FALSE(a.empty());
    // The sound depends on the name even outside the table, so two unknown names don't share one.
    EXPECT_NE(a, b);
}

}  // namespace
