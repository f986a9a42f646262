#include "app/ConsolePause.h"
#include "app/Game.h"
#include "app/InputFlags.h"
#include "app/SoundPlayer.h"
#include "objects/Animal.h"
#include "objects/Animation.h"
#include "objects/Spear.h"
#include "world/Water.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

constexpr double contactDistance = 0.2;
constexpr float healthDrainPerSecond = 0.5f;
constexpr double hitDistance = 0.2;
// Per hit step of 1/60 s the spear spends within the hit distance.
constexpr int spearDamage = 10;
// Applied to the base stats, never to the current ones, so the tenth death
// brings an animal back no stronger than the first.
constexpr float respawnFactor = 1.2f;

constexpr int firstAnimalSlot = 2;
constexpr int spearSlot = 6;
constexpr int birdSlot = 7;

glm::vec3 translationOf(const glm::mat4& model) { return glm::vec3(model[3]); }

double distanceBetween(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 difference = a - b;
    return std::sqrt(static_cast<double>(glm::dot(difference, difference)));
}

void respawn(Animal& animal, SpawnPoint spawn, const Game& game) {
    const double ground = game.noise.groundHeight(spawn.x, spawn.z, 0.0);
    animal.model[3] = glm::vec4(spawn.x, static_cast<float>(ground), spawn.z, 1.0f);
    animal.health = static_cast<int>(game.animalBaseHealth * respawnFactor);
    animal.speed = static_cast<float>(static_cast<int>(game.animalBaseSpeed * respawnFactor));
}

// One hit; true when it killed the animal, which is then back at its spawn point.
bool strike(Animal& animal, SpawnPoint spawn, const Game& game) {
    animal.health -= spearDamage;
    if (animal.health > 0) return false;
    respawn(animal, spawn, game);
    return true;
}

// Where a straight move from `from` to `to` stood `back` of the way before its
// end; at 0 exactly `to`.
glm::vec3 before(glm::vec3 from, glm::vec3 to, double back) {
    return to - (to - from) * static_cast<float>(back);
}

}  // namespace

void Game::updateWorld(float deltaTime) {
    HuntPositions start{translationOf(spear->model), {}};
    for (std::size_t i = 0; i < animals.size(); ++i) start.animals[i] = translationOf(animals[i]->model);

    for (auto& animal : animals) animal->chase(deltaTime, position);
    water->update(deltaTime);
    bird->update(deltaTime);
    if (spearActive) spear->update(deltaTime);

    for (std::size_t i = 0; i < animals.size(); ++i)
        models[firstAnimalSlot + i] = animals[i]->model;
    models[spearSlot] = spear->model;
    models[birdSlot] = bird->model;

    applyContactDamage();
    const int hitSteps = hitClock.advance(deltaTime);
    checkSpearHits(start, hitSteps, hitSteps > 1 ? hitClock.stepSeconds() / deltaTime : 0.0);
    // Contact damage clamps at exactly 0, so the comparison is reachable.
    if (health == 0.0f) gameOver();
}

void Game::applyContactDamage() {
    if (godMode) return;
    for (std::size_t i = 0; i < animals.size(); ++i) {
        const glm::vec3 animalPosition = translationOf(models[firstAnimalSlot + i]);
        if (distanceBetween(animalPosition, position) < contactDistance)
            health = std::max(0.0f, health - deltaTime * healthDrainPerSecond);
    }
}

void Game::checkSpearHits() {
    HuntPositions now{translationOf(spear->model), {}};
    for (std::size_t i = 0; i < animals.size(); ++i) now.animals[i] = translationOf(models[firstAnimalSlot + i]);
    checkSpearHits(now, 1, 0.0);
}

// The spear hurts wherever it is, in flight or still resting unthrown. Each
// step is a moment on the way from the frame's start to its end, so a long
// frame cannot carry the spear past an animal unseen, and hurts no more than
// the time the spear really spends near it.
void Game::checkSpearHits(const HuntPositions& start, int steps, double stepShare) {
    const glm::vec3 spearEnd = translationOf(spear->model);
    for (std::size_t i = 0; i < animals.size(); ++i) {
        const glm::vec3 animalEnd = translationOf(models[firstAnimalSlot + i]);
        // Earliest first: once killed, the animal is off the path the later steps look along.
        for (int step = steps - 1; step >= 0; --step) {
            const double back = step * stepShare;
            const double distance = distanceBetween(before(start.spear, spearEnd, back),
                                                    before(start.animals[i], animalEnd, back));
            if (distance < hitDistance && strike(*animals[i], animalSpawnPoints[i], *this)) break;
        }
    }
}

void Game::gameOver() {
    std::cout << "GAME OVER!" << std::endl;
    SoundPlayer::stopAll();
    if (window) glfwIconifyWindow(window);
    ConsolePause::waitForKey();
    // The frame still finishes; the loop ends at its next test.
    quit = 1;
}
