#include "screens/GameOverScreen.h"

#include "hud/GameOverText.h"
#include "screens/MenuPanel.h"

#include <algorithm>
#include <utility>

GameOverScreen::GameOverScreen(std::vector<std::string> lines, std::function<double()> clock)
    : lines(std::move(lines)), clock(std::move(clock)), shownAt(this->clock()) {}

// Until it takes them, the choices' lines stand empty: the panel keeps its
// size when they show.
void GameOverScreen::draw() {
    MenuPanel panel(GameOverText::title, rows);
    if (takesPresses()) {
        MenuPanel::note(lines);
        return;
    }
    std::vector<std::string> waiting = lines;
    const std::size_t choices = std::min(GameOverText::choiceLines, waiting.size());
    std::fill(waiting.end() - static_cast<std::ptrdiff_t>(choices), waiting.end(), std::string());
    MenuPanel::note(waiting);
}

// A key or button already down when the panel came up gives no new press
// until it is let go and pressed again.
ScreenAnswer GameOverScreen::answer(const MenuInput& input) {
    if (!takesPresses()) return ScreenAnswer::stay;
    if (input.moves.back) return ScreenAnswer::quit;
    if (input.moves.choose || input.pointerPressed) return ScreenAnswer::playAgain;
    return ScreenAnswer::stay;
}

bool GameOverScreen::takesPresses() const { return clock() - shownAt >= settleSeconds; }
