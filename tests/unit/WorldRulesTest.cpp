#include "app/Game.h"
#include "round/Round.h"
#include "rules/DifficultyRules.h"
#include "rules/World.h"
#include "rules/WorldLayout.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <string>

namespace {

constexpr float waterLevel = static_cast<float>(scene::waterLevel);
constexpr float lakeZ = 1.0f;
const glm::vec3 farAway(100.0f, 0.0f, 100.0f);
const glm::vec3 spearAside(-100.0f, 0.0f, -100.0f);

// Over deep water an animal wades at the water level whatever the ground
// does, so the animals along this line stand exactly level with each other.
glm::vec3 onTheLake(float x, float zOffset = 0.0f) { return {x, waterLevel, lakeZ + zOffset}; }

glm::mat4 placedAt(glm::vec3 point) { return glm::translate(glm::mat4(1.0f), point); }

// The player moved to `eye`, looking as before.
void standAt(World& world, glm::vec3 eye) {
    world.placePlayer(eye, world.player().horizontalAngle(), world.player().verticalAngle());
}

PlayerIntent flying() {
    PlayerIntent controls;
    controls.godMode = true;
    return controls;
}

int count(const WorldEvents& events, WorldEventKind kind, int animal = -1) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const WorldEvent& event) {
        return event.kind == kind && (animal < 0 || event.animal == animal);
    }));
}

// Every hit takes 10 points, and a kill comes right after the hit that made it.
void expectHitsTakeTenAndKillsFollowTheirHit(const WorldEvents& events) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind == WorldEventKind::animalHit) {
            EXPECT_EQ(events[i].points, 10) << "event " << i;
        }
        if (events[i].kind != WorldEventKind::animalKilled) continue;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(events[i - 1].kind, WorldEventKind::animalHit) << "event " << i;
        EXPECT_EQ(events[i - 1].animal, events[i].animal) << "event " << i;
    }
}

// The first animal on the player, who has `health` left; the others stand
// where they are, the spear far aside.
void standOnThePlayerWith(World& rules, float health) {
    const glm::vec3 here(5.0f, static_cast<float>(rules.noise().groundHeight(5.0f, 5.0f, 0.1)), 5.0f);
    standAt(rules, here);
    rules.setPlayerHealth(health);
    rules.placeSpear(spearAside);
    for (std::size_t i = 0; i < rules.animals().size(); ++i) rules.setAnimalSpeed(i, 0.0f);
    rules.placeAnimal(0, here);
}

// A world whose spear rests far aside and whose animals stand far off until
// a test puts them somewhere.
class WorldRules : public ::testing::Test {
protected:
    void SetUp() override {
        for (float x = -1.1f; x <= 2.3f; x += 0.02f)
            for (const float dz : {0.0f, 0.15f, 0.3f})
                ASSERT_LT(world.noise().groundHeight(x, lakeZ + dz, 0.1), scene::waterLevel)
                    << "no deep water at " << x << ", " << lakeZ + dz;
        world.placeSpear(spearAside);
        for (std::size_t i = 0; i < world.animals().size(); ++i) standStill(i, farAway);
    }

    // Where a motionless animal stands after its chase step: 0.1 over the ground.
    glm::vec3 settledAnimalPosition(float x, float z) const {
        return {x, static_cast<float>(world.noise().groundHeight(x, z, 0.1)), z};
    }

    // An animal that stays where it is put (its chase only settles its height).
    void standStill(std::size_t index, glm::vec3 point) {
        world.setAnimalSpeed(index, 0.0f);
        world.placeAnimal(index, point);
    }

    glm::vec3 spawnGround(std::size_t index) const {
        const SpawnPoint spawn = Valley::classic().spawnPoints()[index];
        return {spawn.x, static_cast<float>(world.noise().groundHeight(spawn.x, spawn.z, 0.0)), spawn.z};
    }

    WorldEvents step(float seconds, const PlayerIntent& controls = {}) { return world.step(seconds, controls); }

