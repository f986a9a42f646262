#include "GlContext.h"

#include "gl/ShadowTarget.h"
#include "renderer/Renderer.h"
#include "rules/TreeSlots.h"

#include <vector>

namespace {

// Culled around this eye, the forest keeps only the trees of slots 0 to 2:
// the corner of the ground, which lies in the middle of the light's view.
const glm::vec3 besideTheCorner(-6.9f, 0.0f, -6.5f);
constexpr int cornerSlots = 3;

// Two tries at a valley whose only tree in the corner is slot 2's, standing
// 0.65 high in one and 2.18 in the other: the light draws the same slots in
// both, so only the ground tells the two pictures apart.
Valley lowCornerTree() { return Valley::tried(2, 0); }
Valley highCornerTree() { return Valley::tried(5, 0); }

std::vector<int> cornerTrees(const Valley& valley) {
    const std::vector<bool> planted =
        TreeSlots::choose(TreeSlots::candidateVertices(valley.noise()), TreeSlots::candidateCount, valley.treesSeed(),
                          TreeSlots::threshold);
    std::vector<int> trees;
    for (int slot = 0; slot < cornerSlots; ++slot)
        if (planted[static_cast<size_t>(slot)]) trees.push_back(slot);
    return trees;
}

class KeptTreeShadow : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // As the game's start-up leaves it: without the test, depth is never written.
        glEnable(GL_DEPTH_TEST);
        camera.eye = besideTheCorner;
    }
    // The context is shared: a later suite that draws a frame without the
    // game's start-up would otherwise write depth where it expects none.
    void TearDown() override {
        glDisable(GL_DEPTH_TEST);
        GlTest::TearDown();
    }

    std::vector<float> shadowMap(Renderer& renderer, const World& world) const {
        renderer.renderShadowMap(world, camera, RenderSwitches());
        std::vector<float> depths(static_cast<size_t>(ShadowPass::mapSize) * ShadowPass::mapSize);
        glGetTextureImage(renderer.shadowPass().shadowMap().depthTexture(), 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                          static_cast<GLsizei>(depths.size() * sizeof(float)), depths.data());
        return depths;
    }

    Camera camera;
};

int texelsApart(const std::vector<float>& one, const std::vector<float>& other) {
    int apart = 0;
    for (size_t i = 0; i < one.size(); ++i)
        if (one[i] != other[i]) ++apart;
    return apart;
}

TEST_F(KeptTreeShadow, ARendererMovedToAnotherValleyCastsAsOneBuiltThere) {
    ASSERT_EQ(cornerTrees(lowCornerTree()), std::vector<int>{2});
    ASSERT_EQ(cornerTrees(highCornerTree()), std::vector<int>{2});
    const World first(lowCornerTree());
    const World second(highCornerTree());

    Renderer moved(first, 640, 360);
    const std::vector<float> inFirst = shadowMap(moved, first);
    moved.rebuildGround(second);
    const std::vector<float> movedToSecond = shadowMap(moved, second);

    Renderer builtInSecond(second, 640, 360);
    const std::vector<float> inSecond = shadowMap(builtInSecond, second);
    ASSERT_GT(texelsApart(inFirst, inSecond), 0) << "the corner tree should cast otherwise on the other ground";
    EXPECT_EQ(texelsApart(movedToSecond, inSecond), 0);
}

}  // namespace
