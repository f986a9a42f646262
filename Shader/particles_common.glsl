// Declarations shared by the fire's particle stages. An include takes only
// the marked part; the rest of this file is notes for the reader.
#include_part
// One particle as the stages hand it on. The first record of the buffer is the
// generator: it never moves or dies, it only gives birth to the others.
struct Particle {
    vec3 position;
    vec3 velocity;
    vec3 color;
    float lifeTime;
    float size;
    int type;
};

const int particleGenerator = 0;
const int particleEmber = 1;
#definition_part
// Every field of the record is written by transform feedback in the order
// above, so the struct and the six outputs of particles_update.geom must
// keep the same order and types.
