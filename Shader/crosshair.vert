#version 430 core

// Given in clip space: the mark sits at the centre of the window at any size.
in vec3 position;

void main() {
    gl_Position = vec4(position, 1.0);
}
