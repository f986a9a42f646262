/*
 * Checks water, crossed sprites, the forest and the bird by what reaches OpenGL: buffers are
 * measured and read back, triangles are counted by a query, and small pictures are drawn off
 * screen and compared byte by byte. Buffer sizes catch a wrong mesh, triangle counts a wrong
 * number of instances, and pictures a wrong result on screen. The forest's tests share one shader
 * program, terrain and forest, built once for their suite, so a uniform that one of them sets
 * stays set for the next. The last test needs no drawing and follows the bird's wing heights
 * alone.
 */
#include "GlContext.h"

#include "gl/ColorTarget.h"
#include "gl/ShaderProgram.h"
#include "landscape/CrossedSprite.h"
#include "landscape/Forest.h"
#include "landscape/Terrain.h"
#include "landscape/Water.h"
#include "objects/BirdMesh.h"
#include "rules/BirdFlight.h"
#include "rules/WorldLayout.h"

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

// Reads a whole buffer back as values of T. The count comes from the buffer's real size, so a test
// that checks it also learns whether too much or too little was uploaded. T must have the exact
// layout of the stored data.
template <class T>
std::vector<T> bufferContents(GLuint buffer) {
    std::vector<T> contents(static_cast<size_t>(bufferSize(buffer)) / sizeof(T));
    glGetNamedBufferSubData(buffer, 0, static_cast<GLsizeiptr>(contents.size() * sizeof(T)), contents.data());
    return contents;
}

// Gives 0 for a name the program does not have, so that a lost attribute fails the caller's check
// against GL_TRUE. Without the early return, location -1 would turn into a huge index in the cast.
GLint enabledAttribute(GLuint vao, const ShaderProgram& program, const char* name) {
    const GLint location = program.attributeLocation(name);
    if (location < 0) return 0;
    GLint enabled = 0;
    glGetVertexArrayIndexediv(vao, static_cast<GLuint>(location), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    return enabled;
}

// Counts the triangles that `draw` sends down the pipeline, with nothing rasterised.
template <class Draw>
GLuint trianglesDrawn(Draw draw) {
    GLuint query = 0;
    glGenQueries(1, &query);
    // The query counts triangles before clipping and rasterising, so discarding the rest changes
    // no count. Triangles outside the view are counted too, and what lowers the number is the code
    // choosing to submit fewer.
    glEnable(GL_RASTERIZER_DISCARD);
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    draw();
    glEndQuery(GL_PRIMITIVES_GENERATED);
    glDisable(GL_RASTERIZER_DISCARD);
    GLuint count = 0;
    // Asking for the result waits until the GPU has finished the draw, so the count is final
    // before the query is deleted.
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
    glDeleteQueries(1, &query);
    return count;
}

class NatureObjects : public GlTest {
protected:
    void TearDown() override {
        // A program in use is only marked for deletion when it is deleted. The tests' local
        // programs are gone by now, and unbinding lets GL really free them before the base class
        // finishes.
        glUseProgram(0);
        GlTest::TearDown();
    }
};

TEST_F(NatureObjects, WaterUploadsItsGridAndDrawsItWhole) {
    const auto program = makeWaterShader();
    Water water(program.get(), scene::gridColumns, scene::gridRows, scene::waterLevel);
    // A grid of 128 by 128 cells has 129 by 129 vertices, each with three 4-byte floats, 12 bytes.
    // A cell is two triangles, so six 4-byte indices, 24 bytes.
    EXPECT_EQ(bufferSize(water.buffers().positions), 129 * 129 * 12);
    EXPECT_EQ(bufferSize(water.buffers().normals), 129 * 129 * 12);
    EXPECT_EQ(bufferSize(water.buffers().indices), 128 * 128 * 24);
    EXPECT_EQ(water.buffers().uvs, 0u);
    EXPECT_EQ(enabledAttribute(water.buffers().vertexArray, *program, "position"), GL_TRUE);
    EXPECT_EQ(enabledAttribute(water.buffers().vertexArray, *program, "normal"), GL_TRUE);

    program->use();
    EXPECT_EQ(trianglesDrawn([&] { water.draw(); }), 2u * 128u * 128u);
    GLint boundVao = -1;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &boundVao);
    // Drawing has to leave no vertex array bound, or later buffer calls could alter the water's.
    EXPECT_EQ(boundVao, 0);
}

