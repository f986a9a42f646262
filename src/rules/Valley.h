#pragma once

#include "rules/Creature.h"
#include "rules/NoiseGenerator.h"
#include "rules/ValleyChoice.h"
#include "rules/WorldLayout.h"

#include <array>
#include <cstdint>
#include <optional>

// A place on the ground, sampled at these exact double coordinates, not at
// the float ones the vectors hold.
struct GroundSpot {
    double x;
    double z;
};

// One valley: the seeds of its heights and of its forest, and where the
// player starts, the fire burns and the animals come from. The classic valley
// is the one the game has always had; every other one comes from a seed.
class Valley {
public:
    static Valley classic();
    // The valley of `seed`: its first try that keeps every placement rule.
    // Each try is derived from the seed alone, so a seed gives one valley.
    static Valley seeded(std::uint32_t seed);
    // The valley `choice` plays; a new one is the valley of `freshSeed`.
    static Valley chosen(const ValleyChoice& choice, std::uint32_t freshSeed);
    // A new seed, short enough to read off and type in, and never `previous`.
    static std::uint32_t freshSeed(std::optional<std::uint32_t> previous = std::nullopt);
    // Try `attempt` at the valley of `seed`, whether or not it keeps the rules.
    static Valley tried(std::uint32_t seed, int attempt);

    // The player starts on dry ground, not inside a trunk; each spawn point
    // is dry and no nearer the start than the classic valley's nearest; the
    // fire burns on land in the field; some ground lies under the water; and
    // the valley is as fair as the classic one.
    bool keepsPlacementRules() const;
    // At every difficulty a standing player lasts between `fewestShare` and
    // `mostShare` of their time in the classic valley.
    bool playsFair() const;

    NoiseGenerator noise() const;

    // None for the classic valley.
    std::optional<std::uint32_t> valleySeed() const { return seed; }
    // The seed of the heights' noise, and of the forest's slots.
    int heightsSeed() const { return noiseSeed; }
    std::uint32_t treesSeed() const { return forestSeed; }
    GroundSpot startSpot() const { return start; }
    GroundSpot fireSpot() const { return fire; }
    const std::array<SpawnPoint, scene::animalCount>& spawnPoints() const { return spawns; }

    // How near the start no spawn point may lie, and how far off one is drawn
    // at most: the classic valley's nearest and farthest.
    static double spawnClearance();
    static double spawnReach();
    static constexpr double fewestShare = 0.8;
    static constexpr double mostShare = 1.25;

private:
    std::optional<std::uint32_t> seed;
    int noiseSeed = NoiseShape{}.seed;
    std::uint32_t forestSeed = 0;
    GroundSpot start{0.0, 0.0};
    GroundSpot fire{0.0, 0.0};
    std::array<SpawnPoint, scene::animalCount> spawns{};
};
