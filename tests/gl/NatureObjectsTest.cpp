#include "GlContext.h"

#include "objects/Animation.h"
#include "render/ShaderProgram.h"
#include "world/Grass.h"
#include "world/PlantGenerator.h"
#include "world/Terrain.h"
#include "world/Water.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <vector>

namespace {

const glm::mat4 identity(1.0f);

GLint bufferSize(GLuint buffer) {
    GLint size = 0;
    glGetNamedBufferParameteriv(buffer, GL_BUFFER_SIZE, &size);
    return size;
}

template <class T>
std::vector<T> bufferContents(GLuint buffer) {
    std::vector<T> contents(static_cast<size_t>(bufferSize(buffer)) / sizeof(T));
    glGetNamedBufferSubData(buffer, 0, static_cast<GLsizeiptr>(contents.size() * sizeof(T)),
                            contents.data());
    return contents;
}

GLint enabledAttribute(GLuint vao, const ShaderProgram& program, const char* name) {
    const GLint location = glGetAttribLocation(program.program, name);
    if (location < 0) return 0;
    GLint enabled = 0;
    glGetVertexArrayIndexediv(vao, static_cast<GLuint>(location), GL_VERTEX_ATTRIB_ARRAY_ENABLED,
                              &enabled);
    return enabled;
}

// Counts the triangles that `draw` sends down the pipeline, with nothing rasterised.
template <class Draw>
GLuint trianglesDrawn(Draw draw) {
    GLuint query = 0;
    glGenQueries(1, &query);
    glEnable(GL_RASTERIZER_DISCARD);
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    draw();
    glEndQuery(GL_PRIMITIVES_GENERATED);
    glDisable(GL_RASTERIZER_DISCARD);
    GLuint count = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
    glDeleteQueries(1, &query);
    return count;
}

class NatureObjects : public GlTest {
protected:
    void TearDown() override {
        glUseProgram(0);
        GlTest::TearDown();
    }
};

TEST_F(NatureObjects, WaterUploadsItsGridAndDrawsHalfOfIt) {
    const auto program = makeWaterShader();
    Water water(identity, program.get(), 128, 256, -0.8);
    EXPECT_EQ(bufferSize(water.vertexBuffer), 33153 * 12);
    EXPECT_EQ(bufferSize(water.normalBuffer), 33153 * 12);
    EXPECT_EQ(bufferSize(water.indexBuffer), 128 * 256 * 24);
    EXPECT_EQ(water.uvBuffer, 0u);
    EXPECT_EQ(enabledAttribute(water.vao, *program, "position"), GL_TRUE);
    EXPECT_EQ(enabledAttribute(water.vao, *program, "normal"), GL_TRUE);

    glUseProgram(program->program);
    EXPECT_EQ(trianglesDrawn([&] { water.draw(); }), 128u * 256u);
    GLint boundVao = -1;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &boundVao);
    EXPECT_EQ(boundVao, 0);
}

TEST_F(NatureObjects, WaterUpdateChangesNothing) {
    Water water(identity, nullptr, 8, 16, -0.8);
    const auto positions = bufferContents<glm::vec3>(water.vertexBuffer);
    const auto normals = bufferContents<glm::vec3>(water.normalBuffer);
    const GLuint buffers[] = {water.vao, water.vertexBuffer, water.normalBuffer, water.indexBuffer};
    for (float seconds : {0.0f, 0.016f, 40.0f, -1.0f}) water.update(seconds);
    EXPECT_EQ(water.model, identity);
    EXPECT_EQ(bufferContents<glm::vec3>(water.vertexBuffer), positions);
    EXPECT_EQ(bufferContents<glm::vec3>(water.normalBuffer), normals);
    const GLuint after[] = {water.vao, water.vertexBuffer, water.normalBuffer, water.indexBuffer};
    EXPECT_TRUE(std::equal(std::begin(buffers), std::end(buffers), std::begin(after)));
    for (glm::vec3 p : positions) ASSERT_EQ(p.y, -0.8f);
}

TEST_F(NatureObjects, GrassIsFourQuadsTurnedByUpdate) {
    const auto program = makeBasicShader();
    Grass plant(identity, program.get());
    EXPECT_EQ(bufferSize(plant.vertexBuffer), 192);
    EXPECT_EQ(bufferSize(plant.indexBuffer), 96);
    EXPECT_EQ(bufferSize(plant.uvBuffer), 128);
    EXPECT_EQ(plant.normalBuffer, 0u);
    EXPECT_EQ(enabledAttribute(plant.vao, *program, "uv"), GL_TRUE);
    glUseProgram(program->program);
    EXPECT_EQ(trianglesDrawn([&] { plant.draw(); }), 8u);

    plant.update(0.5f);
    const glm::mat4 turned = glm::rotate(identity, 0.5f, glm::vec3(0, 1, 0));
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_FLOAT_EQ(plant.model[c][r], turned[c][r]);
}

