#pragma once

// The texture units the passes bind to, one name for each use. Names that
// share a unit are never bound in the same draw: the scene pass binds rock
// and spear to 6, grass and bird to 7, for the ground and the sprites in
// turn; the water pass's images reuse the scene's units once it has drawn.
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
