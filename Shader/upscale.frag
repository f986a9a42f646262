#version 430 core

in vec2 imageAt;

uniform sampler2D image;
uniform vec2 region;

out vec4 fragColor;

// Bilinear filtering at the edge of the drawn part would blend in texels of
// an older frame beyond it: stay half a texel inside.
void main() {
    vec2 margin = 0.5 / vec2(textureSize(image, 0));
    fragColor = vec4(texture(image, clamp(imageAt, margin, region - margin)).rgb, 1.0);
}
