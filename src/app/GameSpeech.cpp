#include "app/Game.h"

namespace {

// The one place the narrator's language comes from until the game has a
// language setting of its own.
constexpr const char* narrationLanguage = "en";

}  // namespace

void Game::narrateThisRun() {
    narrationForRunOnly = !settings.narration;
    settings.narration = true;
    followNarration();
}

// Switched off, the narrator goes with its connection; switched on again,
// a new one tries the service afresh.
void Game::followNarration() {
    if (!settings.narration) {
        narrator.reset();
    } else if (!narrator) {
        narrator = std::make_unique<Narrator>(narrationLanguage);
    }
}

// Every frame, menus up or not: a screen closed and another opened between
// two menu frames is still new.
void Game::narrateFrame() {
    const std::optional<std::string> menuLine = screenNarration.follow(screens.top());
    if (!narrator) return;
    if (const std::optional<std::string> news = narrator->news()) say(*news);
    if (menuLine) narrator->say(*menuLine);
}
