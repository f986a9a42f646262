/*
 * Steps a fresh World with an empty intent until a gameOver event or until its clock reaches
 * `longest`; the result is capped because the last step can overshoot.
 */
#include "rules/IdleRound.h"

#include "rules/World.h"

#include <algorithm>

double IdleRound::seconds(const Valley& valley, Difficulty difficulty, double longest) {
    World world(valley, difficulty);
    const PlayerIntent idle;
    while (world.time() < longest) {
        const WorldEvents events = world.step(World::stepSeconds, idle);
        const bool over = std::any_of(events.begin(), events.end(),
                                      [](const WorldEvent& event) { return event.kind == WorldEventKind::gameOver; });
        if (over) break;
    }
    return std::min(world.time(), longest);
}
