#pragma once

#include "Image.h"

namespace recipes {

// A wooden spear with a knapped flint head, lying across the square from the
// lower left to the head at the upper right.
Image spear(int size);

}  // namespace recipes
