#pragma once

#include "landscape/GridObject.h"
#include "objects/MeshData.h"

// The flat water surface at `level`, on the terrain's grid. The surface itself
// never changes; its motion lives in the water shader.
class Water : public GridObject {
public:
    Water(const ShaderProgram* program, int columns, int rows, double level);

    static MeshData buildMesh(int columns, int rows, double level);

    // The distortion offset after one step: past 1.0 it starts again at 0
    // (exactly 1.0 stays for that frame).
    static float advanceMoveFactor(float moveFactor, float step) {
        const float next = moveFactor + step;
        return next > 1.0f ? 0.0f : next;
    }
};
