#pragma once

#include "rules/BirdFlight.h"
#include "rules/Creature.h"
#include "rules/Difficulty.h"
#include "rules/NoiseGenerator.h"
#include "rules/Player.h"
#include "rules/PlayerIntent.h"
#include "rules/SpearFlight.h"
#include "rules/StepClock.h"
#include "rules/StepMotion.h"
#include "rules/Valley.h"
#include "rules/WorldEvent.h"
#include "rules/WorldLayout.h"

#include <array>

// The game's state and rules, apart from any screen: the player, the
// animals that hunt them, the spear, the bird and the clocks. A step moves
// everything and says what happened; it prints, plays and draws nothing.
class World {
    // First: the player and the animals stand on its heights from the start.
    Valley land;
    NoiseGenerator heights;

public:
    explicit World(const Valley& valley = Valley::classic(), Difficulty difficulty = Difficulty::normal);

    // One frame of `seconds`: the throw and the look at once, then the rules
    // in as many whole steps as the frame completes, at most
    // `mostStepsPerFrame`. The events of all of them come back together, and
    // no step runs after the one that ends the round.
    WorldEvents step(float seconds, const PlayerIntent& intent);
    // Everything as a new world in `valley` at `difficulty` starts it, but
    // the bird: it circles on.
    void newRound(const Valley& valley, Difficulty difficulty);
    // The world as a frame between two steps shows it: what moves drawn
    // where it stood that share of the latest step before its end.
    World pictured() const;
    // The events hold the round's end.
    static bool endsTheRound(const WorldEvents& events);

    const Valley& valley() const { return land; }
    const NoiseGenerator& noise() const { return heights; }
    const Player& player() const { return you; }
    const std::array<Creature, scene::animalCount>& animals() const { return herd; }
    const SpearFlight& spear() const { return spearFlight; }
    const BirdFlight& bird() const { return birdFlight; }
    const StepClock& stepClock() const { return frameSteps; }
    // Seconds the world has run, and the animals killed in them.
    double time() const { return elapsed; }
    int kills() const { return killCount; }
    // God mode was on in some step of this round: it can set no record.
    bool godModeUsed() const { return godModeSeen; }
    // Set for the whole round: a change waits for the next.
    Difficulty difficulty() const { return roundDifficulty; }

    // A scene set by hand (a chosen view, a test's case), drawn where it
    // stands rather than sliding there from the last step.
    void placePlayer(glm::vec3 eye, float yaw, float pitch);
    void setPlayerHealth(float health);
    void placeAnimal(std::size_t index, glm::vec3 place);
    void setAnimalSpeed(std::size_t index, float speed);
    void setAnimalHealth(std::size_t index, int health);
    // Unthrown, resting at `point`.
    void placeSpear(glm::vec3 point);
    // In flight from `point` along `direction`.
    void flySpearFrom(glm::vec3 point, glm::vec3 direction);

    static constexpr int animalBaseHealth = 100;
    // The seed's rules were tuned at 60 frames a second, one rule step a
    // frame: at that length the game plays as it always did.
    static constexpr double stepsPerSecond = 60.0;
    static constexpr float stepSeconds = static_cast<float>(1.0 / stepsPerSecond);
    // Frames as slow as 7.5 a second still keep the game's pace; a longer
    // frame (a stall, a machine far too slow) lets the rest of its time go,
    // so the animals never cover ground the player did not see them cover,
    // and a slow machine never falls ever further behind.
    static constexpr int mostStepsPerFrame = 8;

private:
    void advance(const PlayerIntent& intent, WorldEvents& events);
    void updateWorld(bool godMode, WorldEvents& events);
    void applyContactDamage(WorldEvents& events);
    void checkSpearHits(WorldEvents& events);
    void strike(std::size_t index, WorldEvents& events);
    void respawn(Creature& animal) const;
    void settle() { motion = StepMotion(); }

    Player you;
    std::array<Creature, scene::animalCount> herd;
    SpearFlight spearFlight;
    BirdFlight birdFlight;
    // Turns the frames' lengths into the rules' steps.
    StepClock frameSteps{stepsPerSecond, mostStepsPerFrame};
    double elapsed = 0.0;
    int killCount = 0;
    bool godModeSeen = false;
    Difficulty roundDifficulty;
    StepMotion motion;
};
