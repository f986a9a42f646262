#include "view/Frustum.h"

namespace {

// Rounding must never drop a box the rasteriser would still touch.
constexpr float margin = 1e-3f;

glm::vec4 row(const glm::mat4& m, int i) { return {m[0][i], m[1][i], m[2][i], m[3][i]}; }

// The corner of the box furthest along the plane's normal: if even that one
// is behind the plane, the whole box is.
float furthestDistance(const glm::vec4& plane, const glm::vec3& boxMin, const glm::vec3& boxMax) {
    const glm::vec3 high = boxMax + margin;
    const glm::vec3 low = boxMin - margin;
    const glm::vec3 corner(plane.x >= 0.0f ? high.x : low.x, plane.y >= 0.0f ? high.y : low.y,
                           plane.z >= 0.0f ? high.z : low.z);
    return glm::dot(glm::vec3(plane), corner) + plane.w;
}

}  // namespace

// A point is kept when -w <= x, y, z <= w in clip space; each inequality is a
// plane through the rows of the matrix. The signs of the projection's scales
// do not matter: every pair of planes is kept.
Frustum::Frustum(const glm::mat4& viewProjection) {
    const glm::vec4 w = row(viewProjection, 3);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = w + row(viewProjection, axis);
        planes[2 * axis + 1] = w - row(viewProjection, axis);
    }
}

Frustum::Frustum(const glm::mat4& viewProjection, const glm::vec4& clipPlane) : Frustum(viewProjection) {
    planes[6] = clipPlane;
    planeCount = 7;
}

bool Frustum::mayShow(const glm::vec3& boxMin, const glm::vec3& boxMax) const {
    for (int i = 0; i < planeCount; ++i)
        if (furthestDistance(planes[i], boxMin, boxMax) < 0.0f) return false;
    return true;
}

bool Frustum::whollyClipped(const glm::vec4& plane, const glm::vec3& boxMin, const glm::vec3& boxMax) {
    return furthestDistance(plane, boxMin, boxMax) < 0.0f;
}
