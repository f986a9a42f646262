#include "platform/DisplayWatch.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned long gameWindow = 0x1a00003;
constexpr unsigned long gameDrawable = 0x1a00005;

struct ErrorAbout {
    const char* name;
    unsigned long resource;
    unsigned long drawable;  // the game's GLX drawable, 0 when it has none
    bool gameWindowLost;
};

class DisplayWatchDecision : public ::testing::TestWithParam<ErrorAbout> {};

// Only the resource decides: after another client destroyed the window, the
// requests on it fail with BadWindow, those on its drawable with BadDrawable
// or GLX's own code; a BadWindow about some other window says nothing of ours.
TEST_P(DisplayWatchDecision, OnlyTheGameWindowOrItsDrawableIsTakenAsLost) {
    EXPECT_EQ(DisplayWatch::aboutGameWindow(GetParam().resource, gameWindow, GetParam().drawable),
              GetParam().gameWindowLost);
}

INSTANTIATE_TEST_SUITE_P(XErrors, DisplayWatchDecision,
                         ::testing::Values(ErrorAbout{"TheGameWindow", gameWindow, gameDrawable, true},
                                           ErrorAbout{"ItsDrawable", gameDrawable, gameDrawable, true},
                                           ErrorAbout{"AnotherWindow", 0x2c00001, gameDrawable, false},
                                           ErrorAbout{"AWindowNextToOurs", gameWindow + 1, gameDrawable, false},
                                           ErrorAbout{"NoResourceWhileTheGameHasNoDrawable", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
