#version 430 core

in vec3 position;
in vec3 normal;

uniform mat4 MVP;
uniform mat4 DepthBiasMVP;
uniform vec4 plane;

out vec3 worldPos;
out vec3 worldNormal;
out vec4 shadowCoord;
out float viewDepth;

void main() {
    // The terrain's model matrix is the identity: positions are world positions.
    worldPos = position;
    worldNormal = normal;
    shadowCoord = DepthBiasMVP * vec4(position, 1.0);
    gl_Position = MVP * vec4(position, 1.0);
    viewDepth = gl_Position.w;
    gl_ClipDistance[0] = dot(vec4(worldPos, 1.0), plane);
}