    World world;
};

TEST_F(WorldRules, EveryTouchingAnimalDrainsHalfTheHealthPerSecond) {
    const glm::vec3 here = settledAnimalPosition(5.0f, 5.0f);
    standAt(world, here);
    standStill(0, here);
    standStill(1, here);
    // Six steps, each hurting once for each animal.
    const WorldEvents events = step(0.1f);
    EXPECT_NEAR(world.player().health(), 0.9f, 1e-6f);
    ASSERT_EQ(events.size(), 12u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const WorldEvent& hurt = events[i];
        EXPECT_EQ(hurt.kind, WorldEventKind::playerHurt);
        EXPECT_EQ(hurt.animal, static_cast<int>(i % 2));
        EXPECT_NEAR(hurt.healthLost, 0.5f / 60.0f, 1e-6f);
        EXPECT_EQ(hurt.place, here);
    }
}

TEST_F(WorldRules, GodModeNeverLosesHealth) {
    const glm::vec3 here = settledAnimalPosition(5.0f, 5.0f);
    standAt(world, here);
    for (std::size_t i = 0; i < world.animals().size(); ++i) standStill(i, here);
    for (int frame = 0; frame < 10; ++frame) EXPECT_TRUE(step(0.5f, flying()).empty()) << "frame " << frame;
    EXPECT_EQ(world.player().health(), 1.0f);
}

// Differences of nearby floats are exact: 1.2f - 1 is a hair over 0.2, and
// 1.19f - 1 is under it.
TEST_F(WorldRules, ContactStartsStrictlyInsideTwoTenths) {
    standStill(0, onTheLake(1.0f));
    standAt(world, onTheLake(1.2f));
    EXPECT_TRUE(step(0.1f).empty());
    EXPECT_EQ(world.player().health(), 1.0f);

    standAt(world, onTheLake(1.19f));
    const WorldEvents events = step(0.1f);
    EXPECT_NEAR(world.player().health(), 0.95f, 1e-6f);
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(count(events, WorldEventKind::playerHurt, 0), 6);
}

// Less than a step's drain left: the first step of the frame ends the round,
// and none runs after it.
TEST_F(WorldRules, LastDropClampsAtZeroAndEndsTheGameInThatFrame) {
    World rules;
    standOnThePlayerWith(rules, 0.005f);

    const WorldEvents events = rules.step(0.1f, PlayerIntent{});
    EXPECT_EQ(rules.player().health(), 0.0f);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, WorldEventKind::playerHurt);
    EXPECT_EQ(events[0].animal, 0);
    EXPECT_FLOAT_EQ(events[0].healthLost, 0.005f);
    EXPECT_EQ(events[1].kind, WorldEventKind::gameOver);
    EXPECT_FLOAT_EQ(static_cast<float>(rules.time()), World::stepSeconds);
}

TEST_F(WorldRules, HealthAboveZeroPlaysOn) {
    World rules;
    standOnThePlayerWith(rules, 0.1f);

    const WorldEvents events = rules.step(0.1f, PlayerIntent{});
    EXPECT_NEAR(rules.player().health(), 0.05f, 1e-6f);
    EXPECT_EQ(count(events, WorldEventKind::gameOver), 0);
    EXPECT_EQ(count(events, WorldEventKind::playerHurt, 0), 6);
}

