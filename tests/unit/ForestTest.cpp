/*
 * Checks which terrain vertices get a tree, how each tree is placed and when it counts as visible.
 * TreeSlots::choose returns one flag per vertex, and the index of that flag, the slot, also sets
 * the turn that Forest::treeModel gives the tree. The resulting matrix is what placedBox and
 * isVisible work from. The planting checks replay the C library's rand(), whose state is shared by
 * the whole process, so the order of seeding and drawing matters.
 */
#include "landscape/Forest.h"
#include "landscape/Terrain.h"
#include "rules/TreeSlots.h"
#include "rules/WorldLayout.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int candidates = 16384;

// Built on the first call and kept for the whole run, so the tests share one mesh and the returned
// reference stays valid.
const std::vector<glm::vec3>& gameTerrainVertices() {
    static const std::vector<glm::vec3> vertices =
        Terrain::buildMesh(NoiseGenerator{}, scene::gridColumns, scene::gridRows).positions;
    return vertices;
}

int countTrue(const std::vector<bool>& flags) { return static_cast<int>(std::count(flags.begin(), flags.end(), true)); }

TEST(PlantGeneratorSlots, GameTerrainHas12682CandidatesAboveTheShore) {
    const std::vector<glm::vec3>& vertices = gameTerrainVertices();
    // An assertion that stops the test, because begin() + candidates below would run past the end
    // of a shorter list.
    ASSERT_GE(vertices.size(), static_cast<size_t>(candidates));
    // Counts by the bare height rule, without TreeSlots, so that the same number from choose
    // further down confirms its rule independently.
    const int above = static_cast<int>(
        std::count_if(vertices.begin(), vertices.begin() + candidates, [](glm::vec3 v) { return v.y > -0.5f; }));
    EXPECT_EQ(above, 12682);
    // Threshold 0 plants on every candidate, so it counts them through the real rule.
    EXPECT_EQ(countTrue(TreeSlots::choose(vertices, candidates, 5, 0)), 12682);
}

TEST(PlantGeneratorSlots, GameForestWithSeed5AndThreshold9) {
    const std::vector<bool> planted = TreeSlots::choose(gameTerrainVertices(), candidates, 5, 9);
    ASSERT_EQ(planted.size(), static_cast<size_t>(candidates));
    // glibc's rand(); another C library would plant a different forest.
    EXPECT_EQ(countTrue(planted), 1292);
    // The total alone would not show a tree on low ground, so each planted slot is checked against
    // the height limit.
    for (int i = 0; i < candidates; ++i) {
        if (planted[static_cast<size_t>(i)]) {
            ASSERT_GT(gameTerrainVertices()[static_cast<size_t>(i)].y, -0.5f) << "slot " << i;
        }
    }
}

// A draw modulo 10 is at most 9, so a threshold of 10 is out of reach, while 9 lets through about
// one draw in ten and 0 lets through all.
TEST(PlantGeneratorSlots, ThresholdTenPlantsNothing) {
    EXPECT_EQ(countTrue(TreeSlots::choose(gameTerrainVertices(), candidates, 5, 10)), 0);
}

