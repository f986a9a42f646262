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

    GLint uniformLocation(const char* name) const;

    GLuint program = 0;
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;
    GLuint geometryShader = 0;
    bool built = false;
    // Why the program was not built: the missing file, or the driver's log as
    // it gave it (which may be empty).
    std::string failure;
    // The file that did not compile, when that is why.
    std::string uncompiledFile;

private:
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
