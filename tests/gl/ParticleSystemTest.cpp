#include "GlContext.h"
#include "objects/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_precision.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

namespace {

const glm::vec3 firePlace(7.59f, 0.19f, 15.72f);
const glm::vec3 fastestDrift(0.05f);
const glm::vec3 updraft(0.0f, 0.04f, 0.0f);
const glm::vec3 emberColor(1.0f, 0.8f, 0.3f);
constexpr float shortestLife = 0.8f;
constexpr float longestLife = 2.0f;
constexpr float emberSize = 0.05f;

// The fire's own settings, and the same embers born without a drift.
const EmberSettings fireEmbers{glm::vec3(0.0f), fastestDrift, updraft,  emberColor,
                               shortestLife,    longestLife,  emberSize};
const EmberSettings stillEmbers{glm::vec3(0.0f), glm::vec3(0.0f), updraft,  emberColor,
                                shortestLife,    longestLife,     emberSize};

std::vector<ParticleRecord> readRecords(GLuint buffer, int count) {
    std::vector<ParticleRecord> records(static_cast<std::size_t>(count));
    glBindBuffer(GL_COPY_READ_BUFFER, buffer);
    glGetBufferSubData(GL_COPY_READ_BUFFER, 0, static_cast<GLsizeiptr>(sizeof(ParticleRecord) * count), records.data());
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    return records;
}

std::vector<ParticleRecord> currentParticles(ParticleSystem& fire) {
    const int count = fire.count();
    return readRecords(fire.recordBuffer(fire.readBuffer()), count);
}

bool isGenerator(const ParticleRecord& record) {
    const ParticleRecord zero{};
    return std::memcmp(&record, &zero, sizeof zero) == 0;
}

void expectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << "[" << i << "]";
}

void expectNewborn(const ParticleRecord& ember) {
    EXPECT_EQ(ember.type, 1);
    expectNear(ember.position, firePlace, "position");
    expectNear(ember.color, emberColor, "colour");
    EXPECT_FLOAT_EQ(ember.size, emberSize);
    EXPECT_GE(ember.lifeTime, shortestLife);
    EXPECT_LE(ember.lifeTime, longestLife);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(ember.velocity[i], 0.0f);
        EXPECT_LE(ember.velocity[i], fastestDrift[i]);
    }
}

// Leaves the shared context as other tests expect it.
class ParticleSystemTest : public GlTest {
protected:
    void TearDown() override {
        glUseProgram(0);
        glBindVertexArray(0);
        GlTest::TearDown();
    }

    // One scene render's worth of simulation.
    void step(float seconds) { fire.updateParticles(seconds); }

    int currentBuffer() const { return fire.readBuffer(); }

    ParticleSystem fire{firePlace, fireEmbers};
};

GLint programParameter(GLuint program, GLenum name) {
    GLint value = 0;
    glGetProgramiv(program, name, &value);
    return value;
}

TEST_F(ParticleSystemTest, InitBuildsBothProgramsAndStartsFromTheGenerator) {
    ASSERT_TRUE(fire.init());
    ASSERT_TRUE(fire.updateShader() && fire.updateShader()->built());
    ASSERT_TRUE(fire.drawShader() && fire.drawShader()->built());
    // The update runs no fragment stage and hands its six outputs to transform feedback.
    const ShaderProgram& update = *fire.updateShader();
    EXPECT_NE(update.shader(GL_GEOMETRY_SHADER), 0u);
    EXPECT_EQ(update.shader(GL_FRAGMENT_SHADER), 0u);
    EXPECT_EQ(programParameter(update.handle(), GL_ATTACHED_SHADERS), 2);
    EXPECT_EQ(programParameter(update.handle(), GL_TRANSFORM_FEEDBACK_VARYINGS), 6);
    EXPECT_EQ(programParameter(update.handle(), GL_TRANSFORM_FEEDBACK_BUFFER_MODE), GL_INTERLEAVED_ATTRIBS);
    EXPECT_EQ(programParameter(fire.drawShader()->handle(), GL_ATTACHED_SHADERS), 2);
    // Every uniform the steps set is found, once, by the name the shaders use.
    const ParticleSystem::Locations& at = fire.uniformLocations();
    for (const GLint location : {at.timePassed, at.genPosition, at.genVelocityMin, at.genVelocityRange, at.genColor,
                                 at.genGravityVector, at.genLifeMin, at.genLifeRange, at.genSize, at.numToGenerate,
                                 at.randomSeed, at.projection, at.view, at.viewportHeight, at.sampler})
        EXPECT_GE(location, 0);
    EXPECT_EQ(fire.count(), 1);
    EXPECT_EQ(currentBuffer(), 0);
    for (GLuint buffer : {fire.recordBuffer(0), fire.recordBuffer(1)}) {
        GLint bytes = 0;
        glBindBuffer(GL_COPY_READ_BUFFER, buffer);
        glGetBufferParameteriv(GL_COPY_READ_BUFFER, GL_BUFFER_SIZE, &bytes);
        EXPECT_EQ(bytes, 4800000);
        EXPECT_TRUE(isGenerator(readRecords(buffer, 1)[0]));
    }
}

