#version 430 core
// Works out how brightly each particle glows from the life it has left; the
// geometry stage builds the camera-facing quad around it.
#include "particles_record.glsl"

out vec3 vWorldPosition;
out float vHalfSize;
out vec4 vGlow;
flat out int vType;

// Life below which an ember has cooled to its darkest red.
const float coolingLife = 0.9;
// Life below which an ember fades out.
const float fadingLife = 0.5;
// Blending adds every ember onto the others: little blue and a modest alpha
// keep a dense cluster orange instead of burning out to white.
const vec3 emberShade = vec3(0.9, 0.35, 0.15);
const vec3 flameShade = vec3(1.0, 0.75, 0.35);
const float glowStrength = 0.55;

void main() {
    Particle particle = recordParticle();
    float heat = smoothstep(0.0, coolingLife, particle.lifeTime);
    vec3 shade = mix(emberShade, flameShade, heat);
    vGlow = vec4(particle.color * shade, glowStrength * smoothstep(0.0, fadingLife, particle.lifeTime));
    vWorldPosition = particle.position;
    vHalfSize = particle.size;
    vType = particle.type;
}
