#version 430 core

// The bar is given in clip space: no matrix, it stays in the lower left corner.
in vec3 position;
in vec3 color;

out vec3 barColor;
out float clipX;

void main() {
    gl_Position = vec4(position, 1.0);
    barColor = color;
    clipX = position.x;
}
