#pragma once

#include "Image.h"

namespace recipes {

// Meadow ground for the low terrain; tiles in both directions.
Image grassGround(int size);
// Layered, cracked rock for the high terrain; tiles in both directions.
Image rockGround(int size);

}  // namespace recipes
