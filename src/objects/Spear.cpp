/*
 * Uploads a two-quad mesh and draws its 12 indices as four triangles.
 */
#include "objects/Spear.h"

#include "objects/CrossedQuadMesh.h"

Spear::Spear(const ShaderProgram* program) { uploadTexturedMesh(program, CrossedQuadMesh::twoQuads(0.1f)); }

void Spear::draw() { drawIndexed(GL_TRIANGLES, 12); }
