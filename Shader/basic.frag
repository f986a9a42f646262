#version 430 core
#include "shading.glsl"

in vec2 texCoord;
in float fog;

uniform sampler2D color_texture;
// An animal just hit flashes: 0 leaves it as it is, 1 paints it all in the
// flash's colour.
uniform float flash;
const vec3 flashColour = vec3(1.0, 0.45, 0.4);

out vec4 fragColor;

void main() {
    vec4 texel = texture(color_texture, texCoord);
    // Sprites are cut-outs: their transparent surroundings must neither show
    // nor write depth that would hide what lies behind them.
    if (texel.a < 0.5) discard;
    fragColor = vec4(mix(mix(texel.rgb, flashColour, flash), skyColour, fog), texel.a);
}
