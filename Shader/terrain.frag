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
const vec3 sunColour = vec3(0.92, 0.87, 0.76);
const vec3 skyLight = vec3(0.52, 0.55, 0.64);
const vec3 skyColour = vec3(0.92, 0.9, 1.0);

// Repeats of the ground images per world unit: blades and cracks stay sharp
// at the player's feet, 0.22 above the ground.
const float tilesPerUnit = 1.1;

// Rock takes over on steep slopes and on the hill tops.
const float steepStart = 0.16;
const float steepEnd = 0.34;
const float highStart = 0.9;
const float highEnd = 1.9;

// Wet-looking rock catches a little of the sun towards the eye.
const float rockSheen = 0.22;
const float rockSheenPower = 12.0;

// The far plane lies at 10: the ground is all sky colour before it is cut.
const float fogStart = 3.0;
const float fogEnd = 9.5;

const float shadowBias = 0.000002;

// Slow, irregular waves: they fray the rock line and shade the ground in
// broad patches, so the repeating images do not read as tiles. Computed, not
// sampled: on a software rasteriser every texture lookup is dear.
float broadWave(float a, float b) {
    return sin(worldPos.x * a + 1.7 * sin(worldPos.z * b)) * sin(worldPos.z * a * 1.3 + worldPos.x * b);
}

float rockAmount(vec3 normal) {
    float variation = 0.05 * broadWave(2.3, 1.9) + 0.03 * sin(worldPos.z * 5.1 + worldPos.x * 0.7);
    float slope = 1.0 - normal.y;
    float steep = smoothstep(steepStart, steepEnd, slope + variation);
    float high = smoothstep(highStart, highEnd, worldPos.y + 2.0 * variation);
    return clamp(steep + high, 0.0, 1.0);
}

// 3 x 3 percentage-closer filter on the comparing depth texture; outside the
// light's frustum nothing is shadowed.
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
    vec2 tileCoord = worldPos.xz * tilesPerUnit;
    vec3 grass = texture(texLow, tileCoord).rgb;
    vec3 rock = texture(texHigh, tileCoord).rgb;
    float rockiness = rockAmount(normal);
    vec3 albedo = mix(grass, rock, rockiness) * (0.92 + 0.14 * broadWave(0.7, 0.45));

    float sun = max(dot(normal, toSun), 0.0) * sunVisibility();
    vec3 toEye = normalize(cameraPosition - worldPos);
    float sheen = rockSheen * rockiness * pow(max(dot(reflect(-toSun, normal), toEye), 0.0), rockSheenPower);
    vec3 ambient = skyLight * (0.7 + 0.3 * normal.y);
    vec3 lit = albedo * (ambient + sunColour * sun) + sunColour * sheen * sun;

    float fog = smoothstep(fogStart, fogEnd, viewDepth);
    fragColor = vec4(mix(lit, skyColour, fog), 1.0);
}
