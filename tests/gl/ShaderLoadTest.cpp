#include "GlContext.h"
#include "objects/Shader.h"
#include "render/ShaderProgram.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

const std::string fixtures = MIREHOLT_FIXTURE_DIR;
const std::string brokenShader = fixtures + "/shader/broken.frag";

// The driver also reports a failed compile as a debug message; here that
// failure is what the tests ask for, so it must not count as a GL error.
class ShaderLoadTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        setCompilerMessages(GL_FALSE);
    }
    void TearDown() override {
        setCompilerMessages(GL_TRUE);
        GlTest::TearDown();
    }

private:
    static void setCompilerMessages(GLboolean enabled) {
        glDebugMessageControl(GL_DEBUG_SOURCE_SHADER_COMPILER, GL_DONT_CARE, GL_DONT_CARE, 0, nullptr,
                              enabled);
    }
};

std::string infoLogOf(GLuint shader) {
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    return log;
}

std::string compileFailureMessage(const std::string& path, GLuint shader) {
    return "Error! Shader file " + path + " wasn't compiled! The compiler returned:\n\n" +
           infoLogOf(shader) + "\n";
}

struct StageCase {
    GLenum stage;
    const char* file;
};

class ParticleStageLoad : public GlTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(ParticleStageLoad, CompilesThroughItsIncludes) {
    Shader shader;
    const std::string path = std::string("../mireholt/Shader/") + GetParam().file;
    ::testing::internal::CaptureStderr();
    const bool loaded = shader.load(GetParam().stage, path);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(loaded) << path;
    EXPECT_TRUE(shader.loaded);
    EXPECT_EQ(shader.type, GetParam().stage);
    EXPECT_TRUE(glIsShader(shader.id));
}

INSTANTIATE_TEST_SUITE_P(Fire, ParticleStageLoad,
                         ::testing::Values(StageCase{GL_VERTEX_SHADER, "particles_update.vert"},
                                           StageCase{GL_GEOMETRY_SHADER, "particles_update.geom"},
                                           StageCase{GL_VERTEX_SHADER, "particles_render.vert"},
                                           StageCase{GL_GEOMETRY_SHADER, "particles_render.geom"},
                                           StageCase{GL_FRAGMENT_SHADER, "particles_render.frag"}));

TEST_F(ShaderLoadTest, CompileFailurePrintsThePathAndTheLogAndKeepsTheObject) {
    Shader shader;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(shader.load(GL_FRAGMENT_SHADER, brokenShader));
    const std::string printed = ::testing::internal::GetCapturedStderr();

    ASSERT_NE(shader.id, 0u);
    EXPECT_FALSE(shader.loaded);
    EXPECT_EQ(shader.type, 0u);
    EXPECT_NE(infoLogOf(shader.id), "");
    EXPECT_EQ(printed, compileFailureMessage(brokenShader, shader.id));
}

TEST_F(ShaderLoadTest, FailureMessageLongerThanItsOldBufferIsPrintedWhole) {
    const std::filesystem::path top =
        std::filesystem::temp_directory_path() / ("mireholt-load-" + std::to_string(::getpid()));
    std::filesystem::path folder = top;
    for (char name = 'a'; name < 'i'; ++name) folder /= std::string(200, name);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "broken.frag").string();
    std::filesystem::copy_file(brokenShader, path);

    Shader shader;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(shader.load(GL_FRAGMENT_SHADER, path));
    const std::string printed = ::testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(top);

    EXPECT_GT(printed.size(), 1536u);
    EXPECT_EQ(printed, compileFailureMessage(path, shader.id));
}

TEST_F(ShaderLoadTest, ZeroLinesStillReachTheCompilerWithoutAGlError) {
    Shader shader;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(shader.load(GL_VERTEX_SHADER, fixtures + "/preprocess/only_include.vert"));
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(shader.id, 0u);
    EXPECT_NE(printed.find("wasn't compiled!"), std::string::npos);
}

TEST_F(ShaderLoadTest, UnreadableSourcesCreateNoShaderObject) {
    struct {
        std::string path;
        std::string printed;
    } cases[] = {
        {fixtures + "/shader/no_such_file.frag", ""},
        {fixtures + "/preprocess/cycle.vert",
         "Error! Shader file " + fixtures + "/preprocess/cycle_a.glsl includes itself\n"},
    };
    for (const auto& [path, printed] : cases) {
        Shader shader;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(shader.load(GL_VERTEX_SHADER, path)) << path;
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), printed);
        EXPECT_EQ(shader.id, 0u) << path;
        EXPECT_FALSE(shader.loaded) << path;
    }
}

TEST_F(ShaderLoadTest, RepeatedLoadReplacesTheFailedObject) {
    Shader shader;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(shader.load(GL_FRAGMENT_SHADER, brokenShader));
    ::testing::internal::GetCapturedStderr();

    ASSERT_TRUE(shader.load(GL_FRAGMENT_SHADER, "../mireholt/Shader/particles_render.frag"));
    EXPECT_TRUE(shader.loaded);
    EXPECT_EQ(shader.type, static_cast<GLenum>(GL_FRAGMENT_SHADER));
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.id, GL_COMPILE_STATUS, &compiled);
    EXPECT_EQ(compiled, GL_TRUE);
}

// The game ends on these failures; the program only says why, and stops at
// the first one, so a later file is never opened.
TEST_F(ShaderLoadTest, ProgramKeepsItsFirstFailureAndIsNotBuilt) {
    const std::string gameVertex = "../mireholt/Shader/basic.vert";
    const std::string missing = fixtures + "/shader/no_such_file.vert";
    const std::string cycle = fixtures + "/preprocess/cycle.vert";
    struct {
        std::string vertex;
        std::string fragment;
        std::string failure;  // empty: the fragment stage's compile log
    } cases[] = {
        {missing, brokenShader, "failed to open shader file\n" + missing},
        {cycle, brokenShader, "failed to open shader file\n" + cycle},
        {gameVertex, brokenShader, ""},
    };
    for (const auto& [vertex, fragment, failure] : cases) {
        SCOPED_TRACE(vertex);
        ::testing::internal::CaptureStderr();
        const ShaderProgram program(vertex, fragment);
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(program.built);
        if (failure.empty()) {
            ASSERT_NE(program.fragmentShader, 0u);
            EXPECT_NE(program.failure, "");
            EXPECT_EQ(program.failure, infoLogOf(program.fragmentShader));
        } else {
            EXPECT_EQ(program.failure, failure);
            EXPECT_EQ(program.fragmentShader, 0u);
        }
    }
}

}  // namespace
