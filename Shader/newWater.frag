#version 430 core
#include "shading.glsl"

in vec4 clipSpace;
in vec3 worldPos;
in vec3 surfaceNormal;
in vec2 rippleCoord;
in float viewDepth;

uniform mat4 view;
uniform mat4 projection;
uniform vec3 cameraPosition;
uniform sampler2D reflectionTexture;
uniform sampler2D refractionTexture;
uniform sampler2D dudvMap;
uniform sampler2D normalMap;
uniform float moveFactor;
// The share of each image this frame drew into, at the render scale.
uniform vec2 reflectionRegion;
uniform vec2 refractionRegion;

out vec4 fragColor;

// The terrain's sun, sky and fog, so the lake sits in the same light; its
// glints are a warmer white than the light on the ground.
const vec3 sunColour = vec3(1.0, 0.95, 0.85);

// The lake bed fades into this colour: the water's own body.
const vec3 deepWater = vec3(0.07, 0.27, 0.33);
const float murkiness = 0.5;
// Water reflects a little less than all of the sky, and a little bluer.
const vec3 reflectance = vec3(0.78, 0.87, 0.95);
const vec3 waterTint = vec3(0.05, 0.35, 0.45);
const float tintAmount = 0.2;
// Above 1 the water stays a mirror to steeper angles before it turns clear.
const float fresnelPower = 1.3;
const float shineDamper = 24.0;
const float reflectivity = 0.8;
// Flattens the normal map's tilt, so the highlights glitter instead of smear.
const float normalFlatness = 2.0;
const float rippleShading = 0.22;

vec2 screenCoords(vec4 clip) {
    return clip.xy / clip.w * 0.5 + 0.5;
}

// A screen position maps into the drawn part of the image. Bilinear
// filtering at its very edge would blend in what lies outside it (the other
// edge of the repeating image, or an older frame); stay half a texel inside.
vec2 insideImage(vec2 at, sampler2D image, vec2 region) {
    vec2 margin = 0.5 / vec2(textureSize(image, 0));
    return clamp(at * region, margin, region - margin);
}

// The reflection image is taken from a camera raised above the eye with the
// eye's own orientation, so it shows the world upright, not mirrored. The
// water must show what lies along the mirrored eye ray; projected as a
// direction (w = 0) through the eye's own view, that ray lands where the
// image holds what lies far away in that direction: the sky and the far
// scenery, which is what a lake mirrors. (A mirrored point at a finite
// distance would land on the ground the raised camera sees from above.)
// A ray steeper than the top of the view, or even behind the eye when
// looking down, mirrors the open sky overhead, which the image does not hold:
// the last tenth below its top edge fades into the sky colour, so no edge row
// is smeared across the water. A ray just past a side edge folds back into
// the image, which continues the scenery better than a smeared edge column.
vec3 mirroredScene(vec3 mirroredRay, vec2 distortion) {
    vec4 clip = projection * view * vec4(mirroredRay, 0.0);
    if (clip.w <= 0.0) return skyColour;
    vec2 at = screenCoords(clip) + distortion;
    at.x = 1.0 - abs(1.0 - abs(at.x));
    vec3 seen = texture(reflectionTexture, insideImage(at, reflectionTexture, reflectionRegion)).rgb;
    return mix(seen, skyColour, smoothstep(0.9, 1.0, at.y));
}

// Two lookups of the distortion map sliding along each other, so the
// ripples drift without a single visible direction.
vec2 rippleAt() {
    vec2 drift = texture(dudvMap, vec2(rippleCoord.x + moveFactor, rippleCoord.y)).rg * 0.1;
    return rippleCoord + vec2(drift.x, drift.y + moveFactor);
}

vec3 rippleNormal(vec2 at) {
    vec3 texel = texture(normalMap, at).rgb;
    return normalize(vec3(texel.r * 2.0 - 1.0, texel.b * normalFlatness, texel.g * 2.0 - 1.0));
}

void main() {
    vec2 ripple = rippleAt();
    vec2 distortion = (texture(dudvMap, ripple).rg * 2.0 - 1.0) * waveStrength;
    // Far away a fixed screen offset would tear the shore line apart.
    distortion *= 1.0 - smoothstep(2.0, 9.0, viewDepth);

    vec3 toCamera = normalize(cameraPosition - worldPos);
    vec3 mirroredRay = reflect(-toCamera, surfaceNormal);
    vec2 refractAt = insideImage(screenCoords(clipSpace) + distortion, refractionTexture, refractionRegion);
    vec3 refraction = mix(texture(refractionTexture, refractAt).rgb, deepWater, murkiness);
    vec3 reflection = mirroredScene(mirroredRay, distortion) * reflectance;

    float facing = max(dot(toCamera, surfaceNormal), 0.0);
    vec3 colour = mix(reflection, refraction, pow(facing, fresnelPower));
    colour = mix(colour, waterTint, tintAmount);

    // Ripples tilted towards the eye mirror the brighter sky overhead.
    vec3 normal = rippleNormal(ripple);
    vec2 towardsEye = normalize(toCamera.xz + vec2(1e-5));
    colour *= 1.0 + rippleShading * dot(normal.xz, towardsEye);

    vec3 sunGlint = reflect(-toSun, normal);
    colour += sunColour * pow(max(dot(sunGlint, toCamera), 0.0), shineDamper) * reflectivity;

    float fog = smoothstep(fogStart, fogEnd, viewDepth);
    fragColor = vec4(mix(colour, skyColour, fog), 1.0);
}
