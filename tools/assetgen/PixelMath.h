#pragma once

#include <algorithm>

// Centre of pixel `pixel` as a fraction of `size`: where texture recipes sample.
inline float pixelCentre(int pixel, int size) { return (static_cast<float>(pixel) + 0.5f) / static_cast<float>(size); }

// Hermite step from 0 at edge0 to 1 at edge1, flat at both ends.
inline float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
