#pragma once

#include <GL/glew.h>

#include <string>
#include <vector>

// One compiled shader stage whose source goes through a small line-based
// preprocessor ("#include", "#include_part", "#definition_part").
class Shader {
public:
    bool load(GLenum stage, const std::string& path);
    bool preprocess(bool partsOnly, std::vector<std::string>& lines, const std::string& path);

    GLuint id = 0;
    GLenum type = 0;
    bool loaded = false;
};
