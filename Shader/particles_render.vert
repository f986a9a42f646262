#version 430 core
// Each living particle is one point sprite facing the camera, as wide on the
// screen as a square of its size at its distance; the generator record is
// sent outside the view. Points cost a software rasteriser far less than a
// geometry stage building quads.
#include "particles_record.glsl"

struct Matrices {
    mat4 mProj;
    mat4 mView;
};
uniform Matrices matrices;
// The height in pixels of the target drawn into.
uniform float viewportHeight;

out vec4 vGlow;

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
    if (particle.type == particleGenerator) {
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        gl_PointSize = 1.0;
        vGlow = vec4(0.0);
        return;
    }
    float heat = smoothstep(0.0, coolingLife, particle.lifeTime);
    vec3 shade = mix(emberShade, flameShade, heat);
    vGlow = vec4(particle.color * shade, glowStrength * smoothstep(0.0, fadingLife, particle.lifeTime));
    gl_Position = matrices.mProj * matrices.mView * vec4(particle.position, 1.0);
    // A square of twice the half size, upright to the view axis at this depth.
    gl_PointSize = 2.0 * particle.size * matrices.mProj[1][1] * 0.5 * viewportHeight / gl_Position.w;
}
