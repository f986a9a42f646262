#include "DrawnValley.h"

#include "gl/ColorTarget.h"
#include "renderer/ScenePass.h"
#include "renderer/ShadowPass.h"
#include "renderer/WaterPass.h"
#include "rules/SceneLayout.h"
#include "rules/Valley.h"

#include <glm/gtc/type_precision.hpp>

#include <vector>

namespace {

// The embers drawn by a scene pass of the valley from the reflection's
// camera, with a shadow map nothing has cast into yet: the picture with a
// grown fire against the same picture with only its generator.
class FireReflection : public DrawnValley {
protected:
    void SetUp() override {
        DrawnValley::SetUp();
        scene = std::make_unique<ScenePass>(world);
        shadow = std::make_unique<ShadowPass>();
        target = std::make_unique<ColorTarget>(width, height, GL_RGBA8, GL_RGBA);
        // Two units west of the fire, looking down at it past no tree: the
        // reflection's camera, 2.2 higher, sees it in the lower half.
        placePlayer(glm::vec3(5.62f, 0.4f, 15.75f), 1.5708f, -0.4f);
    }

    void TearDown() override {
        target.reset();
        shadow.reset();
        scene.reset();
        DrawnValley::TearDown();
    }

    std::vector<glm::u8vec4> sceneFrom(const Camera& camera) {
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer());
        glViewport(0, 0, width, height);
        glEnable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene->render(world, camera, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), glm::mat4(1.0f), RenderSwitches{}, *shadow);
        std::vector<glm::u8vec4> pixels(static_cast<size_t>(width * height));
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // Where `place` falls in the picture `camera` takes, in pixels.
    glm::vec2 pixelOf(const Camera& camera, glm::vec3 place) const {
        const glm::vec4 clip = camera.projection * camera.view * glm::vec4(place, 1.0f);
        return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(width, height);
    }

    std::unique_ptr<ScenePass> scene;
    std::unique_ptr<ShadowPass> shadow;
    std::unique_ptr<ColorTarget> target;
};

TEST_F(FireReflection, EmbersStandOverTheFireTheReflectionSees) {
    const Camera reflection = WaterPass::reflectionCamera(camera);
    const std::vector<glm::u8vec4> unlit = sceneFrom(reflection);
    for (int second = 0; second < 4; ++second) scene->advance(0.25f);
    const std::vector<glm::u8vec4> burning = sceneFrom(reflection);

    int changed = 0;
    glm::vec2 sum(0.0f);
    for (size_t i = 0; i < unlit.size(); ++i) {
        if (unlit[i] == burning[i]) continue;
        ++changed;
        sum += glm::vec2(static_cast<float>(i % static_cast<size_t>(width)), static_cast<float>(i / width));
    }
    ASSERT_GT(changed, 20) << "no embers in the picture";
    // The embers drift up and a little east and north of the fire's place.
    const GroundSpot at = Valley::classic().fireSpot();
    const glm::vec3 fire(at.x, world.noise().groundHeight(at.x, at.z, 0.0), at.z);
    const glm::vec3 embers = fire + glm::vec3(0.03f, 0.1f, 0.03f);
    const glm::vec2 expected = pixelOf(reflection, embers);
    const glm::vec2 centre = sum / static_cast<float>(changed);
    EXPECT_NEAR(centre.x, expected.x, 0.05f * static_cast<float>(width));
    EXPECT_NEAR(centre.y, expected.y, 0.05f * static_cast<float>(height));
}

}  // namespace
