#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/ToggleKeys.h"
#include "files/GameFolder.h"
#include "files/SettingsFile.h"
#include "files/StateFile.h"
#include "files/UserFiles.h"
#include "input/BindingsFile.h"
#include "language/Language.h"
#include "platform/SoftwareFallback.h"
#include "sound/SoundPlayer.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace {

// The switches the last game left, over the player's chosen render scale and
// full screen.
Switches rememberedSwitches(const Settings& settings) {
    Switches start;
    start.automaticScale = settings.automaticScale;
    start.fullscreen = settings.fullscreen;
    return StateFile::load(UserFiles::statePath(), ToggleKeys::kept(), start, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    Language::start(GameFolder::catalogues());
    switch (CommandLine::request(argc, argv)) {
    case CommandLine::Request::help:
        CommandLine::printHelp(std::cout, UserFiles::settingsPath(), UserFiles::statePath(), UserFiles::recordsPath());
        return 0;
    case CommandLine::Request::version:
        CommandLine::printVersion(std::cout);
        return 0;
    case CommandLine::Request::play:
        break;
    }
    SoftwareFallback::remember(argv);
    GameFolder::enter();
    // No settings file yet: a first start, which the load below ends.
    const std::filesystem::path settingsPath = UserFiles::settingsPath();
    const bool firstStart = !settingsPath.empty() && !std::filesystem::exists(settingsPath);
    const Settings settings = SettingsFile::load(settingsPath, std::cerr);
    Language::choose(static_cast<std::size_t>(settings.language));
    Switches switches = rememberedSwitches(settings);
    // Full screen as the last game left it, unless the command line says.
    const WindowSettings window =
        CommandLine::parse(argc, argv, {settings.width, settings.height, switches.fullscreen}, std::cerr);
    switches.fullscreen = window.fullscreen;
    // The command line's size is this run's, not the file's.
    Settings played = settings;
    played.width = window.width;
    played.height = window.height;
    // A failure during start-up ends the process inside run(), through fatalError.
    const Bindings bindings = BindingsFile::load(UserFiles::bindingsPath(), std::cerr);
    auto game = std::make_unique<Game>(played, bindings);
    game->startWith(switches);
    if (CommandLine::narrate(argc, argv)) game->narrateThisRun();
    game->keepFiles({UserFiles::recordsPath(), settingsPath, UserFiles::bindingsPath()});
    if (firstStart) game->greetOnStart();
    game->run();
    StateFile::save(UserFiles::statePath(), ToggleKeys::kept(), game->switches(), std::cerr);
    SoundPlayer::stopAll();
    // Every GL object the game owns goes while its context still exists.
    game.reset();
    glfwTerminate();
    return 0;
}
