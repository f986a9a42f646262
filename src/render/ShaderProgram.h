#pragma once

#include <GL/glew.h>

#include <memory>
#include <string>

// Owning handle of a linked program built from a vertex and a fragment file.
// Construction either succeeds or ends the process through fatalError.
class ShaderProgram {
public:
    ShaderProgram(const std::string& vertexPath, const std::string& fragmentPath);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    GLint uniformLocation(const char* name) const;

    GLuint program = 0;
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;
    GLuint geometryShader = 0;

private:
    void compileShader(const std::string& path, GLenum stage, GLuint& slot);
    void link();
};

std::unique_ptr<ShaderProgram> makeShaderProgram(const std::string& vertexPath,
                                                 const std::string& fragmentPath);
// The game's pair "../mireholt/Shader/<name>.vert" and "<name>.frag".
std::unique_ptr<ShaderProgram> makeShaderPair(const std::string& name);
std::unique_ptr<ShaderProgram> makeBasicShader();
std::unique_ptr<ShaderProgram> makeTerrainShader();
std::unique_ptr<ShaderProgram> makeWaterShader();
