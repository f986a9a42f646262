#include "app/Game.h"

#include "app/SoundPlayer.h"

Game::Game(const Settings& settings)
    : settings(settings), look(settings.mouseSensitivity, settings.invertMouse),
      pad(settings.gamepadLookSpeed, settings.invertMouse) {
    controls.automaticScale = settings.automaticScale;
}

Game::~Game() = default;

void Game::buildRenderer() {
    SoundPlayer::setVolumes(settings.ambienceVolume, settings.effectsVolume);
    SoundPlayer::setEnabled(controls.soundEnabled);
    SoundPlayer::loadEffects();
    renderer = std::make_unique<Renderer>(world, width, height);
    // The scene textures start smooth; a remembered choice of nearest applies now.
    if (controls.nearestSampling) renderer->applyTextureFiltering(true);
}