// Low vertices, including one exactly at -0.5, must neither get a tree nor
// consume a random number: the high ones get the same trees as without them.
TEST(PlantGeneratorSlots, LowGroundDrawsNoRandomNumber) {
    // The smallest float above -0.5: it must still count as high ground, while -0.5 itself must
    // not.
    const float justAbove = std::nextafter(-0.5f, 0.0f);
    std::vector<glm::vec3> highOnly;
    std::vector<glm::vec3> mixed;
    std::vector<size_t> highSlots;
    for (int k = 0; k < 200; ++k) {
        const glm::vec3 high(0.0f, k % 2 ? justAbove : 1.0f, 0.0f);
        highOnly.push_back(high);
        // Taken before the push, so it is the index the high vertex is about to get. For k = 0
        // that is 0; two low vertices follow it, so k = 1 lands in slot 3.
        highSlots.push_back(mixed.size());
        mixed.push_back(high);
        if (k % 3 == 0) mixed.emplace_back(0.0f, -0.5f, 0.0f);
        if (k % 5 == 0) mixed.emplace_back(0.0f, -2.0f, 0.0f);
    }
    const int n = static_cast<int>(mixed.size());
    const std::vector<bool> withLow = TreeSlots::choose(mixed, n, 7, 9);
    const std::vector<bool> withoutLow = TreeSlots::choose(highOnly, 200, 7, 9);

    // Seeded again only after both choose calls, so that the draws below start from the beginning
    // of the sequence for seed 7. One draw is made per high vertex; a draw spent on low ground
    // would shift every later tree in withLow.
    std::srand(7);
    for (size_t k = 0; k < highOnly.size(); ++k) {
        const bool expected = std::rand() % 10 == 9;
        EXPECT_EQ(withoutLow[k], expected) << "high vertex " << k;
        EXPECT_EQ(withLow[highSlots[k]], expected) << "high vertex " << k;
    }
    EXPECT_EQ(countTrue(withLow), countTrue(withoutLow));
    // Without at least one tree, the comparisons above would also hold for a forest that is always
    // empty.
    EXPECT_GT(countTrue(withoutLow), 0);
    // With threshold 0 chance plays no part, so the flags must match the strict height test slot
    // by slot.
    const std::vector<bool> everyHigh = TreeSlots::choose(mixed, n, 7, 0);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(everyHigh[static_cast<size_t>(i)], mixed[static_cast<size_t>(i)].y > -0.5f) << "slot " << i;
}

TEST(PlantGeneratorSlots, SameSeedSameForest) {
    EXPECT_EQ(TreeSlots::choose(gameTerrainVertices(), candidates, 5, 9),
              TreeSlots::choose(gameTerrainVertices(), candidates, 5, 9));
    // Two seeds may well agree on many slots; the vectors differ as soon as one flag does.
    EXPECT_NE(TreeSlots::choose(gameTerrainVertices(), candidates, 5, 9),
              TreeSlots::choose(gameTerrainVertices(), candidates, 6, 9));
}

void expectMatrixNear(const glm::mat4& actual, const glm::mat4& expected, const char* what) {
    // glm indexes the column first, then the row. A mismatch does not stop the loops, so a failure
    // lists every entry that is off.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(actual[c][r], expected[c][r], 1e-5f) << what << " [" << c << "][" << r << "]";
}

// The tree stands 0.23 above its vertex, turned about y by (slot mod 20) * 45
// radians; rotating first keeps the turn about the tree's own axis.
glm::mat4 expectedTree(glm::vec3 ground, int slot) {
    // Slot 21 gives 21 % 20 = 1 and so 45 radians, the same as slot 1. The value goes to cos and
    // sin as it is, with no conversion from degrees.
    const double angle = (slot % 20) * 45.0;
    const float c = static_cast<float>(std::cos(angle));
    const float s = static_cast<float>(std::sin(angle));
    glm::mat4 m(1.0f);
    // Columns 0 and 2 hold the turned x and z axes. Column 1 keeps its identity value, so the tree
    // stays upright.
    m[0] = glm::vec4(c, 0, -s, 0);
    m[2] = glm::vec4(s, 0, c, 0);
    m[3] = glm::vec4(ground + glm::vec3(0.0f, 0.23f, 0.0f), 1.0f);
    return m;
}

TEST(PlantGeneratorTreeModel, StandsOnItsVertexTurnedBySlot) {
    const glm::vec3 vertex(3.2f, 0.7f, 11.4f);
    // Covers no turn, the last turn of the cycle (19), the wrap at 20 and 21, and the last
    // candidate slot, 16383, which turns like slot 3.
    for (int slot : {0, 1, 7, 19, 20, 21, 16383}) {
        const std::string what = "slot " + std::to_string(slot);
        expectMatrixNear(Forest::treeModel(glm::mat4(1.0f), vertex, slot), expectedTree(vertex, slot), what.c_str());
    }
    expectMatrixNear(Forest::treeModel(glm::mat4(1.0f), vertex, 21), Forest::treeModel(glm::mat4(1.0f), vertex, 1),
                     "20 turns cycle");
}