// Every part of a round's state: a played round changes each, and a new round
// gives each back as a new world has it, but the bird, which circles on.
TEST_F(WorldRules, ANewRoundRestoresEveryPartOfTheRoundButTheBird) {
    using Same = bool (*)(const World&, const World&);
    const std::pair<const char*, Same> parts[] = {
        {"player's place",
         [](const World& a, const World& b) { return a.player().position() == b.player().position(); }},
        {"player's gaze",
         [](const World& a, const World& b) {
             return a.player().horizontalAngle() == b.player().horizontalAngle() &&
                    a.player().verticalAngle() == b.player().verticalAngle();
         }},
        {"health", [](const World& a, const World& b) { return a.player().health() == b.player().health(); }},
        {"animals",
         [](const World& a, const World& b) {
             for (std::size_t i = 0; i < a.animals().size(); ++i) {
                 const Creature& x = a.animals()[i];
                 const Creature& y = b.animals()[i];
                 if (x.place != y.place || x.health != y.health || x.speed != y.speed) return false;
             }
             return true;
         }},
        {"spear",
         [](const World& a, const World& b) {
             return a.spear().pose == b.spear().pose && a.spear().active == b.spear().active &&
                    a.spear().direction == b.spear().direction;
         }},
        {"step clock", [](const World& a, const World& b) { return a.stepClock() == b.stepClock(); }},
        {"time", [](const World& a, const World& b) { return a.time() == b.time(); }},
        {"kills", [](const World& a, const World& b) { return a.kills() == b.kills(); }},
        {"god mode used", [](const World& a, const World& b) { return a.godModeUsed() == b.godModeUsed(); }},
    };
    const World fresh;
    // A round: an animal killed at the resting spear, a throw, a walk and a
    // turn in god mode, a hurt, and an animal slowed.
    const glm::vec3 there = settledAnimalPosition(5.0f, 5.0f);
    standStill(1, there);
    world.setAnimalHealth(1, 10);
    world.placeSpear(there);
    PlayerIntent controls;
    controls.forward = true;
    controls.turnYaw = 0.3f;
    controls.godMode = true;
    step(0.0625f, controls);
    controls.throwSpear = true;
    step(0.1f, controls);
    world.setPlayerHealth(0.4f);
    world.setAnimalSpeed(3, 0.5f);
    for (const auto& [name, same] : parts) EXPECT_FALSE(same(world, fresh)) << name << " unchanged by the round";
    const glm::mat4 birdPose = world.bird().pose;
    ASSERT_NE(birdPose, fresh.bird().pose);

    world.newRound(world.valley(), Difficulty::normal);
    for (const auto& [name, same] : parts) EXPECT_TRUE(same(world, fresh)) << name << " not as a new world has it";
    EXPECT_EQ(world.bird().pose, birdPose);
}

TEST_F(WorldRules, StepMovesTheAnimalsTheBirdAndAThrownSpearOnly) {
    standAt(world, {8.0f, 1.0f, 11.0f});
    for (std::size_t i = 0; i < world.animals().size(); ++i) {
        world.placeAnimal(i, {12.0f + static_cast<float>(i), 0.0f, 11.0f});
        world.setAnimalSpeed(i, DifficultyRules::of(Difficulty::normal).animalSpeed);
    }
    const glm::mat4 birdBefore = world.bird().pose;

    EXPECT_TRUE(step(0.1f).empty());
    // Not yet thrown: the spear rests.
    EXPECT_EQ(world.spear().pose, placedAt(spearAside));

    world.flySpearFrom(spearAside, {1.0f, 0.0f, 0.0f});
    step(0.1f);
    EXPECT_NEAR(world.spear().place().x, spearAside.x + 0.2f, 1e-5f);
    EXPECT_EQ(world.spear().place().z, spearAside.z);
    EXPECT_NE(world.bird().pose, birdBefore);
    for (std::size_t i = 0; i < world.animals().size(); ++i)
        EXPECT_LT(world.animals()[i].place.x, 12.0f + static_cast<float>(i)) << "animal " << i + 1;
}

TEST_F(WorldRules, SpearHitsOnlyInsideTwoTenths) {
    world.placeSpear(onTheLake(1.0f));
    standStill(0, onTheLake(1.2f));
    standStill(1, onTheLake(0.81f));
    const WorldEvents events = step(1.0f / 60.0f);
    EXPECT_EQ(world.animals()[0].health, 100);
    EXPECT_EQ(world.animals()[1].health, 90);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, WorldEventKind::animalHit);
    EXPECT_EQ(events[0].animal, 1);
    EXPECT_EQ(events[0].points, 10);
    EXPECT_EQ(events[0].place, onTheLake(0.81f));
}

