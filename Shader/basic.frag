#version 430 core
#include "shading.glsl"

in vec2 texCoord;
in float fog;

uniform sampler2D color_texture;

out vec4 fragColor;

void main() {
    vec4 texel = texture(color_texture, texCoord);
    // Sprites are cut-outs: their transparent surroundings must neither show
    // nor write depth that would hide what lies behind them.
    if (texel.a < 0.5) discard;
    fragColor = vec4(mix(texel.rgb, skyColour, fog), texel.a);
}
