#include "screens/GameOverScreen.h"

#include "hud/GameOverText.h"
#include "screens/MenuPanel.h"

#include <utility>

GameOverScreen::GameOverScreen(std::vector<std::string> lines) : lines(std::move(lines)) {}

void GameOverScreen::draw() {
    MenuPanel panel(GameOverText::title, rows);
    panel.beginBox(MenuPanel::widest(lines));
    MenuPanel::note(lines);
    panel.endBox();
}

ScreenAnswer GameOverScreen::answer(const MenuInput& input) {
    if (input.moves.back) return ScreenAnswer::quit;
    if (input.moves.choose || input.pointerPressed) return ScreenAnswer::playAgain;
    return ScreenAnswer::stay;
}
