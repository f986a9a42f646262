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
    const Switches switches = StateFile::load(UserFiles::statePath(), ToggleKeys::kept(), Switches(), std::cerr);
    const WindowSettings window =
        CommandLine::parse(argc, argv, {settings.width, settings.height, settings.fullscreen}, std::cerr);
    // The command line's window is this run's, not the file's.
    Settings played = settings;
    played.width = window.width;
    played.height = window.height;
    played.fullscreen = window.fullscreen;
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
