#include "input/InputNames.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <cctype>

namespace {

using Device = InputCode::Device;

struct Named {
    Device device;
    int code;
    const char* name;
};

// The names that are words; the letters, digits and numbered keys follow
// from their codes below.
const Named named[] = {
    {Device::key, GLFW_KEY_SPACE, "Space"},
    {Device::key, GLFW_KEY_APOSTROPHE, "Apostrophe"},
    {Device::key, GLFW_KEY_COMMA, "Comma"},
    {Device::key, GLFW_KEY_MINUS, "Minus"},
    {Device::key, GLFW_KEY_PERIOD, "Period"},
    {Device::key, GLFW_KEY_SLASH, "Slash"},
    {Device::key, GLFW_KEY_SEMICOLON, "Semicolon"},
    {Device::key, GLFW_KEY_EQUAL, "Equal"},
    {Device::key, GLFW_KEY_LEFT_BRACKET, "Left Bracket"},
    {Device::key, GLFW_KEY_BACKSLASH, "Backslash"},
    {Device::key, GLFW_KEY_RIGHT_BRACKET, "Right Bracket"},
    {Device::key, GLFW_KEY_GRAVE_ACCENT, "Grave Accent"},
    {Device::key, GLFW_KEY_WORLD_1, "World 1"},
    {Device::key, GLFW_KEY_WORLD_2, "World 2"},
    {Device::key, GLFW_KEY_ESCAPE, "Escape"},
    {Device::key, GLFW_KEY_ENTER, "Enter"},
    {Device::key, GLFW_KEY_TAB, "Tab"},
    {Device::key, GLFW_KEY_BACKSPACE, "Backspace"},
    {Device::key, GLFW_KEY_INSERT, "Insert"},
    {Device::key, GLFW_KEY_DELETE, "Delete"},
    {Device::key, GLFW_KEY_RIGHT, "Right"},
    {Device::key, GLFW_KEY_LEFT, "Left"},
    {Device::key, GLFW_KEY_DOWN, "Down"},
    {Device::key, GLFW_KEY_UP, "Up"},
    {Device::key, GLFW_KEY_PAGE_UP, "Page Up"},
    {Device::key, GLFW_KEY_PAGE_DOWN, "Page Down"},
    {Device::key, GLFW_KEY_HOME, "Home"},
    {Device::key, GLFW_KEY_END, "End"},
    {Device::key, GLFW_KEY_CAPS_LOCK, "Caps Lock"},
    {Device::key, GLFW_KEY_SCROLL_LOCK, "Scroll Lock"},
    {Device::key, GLFW_KEY_NUM_LOCK, "Num Lock"},
    {Device::key, GLFW_KEY_PRINT_SCREEN, "Print Screen"},
    {Device::key, GLFW_KEY_PAUSE, "Pause"},
    {Device::key, GLFW_KEY_KP_DECIMAL, "Keypad Decimal"},
    {Device::key, GLFW_KEY_KP_DIVIDE, "Keypad Divide"},
    {Device::key, GLFW_KEY_KP_MULTIPLY, "Keypad Multiply"},
    {Device::key, GLFW_KEY_KP_SUBTRACT, "Keypad Subtract"},
    {Device::key, GLFW_KEY_KP_ADD, "Keypad Add"},
    {Device::key, GLFW_KEY_KP_ENTER, "Keypad Enter"},
    {Device::key, GLFW_KEY_KP_EQUAL, "Keypad Equal"},
    {Device::key, GLFW_KEY_LEFT_SHIFT, "Left Shift"},
    {Device::key, GLFW_KEY_LEFT_CONTROL, "Left Control"},
    {Device::key, GLFW_KEY_LEFT_ALT, "Left Alt"},
    {Device::key, GLFW_KEY_LEFT_SUPER, "Left Super"},
    {Device::key, GLFW_KEY_RIGHT_SHIFT, "Right Shift"},
    {Device::key, GLFW_KEY_RIGHT_CONTROL, "Right Control"},
    {Device::key, GLFW_KEY_RIGHT_ALT, "Right Alt"},
    {Device::key, GLFW_KEY_RIGHT_SUPER, "Right Super"},
    {Device::key, GLFW_KEY_MENU, "Menu"},
    {Device::mouse, GLFW_MOUSE_BUTTON_LEFT, "Mouse Left"},
    {Device::mouse, GLFW_MOUSE_BUTTON_RIGHT, "Mouse Right"},
    {Device::mouse, GLFW_MOUSE_BUTTON_MIDDLE, "Mouse Middle"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_A, "Pad A"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_B, "Pad B"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_X, "Pad X"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_Y, "Pad Y"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_LEFT_BUMPER, "Pad Left Bumper"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER, "Pad Right Bumper"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_BACK, "Pad Back"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_START, "Pad Start"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_GUIDE, "Pad Guide"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_LEFT_THUMB, "Pad Left Stick"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_RIGHT_THUMB, "Pad Right Stick"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_DPAD_UP, "Pad Dpad Up"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_DPAD_RIGHT, "Pad Dpad Right"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_DPAD_DOWN, "Pad Dpad Down"},
    {Device::pad, GLFW_GAMEPAD_BUTTON_DPAD_LEFT, "Pad Dpad Left"},
};

// Runs of codes named by a word and a count: "F1", "Keypad 0", "Mouse 4".
struct Numbered {
    Device device;
    int first;
    int last;
    const char* prefix;
    int firstNumber;
};

const Numbered numbered[] = {
    {Device::key, GLFW_KEY_F1, GLFW_KEY_F25, "F", 1},
    {Device::key, GLFW_KEY_KP_0, GLFW_KEY_KP_9, "Keypad ", 0},
    {Device::mouse, GLFW_MOUSE_BUTTON_4, GLFW_MOUSE_BUTTON_LAST, "Mouse ", 4},
};

// GLFW numbers the letter and digit keys by their own characters.
bool isLetterOrDigit(int code) {
    return (code >= GLFW_KEY_A && code <= GLFW_KEY_Z) || (code >= GLFW_KEY_0 && code <= GLFW_KEY_9);
}

// Every code of each device, which parse looks through.
constexpr std::pair<Device, int> deviceLast[] = {
    {Device::key, GLFW_KEY_LAST},
    {Device::mouse, GLFW_MOUSE_BUTTON_LAST},
    {Device::pad, GLFW_GAMEPAD_BUTTON_LAST},
};

bool sameLetters(std::string_view one, std::string_view other) {
    return std::equal(one.begin(), one.end(), other.begin(), other.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::string InputNames::fileName(InputCode input) {
    if (input.device == Device::key && isLetterOrDigit(input.code))
        return std::string(1, static_cast<char>(input.code));
    for (const Named& entry : named) {
        if (entry.device == input.device && entry.code == input.code) return entry.name;
    }
    for (const Numbered& run : numbered) {
        if (run.device == input.device && input.code >= run.first && input.code <= run.last) {
            return run.prefix + std::to_string(run.firstNumber + input.code - run.first);
        }
    }
    return {};
}

std::optional<InputCode> InputNames::parse(std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (const auto& [device, last] : deviceLast) {
        for (int code = 0; code <= last; ++code) {
            const InputCode input{device, code};
            if (sameLetters(fileName(input), name)) return input;
        }
    }
    return std::nullopt;
}

std::string InputNames::shown(InputCode input) {
    // The printable keys, which the layout names; the keypad's keep "Keypad".
    const bool printable = input.device == Device::key && input.code > GLFW_KEY_SPACE && input.code <= GLFW_KEY_WORLD_2;
    const char* layoutName = printable ? glfwGetKeyName(input.code, 0) : nullptr;
    if (layoutName == nullptr || layoutName[0] == '\0') return fileName(input);
    std::string shown = layoutName;
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return shown;
}
