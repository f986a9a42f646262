#include "rules/DifficultyRules.h"

namespace {

// In the order of Difficulty's values. Gentle gives an idle player more than
// half as long again, hard less than three quarters of normal's time.
constexpr DifficultyRules table[] = {
    {1.2f, 0.3f},  // gentle
    {2.0f, 0.5f},  // normal
    {3.0f, 0.5f},  // hard
};

}  // namespace

const DifficultyRules& DifficultyRules::of(Difficulty difficulty) { return table[static_cast<int>(difficulty)]; }
