#pragma once

#include "screens/MenuInput.h"

#include <GLFW/glfw3.h>

#include <array>
#include <optional>

// A pad's state in GLFW's standard layout turned into the menus' moves: the
// d-pad or the left stick moves, A chooses, B goes back, Start resumes. Each
// move is asked once when it begins; holding it asks nothing more.
class PadNavigation {
public:
    struct Reading {
        MenuMoves moves;
        // The first button pressed anew, for a screen listening for one.
        std::optional<int> button;
    };
    Reading read(const GLFWgamepadstate& state);
    // A pad came or went: what the next one holds is no new move.
    void forget() { known = false; }

    // The stick leans this far before it moves the focus, and must come
    // back inside `stickRest` before the same way moves it again.
    static constexpr float stickLean = 0.5f;
    static constexpr float stickRest = 0.3f;

private:
    // The directions and buttons held in the last state read, in the order
    // of MenuMoves' members.
    enum Way { up, down, left, right, choose, back, resume, wayCount };
    using Held = std::array<bool, wayCount>;
    Held held(const GLFWgamepadstate& state) const;

    Held last{};
    GLFWgamepadstate lastState{};
    bool known = false;
};
