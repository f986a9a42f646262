#include "rules/DifficultyRules.h"
#include "rules/World.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Seconds an idle player lasts at `difficulty`, stepped as a 60 Hz game would.
double idleRound(Difficulty difficulty) {
    World world(Valley::classic(), difficulty);
    const PlayerIntent idle;
    while (world.time() < 600.0) {
        const WorldEvents events = world.step(1.0f / 60.0f, idle);
        const bool over = std::any_of(events.begin(), events.end(),
                                      [](const WorldEvent& event) { return event.kind == WorldEventKind::gameOver; });
        if (over) break;
    }
    return world.time();
}

TEST(Difficulty, NormalKeepsTheGamesOwnSpeedAndDrain) {
    struct Case {
        Difficulty difficulty;
        bool slower;
        bool faster;
        bool smallerDrain;
    };
    const Case cases[] = {
        {Difficulty::gentle, true, false, true},
        {Difficulty::normal, false, false, false},
        {Difficulty::hard, false, true, false},
    };
    const DifficultyRules today{2.0f, 0.5f};
    for (const Case& c : cases) {
        const DifficultyRules& rules = DifficultyRules::of(c.difficulty);
        EXPECT_EQ(rules.animalSpeed < today.animalSpeed, c.slower) << nameOf(c.difficulty);
        EXPECT_EQ(rules.animalSpeed > today.animalSpeed, c.faster) << nameOf(c.difficulty);
        EXPECT_EQ(rules.healthDrainPerSecond < today.healthDrainPerSecond, c.smallerDrain) << nameOf(c.difficulty);
        EXPECT_EQ(World(Valley::classic(), c.difficulty).animals()[0].speed, rules.animalSpeed) << nameOf(c.difficulty);
    }
    EXPECT_EQ(DifficultyRules::of(Difficulty::normal).animalSpeed, today.animalSpeed);
    EXPECT_EQ(DifficultyRules::of(Difficulty::normal).healthDrainPerSecond, today.healthDrainPerSecond);
}

// An idle player's round: about 34 s at normal, at least half as long again
// at gentle, at most three quarters of it at hard.
TEST(Difficulty, AnIdlePlayerLastsLongerAtGentleAndShorterAtHard) {
    const double normal = idleRound(Difficulty::normal);
    EXPECT_NEAR(normal, 34.0, 2.0);
    EXPECT_GE(idleRound(Difficulty::gentle), 1.5 * normal);
    EXPECT_LE(idleRound(Difficulty::hard), 0.75 * normal);
}

// Health an idle player loses in the `seconds` after a bear first reaches
// them, the bears as fast at every difficulty and the first a step away.
float healthLostToBites(Difficulty difficulty, double seconds) {
    World world(Valley::classic(), difficulty);
    for (std::size_t i = 0; i < world.animals().size(); ++i)
        world.setAnimalSpeed(i, DifficultyRules::of(Difficulty::normal).animalSpeed);
    world.placeAnimal(0, world.player().position() + glm::vec3(1.0f, 0.0f, 0.0f));
    const PlayerIntent idle;
    double bitSince = -1.0;
    while (world.time() < 60.0 && (bitSince < 0.0 || world.time() - bitSince < seconds)) {
        const WorldEvents events = world.step(1.0f / 60.0f, idle);
        const bool hurt = std::any_of(events.begin(), events.end(),
                                      [](const WorldEvent& event) { return event.kind == WorldEventKind::playerHurt; });
        if (hurt && bitSince < 0.0) bitSince = world.time();
    }
    return 1.0f - world.player().health();
}

// The bite is part of the difficulty, not the speed alone: a bear on the
// player takes more health a second at hard and less at gentle.
TEST(Difficulty, TheBearsBiteHarderAtHardAndSofterAtGentle) {
    const float normal = healthLostToBites(Difficulty::normal, 0.5);
    ASSERT_GT(normal, 0.0f) << "the bear never bit";
    EXPECT_GE(healthLostToBites(Difficulty::hard, 0.5), 1.2f * normal);
    EXPECT_LE(healthLostToBites(Difficulty::gentle, 0.5), 0.8f * normal);
}

// A round keeps the difficulty it began with; the next takes the new one.
TEST(Difficulty, ANewRoundTakesTheDifficultyChosenSince) {
    World world(Valley::classic(), Difficulty::hard);
    world.newRound(Valley::classic(), Difficulty::gentle);
    EXPECT_EQ(world.difficulty(), Difficulty::gentle);
    EXPECT_EQ(world.animals()[2].speed, DifficultyRules::of(Difficulty::gentle).animalSpeed);
}

}  // namespace
