#pragma once

#include "screens/MenuRows.h"
#include "screens/Screen.h"

#include <string>
#include <vector>

// The end of a round: the round and the records under "GAME OVER", and the
// choice of another round (Enter, Space, A, or a click anywhere) or the end
// of the game (Escape or B).
class GameOverScreen : public Screen {
public:
    explicit GameOverScreen(std::vector<std::string> lines);

    void draw() override;
    ScreenAnswer answer(const MenuInput& input) override;
    ScreenWords words() const override;

private:
    std::vector<std::string> lines;
    // None to move between: the whole panel is one choice.
    MenuRows rows{0};
};
