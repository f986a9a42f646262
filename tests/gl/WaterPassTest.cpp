#include "DrawnValley.h"

#include "gl/ColorTarget.h"
#include "gl/ShaderProgram.h"
#include "gl/Texture.h"
#include "objects/ParticleSystem.h"

#include <vector>

namespace {

// The water's own pass over the valley's ground, beside the renderer's: what
// it binds and uploads is seen straight after it draws.
class WaterPass : public DrawnValley {
protected:
    void SetUp() override {
        DrawnValley::SetUp();
        glEnable(GL_DEPTH_TEST);
        water = std::make_unique<::WaterPass>(renderer->scenePass().ground(), width, height);
    }

    void TearDown() override {
        water.reset();
        DrawnValley::TearDown();
    }

    float uploadedMoveFactor() const {
        float value = -1.0f;
        glGetUniformfv(water->surfaceProgram().handle(), water->uniformLocations().moveFactor, &value);
        return value;
    }

    static GLuint textureOnUnit(int unit) {
        // Changes the active unit and does not put it back; binding queries answer for the active
        // unit only.
        glActiveTexture(GL_TEXTURE0 + unit);
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return static_cast<GLuint>(name);
    }

    GLint samplerUnit(GLint location) const {
        GLint unit = -1;
        glGetUniformiv(water->surfaceProgram().handle(), location, &unit);
        return unit;
    }

    std::unique_ptr<::WaterPass> water;
};

TEST_F(WaterPass, AdvancesAndUploadsTheMoveFactor) {
    struct Step {
        float seconds;
        float after;
    };
    // From a fresh pass's 0, one step after another.
    const Step steps[] = {
        {0.5f, 0.03f * 0.5f}, {32.0f, 0.03f * 0.5f + 0.03f * 32.0f},
        {1.0f, 0.0f},  // 1.005 drops the excess
        {0.5f, 0.03f * 0.5f}, {0.0f, 0.03f * 0.5f},
        {40.0f, 0.0f},  // a 40 second frame
    };
    EXPECT_EQ(water->waveOffset(), 0.0f);
    for (const Step& step : steps) {
        const float before = water->waveOffset();
        water->advance(step.seconds);
        water->drawSurface(camera);
        EXPECT_EQ(water->waveOffset(), step.after) << "from " << before;
        EXPECT_EQ(uploadedMoveFactor(), step.after) << "from " << before;
    }
}

TEST_F(WaterPass, BindsTheTwoImagesAndTheTwoMaps) {
    water->drawSurface(camera);
    EXPECT_EQ(textureOnUnit(0), water->reflection().texture());
    EXPECT_EQ(textureOnUnit(1), water->refraction().texture());
    EXPECT_EQ(textureOnUnit(2), water->ripples().id());
    EXPECT_EQ(textureOnUnit(3), water->surfaceNormals().id());
    EXPECT_EQ(samplerUnit(water->uniformLocations().reflectionTexture), 0);
    EXPECT_EQ(samplerUnit(water->uniformLocations().refractionTexture), 1);
    EXPECT_EQ(samplerUnit(water->uniformLocations().dudvMap), 2);
    EXPECT_EQ(samplerUnit(water->uniformLocations().normalMap), 3);
}

// Looking down on the big lake, the surface covers much of the picture in
// water colours: more blue than red, never the black it was cleared to.
TEST_F(WaterPass, DrawsABluishSurfaceIntoTheCurrentFramebuffer) {
    placePlayer(glm::vec3(19.0f, 1.5f, 17.5f), 3.14f, -0.6f);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    water->drawSurface(camera);

    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    size_t inWater = 0, bluish = 0;
    for (size_t i = 0; i < rgb.size(); i += 3) {
        if (rgb[i] == 0 && rgb[i + 1] == 0 && rgb[i + 2] == 0) continue;
        ++inWater;
        if (rgb[i + 2] > rgb[i] + 20) ++bluish;
    }
    EXPECT_GT(inWater, rgb.size() / 3 / 4);
    EXPECT_GT(bluish, inWater * 9 / 10);
}

// With no lake in view nothing reads the water's images, so they are not
// drawn; the fire still advances as if each of the frame's three scenes had
// moved it on.
TEST_F(WaterPass, FrameWithoutWaterInViewSkipsTheImagesButNotTheFire) {
    struct Look {
        glm::vec3 eye;
        float pitch;
        bool waterInView;
    };
    const Look looks[] = {{{8.0f, 2.0f, 8.0f}, 1.2f, false}, {{17.0f, 2.0f, 15.0f}, -1.5f, true}};
    for (const Look& look : looks) {
        placePlayer(look.eye, 0.0f, look.pitch);
        // One update in each scene, each adding ten: the embers live far
        // longer than these few updates, so none burns out.
        const int before = renderer->fireParticleCount();
        playFrame(RenderSwitches{}, ParticleSystem::stepSeconds);
        EXPECT_EQ(renderer->waterPass().waterInView().empty, !look.waterInView);
        EXPECT_EQ(renderer->fireParticleCount(), before + 30);
    }
}

// Ground drawn as lines hides no water: the whole surface is drawn then, so
// both images are drawn whole too, where with the ground filled the lake map
// finds no water in view and none is drawn.
TEST_F(WaterPass, GroundAsLinesHidesNoWater) {
    placePlayer({8.0f, 2.0f, 8.0f}, 0.0f, 1.2f);
    for (const bool lines : {false, true}) {
        SCOPED_TRACE(lines ? "lines" : "filled");
        RenderSwitches switches;
        switches.wireframe = lines;
        playFrame(switches, 0.0f);
        const ::WaterPass& drawn = renderer->waterPass();
        EXPECT_EQ(drawn.lakeMapHeld(), !lines);
        EXPECT_EQ(drawn.waterInView().empty, !lines);
        if (lines) {
            EXPECT_EQ(drawn.waterInView().min, glm::vec2(0.0f));
            EXPECT_EQ(drawn.waterInView().max, glm::vec2(1.0f));
            EXPECT_EQ(drawn.mirrorInView().min, glm::vec2(0.0f));
            EXPECT_EQ(drawn.mirrorInView().max, glm::vec2(1.0f));
        }
    }
}

}  // namespace
