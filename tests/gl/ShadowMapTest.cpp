#include "DrawnValley.h"

#include "gl/ColorTarget.h"
#include "gl/ShadowTarget.h"
#include "renderer/ShadowPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Side of the square map in texels. renderMap sizes its buffer with it, and the last test checks
// it against the real texture.
constexpr int mapSize = 1024;
// Serves two purposes: an animal here is outside the light's view, and a camera eye here leaves no
// tree within the culling distance.
const glm::vec3 farAway(100.0f, 0.0f, 100.0f);

class ShadowPass : public DrawnValley {
protected:
    void SetUp() override {
        DrawnValley::SetUp();
        // As the game's start-up leaves it: without the test, depth is never written.
        glEnable(GL_DEPTH_TEST);
        // No animal in the light's view unless a test puts one there.
        for (std::size_t i = 0; i < scene::animalCount; ++i) world.placeAnimal(i, farAway);
    }

    std::vector<float> renderMap() {
        renderer->renderShadowMap(world, camera, switches);
        return depthsOf(renderer->shadowPass());
    }

    // The same map from a pass that keeps nothing yet: every caster drawn.
    std::vector<float> freshMap() {
        ::ShadowPass fresh;
        fresh.render(world, camera.eye, switches, renderer->scenePass().shadowCasters(), {width, height});
        return depthsOf(fresh);
    }

    // How many primitives a map's render sends down the pipeline.
    int primitivesOfAMap() {
        GLuint query = 0;
        glGenQueries(1, &query);
        glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        renderer->renderShadowMap(world, camera, switches);
        glEndQuery(GL_PRIMITIVES_GENERATED);
        GLuint primitives = 0;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &primitives);
        glDeleteQueries(1, &query);
        return static_cast<int>(primitives);
    }

    static std::vector<float> depthsOf(const ::ShadowPass& pass) {
        std::vector<float> depths(static_cast<size_t>(mapSize) * mapSize);
        glGetTextureImage(pass.shadowMap().depthTexture(), 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                          static_cast<GLsizei>(depths.size() * sizeof(float)), depths.data());
        return depths;
    }

    static int castTexels(const std::vector<float>& depths) {
        // 1.0 is the cleared depth, so a smaller value means something was drawn on that texel.
        return static_cast<int>(std::count_if(depths.begin(), depths.end(), [](float d) { return d < 1.0f; }));
    }

    // Shadow texels in the square of `half` texels around the centre of the map.
    static int castTexelsNearCentre(const std::vector<float>& depths, int half) {
        int cast = 0;
        // With half = 40 this covers texels 472 to 551 in both directions, 80 by 80 around the
        // centre at 512.
        for (int y = mapSize / 2 - half; y < mapSize / 2 + half; ++y)
            for (int x = mapSize / 2 - half; x < mapSize / 2 + half; ++x)
                if (depths[static_cast<size_t>(y) * mapSize + x] < 1.0f) ++cast;
        return cast;
    }

    RenderSwitches switches;
};

TEST_F(ShadowPass, WithShadowsOffTheMapIsOnlyCleared) {
    switches.culling = false;
    ASSERT_GT(castTexels(renderMap()), 0) << "the forest should cast shadows first";
    switches.shadows = false;
    const std::vector<float> depths = renderMap();
    EXPECT_EQ(castTexels(depths), 0);
    EXPECT_EQ(*std::min_element(depths.begin(), depths.end()), 1.0f);
}

TEST_F(ShadowPass, OriginProjectsToTheCentreOfTheMap) {
    const glm::vec4 clip = renderer->shadowPass().depthBiasMvp(glm::mat4(1.0f)) * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(clip.x / clip.w, 0.5f, 1e-6f);
    EXPECT_NEAR(clip.y / clip.w, 0.5f, 1e-6f);
    EXPECT_GT(clip.z / clip.w, 0.5f);
    EXPECT_LT(clip.z / clip.w, 1.0f);

    // And the map agrees: the first animal at the origin shades its centre.
    camera.eye = farAway;  // culls every tree
    world.placeAnimal(0, glm::vec3(0.0f));
    const std::vector<float> depths = renderMap();
    EXPECT_GT(castTexelsNearCentre(depths, 40), 0);
    EXPECT_EQ(castTexelsNearCentre(depths, 40), castTexels(depths));
}

TEST_F(ShadowPass, OnlyTheFirstAnimalCasts) {
    camera.eye = farAway;
    for (int i = 1; i < 4; ++i) world.placeAnimal(i, glm::vec3(0.0f));
    EXPECT_EQ(castTexels(renderMap()), 0) << "animals 1 to 3 at the origin";
    world.placeAnimal(0, glm::vec3(0.0f));
    EXPECT_GT(castTexels(renderMap()), 0) << "animal 0 at the origin";
}

