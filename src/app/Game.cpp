#include "app/Game.h"

#include "sound/SoundPlayer.h"

#include <GLFW/glfw3.h>

Game::Game(const Settings& settings)
    : settings(settings), look(settings.mouseSensitivity, settings.invertMouse),
      pad(settings.gamepadLookSpeed, settings.invertMouse) {
    controls.switches.automaticScale = settings.automaticScale;
}

Game::~Game() = default;

void Game::buildRenderer() {
    SoundPlayer::setVolumes(settings.ambienceVolume, settings.effectsVolume);
    SoundPlayer::setEnabled(controls.switches.sound);
    SoundPlayer::loadEffects();
    renderer = std::make_unique<Renderer>(world, width, height);
    // The scene textures start smooth; a remembered choice of nearest applies now.
    if (controls.switches.nearestSampling) renderer->applyTextureFiltering(true);
    // The world's clock starts once it can be seen: a first step that took in
    // the loading would let the animals cover the whole field in it on a slow
    // start, and the player would be caught before the first picture.
    controls.frameTime = glfwGetTime();
    controls.lastThrowTime = controls.frameTime;
}
