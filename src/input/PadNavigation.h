#pragma once

#include "input/MenuMoves.h"

#include <GLFW/glfw3.h>

#include <array>
#include <optional>

// A pad's state in GLFW's standard layout turned into the menus' moves: the
// d-pad or the left stick moves, A chooses, B goes back, Start resumes. Each
// move is asked when it begins; a way held on moves again as a held arrow
// key does, a button held on asks nothing more.
class PadNavigation {
public:
    struct Reading {
        MenuMoves moves;
        // The first button pressed anew, for a screen listening for one.
        std::optional<int> button;
    };
    // `seconds` since the last state read.
    Reading read(const GLFWgamepadstate& state, float seconds);
    // A pad came or went: what the next one holds is no new move.
    void forget() {
        known = false;
        movingFor = {};
    }

    // The stick leans this far before it moves the focus, and must come
    // back inside `stickRest` before the same way moves it again.
    static constexpr float stickLean = 0.5f;
    static constexpr float stickRest = 0.3f;
    // A way held this long moves again, then again at each `repeatEvery`.
    static constexpr float repeatDelay = 0.45f;
    static constexpr float repeatEvery = 0.12f;

private:
    // The directions and buttons held in the last state read, in the order
    // of MenuMoves' members.
    enum Way { up, down, left, right, choose, back, resume, wayCount };
    using Held = std::array<bool, wayCount>;
    static constexpr int directionCount = right + 1;
    Held held(const GLFWgamepadstate& state) const;
    // Whether a direction held from `before` to `after` seconds moves again.
    static bool repeatsBetween(float before, float after);

    Held last{};
    // How long each direction has been held since it moved the focus; none
    // for one not held, or held since before the pad was known.
    std::array<std::optional<float>, directionCount> movingFor{};
    GLFWgamepadstate lastState{};
    bool known = false;
};
