#version 430 core

in vec3 position;
in vec3 normal;

uniform mat4 MVP;
uniform mat4 model;

out vec4 clipSpace;
out vec3 worldPos;
out vec3 surfaceNormal;
out vec2 rippleCoord;
out float viewDepth;

// World units covered by one tile of the distortion and normal maps.
const float rippleTileSize = 3.0;

void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPos = world.xyz;
    surfaceNormal = normalize(mat3(model) * normal);
    // Tied to the world, not the screen, so the ripples stay put as the eye moves.
    rippleCoord = worldPos.xz / rippleTileSize;
    clipSpace = MVP * vec4(position, 1.0);
    // The same fog measure as the terrain's: distance along the view axis.
    viewDepth = clipSpace.w;
    gl_Position = clipSpace;
}
