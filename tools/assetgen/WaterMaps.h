#pragma once

#include "Image.h"

namespace recipes {

// Distortion map: red and green hold a smooth offset field centred on 0.5.
Image waterDistortion(int size);
// Tangent-space normals of small ripples, on the same lattice as the distortion.
Image waterNormals(int size);

}  // namespace recipes
