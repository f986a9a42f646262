#version 430 core

// Flat HUD shapes given in window pixels from the bottom-left corner.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in float textured;

uniform vec2 window;

out vec2 atlasAt;
out vec4 shapeColour;
out float fromAtlas;

void main() {
    atlasAt = uv;
    shapeColour = colour;
    fromAtlas = textured;
    gl_Position = vec4(position / window * 2.0 - 1.0, 0.0, 1.0);
}
