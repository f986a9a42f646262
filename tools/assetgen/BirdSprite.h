#pragma once

#include "Image.h"

namespace recipes {

// The bird's texture atlas. Its mesh maps the body quad onto the lower 62 % of
// the picture (v 0 to 0.62) and both wings onto the upper left (u 0 to 0.5,
// v 0.65 to 1); everything else stays transparent.
Image bird(int size);

// Where the two regions lie, as fractions of the picture (v upwards).
constexpr float birdBodyTop = 0.62f;
constexpr float birdWingBottom = 0.65f;
constexpr float birdWingRight = 0.5f;

}  // namespace recipes
