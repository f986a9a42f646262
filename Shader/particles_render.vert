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
const vec3 emberShade = vec3(1.0, 0.42, 0.2);
const vec3 flameShade = vec3(1.2, 1.1, 0.95);

void main() {
    Particle particle = recordParticle();
    float heat = smoothstep(0.0, coolingLife, particle.lifeTime);
    vec3 shade = mix(emberShade, flameShade, heat);
    vGlow = vec4(particle.color * shade, smoothstep(0.0, fadingLife, particle.lifeTime));
    vWorldPosition = particle.position;
    vHalfSize = particle.size;
    vType = particle.type;
}
