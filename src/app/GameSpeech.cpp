#include "app/Game.h"
#include "language/Language.h"
#include "language/Translate.h"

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
        narrator = std::make_unique<Narrator>(Language::code());
    }
}

// Every frame, menus up or not: a screen closed and another opened between
// two menu frames is still new.
// The service takes its voice's language when the narrator connects, so a
// new language connects anew.
void Game::narrateInNewLanguage() {
    if (!narrator) return;
    narrator.reset();
    followNarration();
}

void Game::narrateFrame() {
    const std::optional<std::string> menuLine = screenNarration.newLine(screens.top());
    if (!narrator) return;
    if (const std::optional<std::string> news = narrator->news()) say(tr(news->c_str()));
    if (menuLine) narrator->say(*menuLine);
}
