#pragma once

// The texture units the passes bind to, one name for each use: a unit is
// never shared by two images within a pass.
namespace textureUnit {

inline constexpr int particles = 0;
inline constexpr int reflection = 0;
inline constexpr int refraction = 1;
inline constexpr int shadowMap = 2;
inline constexpr int waterDistortion = 2;
inline constexpr int trees = 3;
inline constexpr int waterNormals = 3;
inline constexpr int bear = 5;
inline constexpr int rock = 6;
inline constexpr int spear = 6;
inline constexpr int grass = 7;
inline constexpr int bird = 7;
inline constexpr int flame = 8;

}  // namespace textureUnit
