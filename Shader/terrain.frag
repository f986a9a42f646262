#version 430 core
#include "shading.glsl"

in vec2 tileCoord;
in vec4 shadowCoord;
in vec3 surface;   // slope and height that decide the rock, broad patch shade
in vec4 lighting;  // ambient strength, sun-facing strength, sheen of rock, fog

uniform sampler2D texLow;   // grass
uniform sampler2D texHigh;  // rock
uniform sampler2DShadow shadowMap;

out vec4 fragColor;

const vec3 sunColour = vec3(0.92, 0.87, 0.76);
const vec3 skyLight = vec3(0.52, 0.55, 0.64);

const float shadowBias = 0.000002;

// Rock takes over on steep slopes and on the hill tops.
const float steepStart = 0.16;
const float steepEnd = 0.34;
const float highStart = 0.9;
const float highEnd = 1.9;

// Percentage-closer filter on the comparing depth texture. Its linear
// filtering already blends the comparisons of 2 x 2 texels per lookup, so four
// lookups one texel off the centre soften the edge over as wide a band as a
// 3 x 3 grid of them would, for less than half the work. Outside the light's
// frustum nothing is shadowed.
float sunVisibility() {
    if (shadowCoord.w <= 0.0) return 1.0;
    vec3 projected = shadowCoord.xyz / shadowCoord.w;
    if (any(lessThan(projected, vec3(0.0))) || any(greaterThan(projected, vec3(1.0)))) return 1.0;
    vec2 reach = shadowCoord.w / vec2(textureSize(shadowMap, 0));
    vec4 centre = shadowCoord - vec4(0.0, 0.0, shadowBias * shadowCoord.w, 0.0);
    return 0.25 * (textureProj(shadowMap, centre + vec4(-reach.x, -reach.y, 0.0, 0.0))
                 + textureProj(shadowMap, centre + vec4(reach.x, -reach.y, 0.0, 0.0))
                 + textureProj(shadowMap, centre + vec4(-reach.x, reach.y, 0.0, 0.0))
                 + textureProj(shadowMap, centre + vec4(reach.x, reach.y, 0.0, 0.0)));
}

void main() {
    vec3 grass = texture(texLow, tileCoord).rgb;
    vec3 rock = texture(texHigh, tileCoord).rgb;
    float rockiness = clamp(smoothstep(steepStart, steepEnd, surface.x) + smoothstep(highStart, highEnd, surface.y), 0.0, 1.0);
    vec3 albedo = mix(grass, rock, rockiness) * surface.z;
    float visibility = sunVisibility();
    vec3 lit = albedo * (skyLight * lighting.x + sunColour * (lighting.y * visibility))
             + sunColour * (lighting.z * rockiness * visibility);
    fragColor = vec4(mix(lit, skyColour, lighting.w), 1.0);
}
