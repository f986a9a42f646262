// The particle record as the vertex stages read it from a particle buffer.
#include "particles_common.glsl"
#include_part
layout(location = 0) in vec3 vPosition;
layout(location = 1) in vec3 vVelocity;
layout(location = 2) in vec3 vColor;
layout(location = 3) in float fLifeTime;
layout(location = 4) in float fSize;
// Stored as an int but fed through a float-converting attribute pointer.
layout(location = 5) in float fType;

Particle recordParticle() {
    return Particle(vPosition, vVelocity, vColor, fLifeTime, fSize, int(fType));
}
#definition_part