TEST_F(NatureObjects, CrossedSpriteIsFourQuads) {
    const auto program = makeBasicShader();
    CrossedSprite plant(program.get());
    // Four quads of four vertices make 16: 16 * 12 = 192 bytes of positions and 16 * 8 = 128 of
    // texture coordinates. Six indices for each quad give 24 * 4 = 96 bytes, and the eight
    // triangles counted below.
    EXPECT_EQ(bufferSize(plant.buffers().positions), 192);
    EXPECT_EQ(bufferSize(plant.buffers().indices), 96);
    EXPECT_EQ(bufferSize(plant.buffers().uvs), 128);
    EXPECT_EQ(plant.buffers().normals, 0u);
    EXPECT_EQ(enabledAttribute(plant.buffers().vertexArray, *program, "uv"), GL_TRUE);
    program->use();
    EXPECT_EQ(trianglesDrawn([&] { plant.draw(); }), 8u);
}

class PlantedForest : public NatureObjects {
protected:
    static void SetUpTestSuite() {
        // The suite is set up before any test's own SetUp runs, so the context must be made
        // current here for the shader and buffers to be created.
        glfwMakeContextCurrent(GlContext::window());
        program = makeBasicShader().release();
        terrain = new Terrain(program, NoiseGenerator(), scene::gridColumns, scene::gridRows);
        trees = new Forest(terrain, program, 5, 9);
    }
    static void TearDownTestSuite() {
        // Torn down in the reverse order of building: the forest was given the terrain and the
        // program, and the terrain the program.
        delete trees;
        delete terrain;
        delete program;
    }

    // The expected answer for culling by the square alone, worked out tree by tree. The slots keep
    // the order of plantedSlots, which is ascending, and std::includes relies on that.
    static std::vector<int> treesAround(glm::vec3 camera) {
        std::vector<int> around;
        for (int slot : trees->plantedSlots())
            if (Forest::isVisible(trees->plantModels()[static_cast<size_t>(slot)], camera)) around.push_back(slot);
        return around;
    }

    // A view holding the whole landscape, so that only the square culls.
    static GLuint trianglesAround(std::optional<glm::vec3> camera) {
        program->use();
        const glm::mat4 wholeLandscape = glm::scale(identity, glm::vec3(0.01f));
        return trianglesDrawn([&] { trees->draw(wholeLandscape, camera, program->uniformLocation("instanced")); });
    }

