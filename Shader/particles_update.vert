#version 430 core
// Hands every stored particle to the update geometry stage, which does the work.
#include "particles_record.glsl"

flat out Particle vParticle;

void main() {
    vParticle = recordParticle();
}
