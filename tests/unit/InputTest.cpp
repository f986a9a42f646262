#include "app/Game.h"
#include "app/MenuKeys.h"
#include "app/ToggleKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every row's flag, in the table's order.
std::vector<bool> flags(ToggledValues values) {
    std::vector<bool> flipped;
    for (const Toggle& toggle : ToggleKeys::table()) flipped.push_back(ToggleKeys::flagOf(toggle, values));
    return flipped;
}

TEST(Input, FreshSwitchesHaveSoundShadowsAndCullingOnAndTheRestOff) {
    const Game game;
    const Switches& switches = game.switches();
    EXPECT_TRUE(switches.sound);
    EXPECT_FALSE(switches.showFps);
    EXPECT_FALSE(switches.wireframe);
    EXPECT_FALSE(switches.nearestSampling);
    EXPECT_FALSE(switches.godMode);
    EXPECT_TRUE(switches.shadows);
    EXPECT_TRUE(switches.culling);
    EXPECT_FALSE(switches.transparency);
}

TEST(Input, EachFunctionKeyReportsAndFlipsItsFlagBothWays) {
    const auto table = ToggleKeys::table();
    ASSERT_FALSE(table.empty());
    const Bindings bindings;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const Toggle& toggle = table[row];
        const InputCode key = bindings.of(toggle.action);
        SCOPED_TRACE(testing::Message() << "key " << key.code);
        Switches switches;
        Settings settings;
        const ToggledValues values{switches, settings};
        const std::vector<bool> untouched = flags(values);
        const bool initial = ToggleKeys::flagOf(toggle, values);
        std::ostringstream out;
        EXPECT_EQ(ToggleKeys::toggle(key, GLFW_PRESS, bindings, values, out), &toggle);
        std::vector<bool> flippedOne = untouched;
        flippedOne[row] = !initial;
        EXPECT_EQ(flags(values), flippedOne) << "the row's flag and no other";
        EXPECT_EQ(ToggleKeys::toggle(key, GLFW_PRESS, bindings, values, out), &toggle);
        EXPECT_EQ(flags(values), untouched);
        const std::string first = initial ? toggle.messageWhenSet : toggle.messageWhenClear;
        const std::string second = initial ? toggle.messageWhenClear : toggle.messageWhenSet;
        EXPECT_EQ(out.str(), first + "\n" + second + "\n");
        EXPECT_NE(first, second);
    }
}

TEST(Input, ReleasesRepeatsAndOtherKeysChangeNothing) {
    struct Ignored {
        int key;
        int action;
    };
    const Bindings bindings;
    std::vector<Ignored> ignored = {{GLFW_KEY_W, GLFW_PRESS}, {GLFW_KEY_ESCAPE, GLFW_PRESS}};
    for (const Toggle& toggle : ToggleKeys::table()) {
        ignored.push_back({bindings.of(toggle.action).code, GLFW_RELEASE});
        ignored.push_back({bindings.of(toggle.action).code, GLFW_REPEAT});
    }
    const auto table = ToggleKeys::table();
    for (int key = GLFW_KEY_F1; key <= GLFW_KEY_F25; ++key) {
        const bool flips = std::any_of(table.begin(), table.end(), [&](const Toggle& toggle) {
            return bindings.of(toggle.action) == InputCode{InputCode::Device::key, key};
        });
        if (!flips) ignored.push_back({key, GLFW_PRESS});
    }
    Switches switches;
    Settings settings;
    const ToggledValues values{switches, settings};
    const std::vector<bool> before = flags(values);
    for (const Ignored& event : ignored) {
        std::ostringstream out;
        EXPECT_EQ(ToggleKeys::toggle({InputCode::Device::key, event.key}, event.action, bindings, values, out),
                  nullptr)
            << event.key;
        EXPECT_EQ(out.str(), "") << event.key;
    }
    EXPECT_EQ(flags(values), before);
}

// The textures start smooth, so the first press switches them to nearest.
TEST(Input, FirstF4WithoutAWindowReportsNearestAndFlips) {
    Game game;
    // The game reports on standard output, so the capture has to begin before the press.
    testing::internal::CaptureStdout();
    game.onKey(GLFW_KEY_F4, GLFW_PRESS);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[sampling quality set to nearest neighbour]\n");
    EXPECT_TRUE(game.switches().nearestSampling);
}

// A Game with no window has no menus' frames: what a press asked shows in
// the menus being up and in the next frame's intent.
bool throws(Game& game) { return game.takeIntent(WindowReading::still(1280, 720), 0.016f).throwSpear; }

