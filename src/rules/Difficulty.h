#pragma once

// How hard the animals hunt: normal is the game as it always was.
enum class Difficulty { gentle, normal, hard };