TEST_F(ParticleSystemTest, SecondInitChangesNothing) {
    ASSERT_TRUE(fire.init());
    step(0.016f);
    const GLuint buffers[] = {fire.recordBuffer(0), fire.recordBuffer(1)};
    const GLuint programs[] = {fire.updateShader()->handle(), fire.drawShader()->handle()};
    const int count = fire.count();

    EXPECT_FALSE(fire.init());
    EXPECT_EQ(fire.recordBuffer(0), buffers[0]);
    EXPECT_EQ(fire.recordBuffer(1), buffers[1]);
    EXPECT_EQ(fire.updateShader()->handle(), programs[0]);
    EXPECT_EQ(fire.drawShader()->handle(), programs[1]);
    EXPECT_EQ(fire.count(), count);
    EXPECT_EQ(currentBuffer(), 1);
}

TEST_F(ParticleSystemTest, FirstUpdateKeepsTheGeneratorAndAddsTenNewborns) {
    ASSERT_TRUE(fire.init());
    ASSERT_EQ(fire.count(), 1);
    step(0.016f);

    ASSERT_EQ(fire.count(), 11);
    EXPECT_EQ(currentBuffer(), 1);
    const std::vector<ParticleRecord> records = currentParticles(fire);
    EXPECT_TRUE(isGenerator(records[0]));
    for (int i = 1; i < 11; ++i) {
        SCOPED_TRACE(i);
        expectNewborn(records[i]);
    }
    // Each newborn draws its own random numbers.
    EXPECT_NE(records[1].velocity, records[2].velocity);
    EXPECT_NE(records[1].lifeTime, records[10].lifeTime);
}

TEST_F(ParticleSystemTest, EmbersRiseAgeAndBurnOut) {
    ASSERT_TRUE(fire.init());
    step(0.016f);
    const std::vector<ParticleRecord> born = currentParticles(fire);

    // Long enough for some embers to burn out and some to survive.
    const float seconds = 1.4f;
    step(seconds);
    const std::vector<ParticleRecord> after = currentParticles(fire);

    // The generator's output comes first: itself and ten new embers, then the survivors in order.
    std::vector<ParticleRecord> survivors;
    for (std::size_t i = 1; i < born.size(); ++i)
        if (born[i].lifeTime > seconds) survivors.push_back(born[i]);
    ASSERT_EQ(after.size(), 11 + survivors.size());
    EXPECT_TRUE(isGenerator(after[0]));
    for (std::size_t i = 0; i < survivors.size(); ++i) {
        SCOPED_TRACE(i);
        const ParticleRecord& before = survivors[i];
        const ParticleRecord& now = after[11 + i];
        expectNear(now.position, before.position + before.velocity * seconds, "position");
        expectNear(now.velocity, before.velocity + updraft * seconds, "velocity");
        EXPECT_NEAR(now.lifeTime, before.lifeTime - seconds, 1e-5f);
        expectNear(now.color, before.color, "colour");
        EXPECT_EQ(now.type, 1);
    }
}

TEST_F(ParticleSystemTest, UpdateWithoutTimeStillEmitsAndSwaps) {
    ASSERT_TRUE(fire.init());
    for (int update = 1; update <= 3; ++update) {
        step(0.0f);
        EXPECT_EQ(fire.count(), 1 + 10 * update);
        EXPECT_EQ(currentBuffer(), update % 2);
    }
}

// The frame never reads the count back: each update and each render takes the
// records the GPU wrote last, however many updates ran since the last count.
TEST_F(ParticleSystemTest, UpdatesChainOnTheGpuCountUntilTheCountIsAskedFor) {
    ASSERT_TRUE(fire.init());
    for (int update = 1; update <= 5; ++update) step(0.0f);
    EXPECT_EQ(fire.lastReadCount(), 1);
    EXPECT_EQ(fire.count(), 51);
    step(0.0f);
    step(0.0f);
    EXPECT_EQ(fire.count(), 71);
    EXPECT_EQ(currentParticles(fire).size(), 71u);
}

