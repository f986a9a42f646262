#pragma once

#include "round/RoundNews.h"
#include "rules/Camera.h"
#include "rules/Difficulty.h"
#include "rules/PlayerIntent.h"
#include "rules/Records.h"
#include "rules/Valley.h"
#include "rules/World.h"
#include "sound/EffectTable.h"

#include <filesystem>
#include <iostream>
#include <ostream>

// The game as it is played, apart from any window, menu or speaker: the
// world and the picture of it, the camera, the round's clock and the throw's
// cooldown on it, the records, the end of a round and the rounds after it.
// The shell reads the window into a step and shows and plays its news.
class Round {
public:
    // The lines a round's end prints go to `console`.
    Round(const Valley& valley, Difficulty difficulty, std::ostream& console = std::cout);

    // Loads the records kept in `file` and keeps each ended round's there
    // (empty path: nothing kept). A failure to keep them is told on `errors`,
    // which must outlive the round.
    void keepRecordsIn(const std::filesystem::path& file, std::ostream& errors);

    // The clock runs `seconds` on; the world steps by them unless the round is over.
    RoundNews step(double seconds, const PlayerIntent& intent);
    // The clock runs on while the world holds still (a menu, a window away).
    void wait(double seconds);
    // The camera made from the picture between the rules' last two steps,
    // for a window of that size.
    void fitCamera(int width, int height, float fieldOfView);

    // The rules' state.
    const World& world() const { return rules; }
    // The picture between the last two steps, as drawn.
    const World& shown() const { return picture; }
    const Camera& camera() const { return view; }
    // Seconds on the round's clock, which the HUD's timings and the throw's
    // cooldown use; it runs on from one round into the next.
    double now() const { return clock; }
    bool over() const { return ended; }
    const Records& records() const { return kept; }

    // A fresh round in `valley` at `difficulty`; says whether the ground
    // changed (the renderer rebuilds it then).
    bool playAgain(const Valley& valley, Difficulty difficulty);
    // A difficulty chosen before the round began (the welcome screen).
    void chooseDifficulty(Difficulty difficulty);
    // The player put at `eye` looking along `yaw` and `pitch`, drawn there
    // at once; the camera follows at the next fit.
    void placePlayer(glm::vec3 eye, float yaw, float pitch);

    // A throw asked this soon after the last one is let go: one click, one spear.
    static constexpr double throwCooldownSeconds = 1.0;

private:
    // The picture follows the rules after each change of them.
    void repaint();
    bool takeThrow();
    RoundSummary end();

    World rules;
    World picture;
    Camera view;
    EffectTable effects;
    Records kept;
    std::filesystem::path recordsFile;
    std::ostream* recordErrors = &std::cerr;
    std::ostream& console;
    double clock = 0.0;
    // The round's start counts as a throw: none flies in its first second,
    // while the player is still finding the controls.
    double lastThrow = 0.0;
    bool ended = false;
};
