#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/GameFolder.h"

#include <iostream>

int main(int argc, char** argv) {
    GameFolder::enter();
    // Never destroyed: the process ends inside run() or fatalError().
    Game* game = new Game();
    const WindowSettings settings =
        CommandLine::parse(argc, argv, {game->width, game->height, game->fullscreen}, std::cerr);
    game->width = settings.width;
    game->height = settings.height;
    game->fullscreen = settings.fullscreen;
    game->run();
}
