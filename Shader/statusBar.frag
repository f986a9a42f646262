#version 430 core

in vec3 barColor;
in float clipX;

// The player's health, 1 when fresh and 0 when dead.
uniform float health;

out vec4 fragColor;

// Left and right ends of the green bar in clip space.
const float barLeft = -0.985;
const float barRight = -0.705;

void main() {
    // Only the green bar shrinks; the black frame behind it stays whole and
    // shows how much health is gone.
    bool isBar = barColor.g > 0.5;
    if (isBar && clipX > mix(barLeft, barRight, clamp(health, 0.0, 1.0)))
        discard;
    fragColor = vec4(barColor, 1.0);
}
