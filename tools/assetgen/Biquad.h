#pragma once

// Second-order IIR filter (the audio cookbook's shapes), for shaping noise into
// wind and leaves and for softening distant calls.
class Biquad {
public:
    static Biquad lowPass(float sampleRate, float frequency, float q);
    static Biquad highPass(float sampleRate, float frequency, float q);
    static Biquad bandPass(float sampleRate, float frequency, float q);

    float process(float input);
    // Takes `shape`'s response but keeps this filter's memory, so a filter can
    // sweep through a sound without a click at each step.
    void retune(const Biquad& shape);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0, b1, b2, a1, a2;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};
