#include "SoundEffects.h"

#include "Biquad.h"
#include "Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace recipes {
namespace {

constexpr float rate = static_cast<float>(effectSampleRate);
constexpr double twoPi = 2.0 * std::numbers::pi;

int framesOf(float seconds) { return static_cast<int>(std::lround(seconds * rate)); }

float timeOf(int frame) { return static_cast<float>(frame) / rate; }

// Raised-cosine ramps at both ends: a sound cut off mid-wave clicks.
void fadeEnds(std::vector<float>& sound, float inSeconds, float outSeconds) {
    const int in = framesOf(inSeconds);
    const int out = framesOf(outSeconds);
    const int length = static_cast<int>(sound.size());
    for (int i = 0; i < in && i < length; ++i) {
        sound[i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * i / in);
    }
    for (int i = 0; i < out && i < length; ++i) {
        sound[length - 1 - i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * i / out);
    }
}

// What is left of an offset after the high-pass, taken out under a window
// that is zero at both ends so the faded ends stay silent.
void centre(std::vector<float>& sound) {
    double sum = 0.0;
    double windowSum = 0.0;
    std::vector<float> window(sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) {
        window[i] = std::pow(std::sin(std::numbers::pi_v<float> * i / (sound.size() - 1)), 2.0f);
        sum += sound[i];
        windowSum += window[i];
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sound[i] -= static_cast<float>(sum / windowSum) * window[i];
    }
}

// The last steps every effect takes: a high-pass well under hearing takes out
// the slow drift a decaying blow leaves, the ends are faded, any offset left
// is taken out, and the loudest sample is set to `peak` of full scale.
std::vector<float> finish(std::vector<float> sound, float peak) {
    Biquad drift = Biquad::highPass(rate, 25.0f, 0.7f);
    for (float& sample : sound) {
        sample = drift.process(sample);
    }
    fadeEnds(sound, 0.003f, 0.02f);
    centre(sound);
    float loudest = 0.0f;
    for (float sample : sound) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    for (float& sample : sound) {
        sample *= peak / loudest;
    }
    return sound;
}

// Noise through a low-pass, for knocks and breath.
std::vector<float> filteredNoise(std::uint64_t seed, int frames, Biquad filter) {
    Random random(seed);
    std::vector<float> noise(frames);
    for (float& sample : noise) {
        sample = filter.process(random.signedUnit());
    }
    return noise;
}

// A struck body: a sine whose pitch drops from `startHz` to `endHz` over
// `pitchFall` seconds while it dies away over `decay`, under a short knock of
// noise dying over `knockDecay`.
struct Blow {
    float startHz;
    float endHz;
    float pitchFall;
    float decay;
    float knockLevel;
    float knockDecay;
    float knockCutoffHz;
};

void addBlow(std::vector<float>& sound, const Blow& blow, float start, float gain, std::uint64_t seed) {
    const int first = framesOf(start);
    const int frames = static_cast<int>(sound.size()) - first;
    const std::vector<float> knock = filteredNoise(seed, frames, Biquad::lowPass(rate, blow.knockCutoffHz, 0.7f));
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const float t = timeOf(i);
        const float frequency = blow.endHz + (blow.startHz - blow.endHz) * std::exp(-t / blow.pitchFall);
        phase += twoPi * frequency / rate;
        const float body = static_cast<float>(std::sin(phase)) * std::exp(-t / blow.decay);
        sound[first + i] += gain * (body + blow.knockLevel * knock[i] * std::exp(-t / blow.knockDecay));
    }
}

// A voice: harmonics of a gliding fundamental falling off as 1/k up to
// `topHz`, which is what the throat's filters then shape.
class Voice {
public:
    explicit Voice(float topHz) : topHz(topHz) {}

    float next(float fundamentalHz) {
        phase += twoPi * fundamentalHz / rate;
        float sum = 0.0f;
        for (int k = 1; k * fundamentalHz < topHz; ++k) {
            sum += static_cast<float>(std::sin(k * phase)) / k;
        }
        return sum;
    }

private:
    float topHz;
    double phase = 0.0;
};

// Where a throat rings and how it breathes: two formants over the voice,
// breath noise in a band of its own, all softened by a low-pass.
struct ThroatShape {
    float topHz;
    float lowFormantHz;
    float lowQ;
    float highFormantHz;
    float highQ;
    float highLevel;
    float breathHz;
    float breathQ;
    float breathLevel;
    float muffleHz;
};

class Throat {
public:
    Throat(const ThroatShape& shape, std::uint64_t seed)
        : voice(shape.topHz), breath(seed), low(Biquad::bandPass(rate, shape.lowFormantHz, shape.lowQ)),
          high(Biquad::bandPass(rate, shape.highFormantHz, shape.highQ)),
          air(Biquad::bandPass(rate, shape.breathHz, shape.breathQ)),
          muffle(Biquad::lowPass(rate, shape.muffleHz, 0.7f)), highLevel(shape.highLevel),
          breathLevel(shape.breathLevel) {}

    // `flutter` scales the voice but not the breath.
    float next(float fundamentalHz, float flutter) {
        const float voiced = voice.next(fundamentalHz) * flutter;
        return muffle.process(low.process(voiced) + highLevel * high.process(voiced) +
                              breathLevel * air.process(breath.signedUnit()));
    }

private:
    Voice voice;
    Random breath;
    Biquad low;
    Biquad high;
    Biquad air;
    Biquad muffle;
    float highLevel;
    float breathLevel;
};

