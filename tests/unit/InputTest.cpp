#include "app/Game.h"
#include "app/InputFlags.h"
#include "app/ToggleKeys.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct KeyCase {
    int key;
    bool* flag;
    bool initial;
    const char* messageWhenClear;
    const char* messageWhenSet;
};

const KeyCase keyCases[] = {
    {GLFW_KEY_F1, &soundEnabled, true, "[sound activated]", "[sound deactivated]"},
    {GLFW_KEY_F2, &showFps, false, "[fps count activated]", "[fps count deactivated]"},
    {GLFW_KEY_F3, &wireframe, false, "[wireframe mode activated]", "[wireframe mode deactivated]"},
    {GLFW_KEY_F4, &nearestSampling, true, "[sampling quality set to nearest neighbour]",
     "[sampling quality set to bilinear]"},
    {GLFW_KEY_F5, &automaticScale, true, "[render scale set to automatic]",
     "[render scale set to full resolution]"},
    {GLFW_KEY_F6, &godMode, false, "[god mode activated]", "[god mode deactivated]"},
    {GLFW_KEY_F7, &shadowsEnabled, true, "[shadow mapping activated]", "[shadow mapping deactivated]"},
    {GLFW_KEY_F8, &cullingEnabled, true, "[Culling activated]", "[Culling deactivated]"},
    {GLFW_KEY_F9, &transparencyEnabled, false, "[transparency activated]", "[transparency deactivated]"},
};

// Every test starts from the flags a fresh process has.
class Input : public ::testing::Test {
protected:
    void SetUp() override {
        for (const KeyCase& c : keyCases) {
            *c.flag = c.initial;
        }
        spearActive = false;
        spearLaunched = false;
        frameTime = 0.0;
        lastThrowTime = 0.0;
    }
};

TEST_F(Input, EachFunctionKeyReportsAndFlipsItsFlagBothWays) {
    for (const KeyCase& c : keyCases) {
        std::ostringstream out;
        EXPECT_EQ(ToggleKeys::toggle(c.key, GLFW_PRESS, out), c.flag);
        EXPECT_EQ(*c.flag, !c.initial);
        EXPECT_EQ(ToggleKeys::toggle(c.key, GLFW_PRESS, out), c.flag);
        EXPECT_EQ(*c.flag, c.initial);
        const std::string first = c.initial ? c.messageWhenSet : c.messageWhenClear;
        const std::string second = c.initial ? c.messageWhenClear : c.messageWhenSet;
        EXPECT_EQ(out.str(), first + "\n" + second + "\n") << "key " << c.key;
    }
}

TEST_F(Input, ReleasesRepeatsAndOtherKeysChangeNothing) {
    struct Ignored {
        int key;
        int action;
    };
    const Ignored ignored[] = {
        {GLFW_KEY_F2, GLFW_RELEASE}, {GLFW_KEY_F2, GLFW_REPEAT}, {GLFW_KEY_F11, GLFW_PRESS},
        {GLFW_KEY_F10, GLFW_PRESS},  {GLFW_KEY_W, GLFW_PRESS},   {GLFW_KEY_ESCAPE, GLFW_PRESS},
    };
    for (const Ignored& event : ignored) {
        std::ostringstream out;
        EXPECT_EQ(ToggleKeys::toggle(event.key, event.action, out), nullptr) << event.key;
        EXPECT_EQ(out.str(), "") << event.key;
    }
    for (const KeyCase& c : keyCases) {
        EXPECT_EQ(*c.flag, c.initial) << "key " << c.key;
    }
}

TEST_F(Input, F4WithoutAGameOnlyReportsAndFlips) {
    testing::internal::CaptureStdout();
    Game::keyCallback(nullptr, GLFW_KEY_F4, 0, GLFW_PRESS, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[sampling quality set to bilinear]\n");
    EXPECT_FALSE(nearestSampling);
}

struct ClickCase {
    const char* name;
    int button;
    int action;
    double frameTime;
    double lastThrowTime;
    bool arms;
};

const ClickCase clickCases[] = {
    {"after the cool-down", GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 11.5, 10.0, true},
    {"exactly one second", GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 11.0, 10.0, false},
    {"just past one second", GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 11.0001, 10.0, true},
    {"0.6 seconds later", GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 10.6, 10.0, false},
    {"release", GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 20.0, 10.0, false},
    {"right button", GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS, 20.0, 10.0, false},
    {"middle button", GLFW_MOUSE_BUTTON_MIDDLE, GLFW_PRESS, 20.0, 10.0, false},
};

TEST_F(Input, ThrowClickArmsOnlyAfterTheCooldown) {
    for (const ClickCase& c : clickCases) {
        spearActive = false;
        spearLaunched = true;
        frameTime = c.frameTime;
        lastThrowTime = c.lastThrowTime;
        Game::mouseButtonCallback(nullptr, c.button, c.action, 0);
        EXPECT_EQ(spearActive, c.arms) << c.name;
        EXPECT_EQ(spearLaunched, !c.arms) << c.name;
        EXPECT_EQ(lastThrowTime, c.arms ? c.frameTime : c.lastThrowTime) << c.name;
    }
}

TEST_F(Input, SecondClickWithinASecondOfTheFirstIsIgnored) {
    frameTime = 5.0;
    Game::mouseButtonCallback(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
    ASSERT_TRUE(spearActive);
    spearLaunched = true;
    frameTime = 5.6;
    Game::mouseButtonCallback(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
    EXPECT_TRUE(spearLaunched);
    EXPECT_EQ(lastThrowTime, 5.0);
    frameTime = 6.2;
    Game::mouseButtonCallback(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
    EXPECT_FALSE(spearLaunched);
    EXPECT_EQ(lastThrowTime, 6.2);
}

}  // namespace
