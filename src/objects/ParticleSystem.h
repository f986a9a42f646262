#pragma once

#include "gl/ShaderProgram.h"
#include "rules/StepClock.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <memory>

// One particle exactly as the GPU stores it, in both buffers and in the
// transform-feedback output. Type 0 is the generator.
struct ParticleRecord {
    glm::vec3 position;
    glm::vec3 velocity;
    glm::vec3 color;
    float lifeTime;
    float size;
    int type;
};
static_assert(sizeof(ParticleRecord) == 48, "the shaders and the attribute layout expect 48 bytes");

// How each ember is born: a start velocity between the two, pulled by
// `gravity`, in `color`, living between the two lives, `size` across. The
// defaults are the camp fire's.
struct EmberSettings {
    glm::vec3 velocityMin{0.0f};
    glm::vec3 velocityMax{0.05f};
    glm::vec3 gravity{0.0f, 0.04f, 0.0f};
    glm::vec3 color{1.0f, 0.8f, 0.3f};
    float lifeMin = 0.8f;
    float lifeMax = 2.0f;
    float size = 0.05f;
};

// The image each ember is drawn with, and the texture unit it goes to.
struct EmberImage {
    int unit;
    GLuint texture;
};

// The fire's particles, simulated on the GPU by transform feedback between two
// buffers used in turn, born at one place.
class ParticleSystem {
public:
    // The camp fire's records at most: far more than its embers ever number.
    static constexpr int maxParticles = 100000;
    static constexpr int particlesPerEmission = 10;
    // The fire moves on in updates of this many seconds each, whatever the
    // frame rate; every update emits.
    static constexpr float stepSeconds = 1.0f / 60.0f;
    // After a stall one call catches up this many updates at most: a quarter
    // second of the game's clock, at the fire's threefold pace.
    static constexpr int mostStepsPerCall = 45;

    // At most `capacity` records (the generator's included) are kept, in
    // buffers made that size once; what an update makes beyond them is dropped.
    explicit ParticleSystem(glm::vec3 place, const EmberSettings& embers = EmberSettings{},
                            int capacity = maxParticles);
    ~ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // False when already initialised, or when a particle shader does not build:
    // the fire is then left out and updating and rendering do nothing.
    bool init();
    bool lit() const { return initialized; }
    // Runs the whole updates of stepSeconds that `seconds` completes, with
    // what earlier calls left over.
    void advance(float seconds);
    // The fire starts again at `newPlace`: the embers in flight are gone, and
    // the next update gives birth to the first new ones there.
    void moveTo(glm::vec3 newPlace);
    // One update: every particle ages by `seconds` and ten are born.
    void updateParticles(float seconds);
    // Draws the embers through the camera's `projection` and `view` as light
    // added over what is drawn, writing no depth, and puts the blending and
    // depth writes back as it found them. Skips the draw when the particles'
    // reach lies wholly outside the view, narrowed in clip space by
    // `narrowing` to the part of the target drawn.
    void render(const glm::mat4& projection, const glm::mat4& view, const glm::mat4& narrowing, EmberImage image);

    // How many records the current buffer holds, generator included. Waits
    // for the GPU when the last update's count is not read back yet: the
    // frame itself never asks, it draws the records from the GPU's own count.
    int count();

    // A value in [-10, 10] from the C library's rand(), as the emitter's seed.
    static float randomSeedComponent();

    // Uniform locations, looked up once.
    struct Locations {
        // The update program's: the step and the generator's settings.
        GLint timePassed = -1, genPosition = -1, genVelocityMin = -1, genVelocityRange = -1;
        GLint genColor = -1, genGravityVector = -1, genLifeMin = -1, genLifeRange = -1;
        GLint genSize = -1, numToGenerate = -1, randomSeed = -1;
        // The render program's.
        GLint projection = -1, view = -1, viewportHeight = -1, sampler = -1;
    };

    const Locations& uniformLocations() const { return at; }
    // Both null when the fire is left out.
    const ShaderProgram* updateShader() const { return updateProgram.get(); }
    const ShaderProgram* drawShader() const { return renderProgram.get(); }
    // The records' two buffers (index 0 or 1), and the index of the one the
    // next update and draw read.
    GLuint recordBuffer(int index) const { return particleBuffers[index]; }
    int readBuffer() const { return currentReadBuffer; }
    // The count as the CPU last read it back, without asking the GPU.
    int lastReadCount() const { return numParticles; }
    // The box any particle stays in, its quad included.
    glm::vec3 reachLow() const { return reachMin; }
    glm::vec3 reachHigh() const { return reachMax; }

private:
    bool initialized = false;
    // Both built, or both null and the fire left out.
    std::unique_ptr<ShaderProgram> updateProgram;
    std::unique_ptr<ShaderProgram> renderProgram;
    // transformFeedbacks[i] captures into particleBuffers[i] and remembers how
    // many records it wrote there.
    GLuint transformFeedbacks[2] = {0, 0};
    GLuint particleBuffers[2] = {0, 0};
    GLuint vertexArrays[2] = {0, 0};
    GLuint query = 0;
    int currentReadBuffer = 0;
    // The count as last known on the CPU; see count().
    int numParticles = 0;
    // Whether the current buffer was filled by an update whose count the
    // query holds and numParticles does not yet.
    bool countPending = false;
    StepClock stepClock{1.0 / stepSeconds, mostStepsPerCall};
    glm::vec3 place;
    EmberSettings embers;
    int capacity;
    // Where any particle can be, its quad included; nothing is drawn when
    // this box is out of view.
    glm::vec3 reachMin{0.0f};
    glm::vec3 reachMax{0.0f};
    Locations at;

    void leaveFireOut();
    void findUniforms();
    void buildParticleBuffer(int index);
    void uploadUpdateUniforms(float seconds);
    void captureUpdatedParticles();
    void uploadRenderUniforms(const glm::mat4& projection, const glm::mat4& view, EmberImage image);
    // Draws every record of the current buffer as points.
    void drawCurrentRecords();
    void findReach();
};
