/*
 * Runs a round in fixed steps. A frame's throw and look take effect at once; then each whole step
 * walks the player, lets the animals chase the place just reached, moves the bird and the spear,
 * and judges touches and hits on the new places. What happens is added to one list of events,
 * which also tells the loop when the round is over. Each step records how far things moved, and
 * the picture between two steps is a copy of the world moved back by a share of that.
 */
#include "rules/World.h"

#include "rules/DifficultyRules.h"

#include <glm/gtc/matrix_transform.hpp>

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
    // Events pile up over all the steps of a frame, so the search starts at this step's first: a
    // kill in step one must not blank the animal's motion in step two.
    return std::any_of(events.begin() + static_cast<std::ptrdiff_t>(first), events.end(), [&](const WorldEvent& event) {
        return event.kind == WorldEventKind::animalKilled && event.animal == static_cast<int>(animal);
    });
}

}  // namespace

World::World(const Valley& valley, Difficulty chosen)
    : land(valley), heights(valley.noise()), you(heights, valley.startSpot().x, valley.startSpot().z),
      roundDifficulty(chosen) {
    const glm::vec3 eye = you.position();
    spearFlight.pose[3] = glm::vec4(static_cast<float>(static_cast<double>(eye.x) - restingOffset),
                                    static_cast<float>(static_cast<double>(eye.y) - restingOffset),
                                    static_cast<float>(static_cast<double>(eye.z) - restingOffset), 1.0f);
    // Spawn points are read by index, so the valley must give at least one for each animal.
    for (std::size_t i = 0; i < herd.size(); ++i) {
        herd[i].spawn = land.spawnPoints()[i];
        herd[i].place = groundPoint(herd[i].spawn, heights);
        herd[i].health = animalBaseHealth;
        herd[i].speed = DifficultyRules::of(roundDifficulty).animalSpeed;
    }
}

// The throw leaves along the gaze and view the player saw last frame, before
// this frame turns them; the look turns at once, at the frame's own pace.
WorldEvents World::step(float seconds, const PlayerIntent& intent) {
    WorldEvents events;
    // Latched before any step runs, so it counts even in a frame too short to complete one; only a
    // new round clears it.
    godModeSeen = godModeSeen || intent.godMode;
    if (intent.throwSpear) {
        spearFlight.launch(you.position(), you.gaze(), you.view());
        // The last step's motion belongs to the pose before the throw; taken off the new pose, it
        // would draw the spear in the wrong place.
        motion.spear = glm::mat4(0.0f);
        events.push_back({WorldEventKind::spearThrown, -1, 0, 0.0f, spearFlight.place()});
    }
    you.turn(intent);
    const int steps = frameSteps.advance(seconds);
    for (int i = 0; i < steps && !endsTheRound(events); ++i) advance(intent, events);
    return events;
}

bool World::endsTheRound(const WorldEvents& events) {
    return std::any_of(events.begin(), events.end(),
                       [](const WorldEvent& event) { return event.kind == WorldEventKind::gameOver; });
}

void World::newRound(const Valley& valley, Difficulty difficulty) {
    // Built in full before it replaces this world, so `valley` may be a reference to this world's
    // own.
    World fresh(valley, difficulty);
    fresh.birdFlight = birdFlight;
    *this = fresh;
}

World World::pictured() const {
    World shown = *this;
    // With 0.25 of a step left over, `back` is 0.75: an animal that moved 4 units in the last step
    // is drawn 3 short of its place, 1 past where the step began.
    const float back = static_cast<float>(1.0 - frameSteps.leftover());
    // Only the eye slides; the angles stay current, as the look turns outside the steps.
    shown.you.placeAt(you.position() - motion.eye * back, you.horizontalAngle(), you.verticalAngle());
    for (std::size_t i = 0; i < herd.size(); ++i) shown.herd[i].place -= motion.animals[i] * back;
    shown.spearFlight.pose -= motion.spear * back;
    shown.birdFlight.pose -= motion.bird * back;
    return shown;
}

void World::placePlayer(glm::vec3 eye, float yaw, float pitch) {
    you.placeAt(eye, yaw, pitch);
    settle();
}

void World::setPlayerHealth(float health) { you.setHealth(health); }

