#pragma once

#include "Image.h"

namespace recipes {

// A brown bear seen from the side, walking to the right on four legs.
Image bear(int size);

}  // namespace recipes
