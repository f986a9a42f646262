/*
 * Converts input codes to fixed names for the file, back from those names, and to text for the
 * player. fileName is the base: it tries letters and digits, then the table of words, then the
 * numbered runs. parse has no table of names of its own but searches for the code whose fileName
 * matches, so a name added to the tables can be read back at once. shown asks the keyboard layout
 * first and falls back to the translated tables.
 */
#include "input/InputNames.h"

#include "language/Translate.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <cctype>

namespace {

using Device = InputCode::Device;

// One code with a name of its own. The device is part of the lookup because the numbers overlap: 0
// is both the left mouse button and the pad's A.
struct Named {
    Device device;
    int code;
    const char* name;
};

// The names that are words; the letters, digits and numbered keys follow
// from their codes below.
const Named named[] = {
    {Device::key, GLFW_KEY_SPACE, NC_("key", "Space")},
    {Device::key, GLFW_KEY_APOSTROPHE, NC_("key", "Apostrophe")},
    {Device::key, GLFW_KEY_COMMA, NC_("key", "Comma")},
    {Device::key, GLFW_KEY_MINUS, NC_("key", "Minus")},
    {Device::key, GLFW_KEY_PERIOD, NC_("key", "Period")},
    {Device::key, GLFW_KEY_SLASH, NC_("key", "Slash")},
    {Device::key, GLFW_KEY_SEMICOLON, NC_("key", "Semicolon")},
    {Device::key, GLFW_KEY_EQUAL, NC_("key", "Equal")},
    {Device::key, GLFW_KEY_LEFT_BRACKET, NC_("key", "Left Bracket")},
    {Device::key, GLFW_KEY_BACKSLASH, NC_("key", "Backslash")},
    {Device::key, GLFW_KEY_RIGHT_BRACKET, NC_("key", "Right Bracket")},
    {Device::key, GLFW_KEY_GRAVE_ACCENT, NC_("key", "Grave Accent")},
    {Device::key, GLFW_KEY_WORLD_1, NC_("key", "World 1")},
    {Device::key, GLFW_KEY_WORLD_2, NC_("key", "World 2")},
    {Device::key, GLFW_KEY_ESCAPE, NC_("key", "Escape")},
    {Device::key, GLFW_KEY_ENTER, NC_("key", "Enter")},
    {Device::key, GLFW_KEY_TAB, NC_("key", "Tab")},
    {Device::key, GLFW_KEY_BACKSPACE, NC_("key", "Backspace")},
    {Device::key, GLFW_KEY_INSERT, NC_("key", "Insert")},
    {Device::key, GLFW_KEY_DELETE, NC_("key", "Delete")},
    {Device::key, GLFW_KEY_RIGHT, NC_("key", "Right")},
    {Device::key, GLFW_KEY_LEFT, NC_("key", "Left")},
    {Device::key, GLFW_KEY_DOWN, NC_("key", "Down")},
    {Device::key, GLFW_KEY_UP, NC_("key", "Up")},
    {Device::key, GLFW_KEY_PAGE_UP, NC_("key", "Page Up")},
    {Device::key, GLFW_KEY_PAGE_DOWN, NC_("key", "Page Down")},
    {Device::key, GLFW_KEY_HOME, NC_("key", "Home")},
    {Device::key, GLFW_KEY_END, NC_("key", "End")},
    {Device::key, GLFW_KEY_CAPS_LOCK, NC_("key", "Caps Lock")},
    {Device::key, GLFW_KEY_SCROLL_LOCK, NC_("key", "Scroll Lock")},
    {Device::key, GLFW_KEY_NUM_LOCK, NC_("key", "Num Lock")},
    {Device::key, GLFW_KEY_PRINT_SCREEN, NC_("key", "Print Screen")},
    {Device::key, GLFW_KEY_PAUSE, NC_("key", "Pause")},
    {Device::key, GLFW_KEY_KP_DECIMAL, NC_("key", "Keypad Decimal")},
    {Device::key, GLFW_KEY_KP_DIVIDE, NC_("key", "Keypad Divide")},
    {Device::key, GLFW_KEY_KP_MULTIPLY, NC_("key", "Keypad Multiply")},
    {Device::key, GLFW_KEY_KP_SUBTRACT, NC_("key", "Keypad Subtract")},
    {Device::key, GLFW_KEY_KP_ADD, NC_("key", "Keypad Add")},
    {Device::key, GLFW_KEY_KP_ENTER, NC_("key", "Keypad Enter")},
    {Device::key, GLFW_KEY_KP_EQUAL, NC_("key", "Keypad Equal")},
    {Device::key, GLFW_KEY_LEFT_SHIFT, NC_("key", "Left Shift")},
    {Device::key, GLFW_KEY_LEFT_CONTROL, NC_("key", "Left Control")},
    {Device::key, GLFW_KEY_LEFT_ALT, NC_("key", "Left Alt")},
    {Device::key, GLFW_KEY_LEFT_SUPER, NC_("key", "Left Super")},
    {Device::key, GLFW_KEY_RIGHT_SHIFT, NC_("key", "Right Shift")},
    {Device::key, GLFW_KEY_RIGHT_CONTROL, NC_("key", "Right Control")},
    {Device::key, GLFW_KEY_RIGHT_ALT, NC_("key", "Right Alt")},
    {Device::key, GLFW_KEY_RIGHT_SUPER, NC_("key", "Right Super")},
    {Device::key, GLFW_KEY_MENU, NC_("key", "Menu")},
    {Device::mouse, GLFW_MOUSE_BUTTON_LEFT, NC_("key", "Mouse Left")},
    {Device::mouse, GLFW_MOUSE_BUTTON_RIGHT, NC_("key", "Mouse Right")},
    {Device::mouse, GLFW_MOUSE_BUTTON_MIDDLE, NC_("key", "Mouse Middle")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_A, NC_("key", "Pad A")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_B, NC_("key", "Pad B")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_X, NC_("key", "Pad X")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_Y, NC_("key", "Pad Y")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_LEFT_BUMPER, NC_("key", "Pad Left Bumper")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER, NC_("key", "Pad Right Bumper")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_BACK, NC_("key", "Pad Back")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_START, NC_("key", "Pad Start")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_GUIDE, NC_("key", "Pad Guide")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_LEFT_THUMB, NC_("key", "Pad Left Stick")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_RIGHT_THUMB, NC_("key", "Pad Right Stick")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_DPAD_UP, NC_("key", "Pad Dpad Up")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_DPAD_RIGHT, NC_("key", "Pad Dpad Right")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_DPAD_DOWN, NC_("key", "Pad Dpad Down")},
    {Device::pad, GLFW_GAMEPAD_BUTTON_DPAD_LEFT, NC_("key", "Pad Dpad Left")},
};

// Runs of codes named by a word and a count: "F1", "Keypad 0", "Mouse 4".
struct Numbered {
    Device device;
    int first;
    int last;
    // Ends in a space where one belongs before the number, since the number is appended directly;
    // a translation has to keep it.
    const char* prefix;
    // The number that the code `first` is shown with: 1 for F1, 0 for Keypad 0.
    int firstNumber;
};

const Numbered numbered[] = {
    {Device::key, GLFW_KEY_F1, GLFW_KEY_F25, "F", 1},
    {Device::key, GLFW_KEY_KP_0, GLFW_KEY_KP_9, NC_("key", "Keypad "), 0},
    {Device::mouse, GLFW_MOUSE_BUTTON_4, GLFW_MOUSE_BUTTON_LAST, NC_("key", "Mouse "), 4},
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

// The lengths must agree too: std::equal with both ends given rejects "F1" against "F12".
bool sameLetters(std::string_view one, std::string_view other) {
    return std::equal(one.begin(), one.end(), other.begin(), other.end(), [](char a, char b) {
        // tolower is undefined for negative values other than EOF, which a plain char above 127
        // can be, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Gives a pointer into the static table, or null when the code has no word of its own, which sends
// the callers on to the runs.
const Named* namedOf(InputCode input) {
    for (const Named& entry : named) {
        if (entry.device == input.device && entry.code == input.code) return &entry;
    }
    return nullptr;
}

const Numbered* runOf(InputCode input) {
    for (const Numbered& run : numbered) {
        if (run.device == input.device && input.code >= run.first && input.code <= run.last) return &run;
    }
    return nullptr;
}

std::string numberIn(const Numbered& run, InputCode input) {
    // F5 is four past F1, so 1 + 4 gives 5; mouse code 7 gives 4 + 7 - 3 = 8.
    return std::to_string(run.firstNumber + input.code - run.first);
}

// The file's name in the player's words ("F" has no entry and stays).
std::string translatedName(InputCode input) {
    // The same order as fileName but without letters and digits, which match neither table and
    // reach the last line untranslated.
    if (const Named* entry = namedOf(input)) return trc("key", entry->name);
    if (const Numbered* run = runOf(input)) return trc("key", run->prefix) + numberIn(*run, input);
    return InputNames::fileName(input);
}

}  // namespace

std::string InputNames::fileName(InputCode input) {
    // Key code 87 becomes "W". The device is checked as well because isLetterOrDigit looks at the
    // number alone.
    if (input.device == Device::key && isLetterOrDigit(input.code))
        return std::string(1, static_cast<char>(input.code));
    // The untranslated text, so a file written under one language reads back under another.
    if (const Named* entry = namedOf(input)) return entry->name;
    if (const Numbered* run = runOf(input)) return run->prefix + numberIn(*run, input);
    return {};
}

std::optional<InputCode> InputNames::parse(std::string_view name) {
    // Codes without a name give an empty fileName, so an empty name would otherwise match key code
    // 0.
    if (name.empty()) return std::nullopt;
    for (const auto& [device, last] : deviceLast) {
        // Runs through the gaps between GLFW's codes as well: an unnamed code gives an empty
        // string, which cannot equal the name here. The first match wins, in the order of
        // deviceLast.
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
    // GLFW ignores the scancode unless the key is GLFW_KEY_UNKNOWN, so 0 will do. Keypad keys must
    // not get this far, as glfwGetKeyName can call Keypad 8 just "8", like the digit.
    const char* layoutName = printable ? glfwGetKeyName(input.code, 0) : nullptr;
    // A key the layout gives no text for ends up here, and so does every mouse and pad button.
    if (layoutName == nullptr || layoutName[0] == '\0') return translatedName(input);
    std::string shown = layoutName;
    // GLFW's name is UTF-8 and this works byte by byte: in the C locale a to z change, while the
    // bytes of an accented letter stay as they are.
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return shown;
}
