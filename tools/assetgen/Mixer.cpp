/*
 * Keeps a loop as two float channels of equal length, sums sounds into them and writes them out
 * interleaved. Sums are not clipped while mixing, so they may pass full scale. Call normalise
 * after the last add or addBed and before saveWav, since later additions change the peak again.
 */
#include "Mixer.h"

#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Mixer::Mixer(int sampleRate, int frames) : rate(sampleRate), left(frames, 0.0f), right(frames, 0.0f) {}

void Mixer::add(const std::vector<float>& sound, int startFrame, float gain, float pan) {
    // Maps pan -1..1 to an angle of 0..pi/2, where cos² + sin² = 1 keeps the power constant.
    // Centre gives pi/4, so both sides get about 0.707 of the gain.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
    const float leftGain = gain * std::cos(angle);
    const float rightGain = gain * std::sin(angle);
    const std::size_t length = left.size();
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // With 100 frames, sample 15 of a sound started at 90 lands on frame 5. startFrame must
        // not be negative, because the cast would make it a huge unsigned number.
        const std::size_t frame = (static_cast<std::size_t>(startFrame) + i) % length;
        left[frame] += sound[i] * leftGain;
        right[frame] += sound[i] * rightGain;
    }
}

void Mixer::addBed(const std::vector<float>& bedLeft, const std::vector<float>& bedRight, float gain) {
    // Both bed channels need at least as many samples as the loop; extra ones are ignored.
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i] += bedLeft[i] * gain;
        right[i] += bedRight[i] * gain;
    }
}

float Mixer::peak() const {
    float largest = 0.0f;
    for (std::size_t i = 0; i < left.size(); ++i) {
        largest = std::max({largest, std::fabs(left[i]), std::fabs(right[i])});
    }
    return largest;
}

void Mixer::normalise(float target) {
    const float current = peak();
    // A silent or empty mix stays as it is, which avoids dividing by zero.
    if (current <= 0.0f) {
        return;
    }
    const float scale = target / current;
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i] *= scale;
        right[i] *= scale;
    }
}

bool Mixer::saveWav(const std::string& path) const {
    std::vector<float> interleaved(left.size() * 2);
    for (std::size_t i = 0; i < left.size(); ++i) {
        interleaved[2 * i] = left[i];
        interleaved[2 * i + 1] = right[i];
    }
    return WavFile::save(path, rate, 2, interleaved);
}

std::vector<float> Mixer::foldIntoLoop(const std::vector<float>& signal, int frames) {
    // The signal must hold between `frames` and twice `frames` samples.
    std::vector<float> loop(signal.begin(), signal.begin() + frames);
    const int fade = static_cast<int>(signal.size()) - frames;
    for (int i = 0; i < fade; ++i) {
        const float angle = 0.5f * std::numbers::pi_v<float> * (static_cast<float>(i) / fade);
        // At i = 0 the weights are 0 and 1, so loop[0] is signal[frames], the sample that follows
        // the loop's last one.
        loop[i] = signal[i] * std::sin(angle) + signal[frames + i] * std::cos(angle);
    }
    return loop;
}
