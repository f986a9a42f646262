# The sky, fog and sun the shaders share are written once, in a GLSL file;
# the game's code reads the same values from a header made from it here. Each
# "const float name = x;" and "const vec3 name = vec3(x, y, z);" line becomes
# a C++ constant of that name, its numbers written as float literals so the
# values are exactly the shaders' ones. Editing the GLSL file configures again.
function(mireholt_shading_header glsl header)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${glsl})
  file(STRINGS ${glsl} declarations REGEX "^const (float|vec3) [A-Za-z]+ = [^;]+;")
  set(body "")
  foreach(line ${declarations})
    string(REGEX REPLACE "([0-9]+\\.[0-9]*)" "\\1f" line "${line}")
    string(REGEX REPLACE "^const float ([A-Za-z]+) = (.+);$"
      "inline constexpr float \\1 = \\2;" line "${line}")
    string(REGEX REPLACE "^const vec3 ([A-Za-z]+) = vec3\\((.+)\\);$"
      "inline const glm::vec3 \\1(\\2);" line "${line}")
    string(APPEND body "${line}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${header} CONTENT
"// Made by the build from Shader/shading.glsl: change the values there.
#pragma once

#include <glm/glm.hpp>

namespace shading {

${body}
}  // namespace shading
")
endfunction()
