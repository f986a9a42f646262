#pragma once

#include "Image.h"

namespace recipes {

// One flame, white-yellow in its core at the base, orange and red at the tips.
Image flame(int size);
// Soft round glow for a single fire particle.
Image glow(int size);

}  // namespace recipes
