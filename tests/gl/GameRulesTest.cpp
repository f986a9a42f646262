#include "GlContext.h"
#include "InputFlagsSnapshot.h"

#include "app/Game.h"
#include "app/InputFlags.h"
#include "objects/Animal.h"
#include "objects/Animation.h"
#include "objects/Spear.h"
#include "world/Water.h"

#include <glm/gtc/matrix_transform.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace {

// The console wait after "GAME OVER!" reads standard input; point it at an
// empty file for the test's duration so it returns at once, even from a terminal.
class EmptyStandardInput {
public:
    EmptyStandardInput() : saved(dup(STDIN_FILENO)) {
        const int empty = open("/dev/null", O_RDONLY);
        dup2(empty, STDIN_FILENO);
        close(empty);
    }
    ~EmptyStandardInput() {
        if (saved >= 0) {
            dup2(saved, STDIN_FILENO);
            close(saved);
        } else {
            close(STDIN_FILENO);
        }
    }
    EmptyStandardInput(const EmptyStandardInput&) = delete;
    EmptyStandardInput& operator=(const EmptyStandardInput&) = delete;

private:
    int saved;
};

const glm::mat4 identity(1.0f);
const glm::vec3 farAway(100.0f, 0.0f, 100.0f);
const glm::vec3 spearAside(-100.0f, 0.0f, -100.0f);

glm::mat4 placedAt(glm::vec3 point) { return glm::translate(identity, point); }

// A Game with the moving objects the rules touch, built without programs,
// and every process-wide flag back at its start value.
class GameRules : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        startingFlags.restore();
        for (auto& animal : game.animals) {
            animal = std::make_unique<Animal>(identity, nullptr, 100, 2.0f);
            animal->model[3] = glm::vec4(farAway, 1.0f);
        }
        game.water = std::make_unique<Water>(identity, nullptr, 4, 4, -0.8);
        game.bird = std::make_unique<Animation>(identity, nullptr);
        game.spear = std::make_unique<Spear>(placedAt(spearAside), nullptr);
        for (int slot = 2; slot < 6; ++slot) game.models[slot] = placedAt(farAway);
    }

    void TearDown() override {
        startingFlags.restore();
        GlTest::TearDown();
    }

    // Where a motionless animal stands after its chase step: 0.1 over the ground.
    glm::vec3 settledAnimalPosition(float x, float z) const {
        return {x, static_cast<float>(game.noise.groundHeight(x, z, 0.1)), z};
    }

    // An animal that stays where it is put (its chase only settles its height).
    Animal& stillAnimalAt(int index, glm::vec3 point) {
        Animal& animal = *game.animals[index];
        animal.speed = 0.0f;
        animal.model[3] = glm::vec4(point, 1.0f);
        return animal;
    }

    // Runs one rule step with the frame time the loop would have stored.
    void step(float seconds) {
        game.deltaTime = seconds;
        game.updateWorld(seconds);
    }

    Game game;
};

TEST_F(GameRules, EveryTouchingAnimalDrainsHalfTheHealthPerSecond) {
    const glm::vec3 here = settledAnimalPosition(5.0f, 5.0f);
    game.position = here;
    stillAnimalAt(0, here);
    stillAnimalAt(1, here);
    step(0.1f);
    EXPECT_NEAR(game.health, 0.9f, 1e-6f);
    EXPECT_EQ(game.quit, 0);
}

TEST_F(GameRules, GodModeNeverLosesHealth) {
    const glm::vec3 here = settledAnimalPosition(5.0f, 5.0f);
    game.position = here;
    for (int i = 0; i < 4; ++i) stillAnimalAt(i, here);
    godMode = true;
    for (int frame = 0; frame < 10; ++frame) step(0.5f);
    EXPECT_EQ(game.health, 1.0f);
    EXPECT_EQ(game.quit, 0);
}

TEST_F(GameRules, ContactStartsStrictlyInsideTwoTenths) {
    game.position = {5.0f, 0.0f, 5.0f};
    game.deltaTime = 0.2f;
    game.models[2] = placedAt(game.position + glm::vec3(0.0f, 0.2f, 0.0f));
    game.applyContactDamage();
    EXPECT_EQ(game.health, 1.0f);

    game.models[2] = placedAt(game.position + glm::vec3(0.0f, 0.0f, 0.19f));
    game.applyContactDamage();
    EXPECT_NEAR(game.health, 0.9f, 1e-6f);
}

