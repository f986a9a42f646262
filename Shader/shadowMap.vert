#version 430 core

// Same locations as basic.vert: the vertex arrays were recorded against it.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in mat4 instanceMVP;

uniform mat4 depthMVP;
uniform bool instanced;

out vec2 texCoord;

void main() {
    gl_Position = (instanced ? instanceMVP : depthMVP) * vec4(position, 1.0);
    texCoord = uv;
}
