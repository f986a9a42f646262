#pragma once

#include <array>

// How hard the animals hunt: normal is the game as it always was.
enum class Difficulty { gentle, normal, hard };

// As the settings file, the records file and the screen write them, in the
// order of the values.
inline constexpr std::array<const char*, 3> difficultyNames = {"gentle", "normal", "hard"};

inline const char* nameOf(Difficulty difficulty) { return difficultyNames[static_cast<std::size_t>(difficulty)]; }
