#pragma once

// Seeded, octave-summed value noise: the height function of the landscape.
// heightAt() leaves out `amplitude`; every caller multiplies by it.
class NoiseGenerator {
public:
    double persistence = 1.2;
    double frequency = 0.1;
    double amplitude = 2.0;
    int octaves = 4;
    int seed = 6;

    double heightAt(double x, double z) const;

    // Ground height at (x, z) with the caller's offset, as every mover uses it.
    double groundHeight(double x, double z, double offset) const { return heightAt(x, z) * amplitude + offset; }

    static double latticeNoise(int n);
};
