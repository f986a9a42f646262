#pragma once

#include "rules/BirdFlight.h"
#include "rules/Creature.h"
#include "rules/Difficulty.h"
#include "rules/NoiseGenerator.h"
#include "rules/Player.h"
#include "rules/PlayerControls.h"
#include "rules/SpearFlight.h"
#include "rules/StepClock.h"
#include "rules/Valley.h"
#include "rules/WorldEvent.h"
#include "rules/WorldLayout.h"

#include <array>

// Where the spear and the animals stand at one moment of a step.
struct HuntPositions {
    glm::vec3 spear;
    std::array<glm::vec3, scene::animalCount> animals;
};

// The game's state and rules, apart from any screen: the player, the
// animals that hunt them, the spear, the bird and the clocks. A step moves
// everything and says what happened; it prints, plays and draws nothing.
class World {
    // First: the player and the animals stand on its heights from the start.
    Valley land;
    NoiseGenerator heights;

public:
    explicit World(const Valley& valley = Valley::classic(), Difficulty difficulty = Difficulty::normal);

    // One frame of `seconds`: the throw and the player's move, then the rules.
    WorldEvents step(float seconds, const PlayerControls& controls);
    // Everything as a new world in `valley` at `pace` starts it, but the bird:
    // it circles on.
    void newRound(const Valley& valley, Difficulty pace);

    const Valley& valley() const { return land; }
    const NoiseGenerator& noise() const { return heights; }

    static constexpr int animalBaseHealth = 100;

    Player player;
    std::array<Creature, scene::animalCount> animals;
    SpearFlight spear;
    BirdFlight bird;
    // The spear hurts in steps of 1/60 s, whatever the frame rate; a stall of
    // more than a minute counts as a minute.
    StepClock hitClock{60.0, 3600};
    // Seconds the world has run, and the animals killed in them.
    double time = 0.0;
    int kills = 0;
    // God mode was on in some step of this round: it can set no record.
    bool godModeUsed = false;
    // Set for the whole round: a change waits for the next.
    Difficulty difficulty;

private:
    void updateWorld(float seconds, bool godMode, WorldEvents& events);
    void applyContactDamage(float seconds, WorldEvents& events);
    // `steps` hit steps that end now, `stepShare` of the step apart, along
    // the straight paths from where the spear and the animals stood at its start.
    void checkSpearHits(const HuntPositions& start, int steps, double stepShare, WorldEvents& events);
    // One hit on animal `index` where it stands at `place`; true when it killed it.
    bool strike(std::size_t index, glm::vec3 place, WorldEvents& events);
    void respawn(Creature& animal) const;
};
