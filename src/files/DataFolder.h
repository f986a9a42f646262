#pragma once

#include <string>

// Where the shaders, images and sounds are read from: every data path is this
// prefix followed by "Shader/...", "Textures/..." or "Sounds/...". Start-up
// points it at the folder it found; until then it is the folder of the usual
// layout, "mireholt" beside the working directory.
class DataFolder {
public:
    static constexpr const char* usualName = "mireholt";

    static void setPrefix(const std::string& prefix);
    // "../mireholt/Shader/", "../mireholt/Textures/" and "../mireholt/Sounds/"
    // for the usual prefix.
    static std::string shaders();
    static std::string textures();
    static std::string sounds();

private:
    static std::string& current();
};
