#include "WaterMaps.h"

#include "PixelMath.h"
#include "TilingNoise.h"

#include <cmath>
#include <vector>

namespace recipes {
namespace {

// Both maps are drawn from ripples of this lattice so the shimmer of the
// distortion and the sparkle of the normals move at the same scale.
constexpr int rippleCells = 8;
constexpr int rippleOctaves = 4;
constexpr float rippleGain = 0.45f;

std::vector<float> sampleField(const TilingNoise& noise, int size) {
    std::vector<float> field(static_cast<std::size_t>(size) * size);
    double sum = 0.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float value = noise.fbm(pixelCentre(x, size), pixelCentre(y, size), rippleOctaves, rippleGain);
            field[static_cast<std::size_t>(y * size + x)] = value;
            sum += value;
        }
    }
    // Exactly zero mean, so the water is not shifted one way on average.
    const float mean = static_cast<float>(sum / field.size());
    for (float& value : field) {
        value -= mean;
    }
    return field;
}

}  // namespace

Image waterDistortion(int size) {
    const std::vector<float> du = sampleField(TilingNoise(31u, rippleCells, rippleCells), size);
    const std::vector<float> dv = sampleField(TilingNoise(32u, rippleCells, rippleCells), size);
    return Image::fromFunction(size, size, [&](int x, int y) {
        const std::size_t i = static_cast<std::size_t>(y * size + x);
        return Rgba{0.5f + 0.45f * du[i], 0.5f + 0.45f * dv[i], 0.0f, 1.0f};
    });
}

Image waterNormals(int size) {
    const std::vector<float> height = sampleField(TilingNoise(33u, rippleCells, rippleCells), size);
    auto at = [&](int x, int y) {
        return height[static_cast<std::size_t>(((y + size) % size) * size + (x + size) % size)];
    };
    // Gentle slopes: the steepest ripples tilt the normal by about 20 degrees.
    const float steepness = static_cast<float>(size) / 64.0f;
    return Image::fromFunction(size, size, [&](int x, int y) {
        const float sx = -(at(x + 1, y) - at(x - 1, y)) * steepness;
        const float sy = (at(x, y + 1) - at(x, y - 1)) * steepness;
        const float norm = std::sqrt(sx * sx + sy * sy + 1.0f);
        return Rgba{0.5f + 0.5f * sx / norm, 0.5f + 0.5f * sy / norm, 0.5f + 0.5f / norm, 1.0f};
    });
}

}  // namespace recipes
