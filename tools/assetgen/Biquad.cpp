/*
 * Builds second-order filters from a cutoff or centre frequency and a q, then runs them one sample
 * at a time. The factories only compute coefficients; the last two inputs and outputs live in the
 * object, so each signal needs its own filter, fed in order.
 */
#include "Biquad.h"

#include <cmath>
#include <numbers>

namespace {

struct Angle {
    double cosine;
    double alpha;
};

Angle angleOf(float sampleRate, float frequency, float q) {
    const double omega = 2.0 * std::numbers::pi * frequency / sampleRate;
    return {std::cos(omega), std::sin(omega) / (2.0 * q)};
}

}  // namespace

// Dividing by a0 here spares `process` a division per sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0(b0 / a0), b1(b1 / a0), b2(b2 / a0), a1(a1 / a0), a2(a2 / a0) {}

// At zero frequency both coefficient sums equal 2 - 2 * cosine, so steady input passes at gain 1.
Biquad Biquad::lowPass(float sampleRate, float frequency, float q) {
    const Angle w = angleOf(sampleRate, frequency, q);
    return {(1.0 - w.cosine) / 2.0, 1.0 - w.cosine,  (1.0 - w.cosine) / 2.0,
            1.0 + w.alpha,          -2.0 * w.cosine, 1.0 - w.alpha};
}

Biquad Biquad::highPass(float sampleRate, float frequency, float q) {
    const Angle w = angleOf(sampleRate, frequency, q);
    return {(1.0 + w.cosine) / 2.0, -(1.0 + w.cosine), (1.0 + w.cosine) / 2.0,
            1.0 + w.alpha,          -2.0 * w.cosine,   1.0 - w.alpha};
}

Biquad Biquad::bandPass(float sampleRate, float frequency, float q) {
    const Angle w = angleOf(sampleRate, frequency, q);
    return {w.alpha, 0.0, -w.alpha, 1.0 + w.alpha, -2.0 * w.cosine, 1.0 - w.alpha};
}

float Biquad::process(float input) {
    const double output = b0 * input + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // Older values move first; the other order would lose them.
    x2 = x1;
    x1 = input;
    y2 = y1;
    y1 = output;
    return static_cast<float>(output);
}

void Biquad::retune(const Biquad& shape) {
    b0 = shape.b0;
    b1 = shape.b1;
    b2 = shape.b2;
    a1 = shape.a1;
    a2 = shape.a2;
}
