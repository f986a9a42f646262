#include "app/Game.h"

#include "hud/Crosshair.h"
#include "hud/StatusBar.h"
#include "objects/Animal.h"
#include "objects/Animation.h"
#include "objects/Spear.h"
#include "render/ColorTarget.h"
#include "render/ShaderProgram.h"
#include "render/ShadowCache.h"
#include "render/ShadowTarget.h"
#include "render/Texture.h"
#include "render/Upscaler.h"
#include "world/Grass.h"
#include "world/PlantGenerator.h"
#include "world/Terrain.h"
#include "world/Water.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

// 30 is deliberately taken as radians: the negative tangent of the half-angle
// turns the light's picture by half a turn, and the shadow lookups share it.
constexpr float lightFieldOfView = 30.0f;
constexpr float lightNear = 0.01f;
constexpr float lightFar = 20.0f;

}  // namespace

Game::Game() {
    position.y = static_cast<float>(
        noise.groundHeight(scene::playerStartX, scene::playerStartZ, scene::eyeHeight));
    firePosition.y = static_cast<float>(noise.groundHeight(scene::fireX, scene::fireZ, 0.0));
    lightView = glm::lookAt(lightPosition, glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // Taken before the command line is applied: always the default 1280/720.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    lightProjection = glm::perspective(lightFieldOfView, aspect, lightNear, lightFar);
}

Game::~Game() = default;
