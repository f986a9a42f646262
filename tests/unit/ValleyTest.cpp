#include "landscape/Terrain.h"
#include "rules/AdditiveRandom.h"
#include "rules/IdleRound.h"
#include "rules/Player.h"
#include "rules/TreeSlots.h"
#include "rules/Valley.h"
#include "rules/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int seedCount = 1000;

// The same numbers as the C library's rand() after srand(seed), for the
// forest's seed, the edges of the seed range and one the library takes as signed.
TEST(AdditiveRandom, DrawsWhatTheCLibraryDraws) {
    for (const std::uint32_t seed : {0u, 1u, 5u, 48213u, 2147483647u, 3000000000u}) {
        std::srand(seed);
        AdditiveRandom own(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(own.next(), std::rand()) << "seed " << seed << ", number " << i;
    }
}

// The game as it always was: its start, fire, spawn points and both seeds.
TEST(Valley, ClassicIsTheGameAsItWas) {
    const Valley classic = Valley::classic();
    EXPECT_FALSE(classic.valleySeed().has_value());
    EXPECT_EQ(classic.heightsSeed(), 6);
    EXPECT_EQ(classic.treesSeed(), 5u);
    EXPECT_EQ(classic.startSpot().x, 8.74);
    EXPECT_EQ(classic.startSpot().z, 11.47);
    EXPECT_EQ(classic.fireSpot().x, 7.62);
    EXPECT_EQ(classic.fireSpot().z, 15.75);
    const SpawnPoint spawns[] = {{50, 50}, {-40, -40}, {-30, 30}, {20, -20}};
    for (std::size_t i = 0; i < classic.spawnPoints().size(); ++i) {
        EXPECT_EQ(classic.spawnPoints()[i].x, spawns[i].x) << "animal " << i;
        EXPECT_EQ(classic.spawnPoints()[i].z, spawns[i].z) << "animal " << i;
    }
}

// The placement rules are checked here from the ground itself, not through the
// valley's own test of them.
double groundAt(const Valley& valley, double x, double z) { return valley.noise().groundHeight(x, z, 0.0); }

bool dryInField(const Valley& valley, double x, double z) {
    return x >= Player::fieldEdge && x <= Player::maxX && z >= Player::fieldEdge && z <= Player::maxZ &&
           groundAt(valley, x, z) > scene::waterLevel;
}

void expectPlacementRules(const Valley& valley) {
    const GroundSpot start = valley.startSpot();
    EXPECT_TRUE(dryInField(valley, start.x, start.z)) << "start";
    EXPECT_TRUE(dryInField(valley, valley.fireSpot().x, valley.fireSpot().z)) << "fire";
    EXPECT_GE(std::hypot(valley.fireSpot().x - start.x, valley.fireSpot().z - start.z), 2.0) << "the fire on the start";
    // As far off as the nearest of the classic valley's: (20, -20) from (8.74, 11.47).
    const double classicNearest = std::hypot(20.0 - 8.74, -20.0 - 11.47);
    for (const SpawnPoint& spawn : valley.spawnPoints()) {
        EXPECT_GT(groundAt(valley, spawn.x, spawn.z), scene::waterLevel) << "spawn " << spawn.x << ", " << spawn.z;
        EXPECT_GE(std::hypot(spawn.x - start.x, spawn.z - start.z), classicNearest)
            << "spawn " << spawn.x << ", " << spawn.z;
    }
    const std::vector<glm::vec3> ground = TreeSlots::candidateVertices(valley.noise());
    EXPECT_TRUE(std::any_of(ground.begin(), ground.end(), [](glm::vec3 v) { return v.y < -0.8f; })) << "no lake";
    const std::vector<bool> trees =
        TreeSlots::choose(ground, TreeSlots::candidateCount, valley.treesSeed(), TreeSlots::threshold);
    for (std::size_t i = 0; i < trees.size(); ++i)
        if (trees[i]) {
            EXPECT_GE(std::hypot(ground[i].x - start.x, ground[i].z - start.z), 0.25) << "in the trunk of tree " << i;
        }
}

bool sameValley(const Valley& a, const Valley& b) {
    const auto same = [](GroundSpot p, GroundSpot q) { return p.x == q.x && p.z == q.z; };
    return a.valleySeed() == b.valleySeed() && a.heightsSeed() == b.heightsSeed() && a.treesSeed() == b.treesSeed() &&
           same(a.startSpot(), b.startSpot()) && same(a.fireSpot(), b.fireSpot()) &&
           std::equal(a.spawnPoints().begin(), a.spawnPoints().end(), b.spawnPoints().begin(),
                      [](SpawnPoint p, SpawnPoint q) { return p.x == q.x && p.z == q.z; });
}

bool sameHeights(const Valley& a, const Valley& b) {
    const double samples[][2] = {{3.1, 4.7}, {12.8, 12.8}, {20.3, 6.9}};
    return std::all_of(std::begin(samples), std::end(samples),
                       [&](const double* p) { return groundAt(a, p[0], p[1]) == groundAt(b, p[0], p[1]); });
}

// Each seed's valley keeps the rules, comes out the same when made again,
// and stands on other heights than the seed before it's.
TEST(Valley, EverySeedGivesOneValleyThatKeepsThePlacementRules) {
    Valley previous = Valley::classic();
    for (std::uint32_t seed = 0; seed < seedCount; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        const Valley valley = Valley::seeded(seed);
        expectPlacementRules(valley);
        EXPECT_TRUE(sameValley(valley, Valley::seeded(seed)));
        EXPECT_FALSE(sameHeights(valley, previous));
        if (HasFailure()) return;
        previous = valley;
    }
}

// A standing player lasts 0.8 to 1.25 times their classic round at every
// difficulty (bench/valley_fairness prints the spread over a thousand seeds).
TEST(Valley, ASeededValleyIsAsFairAsTheClassic) {
    for (std::size_t d = 0; d < difficultyNames.size(); ++d) {
        const Difficulty difficulty = static_cast<Difficulty>(d);
        const double classic = IdleRound::seconds(Valley::classic(), difficulty);
        for (std::uint32_t seed = 0; seed < seedCount / 20; ++seed) {
            const double share = IdleRound::seconds(Valley::seeded(seed), difficulty) / classic;
            EXPECT_GE(share, 0.8) << difficultyNames[d] << " seed " << seed;
            EXPECT_LE(share, 1.25) << difficultyNames[d] << " seed " << seed;
        }
    }
}

// A try that breaks a rule gives way to the seed's next one.
TEST(Valley, ABrokenTryGivesWayToTheSeedsNext) {
    int retried = 0;
    for (std::uint32_t seed = 0; seed < seedCount / 5; ++seed) {
        int attempt = 0;
        while (!Valley::tried(seed, attempt).keepsPlacementRules()) ++attempt;
        ASSERT_TRUE(sameValley(Valley::seeded(seed), Valley::tried(seed, attempt))) << "seed " << seed;
        retried += attempt > 0;
    }
    EXPECT_GT(retried, 0) << "no seed needed a second try: the retries went unchecked";
}

// What the rules check is what the terrain lays down.
TEST(Valley, CandidateVerticesAreTheTerrainsOwn) {
    for (const Valley& valley : {Valley::classic(), Valley::seeded(7)}) {
        const std::vector<glm::vec3> terrain =
            Terrain::buildMesh(valley.noise(), scene::gridColumns, scene::gridRows).positions;
        const std::vector<glm::vec3> candidates = TreeSlots::candidateVertices(valley.noise());
        ASSERT_TRUE(std::equal(candidates.begin(), candidates.end(), terrain.begin()));
    }
}

// A new round in another valley puts the player and the animals where that
// valley has them, on its ground.
TEST(Valley, NewRoundMovesTheWorldIntoTheValley) {
    World world;
    const Valley next = Valley::seeded(48213);
    world.newRound(next, Difficulty::normal);
    EXPECT_EQ(world.valley().valleySeed(), next.valleySeed());
    EXPECT_EQ(world.player().position().x, static_cast<float>(next.startSpot().x));
    EXPECT_EQ(world.player().position().z, static_cast<float>(next.startSpot().z));
    EXPECT_FLOAT_EQ(world.player().position().y,
                    static_cast<float>(groundAt(next, next.startSpot().x, next.startSpot().z) + 0.22));
    for (std::size_t i = 0; i < world.animals().size(); ++i) {
        EXPECT_EQ(world.animals()[i].place.x, next.spawnPoints()[i].x);
        EXPECT_EQ(world.animals()[i].place.z, next.spawnPoints()[i].z);
    }
}

TEST(Valley, ChoiceGivesTheClassicTheSeededOrTheFreshValley) {
    using Kind = ValleyChoice::Kind;
    EXPECT_TRUE(sameValley(Valley::chosen({Kind::classic, 9}, 11), Valley::classic()));
    EXPECT_TRUE(sameValley(Valley::chosen({Kind::seeded, 9}, 11), Valley::seeded(9)));
    EXPECT_TRUE(sameValley(Valley::chosen({Kind::fresh, 9}, 11), Valley::seeded(11)));
}

}  // namespace