TEST_F(GameRules, LastDropClampsAtZeroAndEndsTheGameInThatFrame) {
    const glm::vec3 here = settledAnimalPosition(5.0f, 5.0f);
    game.position = here;
    stillAnimalAt(0, here);
    game.health = 0.1f;

    EmptyStandardInput noKeys;
    testing::internal::CaptureStdout();
    step(0.5f);
    const std::string output = testing::internal::GetCapturedStdout();

    EXPECT_EQ(game.health, 0.0f);
    EXPECT_EQ(output.rfind("GAME OVER!\n", 0), 0u) << output;
    EXPECT_EQ(game.quit, 1);
}

TEST_F(GameRules, HealthAboveZeroPlaysOn) {
    const glm::vec3 here = settledAnimalPosition(5.0f, 5.0f);
    game.position = here;
    stillAnimalAt(0, here);
    game.health = 0.1f;
    testing::internal::CaptureStdout();
    step(0.1f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NEAR(game.health, 0.05f, 1e-6f);
    EXPECT_EQ(game.quit, 0);
}

TEST_F(GameRules, StepMovesTheObjectsAndCopiesTheirModels) {
    const glm::mat4 terrainSlot = placedAt({1, 2, 3});
    const glm::mat4 waterSlot = placedAt({4, 5, 6});
    game.models[0] = terrainSlot;
    game.models[1] = waterSlot;
    game.position = {8.0f, 1.0f, 11.0f};
    for (int i = 0; i < 4; ++i) game.animals[i]->model[3] = glm::vec4(12.0f + i, 0, 11, 1);
    const glm::mat4 birdBefore = game.bird->model;
    game.spear->direction = {1.0f, 0.0f, 0.0f};

    step(0.1f);
    // Not yet armed: the spear rests.
    EXPECT_EQ(game.spear->model, placedAt(spearAside));

    spearActive = true;
    step(0.1f);
    EXPECT_EQ(glm::vec3(game.spear->model[3]), spearAside + glm::vec3(0.2f, 0.0f, 0.0f));
    EXPECT_NE(game.bird->model, birdBefore);
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(game.animals[i]->model[3].x, 12.0f + i) << "animal " << i + 1;
        EXPECT_EQ(game.models[2 + i], game.animals[i]->model) << "animal " << i + 1;
    }
    EXPECT_EQ(game.models[6], game.spear->model);
    EXPECT_EQ(game.models[7], game.bird->model);
    EXPECT_EQ(game.models[0], terrainSlot);
    EXPECT_EQ(game.models[1], waterSlot);
}

TEST_F(GameRules, SpearHitsOnlyInsideTwoTenths) {
    const glm::vec3 spearAt(20.0f, 1.0f, 20.0f);
    game.spear->model = placedAt(spearAt);
    game.models[2] = placedAt(spearAt + glm::vec3(0.2f, 0.0f, 0.0f));
    game.models[3] = placedAt(spearAt + glm::vec3(0.0f, -0.19f, 0.0f));
    game.checkSpearHits();
    EXPECT_EQ(game.animals[0]->health, 100);
    EXPECT_EQ(game.animals[1]->health, 90);
}

TEST_F(GameRules, KilledAnimalComesBackAtItsSpawnPointInTheSameFrame) {
    const glm::vec3 spearAt(20.0f, 1.0f, 20.0f);
    game.spear->model = placedAt(spearAt);
    for (int i = 0; i < 4; ++i) {
        Animal& animal = *game.animals[i];
        animal.health = 10;
        animal.speed = 7.0f;
        animal.model = glm::scale(placedAt(spearAt), glm::vec3(0.5f));
        game.models[2 + i] = animal.model;
    }
    game.checkSpearHits();

    for (int i = 0; i < 4; ++i) {
        const Animal& animal = *game.animals[i];
        const SpawnPoint spawn = Game::animalSpawnPoints[i];
        const float ground = static_cast<float>(game.noise.groundHeight(spawn.x, spawn.z, 0.0));
        EXPECT_EQ(glm::vec3(animal.model[3]), glm::vec3(spawn.x, ground, spawn.z))
            << "animal " << i + 1;
        EXPECT_EQ(animal.health, 120);
        EXPECT_EQ(animal.speed, 2.0f);
        // Only the translation moves: the half-size scale stays.
        EXPECT_EQ(animal.model[0], glm::vec4(0.5f, 0, 0, 0));
    }
}

