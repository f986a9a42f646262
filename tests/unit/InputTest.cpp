#include "InputFlagsSnapshot.h"

#include "app/Game.h"
#include "app/InputFlags.h"
#include "app/ToggleKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every test starts and ends with the flags a fresh process has.
class Input : public ::testing::Test {
protected:
    void SetUp() override { startingFlags.restore(); }
    void TearDown() override { startingFlags.restore(); }

    static std::vector<bool> switches() {
        std::vector<bool> values;
        for (const Toggle& toggle : ToggleKeys::table()) values.push_back(*toggle.flag);
        return values;
    }
};

TEST_F(Input, FreshGameHasSoundShadowsCullingAndTheAutomaticScaleOnAndTheRestOff) {
    EXPECT_TRUE(soundEnabled);
    EXPECT_FALSE(showFps);
    EXPECT_FALSE(wireframe);
    EXPECT_FALSE(nearestSampling);
    EXPECT_TRUE(automaticScale);
    EXPECT_FALSE(godMode);
    EXPECT_TRUE(shadowsEnabled);
    EXPECT_TRUE(cullingEnabled);
    EXPECT_FALSE(transparencyEnabled);
    EXPECT_FALSE(spearActive);
    EXPECT_FALSE(spearLaunched);
}

TEST_F(Input, EachFunctionKeyReportsAndFlipsItsFlagBothWays) {
    ASSERT_FALSE(ToggleKeys::table().empty());
    for (const Toggle& toggle : ToggleKeys::table()) {
        SCOPED_TRACE(testing::Message() << "key " << toggle.key);
        const bool initial = *toggle.flag;
        std::ostringstream out;
        EXPECT_EQ(ToggleKeys::toggle(toggle.key, GLFW_PRESS, out), toggle.flag);
        EXPECT_EQ(*toggle.flag, !initial);
        EXPECT_EQ(ToggleKeys::toggle(toggle.key, GLFW_PRESS, out), toggle.flag);
        EXPECT_EQ(*toggle.flag, initial);
        const std::string first = initial ? toggle.messageWhenSet : toggle.messageWhenClear;
        const std::string second = initial ? toggle.messageWhenClear : toggle.messageWhenSet;
        EXPECT_EQ(out.str(), first + "\n" + second + "\n");
        EXPECT_NE(first, second);
    }
}

TEST_F(Input, ReleasesRepeatsAndOtherKeysChangeNothing) {
    struct Ignored {
        int key;
        int action;
    };
    std::vector<Ignored> ignored = {{GLFW_KEY_W, GLFW_PRESS}, {GLFW_KEY_ESCAPE, GLFW_PRESS}};
    for (const Toggle& toggle : ToggleKeys::table()) {
        ignored.push_back({toggle.key, GLFW_RELEASE});
        ignored.push_back({toggle.key, GLFW_REPEAT});
    }
    const auto table = ToggleKeys::table();
    for (int key = GLFW_KEY_F1; key <= GLFW_KEY_F25; ++key) {
        const bool switches = std::any_of(table.begin(), table.end(),
                                          [key](const Toggle& toggle) { return toggle.key == key; });
        if (!switches) ignored.push_back({key, GLFW_PRESS});
    }
    const std::vector<bool> before = switches();
    for (const Ignored& event : ignored) {
        std::ostringstream out;
        EXPECT_EQ(ToggleKeys::toggle(event.key, event.action, out), nullptr) << event.key;
        EXPECT_EQ(out.str(), "") << event.key;
    }
    EXPECT_EQ(switches(), before);
}

// The textures start smooth, so the first press switches them to nearest.
TEST_F(Input, FirstF4WithoutAGameReportsNearestAndFlips) {
    testing::internal::CaptureStdout();
    Game::keyCallback(nullptr, GLFW_KEY_F4, 0, GLFW_PRESS, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[sampling quality set to nearest neighbour]\n");
    EXPECT_TRUE(nearestSampling);
}

// A click arms a throw only more than a second after the last accepted one,
// measured from the start of the frame in whose event poll it arrives. An
// accepted click moves the stamp, so the next within a second is refused; a
// refused one neither takes back a spear in flight nor moves the stamp.
TEST_F(Input, ThrowClickArmsOnlyAfterTheCooldown) {
    struct ClickCase {
        const char* name;
        int button;
        int action;
        double frameTime;
        double lastThrowTime;
        bool thrownBefore;
        bool arms;
    };
    const ClickCase cases[] = {
        {"first click, 0.5 s after start-up", GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 10.5, 10.0, false, false},
        {"first click, 1.5 s after start-up", GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 11.5, 10.0, false, true},
        {"0.6 s later", GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 10.6, 10.0, true, false},
        {"0.75 s later", GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 10.75, 10.0, true, false},
        {"exactly one second", GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 11.0, 10.0, true, false},
        {"just past one second", GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 11.0001, 10.0, true, true},
        {"1.25 s later", GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 11.25, 10.0, true, true},
        {"release", GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 20.0, 10.0, true, false},
        {"right button", GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS, 20.0, 10.0, true, false},
        {"middle button", GLFW_MOUSE_BUTTON_MIDDLE, GLFW_PRESS, 20.0, 10.0, true, false},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        spearActive = c.thrownBefore;
        spearLaunched = c.thrownBefore;
        frameTime = c.frameTime;
        lastThrowTime = c.lastThrowTime;
        Game::mouseButtonCallback(nullptr, c.button, c.action, 0);
        EXPECT_EQ(spearActive, c.thrownBefore || c.arms);
        EXPECT_EQ(spearLaunched, c.thrownBefore && !c.arms);
        EXPECT_EQ(lastThrowTime, c.arms ? c.frameTime : c.lastThrowTime);
    }
}

}  // namespace
