#include "Ambience.h"

#include "Biquad.h"
#include "Random.h"
#include "TilingNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace recipes {
namespace {

constexpr float rate = static_cast<float>(ambienceSampleRate);
constexpr int loopFrames = ambienceSampleRate * ambienceSeconds;
constexpr int fadeFrames = ambienceSampleRate * 2;

// Strength of the wind for every frame of the loop and its fade, 0.15 to 1.2,
// repeating exactly once per loop.
std::vector<float> gustEnvelope() {
    const TilingNoise gusts(7u, 8, 1);
    std::vector<float> envelope(loopFrames + fadeFrames);
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        const float t = static_cast<float>(i % loopFrames) / loopFrames;
        envelope[i] = std::clamp(0.6f + 0.75f * gusts.fbm(t, 0.31f, 3), 0.15f, 1.2f);
    }
    return envelope;
}

// Random level held for a few hundredths of a second and eased: the irregular
// patter of leaves knocking together.
class Flutter {
public:
    explicit Flutter(Random& random) : random(random) {}

    float next() {
        if (--holdFrames <= 0) {
            target = random.uniform();
            holdFrames = 400 + random.below(2600);
        }
        level += (target - level) * 0.002f;
        return level;
    }

private:
    Random& random;
    float target = 0.5f;
    float level = 0.5f;
    int holdFrames = 0;
};

// One channel of the wind bed: a low rumble and the leaves' rustle, both rising
// with the gusts; each channel gets its own noise so the bed sounds wide.
std::vector<float> windChannel(std::uint64_t seed, const std::vector<float>& gusts) {
    Random random(seed);
    Flutter flutter(random);
    Biquad rumbleFirst = Biquad::lowPass(rate, 320.0f, 0.7f);
    Biquad rumbleSecond = Biquad::lowPass(rate, 500.0f, 0.6f);
    Biquad rustleBand = Biquad::bandPass(rate, 2600.0f, 0.5f);
    Biquad rustleLow = Biquad::lowPass(rate, 7000.0f, 0.7f);
    std::vector<float> signal(loopFrames + fadeFrames);
    for (int i = 0; i < static_cast<int>(signal.size()); ++i) {
        const float gust = gusts[i];
        const float rumble = rumbleSecond.process(rumbleFirst.process(random.signedUnit()));
        const float leafLevel = flutter.next();
        const float rustle = rustleLow.process(rustleBand.process(random.signedUnit()));
        signal[i] = 1.0f * rumble * gust + 0.6f * rustle * gust * gust * (0.25f + leafLevel * leafLevel);
    }
    return Mixer::foldIntoLoop(signal, loopFrames);
}

struct Note {
    float start;     // seconds from the start of the call
    float duration;  // seconds
    float fromHz;
    float toHz;
};

// A call rendered from its notes: sine glides with a little second harmonic,
// each under a smooth bell envelope so no note clicks.
std::vector<float> renderCall(const std::vector<Note>& notes, float harmonic) {
    const Note& last = notes.back();
    std::vector<float> call(static_cast<std::size_t>((last.start + last.duration) * rate) + 1, 0.0f);
    for (const Note& note : notes) {
        const int first = static_cast<int>(note.start * rate);
        const int count = static_cast<int>(note.duration * rate);
        double phase = 0.0;
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / count;
            const float frequency = note.fromHz + (note.toHz - note.fromHz) * t;
            phase += 2.0 * std::numbers::pi * frequency / rate;
            const float envelope = std::pow(std::sin(std::numbers::pi_v<float> * t), 2.0f);
            call[first + i] += envelope * static_cast<float>(std::sin(phase) + harmonic * std::sin(2.0 * phase));
        }
    }
    return call;
}

// Distance: the highs fade and two soft echoes come back from the trees.
std::vector<float> farAway(const std::vector<float>& call) {
    const int firstEcho = static_cast<int>(0.11f * rate);
    const int secondEcho = static_cast<int>(0.24f * rate);
    std::vector<float> out(call.size() + secondEcho, 0.0f);
    Biquad soften = Biquad::lowPass(rate, 4200.0f, 0.7f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float dry = i < call.size() ? call[i] : 0.0f;
        if (i >= static_cast<std::size_t>(firstEcho) && i - firstEcho < call.size()) {
            dry += 0.28f * call[i - firstEcho];
        }
        if (i >= static_cast<std::size_t>(secondEcho) && i - secondEcho < call.size()) {
            dry += 0.14f * call[i - secondEcho];
        }
        out[i] = soften.process(dry);
    }
    return out;
}

std::vector<Note> repeated(const std::vector<Note>& phrase, int times, float spacing) {
    std::vector<Note> notes;
    for (int k = 0; k < times; ++k) {
        for (Note note : phrase) {
            note.start += k * spacing;
            notes.push_back(note);
        }
    }
    return notes;
}

// "tee-too tee-too tee-too", a small songbird.
std::vector<float> twoNoteWhistle() {
    return renderCall(repeated({{0.0f, 0.11f, 5200.0f, 4950.0f}, {0.15f, 0.1f, 3900.0f, 3650.0f}}, 3, 0.36f), 0.1f);
}

// A quick falling trill.
std::vector<float> trill() { return renderCall(repeated({{0.0f, 0.035f, 4900.0f, 3700.0f}}, 11, 0.052f), 0.15f); }

// A short song stepping down the scale, each step with a little upward flick.
std::vector<float> fallingSong() {
    std::vector<Note> notes;
    for (int k = 0; k < 6; ++k) {
        const float pitch = 4300.0f * std::pow(0.92f, static_cast<float>(k));
        notes.push_back({k * 0.13f, 0.09f, pitch * 0.94f, pitch});
    }
    return renderCall(notes, 0.12f);
}

// A wood pigeon's soft "hoo-HOO-hoo, hoo" from further off.
std::vector<float> pigeonCoo() {
    return renderCall({{0.0f, 0.32f, 430.0f, 470.0f},
                       {0.38f, 0.55f, 500.0f, 455.0f},
                       {1.0f, 0.3f, 450.0f, 420.0f},
                       {1.55f, 0.42f, 440.0f, 410.0f}},
                      0.35f);
}

// A rising "tuu-ee".
std::vector<float> risingWhistle() {
    return renderCall({{0.0f, 0.32f, 2300.0f, 3500.0f}, {0.45f, 0.28f, 2400.0f, 3700.0f}}, 0.08f);
}

int frameAt(float seconds) { return static_cast<int>(seconds * rate); }

}  // namespace

Mixer natureAmbience() {
    Mixer mixer(ambienceSampleRate, loopFrames);
    const std::vector<float> gusts = gustEnvelope();
    mixer.addBed(windChannel(101u, gusts), windChannel(202u, gusts), 1.0f);

    mixer.add(farAway(twoNoteWhistle()), frameAt(1.4f), 0.20f, -0.6f);
    mixer.add(farAway(pigeonCoo()), frameAt(4.6f), 0.22f, 0.45f);
    mixer.add(farAway(trill()), frameAt(8.9f), 0.15f, 0.7f);
    mixer.add(farAway(risingWhistle()), frameAt(12.3f), 0.18f, -0.3f);
    mixer.add(farAway(twoNoteWhistle()), frameAt(15.8f), 0.13f, 0.25f);
    mixer.add(farAway(pigeonCoo()), frameAt(18.2f), 0.18f, -0.5f);
    // This one runs over the loop point and finishes at the start.
    mixer.add(farAway(fallingSong()), frameAt(23.5f), 0.18f, 0.4f);

    mixer.normalise(0.5f);
    return mixer;
}

}  // namespace recipes