TEST_F(GameRules, RespawnedAnimalNeedsTwelveHitsAndComesBackNoStronger) {
    Animal& animal = *game.animals[0];
    const glm::vec3 spearAt(20.0f, 1.0f, 20.0f);
    game.spear->model = placedAt(spearAt);
    for (int life = 0; life < 2; ++life) {
        animal.health = 120;
        animal.model = placedAt(spearAt);
        game.models[2] = animal.model;
        for (int frame = 0; frame < 11; ++frame) game.checkSpearHits();
        EXPECT_EQ(animal.health, 10);
        EXPECT_EQ(glm::vec3(animal.model[3]), spearAt);
        game.checkSpearHits();
        EXPECT_EQ(animal.health, 120) << "life " << life + 1;
        EXPECT_EQ(animal.model[3].x, 50.0f);
        EXPECT_EQ(animal.speed, 2.0f);
    }
    EXPECT_EQ(game.animalBaseHealth, 100.0f);
    EXPECT_EQ(game.animalBaseSpeed, 2.0f);
}

TEST_F(GameRules, RestingSpearHurtsAnAnimalThatWalksIntoItBeforeAnyThrow) {
    const glm::vec3 start = settledAnimalPosition(8.74f, 11.47f) + glm::vec3(0, 0.12f, 0);
    game.position = start;
    const glm::vec3 restingSpear = start - glm::vec3(0.01f);
    game.spear->model = placedAt(restingSpear);
    Animal& animal = *game.animals[0];
    animal.model = glm::scale(placedAt(start + glm::vec3(1.5f, 0, 0)), glm::vec3(0.5f));
    godMode = true;

    int frames = 0;
    while (animal.health == 100 && frames < 500) {
        step(0.02f);
        ++frames;
    }
    EXPECT_EQ(animal.health, 90) << "after " << frames << " frames";
    step(0.02f);
    EXPECT_EQ(animal.health, 80);
    EXPECT_EQ(glm::vec3(game.spear->model[3]), restingSpear);
    EXPECT_FALSE(spearActive);
}

// An animal on a steady walk whatever the player does: at any frame rate it
// stands in the same places at the same times.
class Walker : public Animal {
public:
    Walker(glm::vec3 at, glm::vec3 velocity, int health)
        : Animal(identity, nullptr, health, 0.0f), velocity(velocity) {
        model[3] = glm::vec4(at, 1.0f);
    }
    void chase(float seconds, glm::vec3) override { model[3] += glm::vec4(velocity * seconds, 0.0f); }

    glm::vec3 velocity;
};

const glm::vec3 standing(0.0f);
const glm::vec3 throwFrom(20.0f, 1.0f, 20.0f);

void throwAlongX(Game& game) {
    spearActive = true;
    spearLaunched = true;
    game.spear->model = placedAt(throwFrom);
    game.spear->direction = {1.0f, 0.0f, 0.0f};
}

class ScriptedThrow : public GameRules, public ::testing::WithParamInterface<int> {};

// The spear flies at 2 units a second; the hit steps fall every 1/60 s of the
// flight, at every frame rate alike, so every animal takes the same hits.
TEST_P(ScriptedThrow, KillsAndHurtsTheSameAtAnyFrameRate) {
    // In its path for 0.2 s: 12 steps, and 10 kill it.
    game.animals[0] = std::make_unique<Walker>(throwFrom + glm::vec3(1.05f, 0, 0), standing, 100);
    // Grazed 0.15 off the path: 8 steps.
    game.animals[1] = std::make_unique<Walker>(throwFrom + glm::vec3(2.05f, 0, 0.15f), standing, 100);
    // Walking into the spear: they close at 3 units a second, 8 steps.
    game.animals[2] = std::make_unique<Walker>(throwFrom + glm::vec3(3.57f, 0, 0), glm::vec3(-1, 0, 0), 100);
    // 0.3 off the path: never within reach.
    game.animals[3] = std::make_unique<Walker>(throwFrom + glm::vec3(2.05f, 0, 0.3f), standing, 100);
    throwAlongX(game);
    godMode = true;

    const int framesPerSecond = GetParam();
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame) step(1.0f / static_cast<float>(framesPerSecond));

    EXPECT_EQ(game.animals[0]->health, 120) << "killed and back";
    EXPECT_EQ(game.animals[0]->model[3].x, Game::animalSpawnPoints[0].x);
    EXPECT_EQ(game.animals[1]->health, 20);
    EXPECT_EQ(game.animals[2]->health, 20);
    EXPECT_EQ(game.animals[3]->health, 100);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, ScriptedThrow, ::testing::Values(10, 30, 60, 240));

