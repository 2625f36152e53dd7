#pragma once
// Audio: sounds are sample buffers the game registers (it synthesises them),
// played as voices with gain, looping and fades. Headless uses a null mixer
// that still tracks voices and gains, so tests can read them.
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

using SoundId = int;      // -1 = none
using VoiceId = int64_t;  // -1 = none

inline constexpr int kAudioRate = 44100;

namespace audio {

// Mono float samples at kAudioRate, kept as 16-bit: values clamp to
// [-1, 1) and land on steps of 1/32768. Replaces a sound of the same name.
SoundId SoundAdd(std::string_view name, std::vector<float> samples);
SoundId SoundFind(std::string_view name);
std::string_view SoundName(SoundId s);
double SoundLength(SoundId s);  // seconds

VoiceId Play(SoundId s, int priority, bool loop);
bool IsPlaying(SoundId s);        // any voice of the sound
bool VoicePlaying(VoiceId v);
void Stop(SoundId s);             // every voice of the sound
void StopVoice(VoiceId v);
void StopAll();
// Gain of a sound asset (applies to its voices) faded over `ms` milliseconds.
void SoundGain(SoundId s, double gain, double ms);
double SoundGetGain(SoundId s);
void VoiceGain(VoiceId v, double gain, double ms);
void MasterGain(double gain);
double GetMasterGain();
// Advance fades by one frame's worth of time (called by the engine each frame,
// so fades follow game frames headless as well).
void Tick(double seconds);
// Voices started since the last call (the newest 512 to 1024 of them), for
// tests: sound and gain at the start.
struct PlayRecord {
    SoundId sound;
    double gain;
    bool loop;
};
std::vector<PlayRecord> TakePlayLog();

}  // namespace audio
}  // namespace eng
