#include "WholeGame.h"

#include "gl/ShaderProgram.h"
#include "gl/Texture.h"

#include <vector>

namespace {

class WaterPass : public WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        glEnable(GL_DEPTH_TEST);
    }

    float uploadedMoveFactor() const {
        float value = -1.0f;
        glGetUniformfv(game->insidesForTests().renderer->insidesForTests().water.insidesForTests().program->handle(),
                       game->insidesForTests().renderer->insidesForTests().water.uniformLocations().moveFactor, &value);
        return value;
    }

    static GLuint textureOnUnit(int unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return static_cast<GLuint>(name);
    }

    GLint samplerUnit(GLint location) const {
        GLint unit = -1;
        glGetUniformiv(game->insidesForTests().renderer->insidesForTests().water.insidesForTests().program->handle(),
                       location, &unit);
        return unit;
    }
};

TEST_F(WaterPass, AdvancesAndUploadsTheMoveFactor) {
    struct Step {
        float before;
        float seconds;
        float after;
    };
    const Step steps[] = {
        {0.2f, 0.5f, 0.2f + 0.03f * 0.5f},
        {0.99f, 1.0f, 0.0f},  // 1.02 drops the excess
        {0.3f, 40.0f, 0.0f},  // a 40 second frame
        {0.6f, 0.0f, 0.6f},
    };
    for (const Step& step : steps) {
        game->insidesForTests().renderer->insidesForTests().water.insidesForTests().moveFactor = step.before;
        game->insidesForTests().renderer->advance(step.seconds);
        game->insidesForTests().renderer->insidesForTests().water.drawSurface(game->insidesForTests().camera);
        EXPECT_EQ(game->insidesForTests().renderer->insidesForTests().water.insidesForTests().moveFactor, step.after)
            << "from " << step.before;
        EXPECT_EQ(uploadedMoveFactor(), step.after) << "from " << step.before;
    }
}

TEST_F(WaterPass, BindsTheTwoImagesAndTheTwoMaps) {
    game->insidesForTests().renderer->insidesForTests().water.drawSurface(game->insidesForTests().camera);
    EXPECT_EQ(textureOnUnit(0),
              game->insidesForTests().renderer->insidesForTests().water.insidesForTests().reflectionTarget->texture);
    EXPECT_EQ(textureOnUnit(1),
              game->insidesForTests().renderer->insidesForTests().water.insidesForTests().refractionTarget->texture);
    EXPECT_EQ(textureOnUnit(2),
              game->insidesForTests().renderer->insidesForTests().water.insidesForTests().dudvTexture->id);
    EXPECT_EQ(textureOnUnit(3),
              game->insidesForTests().renderer->insidesForTests().water.insidesForTests().normalTexture->id);
    EXPECT_EQ(
        samplerUnit(game->insidesForTests().renderer->insidesForTests().water.uniformLocations().reflectionTexture), 0);
    EXPECT_EQ(
        samplerUnit(game->insidesForTests().renderer->insidesForTests().water.uniformLocations().refractionTexture), 1);
    EXPECT_EQ(samplerUnit(game->insidesForTests().renderer->insidesForTests().water.uniformLocations().dudvMap), 2);
    EXPECT_EQ(samplerUnit(game->insidesForTests().renderer->insidesForTests().water.uniformLocations().normalMap), 3);
}

// Looking down on the big lake, the surface covers much of the picture in
// water colours: more blue than red, never the black it was cleared to.
TEST_F(WaterPass, DrawsABluishSurfaceIntoTheCurrentFramebuffer) {
    game->placePlayer(glm::vec3(19.0f, 1.5f, 17.5f), 3.14f, -0.6f);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    game->insidesForTests().renderer->insidesForTests().water.drawSurface(game->insidesForTests().camera);

    std::vector<unsigned char> rgb(static_cast<size_t>(game->insidesForTests().width) * game->insidesForTests().height *
                                   3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, game->insidesForTests().width, game->insidesForTests().height, GL_RGB, GL_UNSIGNED_BYTE,
                 rgb.data());
    size_t water = 0, bluish = 0;
    for (size_t i = 0; i < rgb.size(); i += 3) {
        if (rgb[i] == 0 && rgb[i + 1] == 0 && rgb[i + 2] == 0) continue;
        ++water;
        if (rgb[i + 2] > rgb[i] + 20) ++bluish;
    }
    EXPECT_GT(water, rgb.size() / 3 / 4);
    EXPECT_GT(bluish, water * 9 / 10);
}

// With no lake in view nothing reads the water's images, so they are not
// drawn; the fire still advances as if each of the frame's three scenes had
// moved it on.
TEST_F(WaterPass, FrameWithoutWaterInViewSkipsTheImagesButNotTheFire) {
    game->switches().godMode = true;
    const WindowReading still = WindowReading::still(game->insidesForTests().width, game->insidesForTests().height);
    // One update in each scene; the embers of earlier frames are dropped (the
    // generator stays first), so none can burn out and each update adds ten.
    game->insidesForTests().deltaTime = ParticleSystem::stepSeconds;
    struct Look {
        glm::vec3 eye;
        float pitch;
        bool waterInView;
    };
    const Look looks[] = {{{8.0f, 2.0f, 8.0f}, 1.2f, false}, {{17.0f, 2.0f, 15.0f}, -1.5f, true}};
    for (const Look& look : looks) {
        game->insidesForTests().world.placePlayer(look.eye, 0.0f, look.pitch);
        game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().fire.count();
        game->insidesForTests()
            .renderer->insidesForTests()
            .scene.insidesForTests()
            .fire.insidesForTests()
            .numParticles = 1;
        game->playFrame(still);
        EXPECT_EQ(game->insidesForTests().renderer->insidesForTests().water.insidesForTests().waterArea.empty,
                  !look.waterInView);
        EXPECT_EQ(game->insidesForTests().renderer->insidesForTests().scene.insidesForTests().fire.count(), 1 + 30);
    }
}

// Ground drawn as lines hides no water: the whole surface is drawn then, so
// both images are drawn whole too, where with the ground filled the lake map
// finds no water in view and none is drawn.
TEST_F(WaterPass, GroundAsLinesHidesNoWater) {
    game->switches().godMode = true;
    const WindowReading still = WindowReading::still(game->insidesForTests().width, game->insidesForTests().height);
    game->insidesForTests().world.placePlayer({8.0f, 2.0f, 8.0f}, 0.0f, 1.2f);
    for (const bool lines : {false, true}) {
        SCOPED_TRACE(lines ? "lines" : "filled");
        game->switches().wireframe = lines;
        game->playFrame(still);
        const ::WaterPass::InsidesForTests water =
            game->insidesForTests().renderer->insidesForTests().water.insidesForTests();
        EXPECT_EQ(water.lakeMapHolds, !lines);
        EXPECT_EQ(water.waterArea.empty, !lines);
        if (lines) {
            EXPECT_EQ(water.waterArea.min, glm::vec2(0.0f));
            EXPECT_EQ(water.waterArea.max, glm::vec2(1.0f));
            EXPECT_EQ(water.mirrorArea.min, glm::vec2(0.0f));
            EXPECT_EQ(water.mirrorArea.max, glm::vec2(1.0f));
        }
    }
    game->switches().wireframe = false;
}

}  // namespace
