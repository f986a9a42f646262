#pragma once

#include "files/Settings.h"
#include "input/Bindings.h"
#include "screens/PauseMenu.h"

// The reminder under the pause menu, from the bindings as they stand when it
// is drawn: every input the game answers, the fixed keys beside the bound
// ones, and the pad's buttons while a pad is connected.
class ControlsReminder {
public:
    static PauseMenu::Reminder of(const Bindings& bindings, Settings::EscapeInPlay escape, bool padConnected);
};