// Keys and mouse buttons each do what the bindings give them, and the
// defaults they replaced do nothing; the Pause key stays a pause. In the
// pause menu the throw's input throws nothing.
TEST(Input, KeysAndButtonsFollowTheBindings) {
    Bindings bindings;
    bindings.bind(Action::throwSpear, {InputCode::Device::key, GLFW_KEY_SPACE});
    bindings.bind(Action::pause, {InputCode::Device::mouse, GLFW_MOUSE_BUTTON_RIGHT});
    bindings.bind(Action::wireframe, {InputCode::Device::mouse, GLFW_MOUSE_BUTTON_4});
    Game game(Settings(), bindings);

    game.onKey(GLFW_KEY_P, GLFW_PRESS);
    game.onMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
    EXPECT_FALSE(game.menus().up());
    EXPECT_FALSE(throws(game));
    game.onMouseButton(GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS);
    EXPECT_TRUE(game.menus().up());
    // In the menu the throw's key throws nothing.
    game.onKey(GLFW_KEY_SPACE, GLFW_PRESS);
    EXPECT_FALSE(throws(game));

    Game playing(Settings(), bindings);
    playing.onKey(GLFW_KEY_SPACE, GLFW_PRESS);
    EXPECT_TRUE(throws(playing));
    playing.onKey(GLFW_KEY_PAUSE, GLFW_PRESS);
    EXPECT_TRUE(playing.menus().up());

    Game switching(Settings(), bindings);
    testing::internal::CaptureStdout();
    switching.onKey(GLFW_KEY_F3, GLFW_PRESS);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(switching.switches().wireframe);
    testing::internal::CaptureStdout();
    switching.onMouseButton(GLFW_MOUSE_BUTTON_4, GLFW_PRESS);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[wireframe mode activated]\n");
    EXPECT_TRUE(switching.switches().wireframe);
}

// In play the left button's press asks for a throw at the next frame; its
// release and the other buttons ask for none. (The round decides whether
// the throw's wait is over.)
TEST(Input, OnlyTheThrowButtonsPressAsksForAThrow) {
    struct ClickCase {
        const char* name;
        int button;
        int action;
        bool asks;
    };
    const ClickCase cases[] = {
        {"press", GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, true},
        {"release", GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, false},
        {"right button", GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS, false},
        {"middle button", GLFW_MOUSE_BUTTON_MIDDLE, GLFW_PRESS, false},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        game.onMouseButton(c.button, c.action);
        EXPECT_EQ(throws(game), c.asks);
        EXPECT_FALSE(throws(game)) << "asked again by the frame after";
    }
}

// Where a press or a left click goes while playing and in the pause menu:
// play's keys open the menu, throw or quit; with a menu up nothing throws or
// quits, and the keys are the menu's moves.
TEST(Input, PlayKeysOpenThePauseMenuAndAMenuTakesTheKeysAndClicks) {
    constexpr int click = -1;
    struct Case {
        bool paused;
        int input;
        bool menuUp;
        bool throws;
        bool quits;
    };
    const Case cases[] = {
        {false, GLFW_KEY_P, true, false, false},      {false, GLFW_KEY_PAUSE, true, false, false},
        {false, click, false, true, false},           {false, GLFW_KEY_ENTER, false, false, false},
        {false, GLFW_KEY_ESCAPE, false, false, true}, {true, GLFW_KEY_DOWN, true, false, false},
        {true, GLFW_KEY_ESCAPE, true, false, false},  {true, click, true, false, false},
        {true, GLFW_KEY_ENTER, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "paused " << c.paused << ", input " << c.input);
        Game game;
        if (c.paused) game.onKey(GLFW_KEY_P, GLFW_PRESS);
        if (c.input == click) {
            game.onMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
        } else {
            game.onKey(c.input, GLFW_PRESS);
        }
        EXPECT_EQ(game.menus().up(), c.menuUp);
        EXPECT_EQ(throws(game), c.throws);
        EXPECT_EQ(game.quitting(), c.quits);
    }
}

// The keys every menu answers, whatever the bindings: the arrows move and
// repeat when held, Enter, the keypad's Enter and Space choose, Escape goes
// back and Pause resumes, each once a press.
TEST(Input, MenuKeysAskTheirMoves) {
    struct Case {
        int key;
        int action;
        bool MenuMoves::*move;
    };
    const Case cases[] = {
        {GLFW_KEY_DOWN, GLFW_PRESS, &MenuMoves::down},
        {GLFW_KEY_DOWN, GLFW_REPEAT, &MenuMoves::down},
        {GLFW_KEY_ENTER, GLFW_PRESS, &MenuMoves::choose},
        {GLFW_KEY_KP_ENTER, GLFW_PRESS, &MenuMoves::choose},
        {GLFW_KEY_SPACE, GLFW_PRESS, &MenuMoves::choose},
        {GLFW_KEY_ESCAPE, GLFW_PRESS, &MenuMoves::back},
        {GLFW_KEY_PAUSE, GLFW_PRESS, &MenuMoves::resume},
        {GLFW_KEY_ENTER, GLFW_REPEAT, nullptr},
        {GLFW_KEY_A, GLFW_PRESS, nullptr},
        {GLFW_KEY_DOWN, GLFW_RELEASE, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key << ", action " << c.action);
        const MenuMoves moves = MenuKeys::moves(c.key, c.action);
        MenuMoves expected;
        if (c.move != nullptr) expected.*c.move = true;
        EXPECT_EQ(moves.up, expected.up);
        EXPECT_EQ(moves.down, expected.down);
        EXPECT_EQ(moves.choose, expected.choose);
        EXPECT_EQ(moves.back, expected.back);
        EXPECT_EQ(moves.resume, expected.resume);
    }
}

}  // namespace
