#version 430 core

in vec2 fromCentre;

// Opacity at the edges of the screen.
uniform float strength;

out vec4 fragColor;

// Clear inside this share of the way from the centre to an edge, full tint
// from the edges' middles outwards.
const float clearWithin = 0.6;
const vec3 tint = vec3(0.75, 0.0, 0.0);

void main() {
    float edge = smoothstep(clearWithin, 1.0, length(fromCentre));
    fragColor = vec4(tint, strength * edge);
}
