#pragma once

#include "Image.h"

namespace recipes {

// The desktop icon: the game's own landscape on a round tile with transparent
// corners. Sky over a green hill, a lake at its foot, a dark tree on the left
// and a fire on the shore. Drawn in proportions of `size`, so every icon size
// shows the same picture.
Image gameIcon(int size);

}  // namespace recipes
