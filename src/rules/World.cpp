#include "rules/World.h"

#include "rules/DifficultyRules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double contactDistance = 0.2;
constexpr double hitDistance = 0.2;
// Per step the spear spends within the hit distance.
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

glm::vec3 groundPoint(SpawnPoint spawn, const NoiseGenerator& noise) {
    return {spawn.x, static_cast<float>(noise.groundHeight(spawn.x, spawn.z, 0.0)), spawn.z};
}

// A killed animal is back at its spawn point at once: the picture must not
// draw it crossing the valley in between.
bool killedSince(const WorldEvents& events, std::size_t first, std::size_t animal) {
    return std::any_of(events.begin() + static_cast<std::ptrdiff_t>(first), events.end(), [&](const WorldEvent& event) {
        return event.kind == WorldEventKind::animalKilled && event.animal == static_cast<int>(animal);
    });
}

bool endsTheRound(const WorldEvents& events) {
    return std::any_of(events.begin(), events.end(),
                       [](const WorldEvent& event) { return event.kind == WorldEventKind::gameOver; });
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
// this frame turns them; the look turns at once, at the frame's own pace.
WorldEvents World::step(float seconds, const PlayerControls& controls) {
    WorldEvents events;
    godModeUsed = godModeUsed || controls.godMode;
    if (controls.throwSpear) {
        spear.launch(player.position, player.gaze(), player.view());
        motion.spear = glm::mat4(0.0f);
        events.push_back({WorldEventKind::spearThrown, -1, 0, 0.0f, spear.place()});
    }
    player.turn(controls);
    const int steps = stepClock.advance(seconds);
    for (int i = 0; i < steps && !endsTheRound(events); ++i) advance(controls, events);
    return events;
}

void World::newRound(const Valley& valley, Difficulty pace) {
    World fresh(valley, pace);
    fresh.bird = bird;
    *this = fresh;
}

World World::pictured() const {
    World shown = *this;
    const float back = static_cast<float>(1.0 - stepClock.leftover());
    shown.player.position -= motion.eye * back;
    for (std::size_t i = 0; i < animals.size(); ++i) shown.animals[i].place -= motion.animals[i] * back;
    shown.spear.pose -= motion.spear * back;
    shown.bird.pose -= motion.bird * back;
    return shown;
}

void World::advance(const PlayerControls& controls, WorldEvents& events) {
    const glm::vec3 eye = player.position;
    std::array<glm::vec3, scene::animalCount> places;
    for (std::size_t i = 0; i < animals.size(); ++i) places[i] = animals[i].place;
    const glm::mat4 spearPose = spear.pose;
    const glm::mat4 birdPose = bird.pose;
    const std::size_t firstEvent = events.size();

    player.walk(controls, stepSeconds, heights);
    time += stepSeconds;
    updateWorld(controls.godMode, events);

    motion.eye = player.position - eye;
    for (std::size_t i = 0; i < animals.size(); ++i)
        motion.animals[i] = killedSince(events, firstEvent, i) ? glm::vec3(0.0f) : animals[i].place - places[i];
    motion.spear = spear.pose - spearPose;
    motion.bird = bird.pose - birdPose;
}

void World::updateWorld(bool godMode, WorldEvents& events) {
    for (Creature& animal : animals)
        animal.place = Creature::chaseStep(animal.place, animal.speed, stepSeconds, player.position, heights);
    bird.update(stepSeconds);
    spear.fly(stepSeconds);

    if (!godMode) applyContactDamage(events);
    checkSpearHits(events);
    // Contact damage clamps at exactly 0, so the comparison is reachable.
    if (player.health == 0.0f) events.push_back({WorldEventKind::gameOver});
}

void World::applyContactDamage(WorldEvents& events) {
    for (std::size_t i = 0; i < animals.size(); ++i) {
        if (distanceBetween(animals[i].place, player.position) >= contactDistance) continue;
        const float before = player.health;
        player.health =
            std::max(0.0f, player.health - stepSeconds * DifficultyRules::of(difficulty).healthDrainPerSecond);
        events.push_back(
            {WorldEventKind::playerHurt, static_cast<int>(i), 0, before - player.health, animals[i].place});
    }
}

// The spear hurts wherever it is, in flight or still resting unthrown.
void World::checkSpearHits(WorldEvents& events) {
    for (std::size_t i = 0; i < animals.size(); ++i)
        if (distanceBetween(spear.place(), animals[i].place) < hitDistance) strike(i, events);
}

void World::strike(std::size_t index, WorldEvents& events) {
    Creature& animal = animals[index];
    animal.health -= spearDamage;
    const int which = static_cast<int>(index);
    const glm::vec3 place = animal.place;
    events.push_back({WorldEventKind::animalHit, which, spearDamage, 0.0f, place});
    if (animal.health > 0) return;
    respawn(animal);
    ++kills;
    events.push_back({WorldEventKind::animalKilled, which, 0, 0.0f, place});
}

void World::respawn(Creature& animal) const {
    animal.place = groundPoint(animal.spawn, heights);
    animal.health = static_cast<int>(animalBaseHealth * respawnFactor);
    // Whole units, as the respawned animal's speed always was.
    animal.speed = static_cast<float>(static_cast<int>(DifficultyRules::of(difficulty).animalSpeed * respawnFactor));
}
