#include "menus/Menus.h"

#include "files/SettingsFile.h"
#include "hud/ScreenFeedback.h"
#include "input/BindingsFile.h"
#include "language/Language.h"
#include "menus/ControlsReminder.h"
#include "screens/ControlsScreen.h"
#include "screens/GameOverScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/QuitConfirmScreen.h"
#include "screens/WelcomeScreen.h"
#include "sound/SoundPlayer.h"

#include <cstring>
#include <sstream>
#include <utility>

Menus::Menus(Settings& settings, Bindings& bindings) : settings(settings), bindings(bindings) { startOrStopNarrator(); }

void Menus::keepFiles(std::filesystem::path settings, std::filesystem::path bindings) {
    settingsFile = std::move(settings);
    bindingsFile = std::move(bindings);
}

void Menus::buildLayer(const std::string& fontPath) { layer = std::make_unique<MenuLayer>(fontPath); }

bool Menus::listening() const { return up() && screens.top()->listening(); }

PauseMenu::Reminder Menus::reminder() const {
    return ControlsReminder::of(bindings, settings.escapeInPlay, padConnected);
}

void Menus::openPause() {
    open(std::make_unique<PauseMenu>([this] { return reminder(); }));
}

// A difficulty chosen on the welcome is the coming round's, which has not begun.
void Menus::openWelcome() {
    open(std::make_unique<WelcomeScreen>(
        settings, reminder(), [this](const SettingRow& row) { apply(row); },
        [this] {
            keepSettings();
            news.welcomeLeft = true;
        }));
}

void Menus::showGameOver(std::vector<std::string> lines, std::function<double()> clock) {
    closeAll();
    open(std::make_unique<GameOverScreen>(std::move(lines), std::move(clock)));
}

// The pointer resting where it was leaves the new screen's focus on its
// first row: only a move of it counts.
void Menus::open(std::unique_ptr<Screen> screen) {
    screens.push(std::move(screen));
    lastPointer.reset();
}

void Menus::closeAll() {
    if (!up()) return;
    screens.clear();
    presses.clear();
    clicked = false;
    wheel = 0.0f;
}

void Menus::press(const MenuPress& press) {
    if (press.moves.any() || press.input) presses.push_back(press);
}

// The pointer as it stands, with the oldest press not yet taken.
MenuInput Menus::nextInput(const MenuPointer& pointer) {
    MenuInput input;
    takePress(input);
    input.pointerPressed = std::exchange(clicked, false);
    input.wheel = std::exchange(wheel, 0.0f);
    input.pointerX = pointer.x;
    input.pointerY = pointer.y;
    input.pointerDown = pointer.down;
    const glm::vec2 at(pointer.x, pointer.y);
    input.pointerMoved = lastPointer && *lastPointer != at;
    lastPointer = at;
    return input;
}

bool Menus::takePress(MenuInput& input) {
    if (presses.empty()) return false;
    input.moves = presses.front().moves;
    input.pressed = presses.front().input;
    presses.pop_front();
    return true;
}

MenuNews Menus::frame(const MenuPointer& pointer, int width, int height, float seconds) {
    if (up()) {
        MenuInput input = nextInput(pointer);
        const bool drawn = layer != nullptr;
        const float captionsRoom = settings.captions ? ScreenFeedback::captionsReach(height, settings.textScale) : 0.0f;
        if (drawn) layer->begin(input, width, height, settings.textScale, seconds, captionsRoom);
        const ScreenAnswer answer = screens.frame(input, drawn);
        if (drawn) layer->end();
        answered(answer);
        input.pointerMoved = false;
        input.pointerPressed = false;
        while (up() && takePress(input)) answered(screens.frame(input, false));
    }
    narrate();
    return std::exchange(news, MenuNews());
}

void Menus::answered(ScreenAnswer answer) {
    switch (answer) {
    case ScreenAnswer::stay:
    case ScreenAnswer::back:
        break;
    case ScreenAnswer::resume:
        closeAll();
        break;
    case ScreenAnswer::quit:
        news.quit = true;
        break;
    case ScreenAnswer::askQuit:
        open(std::make_unique<QuitConfirmScreen>());
        break;
    case ScreenAnswer::playAgain:
        news.playAgain = true;
        break;
    case ScreenAnswer::openOptions:
        open(std::make_unique<OptionsScreen>(
            settings, [this](const SettingRow& row) { apply(row); }, [this] { keepSettings(); }));
        break;
    case ScreenAnswer::openControls:
        open(std::make_unique<ControlsScreen>(bindings, [this] { saveBindings(); }));
        break;
    }
}

// The rows the menus follow themselves; the game follows the ones it copied
// out of the settings when it reads the news. The rest it reads from the
// settings every frame.
void Menus::apply(const SettingRow& row) {
    const auto is = [&row](const char* key) { return std::strcmp(row.key, key) == 0; };
    if (is("ambience_volume") || is("effects_volume")) {
        SoundPlayer::setVolumes(settings.ambienceVolume, settings.effectsVolume);
    } else if (is("language")) {
        Language::choose(static_cast<std::size_t>(settings.language));
        // The service takes its voice's language when the narrator connects.
        narrator.reset();
        startOrStopNarrator();
    } else if (is("narration")) {
        narrationForRunOnly = false;
        startOrStopNarrator();
    }
    news.changed.push_back(&row);
}

// Only the options' rows are written: the window's size this run may be the
// command line's, not the file's. A failed write is said once, and play
// goes on with the new values.
void Menus::keepSettings() {
    if (settingsFile.empty()) return;
    std::ostringstream ignored;
    Settings kept = SettingsFile::load(settingsFile, ignored);
    const bool fileNarration = kept.narration;
    for (const SettingRow& row : SettingsTable::rows()) {
        if (row.inOptions) row.read(row.show(settings), kept);
    }
    if (narrationForRunOnly) kept.narration = fileNarration;
    std::ostringstream errors;
    if (!SettingsFile::save(settingsFile, kept, errors)) news.said.push_back(errors.str());
}

void Menus::saveBindings() {
    news.bindingsChanged = true;
    if (bindingsFile.empty()) return;
    std::ostringstream errors;
    if (!BindingsFile::save(bindingsFile, bindings, errors)) news.said.push_back(errors.str());
}

void Menus::narrateThisRun() {
    narrationForRunOnly = !settings.narration;
    settings.narration = true;
    startOrStopNarrator();
}

// Switched off, the narrator goes with its connection; switched on again,
// a new one tries the service afresh.
void Menus::startOrStopNarrator() {
    if (!settings.narration) {
        narrator.reset();
    } else if (!narrator) {
        narrator = std::make_unique<Narrator>(Language::code());
    }
}

void Menus::speak(const std::string& line) {
    if (narrator) narrator->say(line);
}

void Menus::narrate() {
    const std::optional<std::string> menuLine = screenNarration.newLine(screens.top());
    if (!narrator) return;
    if (const std::optional<std::string> told = narrator->news()) news.said.push_back(tr(told->c_str()));
    if (menuLine) narrator->say(*menuLine);
}
