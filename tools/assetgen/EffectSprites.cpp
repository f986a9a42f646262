#include "EffectSprites.h"

#include "ColorRamp.h"
#include "PixelMath.h"
#include "TilingNoise.h"

#include <algorithm>
#include <cmath>

namespace recipes {
namespace {

// One tongue of the flame: where it stands at the base, how high it reaches,
// how wide its bulb is and how far its tip leans sideways.
struct Tongue {
    float x;
    float top;
    float width;
    float lean;
};

constexpr float flameBase = 0.04f;

// Heat of one tongue at a point: 1 on its axis, 0 at its edge, negative beyond.
float tongueHeat(const Tongue& tongue, const TilingNoise& turbulence, float x, float h) {
    constexpr float bulb = 0.3f;
    const float t = (h - flameBase) / (tongue.top - flameBase);
    if (t <= 0.0f || t >= 1.0f) {
        return -1.0f;
    }
    // Round at the bottom, narrowing into a tip.
    const float below = std::clamp(1.0f - t / bulb, 0.0f, 1.0f);
    const float width = tongue.width * std::sqrt(1.0f - below * below) * std::pow(1.0f - t, 0.75f);
    const float sway = tongue.lean * t * t + 0.18f * t * t * turbulence.fbm(0.5f + 0.2f * tongue.x, 0.7f * h, 3);
    return 1.0f - std::fabs(x - tongue.x - sway) / std::max(width, 1e-4f);
}

// Heat of the flame at a point, 0 outside. x runs -1..1 across the picture,
// h from 0 at the bottom to 1 at the top.
float flameHeat(const TilingNoise& turbulence, float x, float h) {
    static const Tongue tongues[] = {
        {0.0f, 0.97f, 0.5f, 0.05f}, {-0.16f, 0.66f, 0.34f, -0.24f}, {0.18f, 0.76f, 0.32f, 0.22f}};
    // Smooth maximum: the tongues merge into one body instead of meeting in creases.
    constexpr float sharpness = 6.0f;
    float sum = 0.0f;
    for (const Tongue& tongue : tongues) {
        sum += std::exp(sharpness * tongueHeat(tongue, turbulence, x, h));
    }
    float heat = std::log(sum) / sharpness;
    // Cooler pockets eat into the upper flame and make it flicker.
    const float rise = std::clamp((h - flameBase) / 0.9f, 0.0f, 1.0f);
    heat -= 0.55f * rise * rise * (0.5f + 0.5f * turbulence.fbm(0.8f * x + 0.25f, 1.2f * h + 0.4f, 4));
    return std::clamp(heat, 0.0f, 1.0f);
}

}  // namespace

Image flame(int size) {
    const TilingNoise turbulence(41u, 3, 3);
    static const ColorRamp fireColours{{0.0f, rgb255(150, 20, 8)},     {0.2f, rgb255(215, 54, 12)},
                                       {0.42f, rgb255(250, 126, 22)},  {0.65f, rgb255(255, 200, 60)},
                                       {0.85f, rgb255(255, 242, 170)}, {1.0f, rgb255(255, 255, 240)}};
    return Image::fromFunction(size, size, [&](int px, int py) {
        const float x = 2.0f * (static_cast<float>(px) + 0.5f) / size - 1.0f;
        const float h = 1.0f - (static_cast<float>(py) + 0.5f) / size;
        const float heat = flameHeat(turbulence, x, h);
        // The core is hottest near the base and cools towards the tips.
        const float core = heat * (1.0f - 0.75f * std::clamp((h - 0.08f) / 0.8f, 0.0f, 1.0f));
        return withAlpha(fireColours.at(std::clamp(core * 1.3f, 0.0f, 1.0f)), smoothstep(0.0f, 0.3f, heat));
    });
}

Image glow(int size) {
    return Image::fromFunction(size, size, [size](int x, int y) {
        const float half = 0.5f * size;
        const float dx = (static_cast<float>(x) + 0.5f - half) / half;
        const float dy = (static_cast<float>(y) + 0.5f - half) / half;
        const float r2 = std::min(dx * dx + dy * dy, 1.0f);
        // Flat at the centre, zero slope at the rim: no ring shows.
        const float falloff = (1.0f - r2) * (1.0f - r2);
        return Rgba{1.0f, 1.0f, 1.0f, falloff};
    });
}

}  // namespace recipes
