#version 430 core

// -1 to 1 across the viewport, 0 at its centre.
out vec2 fromCentre;

// One triangle over the whole viewport, made from the vertex number alone:
// corners (0, 0), (2, 0) and (0, 2) in units of the viewport.
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    fromCentre = corner * 2.0 - 1.0;
    gl_Position = vec4(fromCentre, 0.0, 1.0);
}
