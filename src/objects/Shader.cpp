/*
 * Flattens a shader file into lines, passes them to the driver as an array of strings and compiles
 * them. A file that fails to preprocess returns before any member changes, so a shader loaded
 * earlier stays usable.
 */
#include "objects/Shader.h"

#include <iostream>

namespace {

void reportCompileFailure(GLuint shader, const std::string& path) {
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::cerr << "Error! Shader file " + path + " wasn't compiled! The compiler returned:\n\n" +
                     log + "\n";
}

}  // namespace

Shader::~Shader() {
    if (id != 0) glDeleteShader(id);
}

bool Shader::preprocess(bool partsOnly, std::vector<std::string>& lines, const std::string& path) {
    return ShaderPreprocessor(lines).run(partsOnly, path);
}

bool Shader::load(GLenum stage, const std::string& path) {
    std::vector<std::string> lines;
    if (!preprocess(false, lines, path)) return false;

    std::vector<const char*> sources;
    sources.reserve(lines.size());
    // These pointers borrow from `lines`, which must stay unchanged until glShaderSource has
    // copied the text.
    for (const std::string& line : lines) sources.push_back(line.c_str());
    // The driver refuses a null array even when the count says it reads nothing.
    static const char* const noSource[] = {""};

    if (id != 0) glDeleteShader(id);
    id = glCreateShader(stage);
    glShaderSource(id, static_cast<GLsizei>(sources.size()),
                   sources.empty() ? noSource : sources.data(), nullptr);
    glCompileShader(id);

    GLint compiled = GL_FALSE;
    glGetShaderiv(id, GL_COMPILE_STATUS, &compiled);
    loaded = compiled != GL_FALSE;
    if (!loaded) {
        // The failed shader keeps its `id`, which the next load or the destructor deletes; `type`
        // is left as it was.
        reportCompileFailure(id, path);
        return false;
    }
    type = stage;
    return true;
}
