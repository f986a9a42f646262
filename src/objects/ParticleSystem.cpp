#include "objects/ParticleSystem.h"

#include "files/DataFolder.h"
#include "gl/AddedLight.h"
#include "gl/UniformUpload.h"
#include "view/Frustum.h"

#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The update program's outputs, in the order of the record's fields.
const std::vector<const char*> feedbackVaryings = {"vPositionOut", "vVelocityOut", "vColorOut",
                                                   "fLifeTimeOut", "fSizeOut",     "iTypeOut"};

struct RecordAttribute {
    GLuint location;
    GLint components;
    GLenum type;
    std::size_t offset;
};

// The type goes through the float-converting pointer on purpose: the vertex
// shaders read it as a float.
const RecordAttribute recordAttributes[] = {
    {0, 3, GL_FLOAT, offsetof(ParticleRecord, position)}, {1, 3, GL_FLOAT, offsetof(ParticleRecord, velocity)},
    {2, 3, GL_FLOAT, offsetof(ParticleRecord, color)},    {3, 1, GL_FLOAT, offsetof(ParticleRecord, lifeTime)},
    {4, 1, GL_FLOAT, offsetof(ParticleRecord, size)},     {5, 1, GL_INT, offsetof(ParticleRecord, type)},
};
constexpr GLuint velocityLocation = 1;

// The game's shader file of that name; no name, no file.
std::string shaderFile(const std::string& name) { return name.empty() ? name : DataFolder::shaders() + name; }

// The fire is not needed to play: a stage that does not compile says so on
// the error stream, and the caller leaves the fire out.
std::unique_ptr<ShaderProgram> buildFireProgram(const std::string& vertex, const std::string& geometry,
                                                const std::string& fragment, const std::vector<const char*>& feedback) {
    auto program =
        std::make_unique<ShaderProgram>(shaderFile(vertex), shaderFile(geometry), shaderFile(fragment), feedback);
    if (!program->uncompiledFile().empty())
        std::cerr << "Error! Shader file " + program->uncompiledFile() +
                         " wasn't compiled! The compiler returned:\n\n" + program->failure() + "\n";
    return program;
}

}  // namespace

ParticleSystem::ParticleSystem(glm::vec3 place, const EmberSettings& embers, int capacity)
    : place(place), embers(embers), capacity(capacity) {
    findReach();
}

ParticleSystem::~ParticleSystem() {
    if (!initialized) return;
    glDeleteVertexArrays(2, vertexArrays);
    glDeleteBuffers(2, particleBuffers);
    glDeleteQueries(1, &query);
    glDeleteTransformFeedbacks(2, transformFeedbacks);
}

bool ParticleSystem::init() {
    if (initialized) return false;
    updateProgram = buildFireProgram("particles_update.vert", "particles_update.geom", "", feedbackVaryings);
    renderProgram = buildFireProgram("particles_render.vert", "", "particles_render.frag", {});
    if (!updateProgram->built() || !renderProgram->built()) {
        leaveFireOut();
        return false;
    }
    findUniforms();

    glGenTransformFeedbacks(2, transformFeedbacks);
    glGenQueries(1, &query);
    glGenBuffers(2, particleBuffers);
    glGenVertexArrays(2, vertexArrays);
    for (int i = 0; i < 2; ++i) {
        buildParticleBuffer(i);
        glBindTransformFeedback(GL_TRANSFORM_FEEDBACK, transformFeedbacks[i]);
        glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, particleBuffers[i]);
    }
    glBindTransformFeedback(GL_TRANSFORM_FEEDBACK, 0);

    currentReadBuffer = 0;
    numParticles = 1;
    initialized = true;
    return true;
}

// Running the steps through whatever program is current would only raise GL
// errors every frame: the game goes on without the fire.
void ParticleSystem::leaveFireOut() {
    std::cerr << "The fire is left out: its " << (updateProgram->built() ? "render" : "update") << " shaders in "
              << DataFolder::shaders() << " did not build\n";
    updateProgram.reset();
    renderProgram.reset();
}

void ParticleSystem::findUniforms() {
    const ShaderProgram& update = *updateProgram;
    at.timePassed = update.uniformLocation("fTimePassed");
    at.genPosition = update.uniformLocation("vGenPosition");
    at.genVelocityMin = update.uniformLocation("vGenVelocityMin");
    at.genVelocityRange = update.uniformLocation("vGenVelocityRange");
    at.genColor = update.uniformLocation("vGenColor");
    at.genGravityVector = update.uniformLocation("vGenGravityVector");
    at.genLifeMin = update.uniformLocation("fGenLifeMin");
    at.genLifeRange = update.uniformLocation("fGenLifeRange");
    at.genSize = update.uniformLocation("fGenSize");
    at.numToGenerate = update.uniformLocation("iNumToGenerate");
    at.randomSeed = update.uniformLocation("vRandomSeed");
    const ShaderProgram& render = *renderProgram;
    at.projection = render.uniformLocation("matrices.mProj");
    at.view = render.uniformLocation("matrices.mView");
    at.viewportHeight = render.uniformLocation("viewportHeight");
    at.sampler = render.uniformLocation("gSampler");
}

