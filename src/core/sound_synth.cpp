// Every sound the game plays is made here from tones, noise and envelopes:
// short, distinct effects and one gentle music loop. Deterministic: the same
// name always gives the same samples.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/sound.h"
#include "engine/audio.h"

namespace game {

namespace {

// A double, so that i / kRate gives seconds with their fraction and not an integer division.
constexpr double kRate = eng::kAudioRate;
constexpr double kTau = 6.283185307179586;

enum class Wave { Sine, Square, Triangle, Saw };

// Phase is counted in cycles, not radians. Only its fraction matters, so a caller can let it grow
// without wrapping it.
double Osc(Wave w, double phase) {
    double p = phase - std::floor(phase);  // 0..1
    switch (w) {
        case Wave::Sine: return std::sin(kTau * p);
        case Wave::Square: return p < 0.5 ? 1.0 : -1.0;
        // Rises from -1 at 0 to 1 at 0.5 and falls back; both halves give 1 at the middle, so
        // there is no jump.
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw: return 2 * p - 1;
    }
    return 0;
}

// Small xorshift for noise; seeded per sound so results repeat.
struct Noise {
    uint32_t s;
    // Xorshift started at zero would give zero for ever, so a zero seed is replaced.
    explicit Noise(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
    double next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The low 24 bits divided by 2^23 give 0 up to just under 2, so the result lies in -1
        // (included) to 1 (excluded).
        return (s & 0xffffff) / double(0x800000) - 1.0;
    }
};

// 32-bit FNV-1a; the overflow is meant to wrap. The cast to uint8_t gives the same hash whether
// char is signed or not. The hash seeds the noise, so changing it changes every sound that uses
// the seeded noise.
uint32_t Hash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

// Note 69 is 440 Hz and each 12 notes double it: 81 gives 880, 57 gives 220.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Attack ramp, exponential decay, and a short fade at the end against clicks.
double Env(double t, double dur, double attack, double decay) {
    if (t < 0 || t >= dur) return 0;
    double a = attack > 0 && t < attack ? t / attack : 1.0;
    // The decay starts once the attack is over, and `decay` is the time in seconds to fall to
    // about 37%. With attack 0.002 and decay 0.05 the level at 0.052 s is 0.37. A decay of 0 holds
    // the level.
    double d = decay > 0 ? std::exp(-(t - std::min(t, attack)) / decay) : 1.0;
    // Falls in a straight line over the last 4 ms: 2 ms before the end the factor is 0.5.
    double tail = std::min(1.0, (dur - t) / 0.004);
    return a * d * tail;
}

// A mixing buffer of fixed length. Tones, noise and bells add to what is there, so layers may
// overlap in any order; tremolo shapes only what has been added before it; done comes last, as it
// scales the samples and moves them out.
class Buf {
public:
    explicit Buf(double seconds, bool wrap = false) : s_(size_t(seconds * kRate), 0.f), wrap_(wrap) {}

    // A tone gliding exponentially from f0 to f1, with optional vibrato.
    void tone(double start, double dur, double f0, double f1, Wave w, double amp, double attack, double decay,
              double vibHz = 0, double vibDepth = 0) {
        // The phase is summed sample by sample instead of computed as frequency times time, so the
        // pitch can glide or waver without jumps in the wave.
        double phase = 0;
        const size_t n = size_t(dur * kRate), first = size_t(start * kRate);
        for (size_t i = 0; i < n; ++i) {
            double t = i / kRate;
            // Equal steps in pitch, not in Hz: from 150 to 55 the halfway point is about 91 Hz.
            // Both ends must be above zero for a glide.
            double f = f0 == f1 ? f0 : f0 * std::pow(f1 / f0, t / dur);
            if (vibHz > 0) f *= 1 + vibDepth * std::sin(kTau * vibHz * t);
            phase += f / kRate;
            add(first + i, amp * Env(t, dur, attack, decay) * Osc(w, phase));
        }
    }