TEST_F(WorldRules, KilledAnimalComesBackAtItsSpawnPointInTheSameFrame) {
    const glm::vec3 spearAt = onTheLake(1.0f);
    world.placeSpear(spearAt);
    // Chasing a player who stands on the spot: fast, but going nowhere.
    standAt(world, spearAt);
    for (std::size_t i = 0; i < world.animals().size(); ++i) {
        world.setAnimalHealth(i, 10);
        world.setAnimalSpeed(i, 7.0f);
        world.placeAnimal(i, spearAt);
    }
    const WorldEvents events = step(1.0f / 60.0f, flying());

    ASSERT_EQ(events.size(), 8u);
    expectHitsTakeTenAndKillsFollowTheirHit(events);
    for (std::size_t i = 0; i < world.animals().size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "animal " << i + 1);
        const Creature& animal = world.animals()[i];
        EXPECT_EQ(animal.place, spawnGround(i));
        EXPECT_EQ(animal.health, 120);
        EXPECT_EQ(animal.speed, 2.0f);
        const WorldEvent& killed = events[2 * i + 1];
        EXPECT_EQ(killed.kind, WorldEventKind::animalKilled);
        EXPECT_EQ(killed.animal, static_cast<int>(i));
        EXPECT_EQ(killed.place, spearAt) << "where it fell, not where it came back";
    }
}

TEST_F(WorldRules, RespawnedAnimalNeedsTwelveHitsAndComesBackNoStronger) {
    const glm::vec3 spearAt = onTheLake(1.0f);
    world.placeSpear(spearAt);
    standAt(world, spearAt);
    const Creature& animal = world.animals()[0];
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(::testing::Message() << "life " << life + 1);
        world.setAnimalHealth(0, 120);
        world.placeAnimal(0, spearAt);
        for (int frame = 0; frame < 11; ++frame) {
            const WorldEvents events = step(1.0f / 60.0f, flying());
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].kind, WorldEventKind::animalHit);
        }
        EXPECT_EQ(animal.health, 10);
        EXPECT_EQ(animal.place, spearAt);
        const WorldEvents last = step(1.0f / 60.0f, flying());
        ASSERT_EQ(last.size(), 2u);
        expectHitsTakeTenAndKillsFollowTheirHit(last);
        EXPECT_EQ(last[1].kind, WorldEventKind::animalKilled);
        EXPECT_EQ(last[1].animal, 0);
        EXPECT_EQ(animal.health, 120);
        EXPECT_EQ(animal.place.x, 50.0f);
        EXPECT_EQ(animal.speed, 2.0f);
    }
    EXPECT_EQ(World::animalBaseHealth, 100);
    EXPECT_EQ(DifficultyRules::of(Difficulty::normal).animalSpeed, 2.0f);
}

TEST_F(WorldRules, RestingSpearHurtsAnAnimalThatWalksIntoItBeforeAnyThrow) {
    const glm::vec3 start = settledAnimalPosition(8.74f, 11.47f) + glm::vec3(0, 0.12f, 0);
    standAt(world, start);
    const glm::vec3 restingSpear = start - glm::vec3(0.01f);
    world.placeSpear(restingSpear);
    const Creature& animal = world.animals()[0];
    world.placeAnimal(0, start + glm::vec3(1.5f, 0, 0));
    world.setAnimalSpeed(0, DifficultyRules::of(Difficulty::normal).animalSpeed);

    int frames = 0;
    WorldEvents events;
    while (animal.health == 100 && frames < 500) {
        events = step(World::stepSeconds, flying());
        ++frames;
    }
    EXPECT_EQ(animal.health, 90) << "after " << frames << " frames";
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, WorldEventKind::animalHit);
    EXPECT_EQ(events[0].animal, 0);
    EXPECT_EQ(count(step(World::stepSeconds, flying()), WorldEventKind::animalHit, 0), 1);
    EXPECT_EQ(animal.health, 80);
    EXPECT_EQ(world.spear().place(), restingSpear);
    EXPECT_FALSE(world.spear().active);
}

