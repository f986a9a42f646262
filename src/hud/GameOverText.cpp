#include "hud/GameOverText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Whole seconds as "m:ss", dropped fractions not rounded up: the player did
// not survive the second they died in.
std::string minutesAndSeconds(double seconds) {
    const long whole = static_cast<long>(std::floor(std::max(seconds, 0.0)));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

std::string killCount(int kills) { return std::to_string(kills) + (kills == 1 ? " kill" : " kills"); }

}  // namespace

namespace GameOverText {

std::vector<std::string> screenLines(double survivedSeconds, int kills) {
    return {"GAME OVER", "Survived " + minutesAndSeconds(survivedSeconds), killCount(kills), "Press any key"};
}

std::string consoleLine(double survivedSeconds, int kills) {
    return "Game over: survived " + minutesAndSeconds(survivedSeconds) + ", " + killCount(kills);
}

}  // namespace GameOverText