    // Noise through a one-pole low-pass sweeping from c0 to c1 Hz; `high`
    // removes what a second low-pass at that cutoff keeps (a rough band-pass).
    void noise(Noise& rng, double start, double dur, double amp, double attack, double decay, double c0, double c1,
               double high = 0) {
        // The filters start from rest on each call, but rng runs on from the previous one, so
        // reordering the noise calls of a sound changes its samples.
        double lp = 0, lp2 = 0;
        const double a0 = 1 - std::exp(-kTau * c0 / kRate);
        const size_t n = size_t(dur * kRate), first = size_t(start * kRate);
        for (size_t i = 0; i < n; ++i) {
            double t = i / kRate;
            double c = c0 == c1 ? c0 : c0 * std::pow(c1 / c0, t / dur);
            // The cutoff sets how far the filter moves towards each new noise value, a share
            // between 0 and 1. A steady cutoff reuses a0, which saves an exp for each sample.
            lp += (c == c0 ? a0 : 1 - std::exp(-kTau * c / kRate)) * (rng.next() - lp);
            double v = lp;
            if (high > 0) {
                lp2 += (1 - std::exp(-kTau * high / kRate)) * (lp - lp2);
                v = lp - lp2;
            }
            add(first + i, amp * Env(t, dur, attack, decay) * v);
        }
    }

    // A struck bar or bell: partials at the given ratios, higher ones dying faster.
    void bell(double start, double dur, double f, double amp, std::initializer_list<double> ratios,
              double decay) {
        int k = 0;
        for (double r : ratios) {
            // With f 2100, amp 0.8, decay 0.06 and ratios 1, 2.76, 5.4 the partials are 2100, 5796
            // and 11340 Hz at 0.8, 0.4 and 0.27, with decays of 0.06, 0.0375 and 0.027.
            tone(start, dur, f * r, f * r, Wave::Sine, amp / (1 + k), 0.002, decay / (1 + 0.6 * k));
            ++k;
        }
    }

    // Amplitude modulation over the whole buffer (rattles, propellers, saws).
    void tremolo(double hz, double depth) {
        // The factor moves between 1 - depth and 1, so a depth of 0.8 swings the level between 0.2
        // and 1.
        for (size_t i = 0; i < s_.size(); ++i)
            s_[i] *= float(1 - depth * 0.5 * (1 + std::sin(kTau * hz * (i / kRate))));
    }

