#version 430 core

in vec3 worldPos;
in vec3 worldNormal;
in vec4 shadowCoord;
in float viewDepth;

uniform sampler2D texLow;   // grass
uniform sampler2D texHigh;  // rock
uniform sampler2DShadow shadowMap;
uniform vec3 cameraPosition;

out vec4 fragColor;

// Towards the light at (-4, 8, -2) from the origin it looks at, so lit slopes
// and cast shadows agree.
const vec3 toSun = vec3(-0.4364358, 0.8728716, -0.2182179);
const vec3 sunColour = vec3(1.0, 0.95, 0.85);
const vec3 skyLight = vec3(0.48, 0.5, 0.6);
const vec3 skyColour = vec3(0.92, 0.9, 1.0);

// Repeats per world unit: a fine tile for the ground at the player's feet and
// a coarse one that breaks up its repetition further away.
const float detailScale = 1.1;
const float macroScale = 0.13;
const float detailFadeStart = 1.5;
const float detailFadeEnd = 7.0;

// Rock takes over on steep slopes and on the hill tops.
const float steepStart = 0.16;
const float steepEnd = 0.34;
const float highStart = 0.9;
const float highEnd = 1.9;

// The far plane lies at 10: the ground is all sky colour before it is cut.
const float fogStart = 3.0;
const float fogEnd = 9.5;

const float shadowBias = 0.000002;

vec3 groundTexture(sampler2D image, float nearness) {
    vec3 detail = texture(image, worldPos.xz * detailScale).rgb;
    vec3 macro = texture(image, worldPos.xz * macroScale).rgb;
    return mix(macro, detail, 0.45 + 0.4 * nearness);
}

float rockAmount(vec3 normal, float variation) {
    float slope = 1.0 - normal.y;
    float steep = smoothstep(steepStart, steepEnd, slope + variation);
    float high = smoothstep(highStart, highEnd, worldPos.y + 2.0 * variation);
    return clamp(steep + high, 0.0, 1.0);
}

// 3 x 3 percentage-closer filter; outside the light's frustum nothing is shadowed.
float sunVisibility() {
    if (shadowCoord.w <= 0.0) return 1.0;
    vec3 projected = shadowCoord.xyz / shadowCoord.w;
    if (any(lessThan(projected, vec3(0.0))) || any(greaterThan(projected, vec3(1.0)))) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(shadowMap, 0));
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            vec2 offset = vec2(x, y) * texel * shadowCoord.w;
            lit += textureProj(shadowMap, shadowCoord + vec4(offset, -shadowBias * shadowCoord.w, 0.0));
        }
    }
    return lit / 9.0;
}

void main() {
    vec3 normal = normalize(worldNormal);
    float nearness = 1.0 - smoothstep(detailFadeStart, detailFadeEnd, distance(cameraPosition, worldPos));

    vec3 grass = groundTexture(texLow, nearness);
    vec3 rock = groundTexture(texHigh, nearness);
    // The coarse grass tile doubles as a noise that frays the rock line.
    float variation = (dot(texture(texLow, worldPos.xz * 0.05).rgb, vec3(0.33)) - 0.3) * 0.25;
    vec3 albedo = mix(grass, rock, rockAmount(normal, variation));

    float sun = max(dot(normal, toSun), 0.0) * sunVisibility();
    vec3 ambient = skyLight * (0.7 + 0.3 * normal.y);
    vec3 lit = albedo * (ambient + sunColour * sun);

    float fog = smoothstep(fogStart, fogEnd, viewDepth);
    fragColor = vec4(mix(lit, skyColour, fog), 1.0);
}
