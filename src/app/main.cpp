#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/GameFolder.h"
#include "app/SoftwareFallback.h"
#include "app/SoundPlayer.h"

#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    SoftwareFallback::remember(argv);
    GameFolder::enter();
    // A failure during start-up ends the process inside run(), through fatalError.
    auto game = std::make_unique<Game>();
    const WindowSettings settings =
        CommandLine::parse(argc, argv, {game->width, game->height, game->fullscreen}, std::cerr);
    game->width = settings.width;
    game->height = settings.height;
    game->fullscreen = settings.fullscreen;
    game->run();
    SoundPlayer::stopAll();
    // Every GL object the game owns goes while its context still exists.
    game.reset();
    glfwTerminate();
    return 0;
}
