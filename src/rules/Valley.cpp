#include "rules/Valley.h"

#include "rules/IdleRound.h"
#include "rules/Player.h"
#include "rules/SeedStream.h"
#include "rules/TreeSlots.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Dry ground stands this far above the water, clear of the shore.
constexpr double shoreMargin = 0.1;
// A start this near a tree's foot would be inside its trunk, or the tree would fill the view.
constexpr double trunkRadius = 0.3;
// The fire burns a few steps from the start, not on it.
constexpr double fireClearance = 2.0;
// Within a try each place is drawn up to this many times until it fits.
constexpr int drawsPerPlace = 16;
// Noise seeds stay small enough that the scaled coordinates keep their
// fractions exactly, and positive so that no octave extrapolates.
constexpr std::uint32_t noiseSeeds = 1u << 20;

// Fresh seeds have at most five digits.
constexpr std::uint32_t freshSeeds = 100000;

// A place is drawn this far inside the walking field.
constexpr double placeMargin = 0.5;

double horizontalDistance(GroundSpot a, GroundSpot b) { return std::hypot(a.x - b.x, a.z - b.z); }

bool inField(GroundSpot spot) {
    return spot.x >= Player::fieldEdge && spot.x <= Player::maxX && spot.z >= Player::fieldEdge &&
           spot.z <= Player::maxZ;
}

bool aboveWater(GroundSpot spot, const NoiseGenerator& noise) {
    return noise.groundHeight(spot.x, spot.z, 0.0) > scene::waterLevel + shoreMargin;
}

bool onDryGround(GroundSpot spot, const NoiseGenerator& noise) { return inField(spot) && aboveWater(spot, noise); }

GroundSpot spotOf(SpawnPoint point) { return {point.x, point.z}; }

// The first of a few spots `draw` takes from `stream` that `fits`; the last
// one if none does.
template <typename Draw, typename Fits>
GroundSpot drawPlace(SeedStream& stream, Draw draw, Fits fits) {
    GroundSpot spot{0.0, 0.0};
    for (int tries = 0; tries < drawsPerPlace; ++tries) {
        spot = draw(stream);
        if (fits(spot)) break;
    }
    return spot;
}

GroundSpot inTheField(SeedStream& stream) {
    return {stream.between(Player::fieldEdge + placeMargin, Player::maxX - placeMargin),
            stream.between(Player::fieldEdge + placeMargin, Player::maxZ - placeMargin)};
}

// Anywhere on the ring around `centre` the classic valley's spawn points lie
// in, so that the animals come from as far off as they always did.
GroundSpot aroundStart(SeedStream& stream, GroundSpot centre) {
    const double distance = stream.between(Valley::spawnClearance(), Valley::spawnReach());
    const double bearing = stream.between(0.0, glm::two_pi<double>());
    return {centre.x + distance * std::cos(bearing), centre.z + distance * std::sin(bearing)};
}

double spawnDistance(const Valley& valley, bool farthest) {
    double reach = farthest ? 0.0 : 1e300;
    for (const SpawnPoint& spawn : valley.spawnPoints()) {
        const double distance = horizontalDistance(spotOf(spawn), valley.startSpot());
        reach = farthest ? std::max(reach, distance) : std::min(reach, distance);
    }
    return reach;
}

// A standing player's round in the classic valley, at each difficulty.
const std::array<double, difficultyNames.size()>& classicRounds() {
    static const std::array<double, difficultyNames.size()> seconds = [] {
        std::array<double, difficultyNames.size()> each{};
        for (std::size_t d = 0; d < each.size(); ++d)
            each[d] = IdleRound::seconds(Valley::classic(), static_cast<Difficulty>(d));
        return each;
    }();
    return seconds;
}

bool hasLake(const std::vector<glm::vec3>& ground) {
    return std::any_of(ground.begin(), ground.end(),
                       [](const glm::vec3& v) { return v.y < static_cast<float>(scene::waterLevel); });
}