TEST(PlantGeneratorTreeModel, TerrainModelPlacesTheVertex) {
    // The offset adds to the vertex: (3, 0.5, 4) + (1, -2, 3) = (4, -1.5, 7), the ground point
    // expected below. The lift of 0.23 comes on top of that.
    const glm::mat4 terrainModel = glm::translate(glm::mat4(1.0f), glm::vec3(1.0f, -2.0f, 3.0f));
    const glm::vec3 vertex(3.0f, 0.5f, 4.0f);
    expectMatrixNear(Forest::treeModel(terrainModel, vertex, 5), expectedTree(glm::vec3(4.0f, -1.5f, 7.0f), 5),
                     "translated terrain");
}

// The frustum test is only exact if no vertex of a placed tree leaves its box.
TEST(PlantGeneratorTreeModel, PlacedBoxHoldsEveryVertexOfTheTree) {
    const std::vector<glm::vec3> mesh = CrossedSprite::shape().positions;
    // Starting from a real vertex rather than from zero keeps the origin out of the box; the mesh
    // must not be empty.
    glm::vec3 low = mesh.front(), high = mesh.front();
    for (const glm::vec3& p : mesh) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const glm::vec3 vertex(3.2f, 0.7f, 11.4f);
    // Twenty slots go through every turn there is, since the angle repeats after that.
    for (int slot = 0; slot < 20; ++slot) {
        const glm::mat4 model = Forest::treeModel(glm::mat4(1.0f), vertex, slot);
        const TreeBounds box = Forest::placedBox(model, low, high);
        // Turned about y, the box's height is the mesh's, lifted onto the ground.
        EXPECT_FLOAT_EQ(box.low.y, low.y + vertex.y + 0.23f) << "slot " << slot;
        EXPECT_FLOAT_EQ(box.high.y, high.y + vertex.y + 0.23f) << "slot " << slot;
        for (const glm::vec3& p : mesh) {
            // Goes through the same matrix the box was made from. The comparison allows no
            // tolerance, so a box even slightly too tight fails.
            const glm::vec3 placed(model * glm::vec4(p, 1.0f));
            EXPECT_TRUE(glm::all(glm::lessThanEqual(box.low, placed)) && glm::all(glm::lessThanEqual(placed, box.high)))
                << "slot " << slot;
        }
    }
}

// One tree and camera position with the expected answer. An empty camera means there is no centre
// to cull around, so every tree shows.
struct VisibilityCase {
    const char* what;
    glm::vec3 tree;
    std::optional<glm::vec3> camera;
    bool visible;
};

TEST(PlantGeneratorCulling, StrictSquareOfSide14OrAllWithoutACentre) {
    const float inside = std::nextafter(7.0f, 0.0f);
    // The limit applies to x and z separately: (6.5, 6.5) is about 9.2 away in a straight line and
    // still shows, which a circle of radius 7 would refuse. Exactly 7 on either axis is already
    // outside.
    const VisibilityCase cases[] = {
        {"at the camera", {10, 0, 10}, glm::vec3{10, 0.5f, 10}, true},
        {"x exactly 7 away", {17, 0, 10}, glm::vec3{10, 0, 10}, false},
        {"x exactly -7 away", {3, 0, 10}, glm::vec3{10, 0, 10}, false},
        {"z exactly 7 away", {10, 0, 17}, glm::vec3{10, 0, 10}, false},
        {"z exactly -7 away", {10, 0, 3}, glm::vec3{10, 0, 10}, false},
        {"just inside on x and z", {inside, 0, -inside}, glm::vec3{0, 0, 0}, true},
        {"corner of the square", {6.5f, 0, 6.5f}, glm::vec3{0, 0, 0}, true},
        {"height does not matter", {10, 50, 10}, glm::vec3{10, -20, 10}, true},
        {"far away", {25, 0, 25}, glm::vec3{0, -100, 0}, false},
        {"far away, culling off", {25, 0, 25}, std::nullopt, true},
    };
    for (const VisibilityCase& c : cases) {
        // isVisible gets no separate position, only the matrix, so the tree's place has to travel
        // in its translation.
        const glm::mat4 model = glm::translate(glm::mat4(1.0f), c.tree);
        EXPECT_EQ(Forest::isVisible(model, c.camera), c.visible) << c.what;
    }
}

}  // namespace
