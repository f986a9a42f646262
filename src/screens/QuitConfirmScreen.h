#pragma once

#include "language/Translate.h"
#include "screens/MenuRows.h"
#include "screens/Screen.h"

// Asked before the game ends from the pause menu: a stray Enter or click
// must not lose the round. No has the focus, and going back is No.
class QuitConfirmScreen : public Screen {
public:
    void draw() override;
    ScreenAnswer answer(const MenuInput& input) override;
    ScreenWords words() const override;

    static constexpr const char* title = N_("Quit the game?");

private:
    MenuRows rows{2};
};
