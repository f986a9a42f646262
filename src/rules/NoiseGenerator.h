#pragma once

// How the octaves of the noise add up to the landscape, and where in the
// noise it lies: the classic valley's shape unless a field says otherwise.
struct NoiseShape {
    double persistence = 1.2;
    double frequency = 0.1;
    double amplitude = 2.0;
    int octaves = 4;
    int seed = 6;
};

// Seeded, octave-summed value noise: the height function of the landscape.
// heightAt() leaves out the amplitude; every caller multiplies by it.
class NoiseGenerator {
public:
    NoiseGenerator() = default;
    explicit NoiseGenerator(const NoiseShape& shape) : form(shape) {}

    double heightAt(double x, double z) const;

    // Ground height at (x, z) with the caller's offset, as every mover uses it.
    double groundHeight(double x, double z, double offset) const { return heightAt(x, z) * amplitude() + offset; }

    const NoiseShape& shape() const { return form; }
    double amplitude() const { return form.amplitude; }

    static double latticeNoise(int n);

private:
    NoiseShape form;
};
