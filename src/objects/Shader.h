#pragma once

#include "render/ShaderPreprocessor.h"

#include <GL/glew.h>

#include <string>
#include <vector>

// One compiled shader stage whose source goes through the game's shader
// preprocessor ("#include", "#include_part", "#definition_part").
class Shader {
public:
    static constexpr int maxIncludeDepth = ShaderPreprocessor::maxIncludeDepth;

    Shader() = default;
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Preprocesses the file and compiles it as `stage`. False when the file
    // cannot be read, its includes run away, or the compile fails (the
    // compiler's log then goes to the error stream).
    bool load(GLenum stage, const std::string& path);

    // Appends the file's lines to `lines`: every line but the directives, or
    // with `partsOnly` only those inside the marked parts. False when the file
    // cannot be opened or an include closes a cycle or nests too deep.
    bool preprocess(bool partsOnly, std::vector<std::string>& lines, const std::string& path);

    GLuint id = 0;
    GLenum type = 0;
    bool loaded = false;
};
