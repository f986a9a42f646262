#version 430 core

in vec2 fromCentre;

// Opacity at the edges of the screen.
uniform float strength;
// A unit step towards the side the hurt came from; zero for all round alike.
uniform vec2 towards;

out vec4 fragColor;

// Clear inside this share of the way from the centre to an edge, full tint
// from the edges' middles outwards.
const float clearWithin = 0.6;
const vec3 tint = vec3(0.75, 0.0, 0.0);
// The side the hurt came from is this much stronger, the far side weaker.
const float sideWeight = 0.6;

void main() {
    float away = length(fromCentre);
    float edge = smoothstep(clearWithin, 1.0, away);
    float facing = away > 0.0 ? dot(fromCentre / away, towards) : 0.0;
    fragColor = vec4(tint, strength * edge * (1.0 + sideWeight * facing));
}