    // The picture of `slots` seen from inside the forest, read back as RGB.
    static std::vector<unsigned char> picture(const glm::mat4& viewProjection, const std::vector<int>& slots) {
        constexpr int side = 256;
        ColorTarget target(side, side);
        glViewport(0, 0, side, side);
        glEnable(GL_DEPTH_TEST);
        // Opaque green trees, fogged towards the sky, on a magenta background.
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        const unsigned char green[] = {0, 255, 0, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, green);
        // The default minifying filter wants mipmaps. With this single level the texture would be
        // incomplete and would not sample as green.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        program->use();
        glUniform4f(program->uniformLocation("plane"), 0.0f, 0.0f, 0.0f, 1.0f);
        glUniform1i(program->uniformLocation("color_texture"), 0);
        trees->draw(viewProjection, slots, program->uniformLocation("instanced"));
        // A row is 256 * 3 = 768 bytes, a multiple of four, so GL's default pack alignment adds no
        // padding. A side whose rows are not would need the alignment set to 1.
        std::vector<unsigned char> rgb(side * side * 3);
        glReadPixels(0, 0, side, side, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        glDisable(GL_DEPTH_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteTextures(1, &texture);
        return rgb;
    }

    static ShaderProgram* program;
    static Terrain* terrain;
    static Forest* trees;
};
ShaderProgram* PlantedForest::program = nullptr;
Terrain* PlantedForest::terrain = nullptr;
Forest* PlantedForest::trees = nullptr;

TEST_F(PlantedForest, PlantsTheSeededTreesOnTheTerrain) {
    ASSERT_EQ(trees->candidateCount(), 16384);
    ASSERT_EQ(trees->plantModels().size(), 16384u);
    ASSERT_EQ(trees->plantedSlots().size(), 1292u);
    ASSERT_TRUE(std::is_sorted(trees->plantedSlots().begin(), trees->plantedSlots().end()));
    // Walks all slots beside the sorted list of planted ones: `next` is the first planted slot not
    // yet met. Slots that are not in the list must still hold the identity matrix.
    size_t next = 0;
    for (int i = 0; i < trees->candidateCount(); ++i) {
        const glm::mat4& model = trees->plantModels()[static_cast<size_t>(i)];
        if (next == trees->plantedSlots().size() || trees->plantedSlots()[next] != i) {
            ASSERT_EQ(model, identity) << "empty slot " << i;
            continue;
        }
        ++next;
        ASSERT_EQ(model, Forest::treeModel(identity, terrain->vertices()[i], i)) << "slot " << i;
    }
}

TEST_F(PlantedForest, SharesOneMeshFedOneMatrixPerInstance) {
    // A mat4 attribute takes four locations in a row, one for each column, here 2 to 5. Divisor 1
    // moves each column on once per tree instead of once per vertex.
    for (GLuint location = 2; location < 6; ++location) {
        GLint enabled = 0, divisor = 0;
        glGetVertexArrayIndexediv(trees->treeMesh().buffers().vertexArray, location, GL_VERTEX_ATTRIB_ARRAY_ENABLED,
                                  &enabled);
        glGetVertexArrayIndexediv(trees->treeMesh().buffers().vertexArray, location, GL_VERTEX_ATTRIB_ARRAY_DIVISOR,
                                  &divisor);
        EXPECT_EQ(enabled, GL_TRUE) << "location " << location;
        EXPECT_EQ(divisor, 1) << "location " << location;
    }
    const glm::mat4 viewProjection = glm::scale(identity, glm::vec3(0.5f));
    const std::vector<int> drawn = {trees->plantedSlots()[3], trees->plantedSlots()[7]};
    // Drawn only to fill the instance buffer; the picture itself is dropped. The buffer must then
    // hold exactly these two trees, their matrices already multiplied by the view.
    picture(viewProjection, drawn);
    const auto matrices = bufferContents<glm::mat4>(trees->instanceMatrices());
    ASSERT_EQ(matrices.size(), 2u);
    for (size_t k = 0; k < 2; ++k)
        EXPECT_EQ(matrices[k], viewProjection * trees->plantModels()[static_cast<size_t>(drawn[k])]);
}

// Trees outside the view are left out, and the picture does not change.
TEST_F(PlantedForest, FrustumCullingKeepsThePicture) {
    const glm::vec3 eye(8.74f, 0.3f, 11.47f);
    const glm::mat4 viewProjection = glm::perspective(glm::radians(45.0f), 1.0f, 0.01f, 10.0f) *
                                     glm::lookAt(eye, eye + glm::vec3(1.0f, -0.1f, 0.3f), glm::vec3(0.0f, 1.0f, 0.0f));
    const std::vector<int> around = treesAround(eye);
    const std::vector<int> drawn = trees->drawnSlots(viewProjection, eye);
    EXPECT_GT(drawn.size(), 0u);
    EXPECT_LT(drawn.size() * 2, around.size()) << "most of the square lies behind or beside";
    EXPECT_TRUE(std::includes(around.begin(), around.end(), drawn.begin(), drawn.end()));
    const std::vector<unsigned char> culled = picture(viewProjection, drawn);
    int treePixels = 0;
    // The background is magenta, 255, 0, 255, so a pixel with less than full red or blue belongs
    // to a tree. The minimum below keeps two empty pictures from passing as equal.
    for (size_t p = 0; p < culled.size(); p += 3) treePixels += culled[p] != 255 || culled[p + 2] != 255;
    EXPECT_GT(treePixels, 1000);
    EXPECT_EQ(culled, picture(viewProjection, around));
}

TEST_F(PlantedForest, AFlashTurnsTheSpritesTowardsItsColourAndNoFlashLeavesThemAsTheyWere) {
    const glm::vec3 eye(8.74f, 0.3f, 11.47f);
    const glm::mat4 viewProjection = glm::perspective(glm::radians(45.0f), 1.0f, 0.01f, 10.0f) *
                                     glm::lookAt(eye, eye + glm::vec3(1.0f, -0.1f, 0.3f), glm::vec3(0.0f, 1.0f, 0.0f));
    const std::vector<int> drawn = trees->drawnSlots(viewProjection, eye);
    const std::vector<unsigned char> plain = picture(viewProjection, drawn);
    const GLint flash = program->uniformLocation("flash");
    program->use();
    glUniform1f(flash, 1.0f);
    const std::vector<unsigned char> flashed = picture(viewProjection, drawn);
    program->use();
    // The program is shared by the suite, so the flash must be put back to 0, or the pictures of
    // later tests would be tinted. That the picture returns to `plain` shows that nothing else was
    // left changed.
    glUniform1f(flash, 0.0f);
    EXPECT_EQ(picture(viewProjection, drawn), plain);
    int redder = 0, otherwiseChanged = 0;
    for (size_t p = 0; p < plain.size(); p += 3) {
        // Trees are told from background by the plain picture, since the flash changes their
        // colours. The sum below is made in int, so adding 100 to a high red value cannot wrap
        // round.
        const bool tree = plain[p] != 255 || plain[p + 2] != 255;
        if (tree)
            redder += flashed[p] > plain[p] + 100;
        else
            otherwiseChanged += flashed[p] != plain[p] || flashed[p + 1] != plain[p + 1];
    }
    EXPECT_GT(redder, 1000);
    EXPECT_EQ(otherwiseChanged, 0);
}

TEST_F(PlantedForest, DrawsOnlyTheTreesInTheSquareAroundTheCamera) {
    for (glm::vec3 camera :
         {glm::vec3(8.74f, 0.3f, 11.47f), glm::vec3(0.0f, 5.0f, 0.0f), glm::vec3(24.0f, 0.0f, 3.0f)}) {
        const GLuint visible = static_cast<GLuint>(treesAround(camera).size());
        EXPECT_GT(visible, 0u);
        EXPECT_LT(visible, 1292u);
        EXPECT_EQ(trianglesAround(camera), 8u * visible);
    }
    // A camera far from the landscape has no tree in its square, and drawing an empty list must
    // send nothing.
    EXPECT_EQ(trianglesAround(glm::vec3(100.0f, 0.0f, 100.0f)), 0u);
}

TEST_F(PlantedForest, NoCullingCentreDrawsEveryTree) { EXPECT_EQ(trianglesAround(std::nullopt), 8u * 1292u); }

TEST_F(NatureObjects, BirdRewritesOnlyItsWingTips) {
    const auto program = makeBasicShader();
    BirdMesh bird(program.get());
    BirdFlight flight;
    EXPECT_FLOAT_EQ(flight.pose[0][0], 0.1f);
    const auto flat = bufferContents<glm::vec3>(bird.buffers().positions);
    // Three quads of four vertices: 18 indices of 4 bytes are 72 bytes, and 12 texture coordinates
    // of 8 bytes are 96. These first positions are the baseline that the untouched vertices are
    // held to later.
    ASSERT_EQ(flat.size(), 12u);
    for (glm::vec3 p : flat) EXPECT_LE(p.y, 0.75f);
    EXPECT_EQ(bufferSize(bird.buffers().indices), 72);
    EXPECT_EQ(bufferSize(bird.buffers().uvs), 96);

    struct Beat {
        // The length of one step, not a time since the start: the four steps end at 0.3, 0.6, 1.1
        // and 1.2 s. The tips stand 0.8 above or below 0.75, so at 1.55 or -0.05.
        float seconds;
        float tipY;
    };
    // At 1.1 s the wings are up again: the next beat began at 61/60 s, as it
    // does at 60 frames a second, even within the half-second frame.
    for (Beat beat : {Beat{0.3f, 1.55f}, Beat{0.3f, -0.05f}, Beat{0.5f, 1.55f}, Beat{0.1f, 1.55f}}) {
        flight.update(beat.seconds);
        bird.showWings(flight.tipHeight());
        const auto positions = bufferContents<glm::vec3>(bird.buffers().positions);
        ASSERT_EQ(positions.size(), 12u);
        for (size_t v = 0; v < 12; ++v) {
            const bool tip = v == 5 || v == 6 || v == 9 || v == 10;
            EXPECT_FLOAT_EQ(positions[v].y, tip ? beat.tipY : flat[v].y) << "vertex " << v;
        }
    }
    program->use();
    EXPECT_EQ(trianglesDrawn([&] { bird.draw(); }), 6u);
}

TEST_F(NatureObjects, BirdBeatsItsWingsAlikeAtAnyFrameRate) {
    // The wing height at every tenth of a second over three beats.
    const auto beats = [](int framesPerSecond) {
        BirdFlight bird;
        std::vector<float> heights;
        // The rate must be a multiple of ten for the samples to fall on the same tenths: 60 gives
        // every 6th frame, 240 every 24th. Below ten this would be zero and the remainder below
        // undefined.
        const int framesPerSample = framesPerSecond / 10;
        for (int frame = 1; frame <= 3 * framesPerSecond; ++frame) {
            bird.update(1.0f / static_cast<float>(framesPerSecond));
            if (frame % framesPerSample == 0) heights.push_back(bird.wingHeight);
        }
        return heights;
    };
    const std::vector<float> sixty = beats(60);
    ASSERT_EQ(sixty.size(), 30u);
    // Both extremes must occur, or wings that never move would agree at every rate. The lists are
    // then compared exactly, so rounding in the summed frame times must not move a wing change
    // past a sample.
    EXPECT_NE(std::count(sixty.begin(), sixty.end(), 0.8f), 0);
    EXPECT_NE(std::count(sixty.begin(), sixty.end(), -0.8f), 0);
    EXPECT_EQ(beats(10), sixty);
    EXPECT_EQ(beats(240), sixty);
}

}  // namespace