// A value that drifts at random, eased towards a new target every `holdFrames`.
class Drift {
public:
    Drift(std::uint64_t seed, int holdFrames, float ease) : random(seed), holdFrames(holdFrames), ease(ease) {}

    float next() {
        if (frame++ % holdFrames == 0) {
            target = random.signedUnit();
        }
        level += (target - level) * ease;
        return level;
    }

private:
    Random random;
    int holdFrames;
    float ease;
    int frame = 0;
    float target = 0.0f;
    float level = 0.0f;
};

float smoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A note of the sting: a soft attack, then three harmonics dying away.
void addNote(std::vector<float>& sound, float start, float hz, float decay, float gain) {
    const int first = framesOf(start);
    for (int i = 0; first + i < static_cast<int>(sound.size()); ++i) {
        const float t = timeOf(i);
        const double phase = twoPi * hz * t;
        const float tone =
            static_cast<float>(std::sin(phase) + 0.3 * std::sin(2.0 * phase) + 0.12 * std::sin(3.0 * phase));
        sound[first + i] += gain * smoothStep(0.0f, 0.008f, t) * std::exp(-t / decay) * tone;
    }
}

}  // namespace

std::vector<float> spearWhoosh() {
    const int frames = framesOf(0.35f);
    Random random(31u);
    Biquad low = Biquad::bandPass(rate, 500.0f, 1.2f);
    Biquad high = Biquad::bandPass(rate, 800.0f, 1.6f);
    std::vector<float> sound(frames);
    for (int i = 0; i < frames; ++i) {
        // Loudest and highest a third of the way in, as the spear passes the ear.
        const float u = std::pow(static_cast<float>(i) / frames, 0.7f);
        const float swell = std::pow(std::sin(std::numbers::pi_v<float> * u), 2.0f);
        if (i % 32 == 0) {
            low.retune(Biquad::bandPass(rate, 450.0f + 1600.0f * swell, 1.2f));
            high.retune(Biquad::bandPass(rate, 900.0f + 3200.0f * swell, 1.6f));
        }
        const float air = random.signedUnit();
        sound[i] = swell * (low.process(air) + 0.5f * high.process(air));
    }
    return finish(sound, 0.5f);
}

std::vector<float> hitThud() {
    std::vector<float> sound(framesOf(0.3f), 0.0f);
    addBlow(sound, {150.0f, 60.0f, 0.03f, 0.07f, 0.7f, 0.012f, 1400.0f}, 0.0f, 1.0f, 41u);
    return finish(sound, 0.7f);
}

std::vector<float> killBlow() {
    std::vector<float> sound(framesOf(0.6f), 0.0f);
    addBlow(sound, {120.0f, 42.0f, 0.05f, 0.15f, 0.9f, 0.03f, 2000.0f}, 0.0f, 1.0f, 51u);
    // The body meeting the ground.
    addBlow(sound, {95.0f, 45.0f, 0.03f, 0.09f, 0.7f, 0.04f, 600.0f}, 0.22f, 0.6f, 52u);
    return finish(sound, 0.8f);
}

std::vector<float> bearGrowl() {
    const int frames = framesOf(0.8f);
    const float length = timeOf(frames);
    Throat throat({3000.0f, 350.0f, 1.2f, 900.0f, 2.0f, 0.6f, 500.0f, 0.8f, 0.25f, 1500.0f}, 63u);
    Drift pitch(61u, 900, 0.004f);
    Drift rattle(62u, 120, 0.05f);
    std::vector<float> sound(frames);
    for (int i = 0; i < frames; ++i) {
        const float t = timeOf(i);
        const float fundamental =
            68.0f + 18.0f * std::sin(std::numbers::pi_v<float> * t / length) + 6.0f * pitch.next();
        // The throat flutters about 28 times a second, unevenly: the growl's roughness.
        const float flutter = 0.55f + 0.45f * std::sin(static_cast<float>(twoPi) * 28.0f * t + 2.0f * rattle.next());
        const float envelope = smoothStep(0.0f, 0.12f, t) * (1.0f - smoothStep(length - 0.3f, length, t));
        sound[i] = envelope * throat.next(fundamental, flutter);
    }
    return finish(sound, 0.7f);
}

std::vector<float> playerHurt() {
    const int frames = framesOf(0.3f);
    Throat throat({3500.0f, 600.0f, 2.0f, 1000.0f, 3.0f, 0.5f, 1500.0f, 0.7f, 0.15f, 8000.0f}, 71u);
    std::vector<float> sound(frames);
    for (int i = 0; i < frames; ++i) {
        const float t = timeOf(i);
        const float fundamental = 130.0f + 60.0f * std::exp(-t / 0.08f);
        const float envelope = smoothStep(0.0f, 0.015f, t) * std::exp(-t / 0.1f);
        sound[i] = envelope * throat.next(fundamental, 1.0f);
    }
    return finish(sound, 0.6f);
}

std::vector<float> gameOverSting() {
    std::vector<float> sound(framesOf(1.5f), 0.0f);
    // G, E flat, then C over the C below: a minor fall.
    addNote(sound, 0.0f, 392.0f, 0.35f, 0.8f);
    addNote(sound, 0.3f, 311.1f, 0.35f, 0.8f);
    addNote(sound, 0.6f, 261.6f, 0.6f, 1.0f);
    addNote(sound, 0.6f, 130.8f, 0.6f, 0.4f);
    return finish(sound, 0.6f);
}

}  // namespace recipes
