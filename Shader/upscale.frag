#version 430 core

in vec2 imageAt;

uniform sampler2D image;

out vec4 fragColor;

// The image is exactly the drawn scene and clamps to its edges, so the
// bilinear lookup never blends in anything beyond it. Kept to one plain
// lookup: llvmpipe runs only shaders this simple on its fast path (and
// there swaps red and blue when the lookup's colour is taken apart). The
// window keeps no alpha, so the image's own goes nowhere.
void main() {
    fragColor = texture(image, imageAt);
}
