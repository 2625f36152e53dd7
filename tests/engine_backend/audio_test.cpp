/*
 * Plays sounds through the audio module and checks its voices, gains, mixer output and play log.
 * Time moves in two ways here: Tick advances voices and fades by 1/60 s, while MixStereo renders
 * interleaved left and right floats into a buffer the test can read and moves the voices on by
 * itself. The module's state is global, so SetUp stops the voices, resets the master gain and
 * drains the log. Sounds stay registered from test to test, so each test uses names of its own.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/audio.h"
#include "engine/sdl/platform.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Steps one frame at a time rather than in one long tick, so that a test can look at the frame
// just before a fade or a voice ends.
void Ticks(int n) {
    for (int i = 0; i < n; ++i) audio::Tick(kFrame);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio::StopAll();
        // Some tests lower the master gain and leave it there; without this reset their level
        // would carry over into later mixes.
        audio::MasterGain(1);
        audio::TakePlayLog();
    }
    void TearDown() override { audio::StopAll(); }
    // Half a second of a constant level.
    SoundId HalfSecond(const char* name, float level = 0.25f) {
        SoundId s = audio::SoundAdd(name, std::vector<float>(kAudioRate / 2, level));
        // A fade time of 0 sets the gain at once, so levels in the tests do not depend on whatever
        // gain a sound starts with.
        audio::SoundGain(s, 1, 0);
        return s;
    }
};

TEST_F(AudioTest, RegistryReplacesByName) {
    SoundId a = audio::SoundAdd("reg_a", std::vector<float>(kAudioRate, 0));
    EXPECT_EQ(audio::SoundFind("reg_a"), a);
    EXPECT_EQ(audio::SoundName(a), "reg_a");
    EXPECT_DOUBLE_EQ(audio::SoundLength(a), 1.0);
    // Adding under a known name swaps the samples but keeps the id, so an id held elsewhere now
    // gives the new length, 0.25 s.
    EXPECT_EQ(audio::SoundAdd("reg_a", std::vector<float>(kAudioRate / 4, 0)), a);
    EXPECT_DOUBLE_EQ(audio::SoundLength(a), 0.25);
    EXPECT_EQ(audio::SoundFind("reg_missing"), -1);
    // -1 is also what SoundFind returns for an unknown name, so a failed lookup can go straight
    // into Play and starts nothing.
    EXPECT_EQ(audio::Play(-1, 0, false), -1);
    EXPECT_EQ(audio::Play(99999, 0, false), -1);
}

TEST_F(AudioTest, FiniteVoiceEndsAfterItsLengthLoopDoesNot) {
    SoundId s = HalfSecond("end_a");
    VoiceId v = audio::Play(s, 0, false);
    VoiceId loop = audio::Play(s, 0, true);
    ASSERT_GE(v, 0);
    // 29 frames are about 0.483 s, just short of the sound's 0.5 s.
    Ticks(29);
    EXPECT_TRUE(audio::VoicePlaying(v));
    Ticks(1);  // 30 frames = 0.5 s
    EXPECT_FALSE(audio::VoicePlaying(v));
    EXPECT_TRUE(audio::VoicePlaying(loop));
    // With these, the loop has run 130 frames, more than four times the length of the sound.
    Ticks(100);
    EXPECT_TRUE(audio::IsPlaying(s));
    audio::Stop(s);
    EXPECT_FALSE(audio::VoicePlaying(loop));
    EXPECT_FALSE(audio::IsPlaying(s));
}

TEST_F(AudioTest, StopVoiceLeavesOthers) {
    SoundId s = HalfSecond("stop_a");
    VoiceId a = audio::Play(s, 0, true), b = audio::Play(s, 0, true);
    audio::StopVoice(a);
    EXPECT_FALSE(audio::VoicePlaying(a));
    EXPECT_TRUE(audio::VoicePlaying(b));
    audio::StopAll();
    EXPECT_FALSE(audio::VoicePlaying(b));
}

TEST_F(AudioTest, SoundFadeReachesTargetOnTheRightFrame) {
    SoundId s = HalfSecond("fade_a");
    audio::SoundGain(s, 0, 500);  // 30 frames
    // The call only starts the fade; the gain moves with the ticks that follow, by 1/30 each.
    EXPECT_DOUBLE_EQ(audio::SoundGetGain(s), 1);
    Ticks(15);
    EXPECT_NEAR(audio::SoundGetGain(s), 0.5, 1e-9);
    Ticks(14);
    EXPECT_GT(audio::SoundGetGain(s), 0);
    Ticks(1);
    // An exact comparison: the last tick has to land on the target itself, not on a rounding
    // remainder of thirty small steps. The five ticks after it check that the gain does not run on
    // below 0.
    EXPECT_EQ(audio::SoundGetGain(s), 0);
    Ticks(5);
    EXPECT_EQ(audio::SoundGetGain(s), 0);
    // A fade starts from where the gain is now; 0 ms is immediate.
    audio::SoundGain(s, 0.8, 1000);
    // 1000 ms are 60 frames, so 30 of them cover half the way from 0 to 0.8.
    Ticks(30);
    EXPECT_NEAR(audio::SoundGetGain(s), 0.4, 1e-9);
    audio::SoundGain(s, 0.3, 0);
    EXPECT_DOUBLE_EQ(audio::SoundGetGain(s), 0.3);
    // The immediate change came halfway through the fade to 0.8. These ticks show that it also
    // cancelled that fade.
    Ticks(60);
    EXPECT_DOUBLE_EQ(audio::SoundGetGain(s), 0.3);
}

TEST_F(AudioTest, VoiceGainFadesAndMixes) {
    SoundId s = HalfSecond("mix_a", 0.5f);
    VoiceId v = audio::Play(s, 0, true);
    audio::VoiceGain(v, 0.5, 0);
    audio::MasterGain(0.5);
    std::vector<float> out(2 * 256);
    audio::detail::MixStereo(out.data(), 256);
    // Sample level 0.5 times voice gain 0.5, sound gain 1 and master gain 0.5 gives 0.125. The
    // gains were set before the first mix, so there is no ramp yet.
    EXPECT_NEAR(out[0], 0.125f, 1e-6);
    EXPECT_NEAR(out[1], 0.125f, 1e-6);
    EXPECT_NEAR(out[511], 0.125f, 1e-6);
    // A gain change ramps across the next buffer instead of jumping.
    audio::VoiceGain(v, 1, 0);
    audio::detail::MixStereo(out.data(), 256);
    // The ramp begins at the old level. Index 510 is the left sample of the last frame, where it
    // has nearly reached 0.25, and the next buffer starts there.
    EXPECT_NEAR(out[0], 0.125f, 1e-6);
    EXPECT_GT(out[510], 0.24f);
    audio::detail::MixStereo(out.data(), 256);
    EXPECT_NEAR(out[0], 0.25f, 1e-6);
}

TEST_F(AudioTest, MixerEndsFiniteVoicesAndClips) {
    SoundId s = audio::SoundAdd("mix_b", std::vector<float>(100, 0.9f));
    audio::SoundGain(s, 1, 0);
    VoiceId a = audio::Play(s, 0, false);
    audio::Play(s, 0, false);
    std::vector<float> out(2 * 200);
    // The buffer is twice as long as the sound. Frame 150 lies past its end and must be silent,
    // and the mixer alone, with no Tick, marks both voices as ended.
    audio::detail::MixStereo(out.data(), 200);
    EXPECT_FLOAT_EQ(out[0], 1.0f);  // 1.8 clipped
    EXPECT_FLOAT_EQ(out[2 * 150], 0.0f);
    EXPECT_FALSE(audio::VoicePlaying(a));
    EXPECT_FALSE(audio::IsPlaying(s));
}

// The bank keeps 16-bit samples: what comes out must be what went in, to
// within half a step, with full scale saturating rather than wrapping.
TEST_F(AudioTest, SamplesKeepTheirLevelThroughTheBank) {
    constexpr float kStep = 1.0f / 32768;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Full scale, values beyond it, non-finite values, two that fall between steps and one too
    // small to keep: 1e-6 is about 0.03 of a step and rounds to 0.
    const std::vector<float> in = {1.0f,  -1.0f,          1.5f, -2.0f,  nan, inf, -inf, 0.3f, -0.3f,
                                   100.75f * kStep, -100.75f * kStep, 0.5f, 1e-6f};
    SoundId s = audio::SoundAdd("q16_a", in);
    audio::SoundGain(s, 1, 0);
    EXPECT_DOUBLE_EQ(audio::SoundLength(s), double(in.size()) / kAudioRate);
    audio::Play(s, 0, false);
    const int n = int(in.size());
    std::vector<float> out(2 * size_t(n));
    audio::detail::MixStereo(out.data(), n);
    auto at = [&](int i) { return out[2 * size_t(i)]; };
    // 16 bits hold -32768 to 32767, so +1.0, which is 32768 steps, has to stop one step short,
    // while -1.0 fits exactly.
    EXPECT_FLOAT_EQ(at(0), 1.0f - kStep);  // not -1
    EXPECT_FLOAT_EQ(at(1), -1.0f);
    EXPECT_FLOAT_EQ(at(2), 1.0f - kStep);
    EXPECT_FLOAT_EQ(at(3), -1.0f);
    // NaN and both infinities turn into silence rather than saturating as 1.5 and -2 do.
    EXPECT_EQ(at(4), 0.0f);
    EXPECT_EQ(at(5), 0.0f);
    EXPECT_EQ(at(6), 0.0f);
    EXPECT_NEAR(at(7), 0.3f, kStep / 2);
    EXPECT_NEAR(at(8), -0.3f, kStep / 2);
    EXPECT_FLOAT_EQ(at(9), 101 * kStep);  // rounded, not truncated
    EXPECT_FLOAT_EQ(at(10), -101 * kStep);
    EXPECT_EQ(at(11), 0.5f);
    EXPECT_EQ(at(12), 0.0f);
    for (int i = 0; i < n; ++i) EXPECT_EQ(out[2 * size_t(i)], out[2 * size_t(i) + 1]) << i;

    // Gains still scale the level as they did on floats.
    audio::SoundGain(s, 0.5, 0);
    audio::MasterGain(0.8);
    // The first voice ended with the previous mix, which was exactly as long as the sound, so only
    // this one is heard: -1 * 0.5 * 0.8 = -0.4.
    audio::Play(s, 0, false);
    audio::detail::MixStereo(out.data(), n);
    EXPECT_NEAR(at(7), 0.3f * 0.5f * 0.8f, kStep);
    EXPECT_NEAR(at(1), -0.4f, 1e-6);
}

TEST_F(AudioTest, PriorityDropsLowestOldestVoice) {
    SoundId s = HalfSecond("prio_a");
    std::vector<VoiceId> v;
    // 32 voices fill the mixer. The first two have priority 1 and the other thirty priority 5.
    for (int i = 0; i < 32; ++i) v.push_back(audio::Play(s, i < 2 ? 1 : 5, true));
    for (VoiceId id : v) EXPECT_TRUE(audio::VoicePlaying(id));
    // Lower than everything playing: the new voice is the one dropped.
    EXPECT_EQ(audio::Play(s, 0, true), -1);
    for (VoiceId id : v) EXPECT_TRUE(audio::VoicePlaying(id));
    // Higher: the oldest of the lowest priority goes.
    VoiceId n1 = audio::Play(s, 9, true);
    EXPECT_GE(n1, 0);
    EXPECT_FALSE(audio::VoicePlaying(v[0]));
    EXPECT_TRUE(audio::VoicePlaying(v[1]));
    VoiceId n2 = audio::Play(s, 5, true);  // equal to the rest: priority 1 still loses first
    EXPECT_TRUE(audio::VoicePlaying(n2));
    EXPECT_FALSE(audio::VoicePlaying(v[1]));
    // No priority 1 voice is left. On a tie the newcomer wins, so v[2] goes, while n1 with
    // priority 9 stays although v[3] is older.
    VoiceId n3 = audio::Play(s, 5, true);  // now the oldest priority-5 voice
    EXPECT_TRUE(audio::VoicePlaying(n3));
    EXPECT_FALSE(audio::VoicePlaying(v[2]));
    EXPECT_TRUE(audio::VoicePlaying(v[3]));
    EXPECT_TRUE(audio::VoicePlaying(n1));
}

TEST_F(AudioTest, PlayLogRecordsStartsWithGain) {
    SoundId s = HalfSecond("log_a");
    audio::SoundGain(s, 0.6, 0);
    audio::Play(s, 0, false);
    audio::Play(s, 0, true);
    auto log = audio::TakePlayLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].sound, s);
    // The record holds the sound's gain at the moment Play was called.
    EXPECT_DOUBLE_EQ(log[0].gain, 0.6);
    EXPECT_FALSE(log[0].loop);
    EXPECT_TRUE(log[1].loop);
    EXPECT_TRUE(audio::TakePlayLog().empty());
}

TEST_F(AudioTest, AnUntakenPlayLogKeepsTheNewestRecords) {
    SoundId a = HalfSecond("log_old"), b = HalfSecond("log_new");
    for (int i = 0; i < 5000; ++i) audio::Play(a, 0, false);
    // Stopping the voices does not touch the log, so its front is still a record of the first
    // sound.
    audio::StopAll();
    audio::Play(b, 0, false);
    audio::Play(b, 0, true);
    auto log = audio::TakePlayLog();
    // An ASSERT, because size() - 2 below would wrap around on a log with fewer than two records.
    ASSERT_GE(log.size(), 512u);
    EXPECT_LE(log.size(), 1024u);
    EXPECT_EQ(log[log.size() - 2].sound, b);
    EXPECT_FALSE(log[log.size() - 2].loop);
    EXPECT_EQ(log.back().sound, b);
    EXPECT_TRUE(log.back().loop);
    EXPECT_EQ(log.front().sound, a);
}

}  // namespace
