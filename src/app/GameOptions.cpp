#include "app/Game.h"

#include "files/SettingsFile.h"
#include "input/BindingsFile.h"
#include "language/Language.h"
#include "screens/ControlsScreen.h"
#include "screens/OptionsScreen.h"
#include "sound/SoundPlayer.h"

#include <cstring>
#include <sstream>

void Game::openOptions() {
    openScreen(std::make_unique<OptionsScreen>(
        settings, [this](const SettingRow& row) { applySetting(row); }, [this] { saveSettings(); }));
}

// The settings the game copied at start; the rest it reads from its
// settings every frame, so a change there shows at once by itself.
void Game::applySetting(const SettingRow& row) {
    struct Effect {
        const char* key;
        void (*apply)(Game& game);
    };
    static const Effect effects[] = {
        {"mouse_sensitivity", [](Game& game) { game.followLookSettings(); }},
        {"invert_mouse", [](Game& game) { game.followLookSettings(); }},
        {"gamepad_look_speed", [](Game& game) { game.followLookSettings(); }},
        {"raw_mouse_motion", [](Game& game) { game.followRawMotion(); }},
        {"ambience_volume",
         [](Game& game) { SoundPlayer::setVolumes(game.settings.ambienceVolume, game.settings.effectsVolume); }},
        {"effects_volume",
         [](Game& game) { SoundPlayer::setVolumes(game.settings.ambienceVolume, game.settings.effectsVolume); }},
        {"vsync", [](Game& game) { game.followFramePace(); }},
        {"frame_cap", [](Game& game) { game.followFramePace(); }},
        {"render_scale", [](Game& game) { game.controls.switches.automaticScale = game.settings.automaticScale; }},
        {"fullscreen",
         [](Game& game) {
             game.controls.switches.fullscreen = game.settings.fullscreen;
             game.showFullscreen(game.settings.fullscreen);
         }},
        {"language",
         [](Game& game) {
             Language::choose(static_cast<std::size_t>(game.settings.language));
             game.narrateInNewLanguage();
         }},
        {"narration",
         [](Game& game) {
             game.narrationForRunOnly = false;
             game.followNarration();
         }},
    };
    for (const Effect& effect : effects) {
        if (std::strcmp(effect.key, row.key) == 0) effect.apply(*this);
    }
}

void Game::followLookSettings() {
    look = MouseLook(settings.mouseSensitivity, settings.invertMouse);
    pad = GamepadMapping(settings.gamepadLookSpeed, settings.invertMouse, bindings);
}

// Only the options' rows are written: the window's size this run may be the
// command line's, not the file's. A failed write is said once, and play
// goes on with the new values.
void Game::saveSettings() {
    if (keptFiles.settings.empty()) return;
    std::ostringstream ignored;
    Settings kept = SettingsFile::load(keptFiles.settings, ignored);
    const bool fileNarration = kept.narration;
    for (const SettingRow& row : SettingsTable::rows()) {
        if (row.inOptions) row.read(row.show(settings), kept);
    }
    if (narrationForRunOnly) kept.narration = fileNarration;
    std::ostringstream errors;
    if (!SettingsFile::save(keptFiles.settings, kept, errors)) say(errors.str());
}

void Game::openControls() {
    openScreen(std::make_unique<ControlsScreen>(bindings, [this] { saveBindings(); }));
}

// The pad's buttons are copied from the bindings; the keys and the mouse
// are looked up at each press.
void Game::saveBindings() {
    pad.rebind(bindings);
    if (keptFiles.bindings.empty()) return;
    std::ostringstream errors;
    if (!BindingsFile::save(keptFiles.bindings, bindings, errors)) say(errors.str());
}