// Full capacity up front, with only the generator record written: the
// buffers are never resized and the CPU never touches them again.
void ParticleSystem::buildParticleBuffer(int index) {
    const ParticleRecord generator{};
    glBindVertexArray(vertexArrays[index]);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffers[index]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(ParticleRecord) * static_cast<std::size_t>(capacity), nullptr,
                 GL_DYNAMIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof generator, &generator);
    for (const RecordAttribute& attribute : recordAttributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components, attribute.type, GL_FALSE,
                              sizeof(ParticleRecord), reinterpret_cast<const void*>(attribute.offset));
    }
}

// A particle lives at most the longest life; in that time it drifts no
// further than its fastest start speed and the pull of gravity take it, and
// its quad reaches its size along two unit axes around it.
void ParticleSystem::findReach() {
    const float life = embers.lifeMax;
    const glm::vec3 speed = glm::max(glm::abs(embers.velocityMin), glm::abs(embers.velocityMax));
    const glm::vec3 reach = speed * life + glm::abs(embers.gravity) * life * life + 2.0f * embers.size;
    reachMin = place - reach;
    reachMax = place + reach;
}

float ParticleSystem::randomSeedComponent() {
    return static_cast<float>(std::rand() % 32768) / 32767.0f * 20.0f - 10.0f;
}

void ParticleSystem::advance(float seconds) {
    const int steps = stepClock.advance(seconds);
    for (int step = 0; step < steps; ++step) updateParticles(stepSeconds);
}

// The embers in flight belong to the old place: the fire starts again from
// its generator alone, the first record of every buffer, as at the start.
void ParticleSystem::moveTo(glm::vec3 newPlace) {
    place = newPlace;
    findReach();
    countPending = false;
    numParticles = 1;
}

void ParticleSystem::updateParticles(float seconds) {
    if (!initialized) return;
    updateProgram->use();
    uploadUpdateUniforms(seconds);
    captureUpdatedParticles();
}

void ParticleSystem::uploadUpdateUniforms(float seconds) {
    uploadFloat(at.timePassed, seconds);
    uploadVector(at.genPosition, place);
    uploadVector(at.genVelocityMin, embers.velocityMin);
    uploadVector(at.genVelocityRange, embers.velocityMax - embers.velocityMin);
    uploadVector(at.genColor, embers.color);
    uploadVector(at.genGravityVector, embers.gravity);
    uploadFloat(at.genLifeMin, embers.lifeMin);
    uploadFloat(at.genLifeRange, embers.lifeMax - embers.lifeMin);
    uploadFloat(at.genSize, embers.size);
    uploadInt(at.numToGenerate, particlesPerEmission);
    const float r1 = randomSeedComponent();
    const float r2 = randomSeedComponent();
    const float r3 = randomSeedComponent();
    uploadVector(at.randomSeed, glm::vec3(r3, r2, r1));
}

// Runs every particle through the update program into the other buffer; what
// fitted is what the next draws take, so the count can never pass the
// capacity. The query keeps the count for count(); reading it here would make
// the CPU wait for everything drawn so far, three times a frame.
void ParticleSystem::captureUpdatedParticles() {
    const bool rasterising = glIsEnabled(GL_RASTERIZER_DISCARD) == GL_FALSE;
    glEnable(GL_RASTERIZER_DISCARD);
    glBindTransformFeedback(GL_TRANSFORM_FEEDBACK, transformFeedbacks[1 - currentReadBuffer]);
    glBindVertexArray(vertexArrays[currentReadBuffer]);
    glEnableVertexAttribArray(velocityLocation);

    glBeginQuery(GL_TRANSFORM_FEEDBACK_PRIMITIVES_WRITTEN, query);
    glBeginTransformFeedback(GL_POINTS);
    drawCurrentRecords();
    glEndTransformFeedback();
    glEndQuery(GL_TRANSFORM_FEEDBACK_PRIMITIVES_WRITTEN);

    countPending = true;
    currentReadBuffer = 1 - currentReadBuffer;
    glBindTransformFeedback(GL_TRANSFORM_FEEDBACK, 0);
    if (rasterising) glDisable(GL_RASTERIZER_DISCARD);
}

void ParticleSystem::drawCurrentRecords() {
    if (countPending)
        glDrawTransformFeedback(GL_POINTS, transformFeedbacks[currentReadBuffer]);
    else
        glDrawArrays(GL_POINTS, 0, numParticles);
}

int ParticleSystem::count() {
    if (countPending) {
        GLuint written = 0;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &written);
        numParticles = static_cast<int>(written);
        countPending = false;
    }
    return numParticles;
}

void ParticleSystem::render(const glm::mat4& projection, const glm::mat4& view, const glm::mat4& narrowing,
                            EmberImage image) {
    if (!initialized || !Frustum(narrowing * projection * view).mayShow(reachMin, reachMax)) return;
    const AddedLight light;
    renderProgram->use();
    uploadRenderUniforms(projection, view, image);
    glBindVertexArray(vertexArrays[currentReadBuffer]);
    glDisableVertexAttribArray(velocityLocation);
    glEnable(GL_PROGRAM_POINT_SIZE);
    drawCurrentRecords();
    glDisable(GL_PROGRAM_POINT_SIZE);
}

void ParticleSystem::uploadRenderUniforms(const glm::mat4& projection, const glm::mat4& view, EmberImage image) {
    uploadMatrix(at.projection, projection);
    uploadMatrix(at.view, view);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    uploadFloat(at.viewportHeight, static_cast<float>(viewport[3]));
    bindSampler(image.unit, image.texture, at.sampler);
}