    // Scales the loudest sample to `peak`, so the amplitudes given to the layers count only
    // relative to each other. A silent buffer is left as it is, which avoids dividing by zero.
    std::vector<float> done(double peak) {
        float m = 0;
        for (float v : s_) m = std::max(m, std::fabs(v));
        if (m > 0)
            for (float& v : s_) v = float(v / m * peak);
        return std::move(s_);
    }

private:
    void add(size_t i, double v) {
        // Wrapping needs a buffer that is not empty. Without it, samples past the end are dropped
        // by the test below.
        if (wrap_) i %= s_.size();
        if (i < s_.size()) s_[i] += float(v);
    }
    std::vector<float> s_;
    bool wrap_;
};

using Synth = std::function<std::vector<float>(Noise&)>;

// --- Music: a soft loop of four chords, pad, bass and a pentatonic pluck ---

std::vector<float> Music(Noise& rng) {
    // 32 beats at 92 a minute last about 20.9 s. The four chords of eight beats fill them exactly,
    // so a change to the chord count or length must change `beats` too.
    constexpr double bpm = 92, beat = 60.0 / bpm;
    constexpr int beats = 32;
    Buf b(beats * beat, /*wrap=*/true);  // tails wrap to the start: a seamless loop
    // C, Am, F, G (roots as MIDI notes), each held for eight beats.
    const int roots[4] = {48, 45, 41, 43};
    // Semitones from root to third: 4 for the major chords, 3 for the minor one.
    const int thirds[4] = {4, 3, 4, 4};
    for (int c = 0; c < 4; ++c) {
        double t0 = c * 8 * beat;
        int r = roots[c];
        // The pad plays root, third and fifth an octave above the root: for C, notes 60, 64 and
        // 67. Each chord sounds 0.6 s into the next, and the last one runs over into the start of
        // the loop.
        for (int iv : {12, 12 + thirds[c], 19})
            b.tone(t0, 8 * beat + 0.6, Midi(r + iv), Midi(r + iv), Wave::Triangle, 0.06, 1.2, 6.0, 4.5, 0.003);
        for (int k = 0; k < 4; ++k)
            b.tone(t0 + k * 2 * beat, 1.6 * beat, Midi(r), Midi(r), Wave::Sine, 0.22, 0.02, 0.5);
        // Pluck: chord tones and a sixth, an eighth apart, a pattern that turns over each chord.
        const int steps[8] = {0, 7, 12, 16, 19, 16, 12, 7};
        for (int e = 0; e < 16; ++e) {
            if (e % 8 == 7 && c % 2 == 1) continue;  // a breath every other chord
            int iv = steps[(e + c) % 8];
            // 16 in the pattern stands for the third an octave up, which fits major chords only;
            // over A minor it becomes 15.
            if (iv == 16) iv = 12 + thirds[c];
            double t = t0 + e * beat * 0.5;
            double f = Midi(r + 12 + iv);
            b.tone(t, 0.5, f, f, Wave::Sine, 0.09, 0.004, 0.16);
            // A fainter octave that dies sooner, giving each pluck a brighter start.
            b.tone(t, 0.3, 2 * f, 2 * f, Wave::Sine, 0.025, 0.002, 0.07);
        }
        // A soft shaker on the off-beats.
        for (int k = 0; k < 8; ++k) b.noise(rng, t0 + (k + 0.5) * beat, 0.06, 0.025, 0.005, 0.02, 6000, 6000, 3000);
    }
    return b.done(0.5);
}

// --- Effects ---

std::vector<float> Punch(Noise& rng) {
    Buf b(0.16);
    b.tone(0, 0.14, 150, 55, Wave::Sine, 1.0, 0.002, 0.05);
    b.noise(rng, 0, 0.05, 0.6, 0.001, 0.012, 3000, 600);
    return b.done(0.85);
}

std::vector<float> Swing(Noise& rng, double lo, double hi, double dur) {
    Buf b(dur);
    // Attack and decay follow the length, so a swing keeps its shape: at 0.17 s it peaks after
    // about 0.077 s. The low end removed follows `lo`.
    b.noise(rng, 0, dur, 1.0, dur * 0.45, dur * 0.3, lo, hi, lo * 0.5);
    return b.done(0.6);
}

std::vector<float> Click(Noise&) {
    Buf b(0.035);
    b.tone(0, 0.03, 2200, 1800, Wave::Square, 0.5, 0.0005, 0.006);
    return b.done(0.5);
}

std::vector<float> ClickPop(Noise&) {
    Buf b(0.08);
    b.tone(0, 0.07, 500, 1300, Wave::Sine, 1, 0.002, 0.025);
    return b.done(0.6);
}

std::vector<float> Coin(Noise&) {
    Buf b(0.32);
    b.tone(0, 0.07, Midi(83), Midi(83), Wave::Square, 0.35, 0.001, 0.2);
    // Starts as the first note ends and runs to the end of the buffer: 0.07 + 0.25 = 0.32.
    b.tone(0.07, 0.25, Midi(88), Midi(88), Wave::Square, 0.35, 0.001, 0.1);
    return b.done(0.5);
}

std::vector<float> CoinDrop(Noise& rng, double f) {
    Buf b(0.2);
    b.bell(0, 0.2, f, 0.8, {1, 2.76, 5.4}, 0.06);
    b.noise(rng, 0, 0.01, 0.3, 0.0005, 0.003, 8000, 8000);
    return b.done(0.5);
}

std::vector<float> Kaching(Noise& rng) {
    Buf b(0.6);
    b.noise(rng, 0, 0.04, 0.7, 0.001, 0.01, 5000, 2000, 800);
    // Both bells are timed to stop at 0.6 s, the buffer's end, so their closing fade is kept and
    // not cut off.
    b.bell(0.05, 0.55, Midi(88), 0.6, {1, 2.0, 3.01}, 0.25);
    b.bell(0.12, 0.48, Midi(93), 0.6, {1, 2.0, 3.01}, 0.25);
    return b.done(0.6);
}

std::vector<float> Thud(Noise& rng) {
    Buf b(0.2);
    b.tone(0, 0.18, 90, 40, Wave::Sine, 1, 0.003, 0.06);
    b.noise(rng, 0, 0.08, 0.4, 0.002, 0.02, 400, 150);
    return b.done(0.8);
}

std::vector<float> Machine(Noise& rng) {
    Buf b(0.5);
    // The eighth burst ends at 0.385 + 0.03 = 0.415 s, just before the beep at 0.42.
    for (int k = 0; k < 8; ++k) b.noise(rng, k * 0.055, 0.03, 0.8, 0.001, 0.008, 4000, 2500, 900);
    b.tone(0, 0.5, 110, 150, Wave::Saw, 0.15, 0.05, 0.5);
    b.tone(0.42, 0.08, 880, 880, Wave::Square, 0.2, 0.001, 0.03);
    return b.done(0.6);
}

std::vector<float> Boom(Noise& rng) {
    Buf b(0.9);
    b.noise(rng, 0, 0.9, 1.0, 0.004, 0.25, 2500, 120);
    b.tone(0, 0.6, 90, 30, Wave::Sine, 0.9, 0.004, 0.18);
    b.noise(rng, 0, 0.03, 0.6, 0.0005, 0.01, 9000, 4000);
    return b.done(0.95);
}

std::vector<float> Whoosh(Noise& rng) {
    Buf b(0.35);
    b.noise(rng, 0, 0.35, 1.0, 0.15, 0.12, 500, 3000, 250);
    return b.done(0.55);
}

std::vector<float> Swords(Noise& rng) {
    Buf b(0.45);
    b.noise(rng, 0, 0.02, 0.6, 0.0005, 0.006, 9000, 9000, 2000);
    b.bell(0, 0.45, 1250, 0.7, {1, 1.47, 2.09, 2.56, 3.83}, 0.14);
    return b.done(0.6);
}

std::vector<float> Fu(Noise& rng) {
    Buf b(0.22);
    b.noise(rng, 0, 0.22, 1, 0.03, 0.08, 1800, 900, 500);
    b.tone(0, 0.18, 200, 150, Wave::Saw, 0.08, 0.02, 0.06);
    return b.done(0.5);
}

std::vector<float> Buzz(Noise&) {
    Buf b(0.3);
    b.tone(0, 0.3, 110, 100, Wave::Square, 0.5, 0.005, 0.5);
    // About 6 Hz above the first tone all the way down, so the two beat against each other roughly
    // six times a second.
    b.tone(0, 0.3, 116, 106, Wave::Saw, 0.3, 0.005, 0.5);
    return b.done(0.45);
}

std::vector<float> Shimmer(Noise& rng) {
    Buf b(0.75);
    const int notes[6] = {72, 76, 79, 84, 88, 91};
    for (int k = 0; k < 6; ++k) b.bell(k * 0.06, 0.4, Midi(notes[k]), 0.5, {1, 2.0, 4.0}, 0.15);
    b.noise(rng, 0.1, 0.6, 0.08, 0.2, 0.2, 9000, 12000, 6000);
    return b.done(0.55);
}

std::vector<float> Rawr(Noise& rng, double f, double dur, double rough) {
    Buf b(dur);
    b.tone(0, dur, f * 1.15, f * 0.8, Wave::Saw, 0.7, 0.04, dur * 0.6, 9, 0.06);
    // An octave above the first layer throughout, as 2.3 and 1.6 are twice 1.15 and 0.8. Its
    // slower vibrato keeps the two from moving in step.
    b.tone(0, dur, f * 2.3, f * 1.6, Wave::Saw, 0.25, 0.05, dur * 0.5, 7, 0.05);
    b.noise(rng, 0, dur, rough, 0.04, dur * 0.5, 1200, 500, 200);
    return b.done(0.75);
}

std::vector<float> Bubbles(Noise&) {
    Buf b(0.35);
    const double starts[4] = {0, 0.07, 0.15, 0.24};
    const double freqs[4] = {500, 700, 600, 900};
    for (int k = 0; k < 4; ++k) b.tone(starts[k], 0.07, freqs[k], freqs[k] * 2.2, Wave::Sine, 0.7, 0.003, 0.03);
    return b.done(0.5);
}

std::vector<float> Win(Noise&) {
    Buf b(0.9);
    const int notes[4] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        // The last note is held and ends with the buffer: 0.3 + 0.6 = 0.9. The others overlap the
        // next by 0.05 s.
        double dur = k == 3 ? 0.6 : 0.15;
        b.tone(k * 0.1, dur, Midi(notes[k]), Midi(notes[k]), Wave::Square, 0.25, 0.003, k == 3 ? 0.3 : 0.1);
        b.tone(k * 0.1, dur, Midi(notes[k] + 12), Midi(notes[k] + 12), Wave::Sine, 0.2, 0.003, 0.12);
    }
    return b.done(0.55);
}

std::vector<float> Shot(Noise& rng) {
    Buf b(0.18);
    b.noise(rng, 0, 0.16, 1.0, 0.0008, 0.035, 7000, 900);
    b.tone(0, 0.1, 220, 70, Wave::Triangle, 0.6, 0.001, 0.03);
    return b.done(0.7);
}

std::vector<float> Shatter(Noise& rng) {
    Buf b(0.6);
    b.noise(rng, 0, 0.4, 0.6, 0.001, 0.08, 10000, 6000, 3000);
    // A generator of its own with a fixed seed, so the placing of the splinters does not depend on
    // how much noise was drawn from rng before.
    Noise pick(77);
    for (int k = 0; k < 9; ++k) {
        // next() is mapped to 0..1, so splinters start between 0.01 and 0.36 s at 2500 to 6500 Hz,
        // and the latest ends by 0.56 s, within the buffer.
        double t = 0.01 + (pick.next() * 0.5 + 0.5) * 0.35;
        double f = 2500 + (pick.next() * 0.5 + 0.5) * 4000;
        b.bell(t, 0.2, f, 0.25, {1, 2.3}, 0.05);
    }
    return b.done(0.55);
}

std::vector<float> Saw(Noise& rng) {
    Buf b(0.4);
    b.tone(0, 0.4, 260, 200, Wave::Saw, 0.6, 0.01, 0.3);
    b.noise(rng, 0, 0.4, 0.3, 0.01, 0.3, 5000, 3000, 1500);
    // Must follow both layers, or a layer added later would sound without the rattle.
    b.tremolo(38, 0.6);
    return b.done(0.5);
}

std::vector<float> Propeller(Noise& rng) {
    Buf b(1.0);
    // Decay 0 keeps the level steady for the whole second, in which the tremolo makes 16 full
    // turns.
    b.noise(rng, 0, 1.0, 1, 0.05, 0, 900, 900, 120);
    b.tone(0, 1.0, 70, 70, Wave::Saw, 0.25, 0.05, 0);
    b.tremolo(16, 0.8);
    return b.done(0.45);
}

std::vector<float> FailXylo(Noise&) {
    Buf b(0.8);
    const int notes[4] = {79, 76, 72, 67};
    for (int k = 0; k < 4; ++k) b.bell(k * 0.14, 0.3, Midi(notes[k]), 0.6, {1, 3.93, 9.5}, 0.12);
    return b.done(0.55);
}

std::vector<float> DryFire(Noise& rng) {
    Buf b(0.05);
    b.noise(rng, 0, 0.012, 0.8, 0.0003, 0.003, 6000, 6000, 1500);
    b.noise(rng, 0.025, 0.012, 0.5, 0.0003, 0.003, 4000, 4000, 1000);
    return b.done(0.45);
}

std::vector<float> DoorClose(Noise& rng) {
    Buf b(0.35);
    b.tone(0, 0.25, 110, 60, Wave::Sine, 1, 0.002, 0.08);
    b.noise(rng, 0, 0.12, 0.5, 0.001, 0.04, 900, 300);
    b.noise(rng, 0.2, 0.02, 0.5, 0.0005, 0.005, 5000, 5000, 1500);
    return b.done(0.7);
}

std::vector<float> Break(Noise& rng) {
    Buf b(0.3);
    // Four bursts that overlap and weaken: 1.0, 0.8, 0.6, 0.4.
    for (int k = 0; k < 4; ++k) b.noise(rng, k * 0.045, 0.08, 1.0 - 0.2 * k, 0.001, 0.02, 2500, 800, 300);
    b.tone(0, 0.1, 180, 90, Wave::Triangle, 0.4, 0.001, 0.03);
    return b.done(0.7);
}

std::vector<float> Block(Noise& rng) {
    Buf b(0.25);
    b.bell(0, 0.25, 1800, 0.7, {1, 2.4, 3.9}, 0.05);
    b.noise(rng, 0, 0.015, 0.5, 0.0005, 0.004, 7000, 7000, 2000);
    return b.done(0.55);
}

std::vector<float> Blaster(Noise&) {
    Buf b(0.22);
    b.tone(0, 0.22, 1600, 280, Wave::Square, 0.4, 0.001, 0.08);
    b.tone(0, 0.22, 1650, 290, Wave::Sine, 0.4, 0.001, 0.08);
    return b.done(0.5);
}

std::vector<float> Bite(Noise& rng) {
    Buf b(0.2);
    b.noise(rng, 0, 0.05, 1, 0.001, 0.015, 3500, 1500, 600);
    b.noise(rng, 0.09, 0.06, 0.9, 0.001, 0.015, 3000, 1200, 600);
    return b.done(0.65);
}

std::vector<float> Camera(Noise& rng) {
    Buf b(0.25);
    b.noise(rng, 0, 0.02, 1, 0.0005, 0.005, 8000, 8000, 2500);
    b.noise(rng, 0.09, 0.05, 0.7, 0.001, 0.015, 3000, 1500, 700);
    b.tone(0.1, 0.12, 1200, 600, Wave::Sine, 0.2, 0.002, 0.03);
    return b.done(0.55);
}

std::vector<float> Grant(Noise&) {
    Buf b(0.7);
    for (int n : {76, 79, 83, 88}) b.bell(0, 0.7, Midi(n), 0.4, {1, 2.0, 3.0}, 0.3);
    return b.done(0.5);
}

std::vector<float> Purchase(Noise& rng) {
    Buf b(0.5);
    b.noise(rng, 0, 0.03, 0.5, 0.001, 0.008, 6000, 3000, 1000);
    b.tone(0.02, 0.1, Midi(84), Midi(84), Wave::Triangle, 0.4, 0.002, 0.06);
    b.bell(0.1, 0.4, Midi(91), 0.6, {1, 2.0, 3.0}, 0.18);
    return b.done(0.55);
}

std::vector<float> Hit(Noise& rng) {
    Buf b(0.12);
    b.noise(rng, 0, 0.08, 1, 0.001, 0.02, 4000, 1000, 300);
    b.tone(0, 0.1, 300, 120, Wave::Triangle, 0.5, 0.001, 0.03);
    return b.done(0.65);
}

std::vector<float> Kill(Noise& rng) {
    Buf b(0.3);
    b.noise(rng, 0, 0.1, 0.8, 0.001, 0.03, 3000, 600, 200);
    b.tone(0.02, 0.25, 400, 90, Wave::Square, 0.3, 0.002, 0.08);
    return b.done(0.6);
}

std::vector<float> Bounce(Noise&) {
    Buf b(0.1);
    b.tone(0, 0.09, 900, 1400, Wave::Triangle, 0.6, 0.001, 0.03);
    return b.done(0.4);
}

// Unknown names still make a sound: a short blip whose pitch and shape come from the name.
std::vector<float> Fallback(Noise& rng, uint32_t h) {
    Buf b(0.12);
    const Wave waves[3] = {Wave::Sine, Wave::Triangle, Wave::Square};
    // Different bits of the hash choose pitch, glide, wave and noise. For h = 2500 the pitch is
    // 300 + 100 = 400 Hz, bit 11 is set so it rises to 640, the wave is a sine, and bit 16 is
    // clear so no noise is added.
    double f = 300 + (h % 1200);
    double f1 = (h >> 11) & 1 ? f * 1.6 : f * 0.6;
    b.tone(0, 0.11, f, f1, waves[(h >> 13) % 3], 0.6, 0.002, 0.04);
    if ((h >> 16) & 1) b.noise(rng, 0, 0.03, 0.3, 0.001, 0.01, 5000, 2000);
    return b.done(0.45);
}

// The one list of named sounds: synthesis and registration both read it, so a new row is enough to
// add a sound. The views point at string literals, which last as long as the program.
const std::vector<std::pair<std::string_view, Synth>>& Table() {
    static const std::vector<std::pair<std::string_view, Synth>> kTable = {
        {"snd_background_loop", Music},
        {"snd_punch", Punch},
        {"snd_swing1", [](Noise& r) { return Swing(r, 700, 2600, 0.17); }},
        {"snd_swing2", [](Noise& r) { return Swing(r, 500, 1900, 0.2); }},
        {"snd_swing3", [](Noise& r) { return Swing(r, 900, 3400, 0.14); }},
        {"snd_click", Click},
        {"snd_click_pop", ClickPop},
        {"snd_coin", Coin},
        {"snd_coin_drop", [](Noise& r) { return CoinDrop(r, 2100); }},
        {"snd_coin_drop2", [](Noise& r) { return CoinDrop(r, 2650); }},
        {"snd_kaching", Kaching},
        {"snd_thud", Thud},
        {"snd_machine", Machine},
        {"snd_boom", Boom},
        {"snd_whoosh", Whoosh},
        {"snd_swords", Swords},
        {"snd_fu", Fu},
        {"snd_buzz", Buzz},
        {"snd_shimmer", Shimmer},
        {"snd_rawr1", [](Noise& r) { return Rawr(r, 95, 0.35, 0.3); }},
        {"snd_rawr2", [](Noise& r) { return Rawr(r, 120, 0.3, 0.25); }},
        {"snd_rawr_stronger", [](Noise& r) { return Rawr(r, 75, 0.55, 0.45); }},
        {"snd_bubbles1", Bubbles},
        {"snd_win", Win},
        {"snd_shot_2", Shot},
        {"snd_shatter", Shatter},
        {"snd_saw", Saw},
        {"snd_propeller", Propeller},
        {"snd_fail_xylo", FailXylo},
        {"snd_dry_fire", DryFire},
        {"snd_door_close", DoorClose},
        {"snd_break", Break},
        {"snd_block", Block},
        {"snd_blaster", Blaster},
        {"snd_bite", Bite},
        // Sounds the prose names without an asset name.
        {"snd_camera", Camera},
        {"snd_grant", Grant},
        {"snd_purchase", Purchase},
        {"snd_hit", Hit},
        {"snd_kill", Kill},
        {"snd_bounce", Bounce},
    };
    return kTable;
}

}  // namespace

std::vector<float> SoundSynth(std::string_view name) {
    const uint32_t h = Hash(name);
    // A fresh generator for each call, seeded by the name, so the result does not depend on which
    // sounds were made earlier. Names that share a recipe still get different noise.
    Noise rng(h);
    for (const auto& [n, fn] : Table())
        if (n == name) return fn(rng);
    return Fallback(rng, h);
}

const std::vector<std::string_view>& SoundNames() {
    // Built once from the table, so the two cannot drift apart; names that reach Fallback are not
    // in it.
    static const std::vector<std::string_view> kNames = [] {
        std::vector<std::string_view> v;
        for (const auto& [n, fn] : Table()) v.push_back(n);
        return v;
    }();
    return kNames;
}

}  // namespace game
