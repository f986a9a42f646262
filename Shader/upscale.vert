#version 430 core

out vec2 imageAt;

// A rectangle over the whole viewport, drawn as a fan of four corners made
// from the vertex number alone: (0, 0), (1, 0), (1, 1), (0, 1) in units of
// the viewport. llvmpipe recognises such a rectangle and gives it its fast
// path for screen-aligned images, which one large triangle does not get.
void main() {
    vec2 corner = vec2(((gl_VertexID + 1) >> 1) & 1, gl_VertexID >> 1);
    imageAt = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
