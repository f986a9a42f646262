#include "app/Game.h"

#include "app/SoundPlayer.h"

Game::Game() = default;

Game::~Game() = default;

void Game::buildRenderer() {
    SoundPlayer::setEnabled(controls.soundEnabled);
    SoundPlayer::loadEffects();
    renderer = std::make_unique<Renderer>(world, width, height);
    // The scene textures start smooth; a remembered choice of nearest applies now.
    if (controls.nearestSampling) renderer->applyTextureFiltering(true);
}
