/*
 * Builds each clip as a buffer of samples: a recipe takes silence of the clip's length, adds
 * layers with addTone and addNoise, and normalize then scales the sum. Layers may therefore exceed
 * full scale while being mixed. addClip wraps a recipe and its scaling in a function handed to the
 * library. Each recipe seeds its own Noise, so clips do not affect one another, but reordering the
 * noise layers within a recipe changes its samples.
 */
#include "platform/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/clip_names.h"

namespace mv {
namespace {

constexpr float kRate = static_cast<float>(kSynthSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// The loudest sample of every clip that is not silent, kept below full scale at 1.0.
constexpr float kPeak = 0.85f;

// A fixed noise source: the clips must not change between runs.
class Noise {
public:
    // A zero state would stay zero under the shifts and xors, so seed 0 becomes 1.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing by 2^31 brings the 32-bit state to 0..2, and subtracting 1 centres it on zero.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

using Samples = std::vector<float>;

Samples silence(float seconds) {
    return Samples(static_cast<size_t>(seconds * kRate), 0.0f);
}

size_t at(float seconds) {
    // Negative times become 0, because converting a negative float to size_t is undefined.
    // Fractions are dropped: 0.01 s is 220 samples.
    return static_cast<size_t>(std::max(0.0f, seconds) * kRate);
}

// A decaying sine (with a short attack so it does not pop) added at `start`. The oscillator and the decay
// run as recurrences: start-up makes every clip, and that should cost next to nothing.
void addTone(Samples& out, float start, float freq, float seconds, float gain, float decay,
             float attack = 0.004f) {
    const size_t first = at(start);
    // A tone that runs past the buffer is cut at its end, and one that starts beyond it adds
    // nothing. The fade below is measured from this count, so a cut tone still fades out.
    const size_t count = std::min(at(seconds), out.size() > first ? out.size() - first : 0);
    const double step = static_cast<double>(kTwoPi * freq / kRate);
    const double rotCos = std::cos(step), rotSin = std::sin(step);
    // The envelope's factor per sample; over one second it multiplies to e^-decay, so a decay of 4
    // leaves about 2% of the gain.
    const double fall = std::exp(-static_cast<double>(decay) / kRate);
    const size_t attackEnd = std::max<size_t>(1, at(attack));
    const size_t fadeLength = std::min(count, at(0.01f));  // ends at zero, so loops stay clean
    double c = 1.0, s = 0.0, env = gain;
    for (size_t i = 0; i < count; ++i) {
        double g = env;
        if (i < attackEnd) g *= static_cast<double>(i) / static_cast<double>(attackEnd);
        // With a fade of 220 samples, the last sample is scaled by 1/220.
        if (count - i < fadeLength) g *= static_cast<double>(count - i) / static_cast<double>(fadeLength);
        out[first + i] += static_cast<float>(g * s);
        // Turns the point (c, s) by one step. The new cosine waits in nc because the sine's update
        // still needs the old one.
        const double nc = c * rotCos - s * rotSin;
        s = s * rotCos + c * rotSin;
        c = nc;
        env *= fall;
    }
}

// Noise through a one-pole low-pass whose cutoff follows `cutoff(t)` (0..1 of the band).
template <class Cutoff, class Envelope>
void addNoise(Samples& out, float start, float seconds, float gain, Noise& noise, Cutoff cutoff,
              Envelope env) {
    const size_t first = at(start);
    const size_t count = std::min(at(seconds), out.size() > first ? out.size() - first : 0);
    float low = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        // Counted from the start of the noise, not of the clip, so cutoff and env see 0 at each
        // layer's onset.
        const float t = static_cast<float>(i) / kRate;
        // With k at most 1, low stays a weighted mean of noise values and cannot grow without
        // bound. 1 passes the noise unchanged; 0.05 moves 5% of the way to each new value.
        const float k = std::clamp(cutoff(t), 0.001f, 1.0f);
        low += k * (noise.next() - low);
        out[first + i] += gain * env(t) * low;
    }
}

void normalize(Samples& s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    // A silent clip has no peak to divide by and stays silent.
    if (peak <= 0.0f) return;
    const float g = kPeak / peak;
    for (float& v : s) v *= g;
}

Samples click() {
    Samples s = silence(0.04f);
    Noise noise(11);
    addTone(s, 0.0f, 2200.0f, 0.04f, 0.6f, 160.0f, 0.0005f);
    addNoise(
        s, 0.0f, 0.012f, 0.8f, noise, [](float) { return 0.7f; },
        [](float t) { return std::exp(-t * 400.0f); });
    return s;
}

Samples beep() {
    Samples s = silence(0.16f);
    addTone(s, 0.0f, 880.0f, 0.16f, 1.0f, 4.0f, 0.005f);
    // An octave above, quieter and fading twice as fast, so the beep is brightest at its start.
    addTone(s, 0.0f, 1760.0f, 0.16f, 0.2f, 8.0f, 0.005f);
    return s;
}

Samples swipe() {
    constexpr float kLength = 0.28f;
    Samples s = silence(kLength);
    Noise noise(23);
    // A band of air rising then falling, like a finger across glass.
    addNoise(
        s, 0.0f, kLength, 1.0f, noise,
        [](float t) { return 0.05f + 0.35f * std::sin(std::numbers::pi_v<float> * t / kLength); },
        [](float t) { return std::sin(std::numbers::pi_v<float> * t / kLength); });
    return s;
}

Samples chime() {
    Samples s = silence(1.4f);
    // Bell partials over a bright major chord.
    const float notes[] = {1046.5f, 1318.5f, 1568.0f};
    for (int n = 0; n < 3; ++n) {
        // Notes enter at 0, 0.06 and 0.12 s, and each lasts to the end of the clip.
        const float start = 0.06f * static_cast<float>(n);
        addTone(s, start, notes[n], 1.4f - start, 0.5f, 3.0f);
        // This overtone is not a whole multiple of the note and dies away sooner, which gives the
        // metallic strike.
        addTone(s, start, notes[n] * 2.76f, 0.6f, 0.12f, 7.0f);
    }
    return s;
}

Samples applause() {
    constexpr float kLength = 2.5f;
    Samples s = silence(kLength);
    Noise noise(37);
    // A generator of its own keeps the clap times independent of how many noise samples each clap
    // uses up.
    Noise timing(41);
    // Many hands clapping at random, swelling in and dying away.
    for (int i = 0; i < 220; ++i) {
        // Maps -1..1 to 0..2.45 s, so a clap of 0.03 s fits before the end.
        const float start = (timing.next() * 0.5f + 0.5f) * (kLength - 0.05f);
        // Full loudness from 0.3 s to 1.6 s: a clap at 0.15 s gets half, and so does one at 2.05
        // s.
        const float swell = std::min(1.0f, start / 0.3f) * std::min(1.0f, (kLength - start) / 0.9f);
        const float bright = 0.35f + 0.25f * (timing.next() * 0.5f + 0.5f);
        addNoise(
            s, start, 0.03f, 0.5f * swell, noise, [=](float) { return bright; },
            [](float t) { return std::exp(-t * 140.0f); });
    }
    return s;
}

Samples footsteps() {
    Samples s = silence(1.0f);
    Noise noise(53);
    // Steps half a second apart in a one-second clip keep an even pace when it loops.
    for (float step : {0.0f, 0.5f}) {
        addTone(s, step, 70.0f, 0.18f, 0.9f, 22.0f, 0.003f);
        addNoise(
            s, step, 0.09f, 0.6f, noise, [](float) { return 0.08f; },
            [](float t) { return std::exp(-t * 45.0f); });
    }
    return s;
}

// Four bars of a calm progression at 120 beats a minute, eight seconds that loop without a seam.
Samples music() {
    constexpr float kBeat = 0.5f;
    constexpr float kBar = 4.0f * kBeat;
    Samples s = silence(4.0f * kBar);
    // C, A minor, F, G: root frequencies of the bass and the chord tones for the arpeggio.
    const float bass[] = {130.81f, 110.0f, 87.31f, 98.0f};
    const float chords[4][3] = {{261.63f, 329.63f, 392.0f},
                                {220.0f, 261.63f, 329.63f},
                                {174.61f, 220.0f, 261.63f},
                                {196.0f, 246.94f, 293.66f}};
    const int pattern[] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int bar = 0; bar < 4; ++bar) {
        const float barStart = kBar * static_cast<float>(bar);
        addTone(s, barStart, bass[bar], kBar * 0.95f, 0.45f, 0.9f, 0.01f);
        addTone(s, barStart + 2.0f * kBeat, bass[bar], kBar * 0.45f, 0.3f, 1.5f, 0.01f);
        for (int e = 0; e < 8; ++e) {
            // Eight notes a bar, 0.25 s apart but 0.45 s long, so they overlap. The very last
            // starts at 7.75 s and is cut, with its fade, at 8 s.
            const float start = barStart + 0.5f * kBeat * static_cast<float>(e);
            const float f = chords[bar][pattern[e]] * 2.0f;
            addTone(s, start, f, 0.45f, 0.22f, 6.0f, 0.006f);
            addTone(s, start, f * 2.0f, 0.3f, 0.05f, 9.0f, 0.006f);
        }
    }
    return s;
}

void addClip(ClipLibrary& library, std::string_view name, Samples (*synth)()) {
    // The function holds the name as a view, not a copy, so the name's characters must live as
    // long as the function may be called.
    library.add(std::string(name), [name, synth] {
        Samples samples = synth();
        normalize(samples);
        return AudioClip(std::string(name), std::move(samples), kSynthSampleRate);
    });
}

}  // namespace

ClipLibrary synthesizeClips() {
    namespace n = clip_names;
    ClipLibrary library;
    addClip(library, n::kClick, click);
    addClip(library, n::kBeep, beep);
    addClip(library, n::kSwipe, swipe);
    addClip(library, n::kChime, chime);
    addClip(library, n::kApplause, applause);
    addClip(library, n::kFootsteps, footsteps);
    addClip(library, n::kMusic, music);
    return library;
}

}  // namespace mv
