#include "app/Game.h"

#include "files/RecordsFile.h"
#include "sound/SoundPlayer.h"

#include <iostream>
#include <utility>

#include <GLFW/glfw3.h>

Game::Game(const Settings& settings, const Bindings& bindings)
    : width(settings.width), height(settings.height), settings(settings), bindings(bindings),
      look(settings.mouseSensitivity, settings.invertMouse),
      pad(settings.gamepadLookSpeed, settings.invertMouse, bindings),
      world(Valley::chosen(settings.valley, Valley::freshSeed()), settings.difficulty) {
    controls.switches.automaticScale = settings.automaticScale;
    controls.switches.fullscreen = settings.fullscreen;
    followNarration();
}

Game::~Game() = default;

void Game::buildRenderer() {
    SoundPlayer::setVolumes(settings.ambienceVolume, settings.effectsVolume);
    SoundPlayer::setEnabled(controls.switches.sound);
    SoundPlayer::loadEffects();
    sceneRenderer = std::make_unique<Renderer>(world, width, height);
    menuLayer = std::make_unique<MenuLayer>(MIREHOLT_MENU_FONT);
    // The scene textures start smooth; a remembered choice of nearest applies now.
    if (controls.switches.nearestSampling) sceneRenderer->applyTextureFiltering(true);
    // The world's clock starts once it can be seen: a first step that took in
    // the loading would let the animals cover the whole field in it on a slow
    // start, and the player would be caught before the first picture.
    controls.frameTime = glfwGetTime();
    controls.lastThrowTime = controls.frameTime;
}

void Game::useWindow(GLFWwindow* opened) { window = opened; }

void Game::startWith(const Switches& switches) {
    controls.switches = switches;
    settings.automaticScale = switches.automaticScale;
    settings.fullscreen = switches.fullscreen;
}

Switches& Game::switches() { return controls.switches; }

void Game::keepFiles(const KeptFiles& files) {
    keptFiles = files;
    records = RecordsFile::load(keptFiles.records, std::cerr);
}

void Game::placePlayer(glm::vec3 eye, float yaw, float pitch) {
    world.placePlayer(eye, yaw, pitch);
    camera = Camera::of(world.player(), width, height, camera, settings.fieldOfView);
}
