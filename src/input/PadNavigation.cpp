#include "input/PadNavigation.h"

namespace {

bool button(const GLFWgamepadstate& state, int index) { return state.buttons[index] == GLFW_PRESS; }

// A stick held past the lean, or still past the rest once it leaned: a stick
// that wavers about the lean moves the focus once.
bool leans(float value, bool wasLeaning) {
    return value >= PadNavigation::stickLean || (wasLeaning && value > PadNavigation::stickRest);
}

}  // namespace

PadNavigation::Held PadNavigation::held(const GLFWgamepadstate& state) const {
    const float x = state.axes[GLFW_GAMEPAD_AXIS_LEFT_X];
    // GLFW's stick reads negative upwards.
    const float y = state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y];
    Held now{};
    now[up] = button(state, GLFW_GAMEPAD_BUTTON_DPAD_UP) || leans(-y, last[up]);
    now[down] = button(state, GLFW_GAMEPAD_BUTTON_DPAD_DOWN) || leans(y, last[down]);
    now[left] = button(state, GLFW_GAMEPAD_BUTTON_DPAD_LEFT) || leans(-x, last[left]);
    now[right] = button(state, GLFW_GAMEPAD_BUTTON_DPAD_RIGHT) || leans(x, last[right]);
    now[choose] = button(state, GLFW_GAMEPAD_BUTTON_A);
    now[back] = button(state, GLFW_GAMEPAD_BUTTON_B);
    now[resume] = button(state, GLFW_GAMEPAD_BUTTON_START);
    return now;
}

// The moves a held way has asked by then: the first, then one at the delay
// and one at each step after it.
bool PadNavigation::repeatsBetween(float before, float after) {
    const auto asked = [](float held) {
        return held < repeatDelay ? 0 : 1 + static_cast<int>((held - repeatDelay) / repeatEvery);
    };
    return asked(after) > asked(before);
}

PadNavigation::Reading PadNavigation::read(const GLFWgamepadstate& state, float seconds) {
    const Held now = held(state);
    Held began{};
    for (int way = 0; way < wayCount; ++way) began[way] = known && now[way] && !last[way];
    for (int way = 0; way < directionCount; ++way) {
        std::optional<float>& moving = movingFor[way];
        if (!now[way]) {
            moving.reset();
        } else if (began[way]) {
            moving = 0.0f;
        } else if (moving) {
            const float before = *moving;
            *moving += seconds;
            began[way] = repeatsBetween(before, *moving);
        }
    }
    Reading reading{{began[up], began[down], began[left], began[right], began[choose], began[back], began[resume]},
                    std::nullopt};
    for (int index = 0; index <= GLFW_GAMEPAD_BUTTON_LAST && known && !reading.button; ++index) {
        if (button(state, index) && !button(lastState, index)) reading.button = index;
    }
    last = now;
    lastState = state;
    known = true;
    return reading;
}
