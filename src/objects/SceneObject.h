#pragma once

#include "objects/IndexRanges.h"
#include "objects/MeshData.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <cstddef>
#include <optional>
#include <span>

class ShaderProgram;

// What a mesh uploads, each array tightly packed: positions and indices,
// and the normals and texture coordinates of the meshes that have them.
struct MeshArrays {
    std::span<const glm::vec3> positions;
    std::span<const GLuint> indices;
    std::span<const glm::vec3> normals = {};
    std::span<const glm::vec2> uvs = {};
};

// Base of every drawable object: a model matrix (the identity until it is
// placed) and one static GPU mesh (a vertex array, one buffer per attribute, a
// 32-bit index buffer).
class SceneObject {
public:
    SceneObject() = default;
    virtual ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    virtual void draw() = 0;

    // Whether `plane`, tested against the mesh's own coordinates as the
    // sprite shader does, cuts the whole mesh away. Known only for the
    // textured meshes; the others never count as cut away.
    bool clippedAwayBy(const glm::vec4& plane) const;

    // The box around the mesh's own coordinates; known only for the textured meshes.
    struct MeshBox {
        glm::vec3 min;
        glm::vec3 max;
    };
    const std::optional<MeshBox>& meshBounds() const { return meshBox; }

    // Binds the vertex array and draws only `ranges` of the index buffer, in one call.
    void drawRanges(GLenum mode, const IndexRanges& ranges) const;
    // Binds the mesh's vertex array, for a caller that adds inputs of its
    // own to it or draws it in another way.
    void bindVertexArray() const;

    // The mesh's GL objects, for a caller that asks the driver about them
    // (0: an array the mesh does not have).
    struct Buffers {
        GLuint vertexArray = 0;
        GLuint positions = 0;
        GLuint normals = 0;
        GLuint uvs = 0;
        GLuint indices = 0;
    };
    const Buffers& buffers() const { return gpu; }

    // Where the mesh stands: the identity until it is placed.
    const glm::mat4& model() const { return placement; }
    void setModel(const glm::mat4& model) { placement = model; }

protected:
    // Uploads `arrays` once and records in a new vertex array the inputs
    // "position", "normal" and "uv" the program has. An input the program
    // does not have (or a null program) is skipped, so a shader may leave out
    // what it does not need.
    void uploadMesh(const ShaderProgram* program, const MeshArrays& arrays);
    // New positions, as many as the mesh has, in place of the old.
    void replacePositions(std::span<const glm::vec3> positions);

    // The common case of the sprites: positions, indices and texture
    // coordinates of `mesh`, with the box around them.
    void uploadTexturedMesh(const ShaderProgram* program, const MeshData& mesh);

    // Binds the vertex array, draws `count` 32-bit indices from offset 0, unbinds.
    void drawIndexed(GLenum mode, GLsizei count) const;

private:
    glm::mat4 placement{1.0f};
    Buffers gpu;
    std::optional<MeshBox> meshBox;
};
