#pragma once

#include <filesystem>
#include <ostream>

// Extra gamepad mappings in SDL's gamecontrollerdb.txt form, for pads GLFW's
// built-in database does not know. Needs GLFW initialised.
class GamepadMappings {
public:
    // Adds the mappings of `path` when it is there. Every line must be blank,
    // a # comment or a mapping GLFW takes; the first that is not costs one
    // line on `errors` naming the file, the line and how many such lines
    // there are, and the good lines are used all the same. Returns how many
    // mappings were taken.
    static int load(const std::filesystem::path& path, std::ostream& errors);
};
