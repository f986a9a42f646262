#include "rules/World.h"

#include "rules/DifficultyRules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double contactDistance = 0.2;
constexpr double hitDistance = 0.2;
// Per hit step of 1/60 s the spear spends within the hit distance.
constexpr int spearDamage = 10;
// Applied to the base stats, never to the current ones, so the tenth death
// brings an animal back no stronger than the first.
constexpr float respawnFactor = 1.2f;
// The unthrown spear rests just beside the eye.
constexpr double restingOffset = 0.01;

double distanceBetween(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 difference = a - b;
    return std::sqrt(static_cast<double>(glm::dot(difference, difference)));
}

// Where a straight move from `from` to `to` stood `back` of the way before its
// end; at 0 exactly `to`.
glm::vec3 before(glm::vec3 from, glm::vec3 to, double back) { return to - (to - from) * static_cast<float>(back); }

glm::vec3 groundPoint(SpawnPoint spawn, const NoiseGenerator& noise) {
    return {spawn.x, static_cast<float>(noise.groundHeight(spawn.x, spawn.z, 0.0)), spawn.z};
}

}  // namespace

World::World(const Valley& valley, Difficulty chosen)
    : land(valley), heights(valley.noise()), player(heights, valley.startSpot().x, valley.startSpot().z),
      difficulty(chosen) {
    const glm::vec3 eye = player.position;
    spear.pose[3] = glm::vec4(static_cast<float>(static_cast<double>(eye.x) - restingOffset),
                              static_cast<float>(static_cast<double>(eye.y) - restingOffset),
                              static_cast<float>(static_cast<double>(eye.z) - restingOffset), 1.0f);
    for (std::size_t i = 0; i < animals.size(); ++i) {
        animals[i].spawn = land.spawnPoints()[i];
        animals[i].place = groundPoint(animals[i].spawn, heights);
        animals[i].health = animalBaseHealth;
        animals[i].speed = DifficultyRules::of(difficulty).animalSpeed;
    }
}

// The throw leaves along the gaze and view the player saw last frame, before
// this step turns and moves them.
WorldEvents World::step(float seconds, const PlayerControls& controls) {
    WorldEvents events;
    time += seconds;
    godModeUsed = godModeUsed || controls.godMode;
    if (controls.throwSpear) {
        spear.launch(player.position, player.gaze(), player.view());
        events.push_back({WorldEventKind::spearThrown, -1, 0, 0.0f, spear.place()});
    }
    player.steer(controls, seconds, heights);
    updateWorld(seconds, controls.godMode, events);
    return events;
}

void World::newRound(const Valley& valley, Difficulty pace) {
    World fresh(valley, pace);
    fresh.bird = bird;
    *this = fresh;
}

void World::updateWorld(float seconds, bool godMode, WorldEvents& events) {
    HuntPositions start{spear.place(), {}};
    for (std::size_t i = 0; i < animals.size(); ++i) start.animals[i] = animals[i].place;

    for (Creature& animal : animals)
        animal.place = Creature::chaseStep(animal.place, animal.speed, seconds, player.position, heights);
    bird.update(seconds);
    spear.fly(seconds);

    if (!godMode) applyContactDamage(seconds, events);
    const int hitSteps = hitClock.advance(seconds);
    checkSpearHits(start, hitSteps, hitSteps > 1 ? hitClock.stepSeconds() / seconds : 0.0, events);
    // Contact damage clamps at exactly 0, so the comparison is reachable.
    if (player.health == 0.0f) events.push_back({WorldEventKind::gameOver});
}

void World::applyContactDamage(float seconds, WorldEvents& events) {
    for (std::size_t i = 0; i < animals.size(); ++i) {
        if (distanceBetween(animals[i].place, player.position) >= contactDistance) continue;
        const float before = player.health;
        player.health = std::max(0.0f, player.health - seconds * DifficultyRules::of(difficulty).healthDrainPerSecond);
        events.push_back(
            {WorldEventKind::playerHurt, static_cast<int>(i), 0, before - player.health, animals[i].place});
    }
}

// The spear hurts wherever it is, in flight or still resting unthrown. Each
// step is a moment on the way from the frame's start to its end, so a long
// frame cannot carry the spear past an animal unseen, and hurts no more than
// the time the spear really spends near it.
void World::checkSpearHits(const HuntPositions& start, int steps, double stepShare, WorldEvents& events) {
    const glm::vec3 spearEnd = spear.place();
    for (std::size_t i = 0; i < animals.size(); ++i) {
        const glm::vec3 animalEnd = animals[i].place;
        // Earliest first: once killed, the animal is off the path the later steps look along.
        for (int step = steps - 1; step >= 0; --step) {
            const double back = step * stepShare;
            const glm::vec3 animalThen = before(start.animals[i], animalEnd, back);
            const double distance = distanceBetween(before(start.spear, spearEnd, back), animalThen);
            if (distance < hitDistance && strike(i, animalThen, events)) break;
        }
    }
}

bool World::strike(std::size_t index, glm::vec3 place, WorldEvents& events) {
    Creature& animal = animals[index];
    animal.health -= spearDamage;
    const int which = static_cast<int>(index);
    events.push_back({WorldEventKind::animalHit, which, spearDamage, 0.0f, place});
    if (animal.health > 0) return false;
    respawn(animal);
    ++kills;
    events.push_back({WorldEventKind::animalKilled, which, 0, 0.0f, place});
    return true;
}

void World::respawn(Creature& animal) const {
    animal.place = groundPoint(animal.spawn, heights);
    animal.health = static_cast<int>(animalBaseHealth * respawnFactor);
    // Whole units, as the respawned animal's speed always was.
    animal.speed = static_cast<float>(static_cast<int>(DifficultyRules::of(difficulty).animalSpeed * respawnFactor));
}
