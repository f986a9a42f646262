// The short effects the generator makes, measured on the signals themselves.

#include "SoundEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>
#include <vector>

namespace {

// The recipe is held as a function, not as a finished sound, so each test can run it afresh.
struct EffectCase {
    const char* name;
    std::vector<float> (*recipe)();
    float seconds;
};

// GoogleTest prints a parameter through this operator when a test fails, so the message shows the
// effect's name.
std::ostream& operator<<(std::ostream& out, const EffectCase& effect) { return out << effect.name; }

class EveryEffect : public testing::TestWithParam<EffectCase> {};

TEST_P(EveryEffect, IsTheSameEveryTimeAndAsLongAsPromised) {
    const std::vector<float> sound = GetParam().recipe();
    // A second run must match sample for sample, which rules out a recipe that carries random
    // state from one call to the next.
    EXPECT_EQ(sound, GetParam().recipe());
    EXPECT_NEAR(static_cast<float>(sound.size()) / recipes::effectSampleRate, GetParam().seconds, 0.001f);
}

// Audible, under full scale, centred on zero and silent at both ends, so that
// neither the mix nor the start and stop of a channel clicks.
TEST_P(EveryEffect, IsAudibleUnclippedCentredAndQuietAtItsEnds) {
    const std::vector<float> sound = GetParam().recipe();
    ASSERT_FALSE(sound.empty());
    double energy = 0.0;
    float peak = 0.0f;
    for (float sample : sound) {
        energy += static_cast<double>(sample) * sample;
        peak = std::max(peak, std::fabs(sample));
    }
    // The 0.0 makes the sum run in double; a float start value would round at each step and blur
    // the tiny mean being checked.
    const double mean = std::accumulate(sound.begin(), sound.end(), 0.0) / static_cast<double>(sound.size());
    // The root mean square measures loudness over the whole sound, so a single loud click in near
    // silence does not count as audible.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(sound.size())), 0.05);
    EXPECT_LT(peak, 0.9f);
    EXPECT_LT(std::fabs(mean), 0.0005);
    EXPECT_LT(std::fabs(sound.front()), 0.01f);
    EXPECT_LT(std::fabs(sound.back()), 0.01f);
}

// The last argument names each case after its effect in place of a bare index. GoogleTest needs
// these names to be unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Recipes, EveryEffect,
                         testing::Values(EffectCase{"throw", recipes::spearWhoosh, 0.35f},
                                         EffectCase{"hit", recipes::hitThud, 0.3f},
                                         EffectCase{"kill", recipes::killBlow, 0.6f},
                                         EffectCase{"growl", recipes::bearGrowl, 0.8f},
                                         EffectCase{"hurt", recipes::playerHurt, 0.3f},
                                         EffectCase{"gameOver", recipes::gameOverSting, 1.5f}),
                         [](const testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

}  // namespace
