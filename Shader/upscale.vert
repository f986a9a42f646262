#version 430 core

// The share of the image the scene was drawn into, from its lower-left corner.
uniform vec2 region;

out vec2 imageAt;

// One triangle over the whole viewport, made from the vertex number alone:
// corners (0, 0), (2, 0) and (0, 2) in units of the viewport.
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    imageAt = corner * region;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
