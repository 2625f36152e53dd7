/*
 * Keeps registered sounds and their playing voices in one mutex-guarded mixer and sums the voices
 * into stereo output. A voice shares its sound's sample buffer, and its loudness is voice gain
 * times sound gain times master gain, worked out per mixed block. Tick moves the fades in game
 * time; playback positions move in MixStereo when a device drives the mixer, and in Tick
 * otherwise. The mutex isn't recursive, so code already holding it must not call another function
 * that locks it.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/sdl/platform.h"

namespace eng::audio {

namespace {

constexpr int kMaxVoices = 32;

// A gain moving linearly to a target over a duration, advanced by Tick.
struct Fade {
    double value = 1, from = 1, to = 1, durMs = 0, tMs = 0;
    void set(double g, double ms) {
        if (!std::isfinite(g)) return;
        g = std::max(0.0, g);
        // Written as a negation so that a NaN duration also takes the immediate path.
        if (!(ms > 0)) {
            value = from = to = g;
            durMs = tMs = 0;
            return;
        }
        // A new target during a fade starts from the current value, so the gain doesn't jump.
        from = value;
        to = g;
        durMs = ms;
        tMs = 0;
    }
    void tick(double ms) {
        if (durMs <= 0) return;
        tMs += ms;
        // Frame steps (1/60 s) don't sum exactly; a hair short counts as there.
        if (tMs >= durMs - 1e-6) {
            value = to;
            durMs = tMs = 0;
        } else {
            // Fading from 1 to 0 over 100 ms gives 1 + (0 - 1) * 0.25 = 0.75 after 25 ms.
            value = from + (to - from) * (tMs / durMs);
        }
    }
};

// Stored as 16-bit: half the memory of floats (the music loop alone is
// nearly a million samples), and a game mix needs no more than 16 bits.
using Samples = std::shared_ptr<const std::vector<int16_t>>;
constexpr float kToInt16 = 32768.0f;
constexpr float kFromInt16 = 1.0f / kToInt16;  // a power of two: exact

int16_t ToInt16(float f) {
    // Clamped before rounding: full scale +1 saturates instead of wrapping.
    double v = std::clamp(double(f) * kToInt16, -32768.0, 32767.0);
    return int16_t(std::lround(v));
}

struct Sound {
    std::string name;
    Samples data;
    Fade gain;
};

struct Voice {
    VoiceId id;
    SoundId sound;
    Samples data;
    size_t pos = 0;
    bool loop = false;
    int priority = 0;
    Fade gain;
    float applied = -1;  // gain the mixer used last, for ramping
};

struct Mixer {
    std::mutex mu;
    // A SoundId is an index into this deque. Entries are appended and never removed, so ids stay
    // valid.
    std::deque<Sound> sounds;  // stable: SoundName hands out views
    std::unordered_map<std::string, SoundId> byName;
    std::vector<Voice> voices;  // oldest first
    VoiceId nextVoice = 1;
    double master = 1;
    bool deviceDriven = false;
    std::vector<PlayRecord> log;
};

constexpr size_t kPlayLogKept = 1024;

Mixer& M() {
    static Mixer m;
    return m;
}

// Call with the mutex held, since it reads the size of the deque.
bool ValidSound(const Mixer& m, SoundId s) { return s >= 0 && size_t(s) < m.sounds.size(); }

}  // namespace

// Conversion runs before the lock is taken, so a long sound doesn't hold up the mixer.
SoundId SoundAdd(std::string_view name, std::vector<float> samples) {
    Mixer& m = M();
    std::vector<int16_t> q(samples.size());
    // NaN would pass through the clamp and has no integer to round to, so non-finite samples
    // become silence.
    for (size_t i = 0; i < samples.size(); ++i) q[i] = std::isfinite(samples[i]) ? ToInt16(samples[i]) : 0;
    std::vector<float>().swap(samples);  // the float copy goes now, not at return
    auto data = std::make_shared<const std::vector<int16_t>>(std::move(q));
    std::lock_guard lock(m.mu);
    std::string key(name);
    if (auto it = m.byName.find(key); it != m.byName.end()) {
        // The id and gain stay as they were. Voices already playing hold the old buffer through
        // their own pointer and finish with it; later ones get the new data.
        m.sounds[it->second].data = std::move(data);
        return it->second;
    }
    SoundId id = SoundId(m.sounds.size());
    m.sounds.push_back({key, std::move(data), Fade{}});
    m.byName.emplace(std::move(key), id);
    return id;
}

SoundId SoundFind(std::string_view name) {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    auto it = m.byName.find(std::string(name));
    return it == m.byName.end() ? -1 : it->second;
}

std::string_view SoundName(SoundId s) {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    return ValidSound(m, s) ? std::string_view(m.sounds[s].name) : std::string_view();
}

double SoundLength(SoundId s) {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    return ValidSound(m, s) ? double(m.sounds[s].data->size()) / kAudioRate : 0.0;
}

VoiceId Play(SoundId s, int priority, bool loop) {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    if (!ValidSound(m, s)) return -1;
    Voice v;
    // Ids only count up, so the id of an ended voice never matches a later one.
    v.id = m.nextVoice++;
    v.sound = s;
    v.data = m.sounds[s].data;
    v.loop = loop;
    v.priority = priority;
    m.voices.push_back(std::move(v));
    VoiceId id = m.voices.back().id;
    if (int(m.voices.size()) > kMaxVoices) {
        // Drop the lowest priority voice, the oldest of those (the new one is newest).
        size_t drop = 0;
        // The strict comparison keeps the earliest of equal priorities. With 32 voices at priority
        // 1, a new one at 1 pushes out the oldest, while a new one at 0 is itself dropped and Play
        // returns -1 without logging it.
        for (size_t i = 1; i < m.voices.size(); ++i)
            if (m.voices[i].priority < m.voices[drop].priority) drop = i;
        bool dropsNew = drop == m.voices.size() - 1;
        m.voices.erase(m.voices.begin() + std::ptrdiff_t(drop));
        if (dropsNew) return -1;
    }
    // Only tests take the log: a run that never does keeps the newest
    // records only, in memory it already has.
    if (m.log.size() >= kPlayLogKept) m.log.erase(m.log.begin(), m.log.begin() + kPlayLogKept / 2);
    m.log.push_back({s, m.sounds[s].gain.value, loop});
    return id;
}

bool IsPlaying(SoundId s) {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    for (auto& v : m.voices)
        if (v.sound == s) return true;
    return false;
}

bool VoicePlaying(VoiceId id) {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    for (auto& v : m.voices)
        if (v.id == id) return true;
    return false;
}

void Stop(SoundId s) {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    std::erase_if(m.voices, [s](const Voice& v) { return v.sound == s; });
}

void StopVoice(VoiceId id) {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    std::erase_if(m.voices, [id](const Voice& v) { return v.id == id; });
}

void StopAll() {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    m.voices.clear();
}

// Voices already playing follow this too, because the sound's gain is read again for each mixed
// block.
void SoundGain(SoundId s, double gain, double ms) {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    if (ValidSound(m, s)) m.sounds[s].gain.set(gain, ms);
}

double SoundGetGain(SoundId s) {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    return ValidSound(m, s) ? m.sounds[s].gain.value : 0.0;
}

void VoiceGain(VoiceId id, double gain, double ms) {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    for (auto& v : m.voices)
        if (v.id == id) v.gain.set(gain, ms);
}

void MasterGain(double gain) {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    if (std::isfinite(gain)) m.master = std::max(0.0, gain);
}

double GetMasterGain() {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    return m.master;
}

// Fades advance here even when a device drives playback.
void Tick(double seconds) {
    if (!(seconds > 0)) return;
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    double ms = seconds * 1000.0;
    for (auto& s : m.sounds) s.gain.tick(ms);
    for (auto& v : m.voices) v.gain.tick(ms);
    // MixStereo moves the positions in that case; moving them here as well would make voices end
    // early.
    if (m.deviceDriven) return;
    // No device: voices advance in game time so finite sounds still end.
    size_t step = size_t(std::llround(seconds * kAudioRate));
    // At 1/60 s the step is 735 samples: a looping voice at 900 of 1000 goes to 1635 % 1000 = 635.
    // The length check avoids a modulo by zero for an empty loop.
    std::erase_if(m.voices, [step](Voice& v) {
        size_t len = v.data->size();
        if (v.loop) {
            if (len) v.pos = (v.pos + step) % len;
            return false;
        }
        v.pos += step;
        return v.pos >= len;
    });
}

std::vector<PlayRecord> TakePlayLog() {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    std::vector<PlayRecord> out;
    out.swap(m.log);
    return out;
}

namespace detail {

void SetDeviceDriven(bool on) {
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    m.deviceDriven = on;
}

// Fills `out` with interleaved left and right samples, so it needs room for frames * 2 floats.
void MixStereo(float* out, int frames) {
    std::fill(out, out + size_t(frames) * 2, 0.0f);
    if (frames <= 0) return;
    Mixer& m = M();
    std::lock_guard lock(m.mu);
    const float invFrames = 1.0f / float(frames);
    std::erase_if(m.voices, [&](Voice& v) {
        const std::vector<int16_t>& d = *v.data;
        size_t len = d.size();
        if (len == 0) return true;
        float target = float(v.gain.value * (ValidSound(m, v.sound) ? m.sounds[v.sound].gain.value : 1.0) * m.master);
        // A negative `applied` marks a voice not mixed yet: it starts at its target gain instead
        // of ramping.
        float g0 = v.applied < 0 ? target : v.applied;
        // Going from 1 to 0 over 4 frames uses 1, 0.75, 0.5 and 0.25; the next block starts at 0.
        float dg = (target - g0) * invFrames;  // ramp so gain changes don't click
        for (int i = 0; i < frames; ++i) {
            // A loop wraps inside the block, as often as needed when the sound is shorter than the
            // block.
            if (v.pos >= len) {
                if (!v.loop) break;
                v.pos = 0;
            }
            float s = float(d[v.pos++]) * kFromInt16 * (g0 + dg * float(i));
            out[2 * i] += s;
            out[2 * i + 1] += s;
        }
        v.applied = target;
        return !v.loop && v.pos >= len;
    });
    // Clamped only after all voices are summed, since several together can exceed full scale.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace detail
}  // namespace eng::audio
