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

}  // namespace

void Game::updateWorld(float deltaTime) {
    for (auto& animal : animals) animal->chase(deltaTime, position);
    water->update(deltaTime);
    bird->update(deltaTime);
    if (spearActive) spear->update(deltaTime);

    for (std::size_t i = 0; i < animals.size(); ++i)
        models[firstAnimalSlot + i] = animals[i]->model;
    models[spearSlot] = spear->model;
    models[birdSlot] = bird->model;

    applyContactDamage();
    checkSpearHits();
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
    // The spear hurts wherever it is, in flight or still resting unthrown.
    const glm::vec3 spearPosition = translationOf(spear->model);
    for (std::size_t i = 0; i < animals.size(); ++i) {
        const glm::vec3 animalPosition = translationOf(models[firstAnimalSlot + i]);
        if (distanceBetween(spearPosition, animalPosition) < hitDistance) {
            Animal& animal = *animals[i];
            animal.health -= spearDamage;
            if (animal.health <= 0) respawn(animal, animalSpawnPoints[i], *this);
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
