/*
 * Damages a throwaway copy of the particle shaders and checks how the particle system takes it:
 * init returns false, standard error carries the reason, and the fire stays unlit. The working
 * directory is the shared state, since the shaders are found relative to it: the fixture moves
 * into the copy and back out. Each faulty test spoils the copy before it builds the system and
 * captures standard error around init. The last test leaves the copy whole, which shows that the
 * failures come from the faults and not from the copying.
 */
#include "GlContext.h"
#include "files/DataFolder.h"
#include "gl/ShaderProgram.h"
#include "objects/ParticleSystem.h"

#include <unistd.h>
#include <glm/gtc/matrix_transform.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const glm::vec3 firePlace(7.6f, 0.2f, 15.7f);

// The particle system reads "../mireholt/Shader/": each test runs it from a
// copy of the game's particle shaders with one fault, and with the frame's
// calls around it, so any GL error they raise fails the test.
class FireLeftOut : public GlTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GlTest::SetUp();
        gameFolder = fs::current_path();
        // The copy's last folder must be called "mireholt": from inside it, "../mireholt/Shader/"
        // leads back to the copy itself. The process id keeps test processes running side by side
        // out of each other's files.
        copy = fs::temp_directory_path() / ("mireholt-fire-" + std::to_string(getpid())) / "mireholt";
        fs::create_directories(copy / "Shader");
        for (const auto& entry : fs::directory_iterator(gameFolder / "../mireholt/Shader"))
            if (entry.path().filename().string().rfind("particles_", 0) == 0)
                fs::copy_file(entry.path(), copy / "Shader" / entry.path().filename());
        fs::current_path(copy);
    }

    void TearDown() override {
        // The way back comes first, so the process isn't standing in the folder being removed. The
        // parent goes too, as it was made for this process alone.
        fs::current_path(gameFolder);
        fs::remove_all(copy.parent_path());
        glUseProgram(0);
        GlTest::TearDown();
    }

    // One scene render's calls to the fire, as the scene pass makes them.
    static void renderOnce(ParticleSystem& fire) {
        const glm::mat4 view = glm::lookAt(glm::vec3(7.6f, 0.5f, 16.7f), firePlace, glm::vec3(0.0f, 1.0f, 0.0f));
        fire.updateParticles(0.016f);
        fire.render(glm::perspective(0.8f, 1.0f, 0.1f, 10.0f), view, glm::mat4(1.0f), {0, 0});
    }

    fs::path gameFolder;
    fs::path copy;
};

TEST_P(FireLeftOut, WithAStageMissingNothingIsBuiltOrDrawn) {
    fs::remove(copy / "Shader" / GetParam());
    ParticleSystem fire{firePlace};
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(fire.init());
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(errors.find("The fire is left out"), std::string::npos) << errors;
    EXPECT_FALSE(fire.lit());
    EXPECT_EQ(fire.updateShader(), nullptr);
    EXPECT_EQ(fire.drawShader(), nullptr);
    // -1 is OpenGL's location for a uniform that isn't there, and setting it is silently ignored.
    EXPECT_EQ(fire.uniformLocations().sampler, -1);
    for (int frame = 0; frame < 3; ++frame) renderOnce(fire);
    EXPECT_EQ(fire.count(), 0);
}

// Only the TEST_P above gets these names; GetParam must not be called in the TEST_F tests on this
// fixture.
INSTANTIATE_TEST_SUITE_P(ParticleShaders, FireLeftOut,
                         ::testing::Values("particles_update.vert", "particles_update.geom", "particles_render.vert",
                                           "particles_render.frag"));

TEST_F(FireLeftOut, AnIncludeCycleLeavesItOutToo) {
    // The record includes the common declarations; now they include the record.
    std::ofstream(copy / "Shader" / "particles_common.glsl", std::ios::app) << "#include \"particles_record.glsl\"\n";
    ParticleSystem fire{firePlace};
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(fire.init());
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(errors.find("includes itself"), std::string::npos) << errors;
    EXPECT_NE(errors.find("The fire is left out"), std::string::npos) << errors;
    EXPECT_FALSE(fire.lit());
    renderOnce(fire);
}

// Many errors make a log longer than any fixed buffer would hold.
TEST_F(FireLeftOut, ABrokenStageNamesItsFileAndGivesTheWholeLog) {
    const fs::path stage = copy / "Shader" / "particles_render.frag";
    std::ofstream broken(stage, std::ios::app);
    for (int line = 0; line < 100; ++line) broken << "float glow" << line << " = undeclaredGlow;\n";
    // Without the close, the last lines could still sit in the stream's buffer when init reads the
    // file.
    broken.close();
    const std::string shaders = DataFolder::shaders();
    ParticleSystem fire{firePlace};
    // Both builds below fail on purpose. No ASSERT stands before the switch back on, so an early
    // return can't leave it off.
    GlContext::reportCompileFailures(false);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(fire.init());
    const std::string errors = ::testing::internal::GetCapturedStderr();
    const ShaderProgram same(shaders + "particles_render.vert", "", shaders + "particles_render.frag");
    GlContext::reportCompileFailures(true);

    ASSERT_GT(same.failure().size(), 1536u);
    // rfind from position 0 returning 0 means that the output begins with this text, the whole log
    // included.
    EXPECT_EQ(errors.rfind("Error! Shader file " + shaders +
                               "particles_render.frag wasn't compiled! "
                               "The compiler returned:\n\n" +
                               same.failure() + "\n",
                           0),
              0u)
        << errors;
    EXPECT_NE(errors.find("The fire is left out: its render shaders"), std::string::npos) << errors;
    EXPECT_FALSE(fire.lit());
}

TEST_F(FireLeftOut, TheWholeSetStillLightsTheFireWithoutAWord) {
    ParticleSystem fire{firePlace};
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(fire.init());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    renderOnce(fire);
    EXPECT_EQ(fire.count(), 11);
}

}  // namespace
