#pragma once

#include "language/Translate.h"

#include <array>

// How hard the animals hunt: normal is the game as it always was.
enum class Difficulty { gentle, normal, hard };

// As the settings file, the records file and the screen write them, in the
// order of the values.
// Marked for the catalogue: the screens show them in the player's words.
inline constexpr std::array<const char*, 3> difficultyNames = {N_("gentle"), N_("normal"), N_("hard")};

inline const char* nameOf(Difficulty difficulty) { return difficultyNames[static_cast<std::size_t>(difficulty)]; }
