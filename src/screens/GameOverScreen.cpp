#include "screens/GameOverScreen.h"

#include "round/GameOverText.h"
#include "screens/MenuPanel.h"

#include <imgui.h>

#include <algorithm>
#include <utility>

GameOverScreen::GameOverScreen(std::vector<std::string> lines, std::function<double()> clock)
    : lines(std::move(lines)), clock(std::move(clock)), shownAt(this->clock()) {}

// Until the panel takes presses its choices are laid out but not seen: the
// panel has its full size from the first frame and does not grow when they
// show.
void GameOverScreen::draw() {
    MenuPanel panel(GameOverText::title, rows);
    panel.beginBox(MenuPanel::widest(lines));
    const auto choices = lines.end() - static_cast<std::ptrdiff_t>(std::min(GameOverText::choiceLines, lines.size()));
    MenuPanel::note({lines.begin(), choices});
    const bool hidden = !takesPresses();
    if (hidden) ImGui::PushStyleVar(ImGuiStyleVar_Alpha, 0.0f);
    MenuPanel::note({choices, lines.end()});
    if (hidden) ImGui::PopStyleVar();
    panel.endBox();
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

ScreenWords GameOverScreen::words() const { return {tr(GameOverText::title), lines, {}, 0, 0, ""}; }
