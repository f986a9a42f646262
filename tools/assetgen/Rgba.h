#pragma once

#include <algorithm>

// A straight (not premultiplied) colour with channels in [0, 1], in sRGB.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

inline Rgba mix(Rgba from, Rgba to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Brightens (factor > 1) or darkens (factor < 1) the colour, keeping alpha.
inline Rgba shade(Rgba colour, float factor) {
    return {std::clamp(colour.r * factor, 0.0f, 1.0f), std::clamp(colour.g * factor, 0.0f, 1.0f),
            std::clamp(colour.b * factor, 0.0f, 1.0f), colour.a};
}

inline Rgba withAlpha(Rgba colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

// Colour from 0-255 channel values, as artists write them.
inline constexpr Rgba rgb255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
