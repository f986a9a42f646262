#pragma once

#include <optional>

// The view's turn from the mouse, read as the unbounded cursor position GLFW
// reports while the cursor is disabled. Each frame turns by the motion since
// the last reading, so one motion never counts twice and a move spread over
// several frames turns as far as the same move in one.
class MouseLook {
public:
    struct Turn {
        float yaw = 0.0f;
        float pitch = 0.0f;
    };

    MouseLook(float sensitivity, bool invert) : sensitivity(sensitivity), invert(invert) {}

    // The turn since the last reading. The first reading, and the first after
    // forget(), only sets where the motion counts from: the view does not jump.
    Turn turn(double cursorX, double cursorY);

    // For when the cursor may have moved without the game seeing it: the
    // window got the cursor back after losing it, or the cursor mode changed.
    void forget() { last.reset(); }

private:
    struct Position {
        double x;
        double y;
    };

    double sensitivity;
    bool invert;
    std::optional<Position> last;
};
