#include "rules/BirdFlight.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float birdScale = 0.1f;
const glm::vec3 startPlace(6.0f, 1.0f, 13.8f);
// Top of the body and line of the wing hinges; flat wings have their tips here too.
constexpr float hingeHeight = 0.75f;
constexpr float wingsUp = 0.8f;
constexpr float wingsDown = -0.8f;
// flapTime runs from 0 to a little past 100 per beat: wings up for the first half.
constexpr float flapRate = 100.0f;
constexpr float halfBeat = 50.0f;
constexpr float fullBeat = 100.0f;
// In model units, so one world unit per second after the 0.1 scale.
constexpr float flightSpeed = 10.0f;

}  // namespace

BirdFlight::BirdFlight() : pose(glm::scale(glm::mat4(1.0f), glm::vec3(birdScale))) {
    pose[3] = glm::vec4(startPlace, 1.0f);
}

void BirdFlight::update(float seconds) {
    pose = fly(pose, seconds);
    const int steps = flapClock.advance(seconds);
    const float stepSeconds = static_cast<float>(flapClock.stepSeconds());
    for (int step = 0; step < steps; ++step) wingHeight = flap(flapTime, stepSeconds);
}

float BirdFlight::tipHeight() const { return wingHeight + hingeHeight; }

glm::mat4 BirdFlight::fly(const glm::mat4& pose, float seconds) {
    const glm::mat4 advanced = glm::translate(pose, glm::vec3(flightSpeed * seconds, 0.0f, 0.0f));
    return glm::rotate(advanced, -seconds, glm::vec3(0.0f, 1.0f, 0.0f));
}

float BirdFlight::flap(float& flapTime, float seconds) {
    flapTime += seconds * flapRate;
    const float height = flapTime < halfBeat ? wingsUp : wingsDown;
    if (flapTime > fullBeat) flapTime = 0.0f;
    return height;
}

std::array<glm::vec3, 12> BirdFlight::wingPositions(float tipHeight) {
    const float root = hingeHeight;  // top of the body, where the wings hinge
    return {{
        {-1, -0.2f, 0},
        {1, -0.2f, 0},
        {1, root, 0},
        {-1, root, 0},  // body
        {0.5f, root, 0},
        {0.5f, tipHeight, 2},
        {-0.75f, tipHeight, 2},
        {-0.75f, root, 0},
        {0.5f, root, 0},
        {0.5f, tipHeight, -2},
        {-0.75f, tipHeight, -2},
        {-0.75f, root, 0},
    }};
}
