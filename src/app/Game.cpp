#include "app/Game.h"

#include "sound/SoundPlayer.h"

#include <iostream>
#include <utility>

#include <GLFW/glfw3.h>

Game::Game(const Settings& settings, const Bindings& bindings)
    : width(settings.width), height(settings.height), settings(settings), bindings(bindings),
      cursor(settings.mouseSensitivity, settings.invertMouse),
      pad(settings.gamepadLookSpeed, settings.invertMouse, bindings),
      play(Valley::chosen(settings.valley, Valley::freshSeed()), settings.difficulty),
      menu(this->settings, this->bindings) {}

Game::~Game() = default;

void Game::buildRenderer() {
    SoundPlayer::setVolumes(settings.ambienceVolume, settings.effectsVolume);
    SoundPlayer::setEnabled(flags.sound);
    SoundPlayer::loadEffects();
    sceneRenderer = std::make_unique<Renderer>(play.world(), width, height);
    menu.buildLayer(MIREHOLT_MENU_FONT);
    // The scene textures start smooth; a remembered choice of nearest applies now.
    if (flags.nearestSampling) sceneRenderer->applyTextureFiltering(true);
    // The round's clock starts once it can be seen: a first step that took
    // in the loading would let the animals cover the whole field in it on a
    // slow start, and the player would be caught before the first picture.
    lastFrameStart = glfwGetTime();
}

void Game::useWindow(GLFWwindow* opened) { window = opened; }

void Game::startWith(const Switches& switches) { flags = switches; }

void Game::keepFiles(const KeptFiles& files) {
    play.keepRecordsIn(files.records, std::cerr);
    menu.keepFiles(files.settings, files.bindings);
}

void Game::placePlayer(glm::vec3 eye, float yaw, float pitch) {
    play.placePlayer(eye, yaw, pitch);
    play.fitCamera(width, height, settings.fieldOfView);
}
