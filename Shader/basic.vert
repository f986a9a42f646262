#version 430 core
#include "shading.glsl"

// The shadow-map program draws these same vertex arrays, so both programs fix
// the same attribute locations.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
// The trees are drawn as instances, each with its own product.
layout(location = 2) in mat4 instanceMVP;

uniform mat4 MVP;
uniform bool instanced;
uniform vec4 plane;

out vec2 texCoord;
out float fog;

void main() {
    gl_Position = (instanced ? instanceMVP : MVP) * vec4(position, 1.0);
    texCoord = uv;
    // Perspective w is the distance along the view axis: the fog measure the
    // terrain uses too, so sprites fade with the ground they stand on. It
    // changes slowly across a sprite, so it is worked out once per corner.
    fog = smoothstep(fogStart, fogEnd, gl_Position.w);
    // Only the product reaches this program, so the water planes are
    // tested against the mesh's own coordinates.
    gl_ClipDistance[0] = dot(vec4(position, 1.0), plane);
}
