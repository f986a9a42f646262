#pragma once

#include <vector>

// The game's short effects, each a mono signal at `effectSampleRate`, in
// [-1, 1], starting and ending at silence with no offset from zero.
namespace recipes {

constexpr int effectSampleRate = 44100;

// The spear leaving the hand: a rush of air rising and falling in pitch, 0.35 s.
std::vector<float> spearWhoosh();
// The spear striking an animal: a dull knock on a body, 0.3 s.
std::vector<float> hitThud();
// An animal killed: a deeper blow and the body falling, 0.6 s.
std::vector<float> killBlow();
// A bear close by: a rough, low, wavering growl, 0.8 s.
std::vector<float> bearGrowl();
// The player hurt: a short falling grunt, 0.3 s.
std::vector<float> playerHurt();
// The game lost: three falling notes, the last ringing out, 1.5 s.
std::vector<float> gameOverSting();

}  // namespace recipes