// Frames that keep the trees' shadow draw no tree: the animal must still be
// cut out by the image it always was, whatever the unit held before.
TEST_F(ShadowPass, TheAnimalCastsTheSameShadowWhenTheTreesAreKept) {
    camera.eye = farAway;
    world.placeAnimal(0, glm::vec3(0.0f));
    const std::vector<float> first = renderMap();
    ASSERT_GT(castTexels(first), 0);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(renderMap(), first);
}

TEST_F(ShadowPass, CullingKeepsOnlyTheTreesAroundThePlayer) {
    switches.culling = false;
    const int wholeForest = castTexels(renderMap());
    switches.culling = true;
    const int nearStart = castTexels(renderMap());
    camera.eye = farAway;
    const int farFromAll = castTexels(renderMap());
    EXPECT_GT(nearStart, 0);
    EXPECT_LT(nearStart, wholeForest);
    EXPECT_EQ(farFromAll, 0);
    // Culling off draws every tree, wherever the player is.
    switches.culling = false;
    EXPECT_EQ(castTexels(renderMap()), wholeForest);
}

// The trees' depth is kept between frames: each change of the drawn trees
// redraws it, and the map then equals one drawn from nothing.
TEST_F(ShadowPass, KeptTreeShadowFollowsTheDrawnTreesAndMatchesAFreshOne) {
    const glm::vec3 start = camera.eye;
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"culling off", [&] { switches.culling = false; }},
        {"culling on", [&] { switches.culling = true; }},
        {"player far from every tree", [&] { camera.eye = farAway; }},
        {"player back at the start", [&] { camera.eye = start; }},
    };
    std::vector<float> before = freshMap();
    for (const Change& change : changes) {
        change.apply();
        const std::vector<float> kept = renderMap();
        EXPECT_NE(kept, before) << change.what;
        EXPECT_EQ(kept, freshMap()) << change.what;
        before = kept;
    }
    // Sampling the tree texture otherwise changes which texels cast.
    renderer->applyTextureFiltering(true);
    const std::vector<float> nearest = renderMap();
    const std::vector<float> nearestFresh = freshMap();
    renderer->applyTextureFiltering(false);
    EXPECT_NE(nearest, before) << "nearest sampling";
    EXPECT_EQ(nearest, nearestFresh) << "nearest sampling";
}

// With the trees kept, each frame restores only where the animal was: no
// shadow of it may stay behind, wherever it goes and whatever came between.
TEST_F(ShadowPass, AMovingAnimalLeavesTheSameMapAsAFreshOne) {
    const glm::vec3 start = camera.eye;
    struct Step {
        const char* what;
        glm::vec3 animal;
        bool shadowsBetween;
    };
    const Step steps[] = {
        {"at the origin", glm::vec3(0.0f), true},
        {"at the player", start, true},
        {"beside the origin", glm::vec3(0.7f, 0.0f, -0.4f), true},
        {"out of the light's view", farAway, true},
        {"back at the origin after a frame without shadows", glm::vec3(0.0f), false},
    };
    std::vector<float> before = freshMap();
    for (const Step& step : steps) {
        if (!step.shadowsBetween) {
            switches.shadows = false;
            renderMap();
            switches.shadows = true;
        }
        world.placeAnimal(0, step.animal);
        const std::vector<float> kept = renderMap();
        EXPECT_NE(kept, before) << step.what;
        EXPECT_EQ(kept, freshMap()) << step.what;
        before = kept;
    }
}

// A frame that keeps the trees sends only the animal; one after the trees'
// image was sampled anew draws them all again.
TEST_F(ShadowPass, UnchangedTreesAreNotDrawnAgain) {
    ASSERT_GT(castTexels(renderMap()), 0);
    const int kept = primitivesOfAMap();
    renderer->applyTextureFiltering(false);
    const int redrawn = primitivesOfAMap();
    EXPECT_GT(redrawn, 2 * kept) << kept << " primitives with the trees kept";
    EXPECT_EQ(primitivesOfAMap(), kept);
}

TEST_F(ShadowPass, EndsOnTheWindowWithItsViewport) {
    renderer->fitWindow(800, 600);
    glBindFramebuffer(GL_FRAMEBUFFER, renderer->waterPass().reflection().framebuffer());
    glViewport(0, 0, 320, 180);
    renderer->renderShadowMap(world, camera, switches);
    GLint drawFramebuffer = -1, readFramebuffer = -1, viewport[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(drawFramebuffer, 0);
    EXPECT_EQ(readFramebuffer, 0);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 600);
    GLint mapWidth = 0, mapHeight = 0;
    glGetTextureLevelParameteriv(renderer->shadowPass().shadowMap().depthTexture(), 0, GL_TEXTURE_WIDTH, &mapWidth);
    glGetTextureLevelParameteriv(renderer->shadowPass().shadowMap().depthTexture(), 0, GL_TEXTURE_HEIGHT, &mapHeight);
    EXPECT_EQ(mapWidth, mapSize);
    EXPECT_EQ(mapHeight, mapSize);
}

}  // namespace
