/*
 * Checks how a drawable quad binds its vertex data to a shader program, draws, and frees its GL
 * objects. The fixture writes a tiny vertex and fragment shader into a temporary folder and builds
 * a program from the two paths, so each test starts with a program that takes positions and
 * nothing else. The tests then read back pixels, vertex array state or object names to see what
 * the quad did.
 */
#include "GlContext.h"
#include "OffscreenTarget.h"
#include "TestQuad.h"

#include "gl/ShaderProgram.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A program that takes only "position": every other attribute of a mesh has
// no location in it and must be skipped.
const char* positionOnlyVertex = R"(#version 430 core
in vec3 position;
void main() { gl_Position = vec4(position.x, -position.z, 0.0, 1.0); }
)";
const char* solidRedFragment = R"(#version 430 core
out vec4 fragColor;
void main() { fragColor = vec4(1.0, 0.0, 0.0, 1.0); }
)";

class SceneObjectTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        folder = fs::temp_directory_path() / ("mireholt-sceneobject-" + std::to_string(getpid()));
        fs::create_directories(folder);
        // The folder must exist by now: an ofstream creates a file but not the folder it goes in.
        program = std::make_unique<ShaderProgram>(write("plain.vert", positionOnlyVertex),
                                                  write("plain.frag", solidRedFragment));
    }
    void TearDown() override {
        // Deleting GL objects needs a current context, so the program goes before the base
        // TearDown; the member's own destructor would run only after it.
        program.reset();
        fs::remove_all(folder);
        GlTest::TearDown();
    }

    std::string write(const std::string& name, const char* text) const {
        const fs::path path = folder / name;
        // The temporary stream closes at the end of this statement, so the text is complete on
        // disk before the path is handed on.
        std::ofstream(path) << text;
        return path.string();
    }

    fs::path folder;
    std::unique_ptr<ShaderProgram> program;
};

GLint boundVertexArray() {
    // No vertex array query answers -1, so a failed one cannot pass for 0.
    GLint bound = -1;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &bound);
    return bound;
}

}  // namespace

TEST_F(SceneObjectTest, ProgramWithoutUvStillDrawsTheObject) {
    ASSERT_EQ(program->attributeLocation("uv"), -1);
    ASSERT_EQ(program->attributeLocation("normal"), -1);
    const OffscreenTarget target(16, 16);
    ASSERT_TRUE(target.complete());
    // Blue, so a pixel the quad misses cannot pass for the shader's red.
    target.clear({0, 0, 1, 1});

    TestQuad quad(program.get(), TestQuad::ground(0.0f));
    program->use();
    quad.draw();

    EXPECT_EQ(target.centre(), (Rgba8{255, 0, 0, 255}));
    // In a 16 x 16 target the centre of this corner pixel lies 0.9375 from the middle on both clip
    // axes, so the quad must reach nearly to the edge.
    EXPECT_EQ(target.pixel(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(boundVertexArray(), 0) << "draw must leave vertex array 0 bound";
}

TEST_F(SceneObjectTest, WithoutAProgramEveryAttributeIsSkipped) {
    TestQuad quad(nullptr, TestQuad::ground(0.0f));
    glBindVertexArray(quad.buffers().vertexArray);
    GLint maxAttributes = 0;
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &maxAttributes);
    for (GLuint location = 0; location < static_cast<GLuint>(maxAttributes); ++location) {
        // Starts at 1, so a query that writes nothing fails the check.
        GLint enabled = 1;
        glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        EXPECT_EQ(enabled, 0) << "location " << location;
    }
    // The index buffer binding belongs to the vertex array, so it has to be read before vertex
    // array 0 is bound again.
    GLint indices = 0;
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &indices);
    EXPECT_EQ(static_cast<GLuint>(indices), quad.buffers().indices);
    glBindVertexArray(0);
}

TEST_F(SceneObjectTest, DestructionDeletesItsBuffersAndVertexArray) {
    // Copied out because the quad is gone when the names are checked again. The checks inside the
    // scope show that the objects existed, without which the later ones would prove nothing.
    GLuint names[4] = {};
    {
        TestQuad quad(program.get(), TestQuad::ground(0.0f));
        names[0] = quad.buffers().vertexArray;
        names[1] = quad.buffers().positions;
        names[2] = quad.buffers().uvs;
        names[3] = quad.buffers().indices;
        EXPECT_TRUE(glIsVertexArray(names[0]));
        for (int i = 1; i < 4; ++i) EXPECT_TRUE(glIsBuffer(names[i])) << i;
    }
    EXPECT_FALSE(glIsVertexArray(names[0]));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(glIsBuffer(names[i])) << i;
}
