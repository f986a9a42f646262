#pragma once

#include "Vec2.h"

// Sprite recipes are laid out on a 512 by 512 grid; this maps them onto the
// picture's real size.
struct Grid {
    float scale;

    static Grid forSize(int size) { return {static_cast<float>(size) / 512.0f}; }

    Vec2 at(float x, float y) const { return {x * scale, y * scale}; }
    float length(float l) const { return l * scale; }
};
