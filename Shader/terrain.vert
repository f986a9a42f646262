#version 430 core
#include "shading.glsl"

in vec3 position;
in vec3 normal;

uniform mat4 MVP;
uniform mat4 DepthBiasMVP;
uniform vec4 plane;
uniform vec3 cameraPosition;

out vec2 tileCoord;
out vec4 shadowCoord;
// slope and height that decide the rock, broad patch shade
out vec3 surface;
// ambient strength, sun-facing strength, sheen of rock, fog
out vec4 lighting;

// Repeats of the ground images per world unit: blades and cracks stay sharp
// at the player's feet, 0.22 above the ground.
const float tilesPerUnit = 1.1;

// Wet-looking rock catches a little of the sun towards the eye.
const float rockSheen = 0.22;
const float rockSheenPower = 12.0;

// Everything here varies over several grid cells (the grid is 0.2 apart), so
// it is worked out per vertex and interpolated: on a software rasteriser each
// per-pixel instruction is what the frame rate pays for.

// Slow, irregular waves: they fray the rock line and shade the ground in
// broad patches, so the repeating images do not read as tiles.
float broadWave(float a, float b) {
    return sin(position.x * a + 1.7 * sin(position.z * b)) * sin(position.z * a * 1.3 + position.x * b);
}

// The frayed slope and height the rock line follows; the edge itself is drawn
// per pixel so it stays as crisp as the images.
vec2 rockMeasures(vec3 unitNormal) {
    float variation = 0.05 * broadWave(2.3, 1.9) + 0.03 * sin(position.z * 5.1 + position.x * 0.7);
    float slope = 1.0 - unitNormal.y;
    return vec2(slope + variation, position.y + 2.0 * variation);
}

float sheenTowards(vec3 unitNormal, float sunFacing) {
    vec3 toEye = normalize(cameraPosition - position);
    return rockSheen * sunFacing * pow(max(dot(reflect(-toSun, unitNormal), toEye), 0.0), rockSheenPower);
}

void main() {
    // The terrain's model matrix is the identity: positions are world positions.
    vec3 unitNormal = normalize(normal);
    tileCoord = position.xz * tilesPerUnit;
    shadowCoord = DepthBiasMVP * vec4(position, 1.0);
    surface = vec3(rockMeasures(unitNormal), 0.92 + 0.14 * broadWave(0.7, 0.45));
    gl_Position = MVP * vec4(position, 1.0);
    float sunFacing = max(dot(unitNormal, toSun), 0.0);
    lighting = vec4(0.7 + 0.3 * unitNormal.y,
                    sunFacing,
                    sheenTowards(unitNormal, sunFacing),
                    smoothstep(fogStart, fogEnd, gl_Position.w));
    gl_ClipDistance[0] = dot(vec4(position, 1.0), plane);
}
