#pragma once

#include <GL/glew.h>

#include <memory>
#include <string>
#include <vector>

// Owning handle of a linked program built from a vertex, an optional geometry
// and a fragment file, all read through the shader preprocessor. Building
// stops at the first failure and keeps its message; what to do about it is
// the caller's choice.
class ShaderProgram {
public:
    ShaderProgram(const std::string& vertexPath, const std::string& fragmentPath);
    // The stages in the order they are built; an empty path leaves its stage
    // out. `feedback` names the outputs transform feedback captures,
    // interleaved into one buffer in this order.
    ShaderProgram(const std::string& vertexPath, const std::string& geometryPath, const std::string& fragmentPath,
                  const std::vector<const char*>& feedback = {});
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Makes the program current.
    void use() const;
    GLint uniformLocation(const char* name) const;
    GLint attributeLocation(const char* name) const;

    bool built() const { return linked; }
    // Why the program was not built: the missing file, or the driver's log as
    // it gave it (which may be empty).
    const std::string& failure() const { return failureMessage; }
    // The file that did not compile, when that is why.
    const std::string& uncompiledFile() const { return uncompiledPath; }

    // The GL objects, for a caller that asks the driver about them: the
    // program, and the shader of a stage (0 for one left out or not reached).
    GLuint handle() const { return program; }
    GLuint shader(GLenum stage) const;

private:
    GLuint program = 0;
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;
    GLuint geometryShader = 0;
    bool linked = false;
    std::string failureMessage;
    std::string uncompiledPath;

    // An empty path is a stage left out: nothing to do.
    bool compileShader(const std::string& path, GLenum stage, GLuint& slot);
    bool link(const std::vector<const char*>& feedback);
};

// The game's pair "Shader/<name>.vert" and "<name>.frag" in its data folder.
// The game has no way to draw without any of its programs, so a pair that
// cannot be read, compiled or linked ends it through fatalError with the
// failure's message.
std::unique_ptr<ShaderProgram> makeShaderPair(const std::string& name);
std::unique_ptr<ShaderProgram> makeBasicShader();
std::unique_ptr<ShaderProgram> makeTerrainShader();
std::unique_ptr<ShaderProgram> makeWaterShader();