TEST_F(GameRules, AHalfSecondFrameHitsAnAnimalThePathCrossesForTheTimeSpentThere) {
    game.animals[0] = std::make_unique<Walker>(throwFrom + glm::vec3(0.52f, 0, 0), standing, 1000);
    throwAlongX(game);
    step(0.5f);
    // The spear ends the frame 0.48 past the animal, having spent 0.2 s of it
    // within reach: 12 steps, not the frame's 30.
    EXPECT_EQ(glm::vec3(game.spear->model[3]), throwFrom + glm::vec3(1.0f, 0, 0));
    EXPECT_EQ(game.animals[0]->health, 1000 - 120);
}

TEST_F(GameRules, EveryFrameOfASixtiethWithTheSpearInsideCostsExactlyTen) {
    game.animals[0] = std::make_unique<Walker>(throwFrom, standing, 1000000);
    game.spear->model = placedAt(throwFrom);
    for (int frame = 1; frame <= 20000; ++frame) {
        step(1.0f / 60.0f);
        ASSERT_EQ(game.animals[0]->health, 1000000 - 10 * frame) << "frame " << frame;
    }
}

// What the camera reads in a frame in which no key is held and the pointer rests.
CameraInput quietFrame() { return CameraInput::still(1280, 720); }

// A left-button press delivered during the event poll of the frame that began at `time`.
void clickDuringFrame(double time) {
    frameTime = time;
    Game::mouseButtonCallback(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
}

TEST_F(GameRules, AnAcceptedClickFliesAtTheNextFrameAlongThePreviousView) {
    game.applyCameraInput(quietFrame(), 0.016f);
    const glm::mat4 previousView = game.view;
    const glm::vec3 previousDirection = game.direction;
    const glm::vec3 eye = game.position;
    // Pressed and released within one event poll: the button is up again when
    // the next frame turns the view.
    clickDuringFrame(5.0);
    Game::mouseButtonCallback(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
    CameraInput turning = quietFrame();
    turning.cursorX = 600.0;
    game.applyCameraInput(turning, 0.016f);

    EXPECT_TRUE(spearLaunched);
    EXPECT_EQ(game.spear->direction, previousDirection);
    EXPECT_EQ(game.spear->model, Spear::launchModel(eye, previousView));
    EXPECT_NE(game.view, previousView);
}

TEST_F(GameRules, FramesAfterALaunchDoNotThrowAgainUntilTheNextAcceptedClick) {
    game.applyCameraInput(quietFrame(), 0.016f);
    clickDuringFrame(5.0);
    game.applyCameraInput(quietFrame(), 0.016f);
    game.spear->update(0.5f);
    const glm::mat4 inFlight = game.spear->model;

    for (int frame = 0; frame < 3; ++frame) game.applyCameraInput(quietFrame(), 0.016f);
    clickDuringFrame(5.5);
    game.applyCameraInput(quietFrame(), 0.016f);
    EXPECT_EQ(game.spear->model, inFlight);

    // A new accepted click takes the spear back to the player.
    clickDuringFrame(6.5);
    game.applyCameraInput(quietFrame(), 0.016f);
    const glm::vec3 relaunched(game.spear->model[3]);
    EXPECT_EQ(relaunched.x, game.position.x);
    EXPECT_NEAR(relaunched.y, game.position.y - 0.05f, 1e-6f);
    EXPECT_EQ(relaunched.z, game.position.z);
}

}  // namespace
