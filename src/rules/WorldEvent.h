#pragma once

#include <glm/glm.hpp>

#include <vector>

// What a step of the world's rules did that something outside the rules may
// want to show or play: the rules themselves never print, play or draw.
enum class WorldEventKind {
    spearThrown,   // `place`: where the spear left the hand
    animalHit,     // `animal`, `points` taken, `place` of the animal when hit
    animalKilled,  // `animal`, `place` where it fell (it is back at its spawn point)
    playerHurt,    // `animal` that touched the player, `healthLost`, `place` of that animal
    gameOver,      // the player's health reached zero
};

struct WorldEvent {
    WorldEventKind kind;
    int animal = -1;
    int points = 0;
    float healthLost = 0.0f;
    glm::vec3 place{0.0f};
};

using WorldEvents = std::vector<WorldEvent>;
