#version 430 core

in vec2 texCoord;

uniform sampler2D color_texture;

// Depth only; transparent texels are dropped so a tree casts the shadow of its
// crown and trunk, not of its quad.
void main() {
    if (texture(color_texture, texCoord).a < 0.5) discard;
}
