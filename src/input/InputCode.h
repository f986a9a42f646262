#pragma once

// One key, mouse button or gamepad button, by GLFW's numbers: a key code,
// GLFW_MOUSE_BUTTON_* or GLFW_GAMEPAD_BUTTON_*.
struct InputCode {
    enum class Device { none, key, mouse, pad };
    Device device = Device::none;
    int code = 0;

    bool operator==(const InputCode&) const = default;
};