// The spear flies at 2 units a second along -x over the lake; an animal
// walking +x towards a player ahead of it along +x covers exactly half its
// speed a second, at any frame rate.
const glm::vec3 throwFrom = onTheLake(2.5f);

void throwAlongMinusX(World& world) { world.flySpearFrom(throwFrom, {-1.0f, 0.0f, 0.0f}); }

class ScriptedThrow : public WorldRules, public ::testing::WithParamInterface<int> {};

// The hit steps fall every 1/60 s of the flight, at every frame rate alike,
// so every animal takes the same hits.
TEST_P(ScriptedThrow, KillsAndHurtsTheSameAtAnyFrameRate) {
    // In its path for 0.2 s: 12 steps, and 10 kill it.
    standStill(0, throwFrom - glm::vec3(1.05f, 0, 0));
    // Grazed 0.15 off the path: 8 steps.
    standStill(1, onTheLake(throwFrom.x - 2.05f, 0.15f));
    // Walking into the spear at 1 unit a second: they close at 3, 8 steps.
    world.placeAnimal(2, throwFrom - glm::vec3(3.57f, 0, 0));
    world.setAnimalSpeed(2, 2.0f);
    standAt(world, throwFrom + glm::vec3(2.0f, 0, 0));
    // 0.3 off the path: never within reach.
    standStill(3, onTheLake(throwFrom.x - 2.05f, 0.3f));
    throwAlongMinusX(world);

    const int framesPerSecond = GetParam();
    WorldEvents all;
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
        const WorldEvents events = step(1.0f / static_cast<float>(framesPerSecond), flying());
        if (count(events, WorldEventKind::animalKilled, 0) == 1) {
            // The frame's later steps have it chasing again already.
            EXPECT_LT(glm::distance(world.animals()[0].place, spawnGround(0)), 3.0f) << "back at its spawn point";
        }
        all.insert(all.end(), events.begin(), events.end());
    }
    EXPECT_NEAR(world.animals()[2].place.x, throwFrom.x - 1.57f, 1e-3f) << "a steady walk";

    EXPECT_EQ(world.animals()[0].health, 120) << "killed and back";
    EXPECT_EQ(world.animals()[1].health, 20);
    EXPECT_EQ(world.animals()[2].health, 20);
    EXPECT_EQ(world.animals()[3].health, 100);
    expectHitsTakeTenAndKillsFollowTheirHit(all);
    const int hits[] = {10, 8, 8, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(count(all, WorldEventKind::animalHit, i), hits[i]) << "animal " << i + 1;
        EXPECT_EQ(count(all, WorldEventKind::animalKilled, i), i == 0 ? 1 : 0) << "animal " << i + 1;
    }
    EXPECT_EQ(all.size(), 27u) << "hits and the one kill, nothing else";
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, ScriptedThrow, ::testing::Values(10, 30, 60, 240));

// Thirty steps' worth in one frame: eight of them run, and the rest of the
// time is gone, not carried on into the next frames.
TEST_F(WorldRules, AHalfSecondFrameRunsEightStepsAndLetsTheRestGo) {
    standStill(0, throwFrom - glm::vec3(0.1f, 0, 0));
    world.setAnimalHealth(0, 1000);
    throwAlongMinusX(world);
    const WorldEvents events = step(0.5f);
    EXPECT_NEAR(world.spear().place().x, throwFrom.x - 8.0f * 2.0f / 60.0f, 1e-5f);
    EXPECT_FLOAT_EQ(static_cast<float>(world.time()), 8.0f * World::stepSeconds);
    // Within reach at the end of every step that ran: eight hits, not thirty.
    EXPECT_EQ(count(events, WorldEventKind::animalHit, 0), 8);

    step(World::stepSeconds);
    EXPECT_FLOAT_EQ(static_cast<float>(world.time()), 9.0f * World::stepSeconds);
}

