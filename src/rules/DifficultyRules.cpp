#include "rules/DifficultyRules.h"

namespace {

// In the order of Difficulty's values. Gentle gives an idle player more than
// half as long again, hard less than three quarters of normal's time. Hard's
// bears bite harder as well as run faster: speed alone also brings them onto
// the resting spear sooner, and the respawns it causes bought back nearly all
// the time their speed took at a low frame rate.
constexpr DifficultyRules table[] = {
    {1.2f, 0.3f},  // gentle
    {2.0f, 0.5f},  // normal
    {3.0f, 0.7f},  // hard
};

}  // namespace

const DifficultyRules& DifficultyRules::of(Difficulty difficulty) { return table[static_cast<int>(difficulty)]; }
