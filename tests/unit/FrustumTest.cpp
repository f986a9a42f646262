/*
 * Checks which boxes a frustum built from the game's own view and projection keeps, and how an
 * extra clip plane narrows that choice. A box counts as hidden only when it lies wholly outside;
 * one that merely crosses a boundary must be kept, or things would vanish at the rim of the
 * picture.
 */
#include "view/Frustum.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

// The game's own camera: 30 taken as radians gives negative scales, and `up`
// points down for a level gaze. Eye at the origin looking along -z.
glm::mat4 gameViewProjection() {
    const glm::mat4 projection = glm::perspective(30.0f, 1280.0f / 720.0f, 0.01f, 10.0f);
    // This up vector negates x and y in view space and the projection's negative scales negate
    // them back, so +x still ends up on the right.
    const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, -1.0f), glm::vec3(0.0f, -1.0f, 0.0f));
    return projection * view;
}

struct BoxCase {
    const char* what;
    glm::vec3 centre;
    bool shows;
};

TEST(Frustum, KeepsWhatTheGameCameraSeesAndDropsTheRest) {
    const Frustum frustum(gameViewProjection());
    // At depth 5 the view reaches about 7.6 to each side and 4.3 up and down, so an offset of 20
    // is well outside. The box at -9.95 spans -9.85 to -10.05 and crosses the far plane at 10, yet
    // must show.
    const BoxCase cases[] = {
        {"straight ahead", {0.0f, 0.0f, -5.0f}, true},
        {"behind the eye", {0.0f, 0.0f, 5.0f}, false},
        {"beyond the far plane", {0.0f, 0.0f, -12.0f}, false},
        {"just inside the far plane", {0.0f, 0.0f, -9.95f}, true},
        {"far to the left", {-20.0f, 0.0f, -5.0f}, false},
        {"far to the right", {20.0f, 0.0f, -5.0f}, false},
        {"far above", {0.0f, 20.0f, -5.0f}, false},
        {"far below", {0.0f, -20.0f, -5.0f}, false},
        {"at the edge of the view", {3.9f, 0.0f, -5.0f}, true},
        {"around the eye", {0.0f, 0.0f, 0.0f}, true},
    };
    for (const BoxCase& box : cases)
        EXPECT_EQ(frustum.mayShow(box.centre - 0.1f, box.centre + 0.1f), box.shows) << box.what;
}

TEST(Frustum, ClipPlaneDropsWhatItCutsAway) {
    // Keeps y <= -0.3, as the refraction image does.
    const glm::vec4 belowWater(0.0f, -1.0f, 0.0f, -0.3f);
    const Frustum frustum(gameViewProjection(), belowWater);
    // The lowest point of this box, y = 0, gives -0.3, so all of it is cut away; the next box
    // reaches down to -0.5, which gives 0.2, and part of it remains.
    EXPECT_FALSE(frustum.mayShow({-0.1f, 0.0f, -5.1f}, {0.1f, 1.0f, -4.9f}));
    EXPECT_TRUE(frustum.mayShow({-0.1f, -0.5f, -5.1f}, {0.1f, 1.0f, -4.9f}));
    // whollyClipped looks at the plane alone, without a view. A bottom at -0.25 gives -0.05 and is
    // cut; one at -0.31 gives 0.01 and just survives.
    EXPECT_TRUE(Frustum::whollyClipped(belowWater, {-0.25f, -0.25f, -0.25f}, {0.25f, 0.25f, 0.25f}));
    EXPECT_FALSE(Frustum::whollyClipped(belowWater, {-0.25f, -0.31f, -0.25f}, {0.25f, 0.25f, 0.25f}));
}

}  // namespace
