#include "rules/World.h"
#include "rules/WorldLayout.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// A frame clock: the length of each frame in turn.
struct FrameClock {
    std::string name;
    std::function<float(int frame)> length;
};

FrameClock steady(int framesPerSecond) {
    return {std::to_string(framesPerSecond) + " Hz", [framesPerSecond](int) { return 1.0f / framesPerSecond; }};
}

// Frames of a half to one and a half times a thirtieth, in no order.
FrameClock jittered() {
    auto lengths = std::make_shared<std::vector<float>>();
    std::mt19937 draws(44);
    std::uniform_real_distribution<float> share(0.5f, 1.5f);
    for (int frame = 0; frame < 20000; ++frame) lengths->push_back(share(draws) / 30.0f);
    return {"jittered", [lengths](int frame) { return (*lengths)[static_cast<std::size_t>(frame) % lengths->size()]; }};
}

std::vector<FrameClock> clocks() { return {steady(12), steady(25), steady(60), steady(144), jittered()}; }

bool over(const WorldEvents& events) {
    return std::any_of(events.begin(), events.end(),
                       [](const WorldEvent& event) { return event.kind == WorldEventKind::gameOver; });
}

// Seconds of the rules' own clock a standing player lasts in the classic valley.
double idleRound(const FrameClock& clock) {
    World world;
    for (int frame = 0; world.time() < 300.0; ++frame)
        if (over(world.step(clock.length(frame), PlayerIntent{}))) break;
    return world.time();
}

TEST(FrameClock, AnIdleRoundLastsTheSameAtEveryFrameRate) {
    const double atSixty = idleRound(steady(60));
    EXPECT_NEAR(atSixty, 34.5, 1.0);
    for (const FrameClock& clock : clocks())
        EXPECT_NEAR(idleRound(clock), atSixty, World::stepSeconds * 1.01) << clock.name;
}

// At 144 frames a second most frames fall between two steps of the rules: the
// picture still moves on at every one, never ahead of the rules.
TEST(FrameClock, FramesBetweenStepsShowTheWalkAndTheChaseMovingOnAtEveryFrame) {
    World world;
    PlayerIntent walking;
    walking.forward = true;
    // The picture runs a step behind the rules: from the first step on.
    world.step(World::stepSeconds, walking);
    glm::vec3 eye = world.pictured().player().position();
    glm::vec3 animal = world.pictured().animals()[0].place;
    int framesWithoutAStep = 0;
    for (int frame = 0; frame < 144; ++frame) {
        const double before = world.time();
        world.step(1.0f / 144.0f, walking);
        framesWithoutAStep += world.time() == before;
        const World shown = world.pictured();
        EXPECT_NE(shown.player().position(), eye) << "frame " << frame;
        EXPECT_NE(shown.animals()[0].place, animal) << "frame " << frame;
        EXPECT_GE(glm::distance(shown.animals()[0].place, world.player().position()),
                  glm::distance(world.animals()[0].place, world.player().position()) - 1e-4f)
            << "frame " << frame;
        eye = shown.player().position();
        animal = shown.animals()[0].place;
    }
    EXPECT_GT(framesWithoutAStep, 50);
}

// Over the lake the water is level: the bear wades on it, and a spear thrown
// level at its height meets it.
constexpr float lakeZ = 1.0f;
glm::vec3 onTheLake(float x) { return {x, static_cast<float>(scene::waterLevel), lakeZ}; }

struct Throw {
    int hits = 0;
    int kills = 0;
    int others = 0;
};

// A flying player over the lake throws along -x at the first frame past half a
// second, at the bear walking towards them along +x; the other animals wait
// far off.
Throw throwAtTheBear(const FrameClock& clock) {
    World world;
    world.placePlayer(onTheLake(2.5f) + glm::vec3(0.0f, 0.05f, 0.0f), -glm::half_pi<float>(),
                      world.player().verticalAngle());
    for (std::size_t i = 0; i < world.animals().size(); ++i) {
        world.placeAnimal(i, {100.0f, 0.0f, 100.0f});
        world.setAnimalSpeed(i, 0.0f);
    }
    world.placeAnimal(0, onTheLake(-1.0f));
    world.setAnimalSpeed(0, 2.0f);
    PlayerIntent controls;
    controls.godMode = true;
    Throw result;
    bool thrown = false;
    for (int frame = 0; world.time() < 3.0; ++frame) {
        controls.throwSpear = !thrown && world.time() >= 0.5;
        thrown = thrown || controls.throwSpear;
        for (const WorldEvent& event : world.step(clock.length(frame), controls)) {
            const bool bear = event.animal == 0;
            result.hits += event.kind == WorldEventKind::animalHit && bear;
            result.kills += event.kind == WorldEventKind::animalKilled && bear;
            result.others += event.kind == WorldEventKind::animalHit && !bear;
        }
    }
    return result;
}

TEST(FrameClock, AThrowAtTheBearHitsItAlikeAtEveryFrameRate) {
    const Throw atSixty = throwAtTheBear(steady(60));
    ASSERT_GT(atSixty.hits, 0);
    for (const FrameClock& clock : clocks()) {
        const Throw played = throwAtTheBear(clock);
        EXPECT_EQ(played.hits, atSixty.hits) << clock.name;
        EXPECT_EQ(played.kills, 0) << clock.name;
        EXPECT_EQ(played.others, 0) << clock.name;
    }
}

}  // namespace
