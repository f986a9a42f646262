#pragma once

#include <string>

// Where the shaders and images are read from: every data path is this prefix
// followed by "Shader/..." or "Textures/...". Start-up points it at the folder
// it found; until then it is the folder of the usual layout, "mireholt" beside
// the working directory.
class DataFolder {
public:
    static constexpr const char* usualName = "mireholt";

    // "../mireholt/" unless set.
    static const std::string& prefix();
    static void setPrefix(const std::string& prefix);
    // "../mireholt/Shader/" and "../mireholt/Textures/" for the usual prefix.
    static std::string shaders();
    static std::string textures();

private:
    static std::string& current();
};