class Forest : public NatureObjects {
protected:
    static void SetUpTestSuite() {
        glfwMakeContextCurrent(GlContext::window());
        program = makeBasicShader().release();
        terrain = new Terrain(identity, program, 128, 256);
        trees = new PlantGenerator(terrain, program, 5, 9);
    }
    static void TearDownTestSuite() {
        delete trees;
        delete terrain;
        delete program;
    }

    static int visibleTrees(glm::vec3 camera) {
        int visible = 0;
        for (int i = 0; i < trees->count; ++i)
            if (trees->plants[i] && PlantGenerator::isVisible(trees->plantModels[i], camera))
                ++visible;
        return visible;
    }

    static GLuint trianglesAround(glm::vec3 camera) {
        glUseProgram(program->program);
        const GLint mvp = program->uniformLocation("MVP");
        return trianglesDrawn([&] { trees->draw(identity, mvp, camera); });
    }

    static ShaderProgram* program;
    static Terrain* terrain;
    static PlantGenerator* trees;
};
ShaderProgram* Forest::program = nullptr;
Terrain* Forest::terrain = nullptr;
PlantGenerator* Forest::trees = nullptr;

TEST_F(Forest, PlantsTheSeededTreesOnTheTerrain) {
    ASSERT_EQ(trees->count, 16384);
    ASSERT_EQ(trees->plants.size(), 16384u);
    int planted = 0;
    for (int i = 0; i < trees->count; ++i) {
        const auto& plant = trees->plants[static_cast<size_t>(i)];
        const glm::mat4& model = trees->plantModels[static_cast<size_t>(i)];
        if (!plant) {
            ASSERT_EQ(model, identity) << "empty slot " << i;
            continue;
        }
        ++planted;
        ASSERT_EQ(plant->model, model) << "slot " << i;
        ASSERT_EQ(model, PlantGenerator::treeModel(identity, terrain->vertices[i], i)) << "slot " << i;
    }
    EXPECT_EQ(planted, 1292);
}

TEST_F(Forest, DrawsOnlyTheTreesInTheSquareAroundTheCamera) {
    for (glm::vec3 camera : {glm::vec3(8.74f, 0.3f, 11.47f), glm::vec3(0.0f, 5.0f, 0.0f),
                             glm::vec3(24.0f, 0.0f, 3.0f)}) {
        const int visible = visibleTrees(camera);
        EXPECT_GT(visible, 0);
        EXPECT_LT(visible, 1292);
        EXPECT_EQ(trianglesAround(camera), 8u * static_cast<GLuint>(visible));
    }
    EXPECT_EQ(trianglesAround(glm::vec3(100.0f, 0.0f, 100.0f)), 0u);
}

TEST_F(Forest, CameraAtMinus100DrawsEveryTree) {
    EXPECT_EQ(trianglesAround(glm::vec3(0.0f, -100.0f, 0.0f)), 8u * 1292u);
}

TEST_F(NatureObjects, BirdRewritesOnlyItsWingTips) {
    const auto program = makeBasicShader();
    Animation bird(identity, program.get());
    EXPECT_FLOAT_EQ(bird.model[0][0], 0.1f);
    const auto flat = bufferContents<glm::vec3>(bird.vertexBuffer);
    ASSERT_EQ(flat.size(), 12u);
    for (glm::vec3 p : flat) EXPECT_LE(p.y, 0.75f);
    EXPECT_EQ(bufferSize(bird.indexBuffer), 72);
    EXPECT_EQ(bufferSize(bird.uvBuffer), 96);

    struct Beat { float seconds; float tipY; };
    for (Beat beat : {Beat{0.3f, 1.55f}, Beat{0.3f, -0.05f}, Beat{0.5f, -0.05f}, Beat{0.1f, 1.55f}}) {
        bird.update(beat.seconds);
        const auto positions = bufferContents<glm::vec3>(bird.vertexBuffer);
        ASSERT_EQ(positions.size(), 12u);
        for (size_t v = 0; v < 12; ++v) {
            const bool tip = v == 5 || v == 6 || v == 9 || v == 10;
            EXPECT_FLOAT_EQ(positions[v].y, tip ? beat.tipY : flat[v].y) << "vertex " << v;
        }
    }
    glUseProgram(program->program);
    EXPECT_EQ(trianglesDrawn([&] { bird.draw(); }), 6u);
}

}  // namespace
