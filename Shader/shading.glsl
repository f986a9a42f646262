// Sky, fog and sun that the landscape shaders share with each other and with
// the game's code. The build reads the marked part into a C++ header
// (generated/ShadingConstants.h), so each value is written here and nowhere
// else: the clear colour is this sky colour, the shadow map is rendered from
// this light. Keep each declaration on one line, as "const float name = x;" or
// "const vec3 name = vec3(x, y, z);", so the build can read it.
#include_part
const vec3 skyColour = vec3(0.92, 0.9, 1.0);
// Fog by distance along the view axis. The far plane lies at 10: the ground
// is all sky colour before it is cut.
const float fogStart = 3.0;
const float fogEnd = 9.5;
// The light casts its shadows from here towards the origin.
const vec3 lightPosition = vec3(-4.0, 8.0, -2.0);
// Towards that light from the origin it looks at, written out so lit slopes,
// glints and cast shadows agree to the last digit.
const vec3 toSun = vec3(-0.4364358, 0.8728716, -0.2182179);
// How far the ripples push the water's lookups, in fractions of the screen:
// the refraction image matters only this far around the visible water.
const float waveStrength = 0.02;
#definition_part
