#include "hud/ThreatMarks.h"

#include <algorithm>
#include <cmath>

namespace {

// In window heights: the triangle's length and half its width, and the dark
// edge around it.
constexpr float markLength = 0.06f;
constexpr float markHalfWidth = 0.02f;
constexpr float edgeWidth = 0.006f;
const glm::vec4 markColour(1.0f, 0.55f, 0.1f, 0.9f);
const glm::vec4 edgeColour(0.0f, 0.0f, 0.0f, 0.7f);

bool inView(glm::vec4 clip) { return clip.w > 0.0f && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w; }

// The way to the animal across the window, in pixels: where the view would
// show it, or for one behind the eye, down and to the side to turn to (clip
// w is how far behind it is).
glm::vec2 wayTo(glm::vec4 clip, glm::ivec2 window) {
    const glm::vec2 way(clip.x, clip.w < 0.0f ? clip.w : clip.y);
    return glm::normalize(way * glm::vec2(window));
}

// Where a ray from the window's middle along `way` leaves the window, kept
// `inset` pixels inside.
glm::vec2 edgeAlong(glm::vec2 way, glm::ivec2 window, float inset) {
    const glm::vec2 half = glm::vec2(window) / 2.0f - inset;
    const float reachX = way.x != 0.0f ? half.x / std::abs(way.x) : INFINITY;
    const float reachY = way.y != 0.0f ? half.y / std::abs(way.y) : INFINITY;
    return glm::vec2(window) / 2.0f + way * std::min(reachX, reachY);
}

void appendTriangle(std::vector<OverlayVertex>& vertices, glm::vec2 tip, glm::vec2 pointing, float length,
                    float halfWidth, glm::vec4 colour) {
    const glm::vec2 base = tip - pointing * length;
    const glm::vec2 across(-pointing.y, pointing.x);
    for (glm::vec2 corner : {tip, base + across * halfWidth, base - across * halfWidth})
        vertices.push_back({corner, {}, colour, 0.0f});
}

}  // namespace

std::vector<ThreatMarks::Mark> ThreatMarks::marks(const std::vector<glm::vec3>& animals, const Camera& camera,
                                                  glm::ivec2 window) {
    std::vector<Mark> found;
    if (window.x <= 0 || window.y <= 0) return found;
    const glm::mat4 viewProjection = camera.projection * camera.view;
    const float inset = edgeWidth * static_cast<float>(window.y);
    for (const glm::vec3& animal : animals) {
        if (glm::distance(animal, camera.eye) > reach) continue;
        const glm::vec4 clip = viewProjection * glm::vec4(animal, 1.0f);
        if (inView(clip)) continue;
        const glm::vec2 way = wayTo(clip, window);
        found.push_back({edgeAlong(way, window, inset), way});
    }
    return found;
}

std::vector<OverlayVertex> ThreatMarks::shape(const std::vector<Mark>& marks, glm::ivec2 window, float size) {
    std::vector<OverlayVertex> vertices;
    const float height = static_cast<float>(window.y) * size;
    const float edge = std::max(1.0f, edgeWidth * height);
    for (const Mark& mark : marks) {
        appendTriangle(vertices, mark.tip, mark.pointing, markLength * height + 2.0f * edge,
                       markHalfWidth * height + edge, edgeColour);
        appendTriangle(vertices, mark.tip - mark.pointing * edge, mark.pointing, markLength * height,
                       markHalfWidth * height, markColour);
    }
    return vertices;
}
