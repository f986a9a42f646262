#pragma once

#include "Image.h"

namespace recipes {

// A broad-leaved tree filling the square: trunk from the bottom centre and a
// layered crown lit from above.
Image tree(int size);

}  // namespace recipes
