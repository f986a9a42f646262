#version 430 core
// One step of the fire: the generator keeps itself and gives birth to the new
// embers, every other particle is aged and moved, and the burnt-out ones are
// left out of the next buffer.
#include "particles_common.glsl"

layout(points) in;
layout(points, max_vertices = 31) out;

// The generator itself plus this many newborns fit in one invocation.
const int maxNewborns = 30;

flat in Particle vParticle[];

// Captured by transform feedback in exactly this order.
out vec3 vPositionOut;
out vec3 vVelocityOut;
out vec3 vColorOut;
out float fLifeTimeOut;
out float fSizeOut;
flat out int iTypeOut;

uniform float fTimePassed;
uniform vec3 vGenPosition;
uniform vec3 vGenVelocityMin;
uniform vec3 vGenVelocityRange;
uniform vec3 vGenColor;
uniform vec3 vGenGravityVector;
uniform float fGenLifeMin;
uniform float fGenLifeRange;
uniform float fGenSize;
uniform int iNumToGenerate;
uniform vec3 vRandomSeed;

uint randomState;

// A PCG permutation: well spread bits from any input, so even nearby seeds
// give unrelated embers.
uint scrambled(uint value) {
    uint state = value * 747796405u + 2891336453u;
    uint word = ((state >> ((state >> 28u) + 4u)) ^ state) * 277803737u;
    return (word >> 22u) ^ word;
}

void seedRandom(vec3 seed) {
    randomState = scrambled(floatBitsToUint(seed.x));
    randomState = scrambled(randomState ^ floatBitsToUint(seed.y));
    randomState = scrambled(randomState ^ floatBitsToUint(seed.z));
}

// Uniform in [0, 1].
float nextRandom() {
    randomState = scrambled(randomState);
    return float(randomState) / 4294967295.0;
}

void emitParticle(Particle particle) {
    vPositionOut = particle.position;
    vVelocityOut = particle.velocity;
    vColorOut = particle.color;
    fLifeTimeOut = particle.lifeTime;
    fSizeOut = particle.size;
    iTypeOut = particle.type;
    EmitVertex();
    EndPrimitive();
}

Particle newborn() {
    vec3 spread = vec3(nextRandom(), nextRandom(), nextRandom());
    float lifeTime = fGenLifeMin + fGenLifeRange * nextRandom();
    return Particle(vGenPosition, vGenVelocityMin + vGenVelocityRange * spread, vGenColor,
                    lifeTime, fGenSize, particleEmber);
}

void main() {
    Particle particle = vParticle[0];
    if (particle.type == particleGenerator) {
        emitParticle(particle);
        seedRandom(vRandomSeed);
        int count = min(iNumToGenerate, maxNewborns);
        for (int i = 0; i < count; ++i)
            emitParticle(newborn());
        return;
    }

    particle.lifeTime -= fTimePassed;
    if (particle.lifeTime <= 0.0)
        return;
    particle.position += particle.velocity * fTimePassed;
    particle.velocity += vGenGravityVector * fTimePassed;
    emitParticle(particle);
}
