#pragma once

#include "input/InputCode.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

// What the player may give a key or button of their own.
enum class Action {
    walkForward,
    walkBack,
    walkLeft,
    walkRight,
    throwSpear,
    pause,
    sound,
    frameRate,
    wireframe,
    sampling,
    renderScale,
    godMode,
    shadows,
    culling,
    transparency,
    fullscreen,
    screenshot,
    padThrow,
    padPause,
    count
};

struct ActionRow {
    Action action;
    // The key in controls.ini.
    const char* fileKey;
    // What the Controls screen calls it.
    const char* label;
    InputCode fallback;
    // Takes gamepad buttons only; every other action takes keys and mouse buttons.
    bool padOnly;
};

// Which key or button each action has. No two actions share one, and Escape
// (quit) is never one: Escape, the Pause key, Alt+Enter and the pad's right
// trigger keep their fixed meanings beside the table.
class Bindings {
public:
    // One row per action, in the order of `Action`.
    static std::span<const ActionRow> table();
    static const ActionRow& row(Action action);

    Bindings();

    InputCode of(Action action) const;
    std::optional<Action> actionOf(InputCode input) const;

    // Whether `action` may have `input`: its device fits, it has a name (GLFW's
    // unknown key has none), and it is not Escape.
    static bool fits(Action action, InputCode input);
    // The key that, pressed while a new input is asked for, leaves the binding
    // as it was: Escape, as everywhere else it means going back.
    static bool keepsBinding(InputCode input);

    // Gives `action` `input`. When another action had it, that one takes
    // `action`'s old input and is named in `swappedWith`. An input that does
    // not fit is refused and nothing changes.
    struct Result {
        bool accepted;
        std::optional<Action> swappedWith;
    };
    Result bind(Action action, InputCode input);
    void reset();

    bool operator==(const Bindings&) const = default;

private:
    std::array<InputCode, static_cast<std::size_t>(Action::count)> inputs;
};