// Drawing is skipped when this box is out of view, so it must hold them all.
TEST_F(ParticleSystemTest, EveryEmberStaysWithinTheReachOfItsGenerator) {
    ASSERT_TRUE(fire.init());
    for (int update = 0; update < 200; ++update) step(0.016f);
    const std::vector<ParticleRecord> records = currentParticles(fire);
    ASSERT_GT(records.size(), 100u);
    for (const ParticleRecord& record : records) {
        if (isGenerator(record)) continue;  // never drawn
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(record.position, fire.reachLow())) &&
                    glm::all(glm::lessThanEqual(record.position, fire.reachHigh())));
    }
}

// A fire moved to a new valley starts again there: no ember of the old place
// rises on where no fire is.
TEST_F(ParticleSystemTest, AMovedFireStartsAgainAtItsNewPlace) {
    ASSERT_TRUE(fire.init());
    for (int update = 0; update < 100; ++update) step(0.016f);
    ASSERT_GT(fire.count(), 100);
    const glm::vec3 elsewhere = firePlace + glm::vec3(3.0f, 0.5f, -2.0f);
    fire.moveTo(elsewhere);
    EXPECT_EQ(fire.count(), 1);
    step(0.016f);
    const std::vector<ParticleRecord> records = currentParticles(fire);
    ASSERT_EQ(records.size(), 1u + ParticleSystem::particlesPerEmission);
    EXPECT_TRUE(isGenerator(records[0]));
    for (std::size_t i = 1; i < records.size(); ++i) expectNear(records[i].position, elsewhere, "a newborn");
}

TEST_F(ParticleSystemTest, CountSettlesOnceEmbersBurnOut) {
    ASSERT_TRUE(fire.init());
    const float seconds = 0.016f;
    // An ember lives for at most ceil(2.0 / 0.016) updates after the one it is born in.
    const int ceiling = 1 + 10 * (static_cast<int>(std::ceil(longestLife / seconds)) + 1);
    const int floor = 1 + 10 * static_cast<int>(shortestLife / seconds);
    int highest = 0;
    long settledSum = 0;
    const int updates = 1000;
    const int settledFrom = 400;
    for (int update = 0; update < updates; ++update) {
        step(seconds);
        highest = std::max(highest, fire.count());
        if (update >= settledFrom) {
            EXPECT_GE(fire.count(), floor) << "update " << update;
            settledSum += fire.count();
        }
    }
    EXPECT_LE(highest, ceiling);
    std::cout << "[ figures  ] steady particle count at " << seconds
              << " s per update: " << settledSum / (updates - settledFrom) << " (highest " << highest << ")\n";
}

// Each frame's three scene renders hand the fire the frame's time. After one
// second the fire holds the embers of 180 updates at any frame rate: the ones
// it held at 60 frames a second when every render ran one update.
TEST_F(ParticleSystemTest, OneSecondAtAnyFrameRateLeavesAFireOfTheSameSize) {
    const auto secondAt = [](int framesPerSecond, bool oneUpdatePerRender) {
        ParticleSystem burning{firePlace, fireEmbers};
        EXPECT_TRUE(burning.init());
        std::srand(17);
        const float frame = 1.0f / static_cast<float>(framesPerSecond);
        for (int render = 0; render < 3 * framesPerSecond; ++render) {
            if (oneUpdatePerRender)
                burning.updateParticles(frame);
            else
                burning.advance(frame);
        }
        return burning.count();
    };
    const int sixtyAsItWas = secondAt(60, true);
    // Every ember born in the last 0.8 s of particle time is still alive.
    ASSERT_GE(sixtyAsItWas, 1 + 10 * 48);
    for (const int framesPerSecond : {15, 60, 240}) {
        const int count = secondAt(framesPerSecond, false);
        std::cout << "[ figures  ] embers after one second at " << framesPerSecond << " frames a second: " << count
                  << "\n";
        EXPECT_NEAR(count, sixtyAsItWas, 10) << framesPerSecond << " frames a second";
    }
}

// A stall hands the fire a long frame: it catches up a quarter of a second,
// and not one update for each 1/60 s of it.
TEST_F(ParticleSystemTest, AStallRunsOnlyAFewUpdates) {
    ASSERT_TRUE(fire.init());
    fire.advance(10.0f);
    EXPECT_EQ(fire.count(), 1 + 10 * ParticleSystem::mostStepsPerCall);
    fire.advance(ParticleSystem::stepSeconds);
    EXPECT_EQ(fire.count(), 1 + 10 * (ParticleSystem::mostStepsPerCall + 1));
}

