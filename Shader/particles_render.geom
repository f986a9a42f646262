#version 430 core
// Turns each living particle into a quad that faces the camera; the generator
// record stays invisible.
#include "particles_common.glsl"

layout(points) in;
layout(triangle_strip, max_vertices = 4) out;

struct Matrices {
    mat4 mProj;
    mat4 mView;
};
uniform Matrices matrices;

// The camera's right and down axes in world space.
uniform vec3 vQuad1;
uniform vec3 vQuad2;
// Under load every emberStride-th ember alone is drawn, each adding as much
// light as the ones left out would have.
uniform int emberStride = 1;

in vec3 vWorldPosition[];
in float vHalfSize[];
in vec4 vGlow[];
flat in int vType[];

out vec2 vTexCoord;
out vec4 vTint;

void emitCorner(mat4 viewProjection, vec2 corner) {
    vec3 offset = (vQuad1 * corner.x + vQuad2 * corner.y) * vHalfSize[0];
    gl_Position = viewProjection * vec4(vWorldPosition[0] + offset, 1.0);
    vTexCoord = corner * 0.5 + 0.5;
    vTint = vGlow[0] * vec4(1.0, 1.0, 1.0, float(emberStride));
    EmitVertex();
}

void main() {
    if (vType[0] == particleGenerator || gl_PrimitiveIDIn % emberStride != 0)
        return;
    mat4 viewProjection = matrices.mProj * matrices.mView;
    emitCorner(viewProjection, vec2(-1.0, -1.0));
    emitCorner(viewProjection, vec2(-1.0, 1.0));
    emitCorner(viewProjection, vec2(1.0, -1.0));
    emitCorner(viewProjection, vec2(1.0, 1.0));
    EndPrimitive();
}
