/*
 * Plants trees on chosen terrain vertices and draws them with one instanced call. The constructor
 * settles what stays fixed: a model matrix per candidate slot, the list of planted slots and a
 * world box for each of those. For a pass, drawnSlots filters by distance and frustum,
 * sortNearestFirst can reorder the result, and draw uploads one matrix per tree left. Models are
 * indexed by slot number but bounds by position in slots, so slots and bounds must grow together.
 * The draw calls need their program already in use.
 */
#include "landscape/Forest.h"

#include "landscape/Terrain.h"
#include "rules/TreeSlots.h"
#include "view/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>
#include <utility>

namespace {
// The plant mesh is centred on its origin; this lifts it onto the ground.
constexpr float plantLift = 0.23f;
constexpr int turnCount = 20;
constexpr float turnStep = 45.0f;
constexpr float cullingHalfSide = 7.0f;
// The per-instance matrix takes four vec4 inputs from this location on, in
// both programs that draw trees.
constexpr GLuint instanceMatrixLocation = 2;

// The box of the plant mesh in its own coordinates.
std::pair<glm::vec3, glm::vec3> meshBox() {
    const MeshData shape = CrossedSprite::shape();
    glm::vec3 low = shape.positions.front();
    glm::vec3 high = low;
    for (const glm::vec3& p : shape.positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low, high};
}
}  // namespace

Forest::Forest(const Terrain* terrain, const ShaderProgram* program, std::uint32_t seed, int threshold)
    : count(TreeSlots::candidateCount), terrainModel(terrain->model()),
      models(static_cast<size_t>(TreeSlots::candidateCount), glm::mat4(1.0f)),
      mesh(std::make_unique<CrossedSprite>(program)) {
    const std::vector<bool> planted = TreeSlots::choose(terrain->vertices(), count, seed, threshold);
    const auto [low, high] = meshBox();
    for (int i = 0; i < count; ++i) {
        // An unplanted slot keeps its identity matrix, and drawnSlots does not return it because
        // it never enters slots.
        if (!planted[i]) continue;
        models[i] = treeModel(terrainModel, terrain->vertices()[i], i);
        slots.push_back(i);
        bounds.push_back(placedBox(models[i], low, high));
    }
    addInstanceAttributes();
}

Forest::~Forest() { glDeleteBuffers(1, &instanceBuffer); }

void Forest::addInstanceAttributes() {
    glGenBuffers(1, &instanceBuffer);
    mesh->bindVertexArray();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint column = 0; column < 4; ++column) {
        const GLuint location = instanceMatrixLocation + column;
        glEnableVertexAttribArray(location);
        // Ties the buffer bound now to the vertex array, so later uploads into the same buffer
        // need no new setup. Columns 0 to 3 take locations 2 to 5 and start at bytes 0, 16, 32 and
        // 48.
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
        // Steps once per instance; with the default of 0 each vertex would read a different
        // matrix.
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

glm::mat4 Forest::treeModel(const glm::mat4& terrainModel, glm::vec3 vertex, int slot) {
    const glm::vec4 ground = terrainModel * glm::vec4(vertex, 1.0f);
    glm::mat4 placed(1.0f);
    placed[3] = glm::vec4(glm::vec3(ground), 1.0f);
    // The angle is taken as radians, so the 20 turns are spread irregularly.
    const float angle = static_cast<float>(slot % turnCount) * turnStep;
    // Slot 1 turns by 45 radians, about 58 degrees past seven full circles, and slot 21 turns the
    // same.
    const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), angle, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::mat4 lift = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, plantLift, 0.0f));
    // The turn applies first, about the tree's own axis; after the move it would swing the tree
    // around the world's origin.
    return lift * placed * turn;
}

bool Forest::isVisible(const glm::mat4& plantModel, std::optional<glm::vec3> cullingCentre) {
    if (!cullingCentre) return true;
    // Column 3 holds the tree's position. Height plays no part in the test, so the kept area is a
    // 14 by 14 square, and an offset of exactly 7 is outside.
    const glm::vec3 offset = glm::vec3(plantModel[3]) - *cullingCentre;
    return -cullingHalfSide < offset.x && offset.x < cullingHalfSide && -cullingHalfSide < offset.z &&
           offset.z < cullingHalfSide;
}

TreeBounds Forest::placedBox(const glm::mat4& model, glm::vec3 low, glm::vec3 high) {
    constexpr float unbounded = std::numeric_limits<float>::max();
    // Starts inside out, so the first corner replaces both ends.
    TreeBounds box{glm::vec3(unbounded), glm::vec3(-unbounded)};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks one axis: corner 5 is high x, low y, high z. All eight are placed because
        // after a turn the low and high corners need not be the extremes.
        const glm::vec3 local(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
        const glm::vec3 placed(model * glm::vec4(local, 1.0f));
        box.low = glm::min(box.low, placed);
        box.high = glm::max(box.high, placed);
    }
    return box;
}

std::vector<int> Forest::drawnSlots(const glm::mat4& viewProjection, std::optional<glm::vec3> cullingCentre) const {
    const Frustum frustum(viewProjection);
    std::vector<int> drawn;
    for (size_t k = 0; k < slots.size(); ++k) {
        if (!isVisible(models[static_cast<size_t>(slots[k])], cullingCentre)) continue;
        if (!frustum.mayShow(bounds[k].low, bounds[k].high)) continue;
        drawn.push_back(slots[k]);
    }
    return drawn;
}

void Forest::sortNearestFirst(std::vector<int>& drawn, glm::vec3 eye) const {
    const auto distance = [&](int slot) {
        const glm::vec3 offset = glm::vec3(models[static_cast<size_t>(slot)][3]) - eye;
        return glm::dot(offset, offset);
    };
    // Stable, so trees at equal distance keep the order they came in; squared distances sort the
    // same as real ones.
    std::stable_sort(drawn.begin(), drawn.end(), [&](int a, int b) { return distance(a) < distance(b); });
}

void Forest::draw(const glm::mat4& viewProjection, const std::vector<int>& drawn, GLint instancedLocation) {
    if (drawn.empty()) return;
    // Worked out here in float as one matrix per tree, so every vertex goes
    // through the very product a per-tree uniform would have held.
    std::vector<glm::mat4> mvps(drawn.size());
    std::transform(drawn.begin(), drawn.end(), mvps.begin(),
                   [&](int slot) { return viewProjection * models[static_cast<size_t>(slot)]; });
    // A fresh store each pass: rewriting one the previous pass still reads
    // would make the driver wait for it.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mvps.size() * sizeof(glm::mat4)), mvps.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUniform1i(instancedLocation, 1);
    mesh->drawInstances(static_cast<GLsizei>(mvps.size()));
    // Uniforms stay set in the program, so this puts the flag back for later draws that are not
    // instanced.
    glUniform1i(instancedLocation, 0);
}

void Forest::draw(const glm::mat4& viewProjection, std::optional<glm::vec3> cullingCentre, GLint instancedLocation) {
    draw(viewProjection, drawnSlots(viewProjection, cullingCentre), instancedLocation);
}
