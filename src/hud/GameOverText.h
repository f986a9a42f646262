#pragma once

#include <string>
#include <vector>

// What the game-over screen says, and the same in one line for the console.
namespace GameOverText {

// "GAME OVER", the time survived, the kills and how to go on.
std::vector<std::string> screenLines(double survivedSeconds, int kills);
std::string consoleLine(double survivedSeconds, int kills);

}  // namespace GameOverText