TEST_F(WorldRules, EveryFrameOfASixtiethWithTheSpearInsideCostsExactlyTen) {
    standStill(0, throwFrom);
    world.setAnimalHealth(0, 1000000);
    world.placeSpear(throwFrom);
    for (int frame = 1; frame <= 20000; ++frame) {
        const WorldEvents events = step(1.0f / 60.0f);
        ASSERT_EQ(world.animals()[0].health, 1000000 - 10 * frame) << "frame " << frame;
        ASSERT_EQ(events.size(), 1u) << "frame " << frame;
        ASSERT_EQ(events[0].points, 10) << "frame " << frame;
    }
}

// A Game without a window and a round, run frame by frame as the loop would:
// the window reading, then the round's step. The round's clock starts past
// the throw's first wait.
class Throwing : public ::testing::Test {
protected:
    void SetUp() override { round.wait(5.0); }

    // No key held and the pointer at rest; the spear leaves along the view
    // the player last saw.
    WorldEvents frame(float seconds, double cursorX = 640.0) {
        WindowReading input = WindowReading::still(1280, 720);
        input.cursorX = cursorX;
        return round.step(seconds, game.takeIntent(input, seconds)).events;
    }
    // A left-button press delivered during the event poll of a frame `later`
    // seconds on.
    void clickAfter(double later) {
        round.wait(later);
        game.onMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
    }

    Game game;
    Round round{Valley::classic(), Difficulty::normal};
};

TEST_F(Throwing, AnAcceptedClickFliesAtTheNextFrameAlongThePreviousView) {
    EXPECT_EQ(count(frame(World::stepSeconds), WorldEventKind::spearThrown), 0);
    const Player& player = round.world().player();
    const glm::mat4 previousView = player.view();
    const glm::vec3 previousGaze = player.gaze();
    const glm::vec3 eye = player.position();
    // Pressed and released within one event poll: the button is up again when
    // the next frame turns the view.
    clickAfter(0.0);
    game.onMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE);
    const WorldEvents events = frame(World::stepSeconds, 600.0);

    const glm::mat4 launched = SpearFlight::launchPose(eye, previousView);
    ASSERT_EQ(count(events, WorldEventKind::spearThrown), 1);
    EXPECT_EQ(events[0].kind, WorldEventKind::spearThrown);
    EXPECT_EQ(events[0].place, glm::vec3(launched[3]));
    EXPECT_TRUE(round.world().spear().active);
    EXPECT_EQ(round.world().spear().direction, previousGaze);
    EXPECT_EQ(round.world().spear().pose, SpearFlight::flown(launched, previousGaze, World::stepSeconds));
    EXPECT_NE(player.view(), previousView);
}

TEST_F(Throwing, FramesAfterALaunchDoNotThrowAgainUntilTheNextAcceptedClick) {
    frame(0.0f);
    clickAfter(0.0);
    frame(0.0f);
    frame(0.1f);
    const glm::mat4 inFlight = round.world().spear().pose;

    for (int later = 0; later < 3; ++later) EXPECT_TRUE(frame(0.0f).empty());
    clickAfter(0.4);
    EXPECT_TRUE(frame(0.0f).empty());
    EXPECT_EQ(round.world().spear().pose, inFlight);

    // A new accepted click takes the spear back to the player.
    clickAfter(1.0);
    EXPECT_EQ(count(frame(0.0f), WorldEventKind::spearThrown), 1);
    const glm::vec3 eye = round.world().player().position();
    const glm::vec3 relaunched = round.world().spear().place();
    EXPECT_EQ(relaunched.x, eye.x);
    EXPECT_NEAR(relaunched.y, eye.y - 0.05f, 1e-6f);
    EXPECT_EQ(relaunched.z, eye.z);
}

}  // namespace