bool clearOfTrunks(GroundSpot start, const std::vector<glm::vec3>& ground, std::uint32_t forestSeed) {
    const std::vector<bool> planted =
        TreeSlots::choose(ground, TreeSlots::candidateCount, forestSeed, TreeSlots::threshold);
    for (size_t i = 0; i < planted.size(); ++i)
        if (planted[i] && horizontalDistance(start, {ground[i].x, ground[i].z}) < trunkRadius) return false;
    return true;
}

}  // namespace

Valley Valley::classic() {
    Valley valley;
    valley.forestSeed = 5;
    valley.start = {8.74, 11.47};
    valley.fire = {7.62, 15.75};
    valley.spawns = {{{50, 50}, {-40, -40}, {-30, 30}, {20, -20}}};
    return valley;
}

Valley Valley::chosen(const ValleyChoice& choice, std::uint32_t freshSeed) {
    switch (choice.kind) {
    case ValleyChoice::Kind::classic:
        return classic();
    case ValleyChoice::Kind::seeded:
        return seeded(choice.seed);
    case ValleyChoice::Kind::fresh:
        break;
    }
    return seeded(freshSeed);
}

std::uint32_t Valley::freshSeed(std::optional<std::uint32_t> previous) {
    std::random_device device;
    std::uint32_t seed = device() % freshSeeds;
    while (seed == previous) seed = device() % freshSeeds;
    return seed;
}

Valley Valley::seeded(std::uint32_t seed) {
    for (int attempt = 0;; ++attempt) {
        Valley valley = tried(seed, attempt);
        if (valley.keepsPlacementRules()) return valley;
    }
}

Valley Valley::tried(std::uint32_t seed, int attempt) {
    SeedStream stream((static_cast<std::uint64_t>(seed) << 32) | static_cast<std::uint32_t>(attempt));
    Valley valley;
    valley.seed = seed;
    valley.noiseSeed = static_cast<int>(stream.next() % noiseSeeds);
    // The library's generator takes its seed as a signed word; a positive one
    // keeps clear of how it treats the others.
    valley.forestSeed = static_cast<std::uint32_t>(stream.next() % 0x7FFFFFFFu) + 1;
    const NoiseGenerator noise = valley.noise();
    const auto dry = [&](GroundSpot spot) { return onDryGround(spot, noise); };
    valley.start = drawPlace(stream, inTheField, dry);
    valley.fire = drawPlace(stream, inTheField, [&](GroundSpot spot) {
        return dry(spot) && horizontalDistance(spot, valley.start) >= fireClearance;
    });
    const auto aroundTheStart = [&](SeedStream& draws) { return aroundStart(draws, valley.start); };
    for (SpawnPoint& spawn : valley.spawns) {
        const GroundSpot spot =
            drawPlace(stream, aroundTheStart, [&](GroundSpot s) { return aboveWater(s, noise); });
        spawn = {static_cast<float>(spot.x), static_cast<float>(spot.z)};
    }
    return valley;
}

bool Valley::keepsPlacementRules() const {
    const NoiseGenerator heights = noise();
    if (!onDryGround(start, heights) || !onDryGround(fire, heights)) return false;
    if (horizontalDistance(fire, start) < fireClearance) return false;
    for (const SpawnPoint& spawn : spawns)
        if (!aboveWater(spotOf(spawn), heights) || horizontalDistance(spotOf(spawn), start) < spawnClearance())
            return false;
    const std::vector<glm::vec3> ground = TreeSlots::candidateVertices(heights);
    return hasLake(ground) && clearOfTrunks(start, ground, forestSeed) && playsFair();
}

// Hard's round is the shortest to play, gentle's the longest: a valley that
// fails is mostly found out early.
bool Valley::playsFair() const {
    for (const Difficulty difficulty : {Difficulty::hard, Difficulty::normal, Difficulty::gentle}) {
        const double classic = classicRounds()[static_cast<std::size_t>(difficulty)];
        const double share = IdleRound::seconds(*this, difficulty, mostShare * classic + 1.0) / classic;
        if (share < fewestShare || share > mostShare) return false;
    }
    return true;
}

double Valley::spawnClearance() { return spawnDistance(classic(), false); }

double Valley::spawnReach() { return spawnDistance(classic(), true); }

NoiseGenerator Valley::noise() const { return NoiseGenerator({.seed = noiseSeed}); }
