#pragma once

#include <glm/glm.hpp>

#include <array>

// The volume a view-projection matrix keeps, as planes in the space the
// matrix takes its points from, optionally narrowed by a clip plane. Boxes
// wholly outside can be skipped: nothing of them would reach a pixel.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    // Also drops what the clip plane (a, b, c, d) cuts away: the points where
    // a x + b y + c z + d < 0.
    Frustum(const glm::mat4& viewProjection, const glm::vec4& clipPlane);

    // False only when the box lies wholly outside one of the planes.
    bool mayShow(const glm::vec3& boxMin, const glm::vec3& boxMax) const;

    // Whether the box lies wholly on the side of `plane` that is clipped away.
    static bool whollyClipped(const glm::vec4& plane, const glm::vec3& boxMin, const glm::vec3& boxMax);

private:
    std::array<glm::vec4, 7> planes;
    int planeCount = 6;
};