void World::placeAnimal(std::size_t index, glm::vec3 place) {
    herd.at(index).place = place;
    settle();
}

void World::setAnimalSpeed(std::size_t index, float speed) { herd.at(index).speed = speed; }

// Death is judged only when the spear strikes, so an animal set to 0 stays in the hunt until the
// next hit.
void World::setAnimalHealth(std::size_t index, int health) { herd.at(index).health = health; }

void World::placeSpear(glm::vec3 point) {
    spearFlight.pose = glm::translate(glm::mat4(1.0f), point);
    settle();
}

void World::flySpearFrom(glm::vec3 point, glm::vec3 direction) {
    placeSpear(point);
    spearFlight.direction = direction;
    spearFlight.active = true;
}

void World::advance(const PlayerIntent& intent, WorldEvents& events) {
    const glm::vec3 eye = you.position();
    std::array<glm::vec3, scene::animalCount> places;
    for (std::size_t i = 0; i < herd.size(); ++i) places[i] = herd[i].place;
    const glm::mat4 spearPose = spearFlight.pose;
    const glm::mat4 birdPose = birdFlight.pose;
    const std::size_t firstEvent = events.size();

    you.walk(intent, stepSeconds, heights);
    elapsed += stepSeconds;
    updateWorld(intent.godMode, events);

    motion.eye = you.position() - eye;
    for (std::size_t i = 0; i < herd.size(); ++i)
        motion.animals[i] = killedSince(events, firstEvent, i) ? glm::vec3(0.0f) : herd[i].place - places[i];
    motion.spear = spearFlight.pose - spearPose;
    motion.bird = birdFlight.pose - birdPose;
}

void World::updateWorld(bool godMode, WorldEvents& events) {
    for (Creature& animal : herd)
        animal.place = Creature::chaseStep(animal.place, animal.speed, stepSeconds, you.position(), heights);
    birdFlight.update(stepSeconds);
    spearFlight.fly(stepSeconds);

    // God mode spares only the contact damage. Touches come before hits, so an animal the spear
    // kills in this step can still hurt the player first.
    if (!godMode) applyContactDamage(events);
    checkSpearHits(events);
    // Contact damage clamps at exactly 0, so the comparison is reachable.
    if (you.health() == 0.0f) events.push_back({WorldEventKind::gameOver});
}

void World::applyContactDamage(WorldEvents& events) {
    for (std::size_t i = 0; i < herd.size(); ++i) {
        if (distanceBetween(herd[i].place, you.position()) >= contactDistance) continue;
        // The event reports what was really lost: with 0.1 health left and a drain of 0.5 it says
        // 0.1. Each animal in reach drains on its own.
        const float before = you.health();
        you.loseHealth(stepSeconds * DifficultyRules::of(roundDifficulty).healthDrainPerSecond);
        events.push_back({WorldEventKind::playerHurt, static_cast<int>(i), 0, before - you.health(), herd[i].place});
    }
}

// The spear hurts wherever it is, in flight or still resting unthrown.
void World::checkSpearHits(WorldEvents& events) {
    for (std::size_t i = 0; i < herd.size(); ++i)
        if (distanceBetween(spearFlight.place(), herd[i].place) < hitDistance) strike(i, events);
}

// An animal with 100 health falls on the tenth step of contact, as 0 already counts as dead.
void World::strike(std::size_t index, WorldEvents& events) {
    Creature& animal = herd[index];
    animal.health -= spearDamage;
    const int which = static_cast<int>(index);
    // Copied before the respawn moves the animal, so both events tell where it was struck.
    const glm::vec3 place = animal.place;
    events.push_back({WorldEventKind::animalHit, which, spearDamage, 0.0f, place});
    if (animal.health > 0) return;
    respawn(animal);
    ++killCount;
    events.push_back({WorldEventKind::animalKilled, which, 0, 0.0f, place});
}

void World::respawn(Creature& animal) const {
    animal.place = groundPoint(animal.spawn, heights);
    // 100 times 1.2 gives 120, so from then on it takes twelve steps instead of ten.
    animal.health = static_cast<int>(animalBaseHealth * respawnFactor);
    // Whole units, as the respawned animal's speed always was.
    animal.speed =
        static_cast<float>(static_cast<int>(DifficultyRules::of(roundDifficulty).animalSpeed * respawnFactor));
}
