/*
 * Gives ShaderProgram files that fail at different stages and checks what it reports about them.
 * Each row of a table holds the paths for one program and the stage at which it should stop. The
 * loop builds the program, then compares its failure text, the file it blames and the shader
 * objects it holds with that stage.
 */
#include "GlContext.h"
#include "gl/ShaderProgram.h"

#include <string>

namespace {

const std::string fixtures = MIREHOLT_FIXTURE_DIR;
// Must stay below fixtures: globals in one source file are initialised in the order they are
// defined.
const std::string brokenShader = fixtures + "/shader/broken.frag";

// Every compile failure here is one the test asks for.
class ShaderLoadTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // The switch is not a member of the fixture and outlives the test, so TearDown has to turn
        // it on again.
        GlContext::reportCompileFailures(false);
    }
    void TearDown() override {
        GlContext::reportCompileFailures(true);
        GlTest::TearDown();
    }
};

std::string infoLogOf(GLuint shader) {
    char log[1024] = "";
    // Writes at most 1023 characters and a terminator; a longer log is cut.
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    return log;
}

// The game ends on these failures; the program only says why, and stops at
// the first one, so a later file is never opened.
TEST_F(ShaderLoadTest, ProgramKeepsItsFirstFailureAndIsNotBuilt) {
    // Resolved against the working directory, so the test has to run from a folder that has
    // mireholt beside it.
    const std::string gameVertex = "../mireholt/Shader/basic.vert";
    const std::string gameFragment = "../mireholt/Shader/basic.frag";
    const std::string missing = fixtures + "/shader/no_such_file.vert";
    const std::string cycle = fixtures + "/preprocess/cycle.vert";
    // Preprocessed to no line at all, which still reaches the compiler.
    const std::string empty = fixtures + "/preprocess/only_include.vert";
    // The cycle row counts as toOpen as well: it must give the same message as the missing file,
    // with its own path.
    enum class Failed { toOpen, vertex, geometry, fragment };
    struct {
        std::string vertex;
        std::string geometry;
        std::string fragment;
        Failed failed;
    } cases[] = {
        {missing, "", brokenShader, Failed::toOpen},      {cycle, "", brokenShader, Failed::toOpen},
        {empty, "", brokenShader, Failed::vertex},        {gameVertex, brokenShader, gameFragment, Failed::geometry},
        {gameVertex, "", brokenShader, Failed::fragment},
    };
    for (const auto& [vertex, geometry, fragment, failed] : cases) {
        SCOPED_TRACE(vertex + " " + geometry + " " + fragment);
        ::testing::internal::CaptureStderr();
        // Built while stderr is captured, so expected complaints stay out of the test output; the
        // captured text is dropped.
        const ShaderProgram program(vertex, geometry, fragment);
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(program.built());
        if (failed == Failed::toOpen) {
            EXPECT_EQ(program.failure(), "failed to open shader file\n" + vertex);
            EXPECT_EQ(program.shader(GL_VERTEX_SHADER), 0u);
            EXPECT_EQ(program.uncompiledFile(), "");
        } else {
            // The shader that failed is still held by the program, so its log can be read from GL
            // again and compared with the stored failure text.
            const GLuint shader = failed == Failed::vertex     ? program.shader(GL_VERTEX_SHADER)
                                  : failed == Failed::geometry ? program.shader(GL_GEOMETRY_SHADER)
                                                               : program.shader(GL_FRAGMENT_SHADER);
            ASSERT_NE(shader, 0u);
            EXPECT_NE(program.failure(), "");
            EXPECT_EQ(program.failure(), infoLogOf(shader));
            EXPECT_EQ(program.uncompiledFile(), failed == Failed::vertex     ? vertex
                                                : failed == Failed::geometry ? geometry
                                                                             : fragment);
        }
        // In the fragment case that shader is the one that failed, so it exists. In every other
        // row a nonzero name would mean the program went on past its first failure.
        if (failed != Failed::fragment) {
            EXPECT_EQ(program.shader(GL_FRAGMENT_SHADER), 0u) << "compiled after a failure";
        }
    }
}

}  // namespace