// A fire of a few records, with embers that do not die soon: each update's
// newborns beyond its capacity are dropped, the generator kept first.
TEST_F(ParticleSystemTest, CountNeverPassesTheBufferCapacity) {
    const EmberSettings lasting{glm::vec3(0.0f), fastestDrift, updraft, emberColor, 100.0f, 100.0f, emberSize};
    constexpr int capacity = 25;
    ParticleSystem small{firePlace, lasting, capacity};
    ASSERT_TRUE(small.init());
    GLint bytes = 0;
    glBindBuffer(GL_COPY_READ_BUFFER, small.recordBuffer(0));
    glGetBufferParameteriv(GL_COPY_READ_BUFFER, GL_BUFFER_SIZE, &bytes);
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    EXPECT_EQ(bytes, capacity * static_cast<GLint>(sizeof(ParticleRecord)));
    for (const int expected : {11, 21, capacity, capacity}) {
        small.updateParticles(0.016f);
        EXPECT_EQ(small.count(), expected);
    }
    const std::vector<ParticleRecord> kept = currentParticles(small);
    EXPECT_TRUE(isGenerator(kept.front()));
    EXPECT_EQ(kept.back().type, 1);
}

// Renders the particles into a small offscreen target, the way the scene pass does.
class ParticleRenderTest : public ParticleSystemTest {
protected:
    static constexpr int size = 64;

    void SetUp() override {
        ParticleSystemTest::SetUp();
        glGenTextures(1, &target);
        glBindTexture(GL_TEXTURE_2D, target);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        glViewport(0, 0, size, size);

        // Dim enough that ten embers on one spot do not saturate every channel.
        const unsigned char grey[] = {25, 25, 25, 255};
        glGenTextures(1, &sprite);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, sprite);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, grey);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    }

    void TearDown() override {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &target);
        glDeleteTextures(1, &sprite);
        ParticleSystemTest::TearDown();
    }

    // The camera stands 1 unit in front of the fire and looks at `centre`.
    void renderFrame(ParticleSystem& burning, glm::vec3 centre = firePlace) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        const glm::mat4 projection = glm::perspective(0.8f, 1.0f, 0.1f, 10.0f);
        const glm::mat4 view =
            glm::lookAt(firePlace + glm::vec3(0.0f, 0.0f, 1.0f), centre, glm::vec3(0.0f, 1.0f, 0.0f));
        burning.render(projection, view, glm::mat4(1.0f), {0, sprite});
    }

    glm::u8vec4 pixel(int x, int y) {
        glm::u8vec4 rgba;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &rgba[0]);
        return rgba;
    }

    GLuint target = 0;
    GLuint framebuffer = 0;
    GLuint sprite = 0;
    ParticleSystem still{firePlace, stillEmbers};
};

// The blending and depth writes a pass may have when the fire is drawn.
struct BlendState {
    bool blending;
    GLint source;
    GLint destination;
    GLboolean depthWrites;

    static BlendState current() {
        BlendState state{glIsEnabled(GL_BLEND) == GL_TRUE, 0, 0, GL_FALSE};
        glGetIntegerv(GL_BLEND_SRC_RGB, &state.source);
        glGetIntegerv(GL_BLEND_DST_RGB, &state.destination);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &state.depthWrites);
        return state;
    }
    void apply() const {
        if (blending)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        glBlendFunc(static_cast<GLenum>(source), static_cast<GLenum>(destination));
        glDepthMask(depthWrites);
    }
    bool operator==(const BlendState&) const = default;
};

const BlendState passStates[] = {{true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_TRUE},
                                 {false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_TRUE},
                                 {false, GL_ONE, GL_ZERO, GL_FALSE}};

TEST_F(ParticleRenderTest, GeneratorAloneDrawsNothing) {
    ASSERT_TRUE(fire.init());
    renderFrame(fire);
    EXPECT_EQ(pixel(size / 2, size / 2), glm::u8vec4(0, 0, 0, 255));
}

// In view or out of it, the fire leaves the pass's blending as it found it.
TEST_F(ParticleRenderTest, EmbersGlowWarmAtTheirPlaceAndLeaveTheBlendingAsFound) {
    ASSERT_TRUE(still.init());
    still.updateParticles(0.0f);
    for (const BlendState& before : passStates) {
        before.apply();
        renderFrame(still);
        EXPECT_TRUE(BlendState::current() == before) << "blending " << before.blending;

        const glm::u8vec4 centre = pixel(size / 2, size / 2);
        EXPECT_GT(centre.r, 100);
        EXPECT_GT(centre.r, centre.g);
        EXPECT_GT(centre.g, centre.b);
        EXPECT_EQ(pixel(2, 2), glm::u8vec4(0, 0, 0, 255));

        renderFrame(still, firePlace + glm::vec3(0.0f, 0.0f, 2.0f));
        EXPECT_TRUE(BlendState::current() == before) << "out of view, blending " << before.blending;
        for (int y = 0; y < size; y += 8)
            for (int x = 0; x < size; x += 8) EXPECT_EQ(pixel(x, y), glm::u8vec4(0, 0, 0, 255));
    }
    BlendState{false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_TRUE}.apply();
}

}  // namespace
