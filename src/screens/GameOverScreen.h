#pragma once

#include "screens/MenuRows.h"
#include "screens/Screen.h"

#include <functional>
#include <string>
#include <vector>

// The end of a round: the round and the records under "GAME OVER", and the
// choice of another round (Enter, Space, A, or a click anywhere) or the end
// of the game (Escape or B). For its first moments it takes no press: a
// throw clicked as the round ended must not skip the panel unread.
class GameOverScreen : public Screen {
public:
    // `lines` end with the choices; `clock` tells the time in seconds.
    GameOverScreen(std::vector<std::string> lines, std::function<double()> clock);

    void draw() override;
    ScreenAnswer answer(const MenuInput& input) override;
    ScreenWords words() const override;

    static constexpr double settleSeconds = 0.6;

private:
    bool takesPresses() const;

    std::vector<std::string> lines;
    std::function<double()> clock;
    double shownAt;
    // None to move between: the whole panel is one choice.
    MenuRows rows{0};
};
