#pragma once

#include "input/Bindings.h"
#include "language/Translate.h"
#include "screens/MenuRows.h"
#include "screens/Screen.h"

#include <functional>
#include <optional>
#include <string>

// Every action with its key or button. Choosing a row listens: the next key
// or button pressed becomes the action's, swapping with the action that had
// it; Escape stops listening. Then "Reset to defaults" and "Back".
class ControlsScreen : public Screen {
public:
    // `left` hears the player leave the screen.
    ControlsScreen(Bindings& bindings, std::function<void()> left);

    void draw() override;
    ScreenAnswer answer(const MenuInput& input) override;
    ScreenWords words() const override;
    bool listening() const override { return listeningFor.has_value(); }
    void leave() override { left(); }

    // What the screen says under the rows, for the last change.
    const std::string& said() const { return message; }

    static constexpr const char* title = N_("Controls");

private:
    void take(InputCode input);

    Bindings& bindings;
    std::function<void()> left;
    std::optional<Action> listeningFor;
    std::string message;
    // The actions, then "Reset to defaults" and "Back".
    MenuRows rows;
};
