#pragma once

#include "objects/MeshData.h"

// Vertical quads crossing on the y axis, each showing the whole texture: the
// shape of the animals, the spear and the plants.
class CrossedQuadMesh {
public:
    // One quad in the xy plane and one in the yz plane, `halfSize` from the axis.
    static MeshData twoQuads(float halfSize);
    // The two above plus two diagonal quads reaching `diagonalHalf` along x and z.
    static MeshData fourQuads(float halfSize, float diagonalHalf);

private:
    static void addQuad(MeshData& mesh, glm::vec3 lowFirst, glm::vec3 lowSecond, float halfHeight);
};
