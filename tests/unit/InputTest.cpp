#include "app/Controls.h"
#include "app/Game.h"
#include "app/ToggleKeys.h"
#include "screens/GameOverScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<bool> switches(const Controls& controls) {
    std::vector<bool> values;
    for (const Toggle& toggle : ToggleKeys::table()) values.push_back(controls.switches.*toggle.flag);
    return values;
}

TEST(Input, FreshControlsHaveSoundShadowsCullingAndTheAutomaticScaleOnAndTheRestOff) {
    const Controls controls;
    EXPECT_TRUE(controls.switches.sound);
    EXPECT_FALSE(controls.switches.showFps);
    EXPECT_FALSE(controls.switches.wireframe);
    EXPECT_FALSE(controls.switches.nearestSampling);
    EXPECT_TRUE(controls.switches.automaticScale);
    EXPECT_FALSE(controls.switches.godMode);
    EXPECT_TRUE(controls.switches.shadows);
    EXPECT_TRUE(controls.switches.culling);
    EXPECT_FALSE(controls.switches.transparency);
    EXPECT_FALSE(controls.throwArmed);
    EXPECT_FALSE(controls.escapePressed);
}

TEST(Input, EachFunctionKeyReportsAndFlipsItsFlagBothWays) {
    ASSERT_FALSE(ToggleKeys::table().empty());
    const Bindings bindings;
    for (const Toggle& toggle : ToggleKeys::table()) {
        const InputCode key = bindings.of(toggle.action);
        SCOPED_TRACE(testing::Message() << "key " << key.code);
        Controls controls;
        const std::vector<bool> untouched = switches(controls);
        const bool initial = controls.switches.*toggle.flag;
        std::ostringstream out;
        EXPECT_EQ(ToggleKeys::toggle(key, GLFW_PRESS, bindings, controls.switches, out), &toggle);
        EXPECT_EQ(controls.switches.*toggle.flag, !initial);
        EXPECT_EQ(ToggleKeys::toggle(key, GLFW_PRESS, bindings, controls.switches, out), &toggle);
        EXPECT_EQ(controls.switches.*toggle.flag, initial);
        EXPECT_EQ(switches(controls), untouched);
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
        const bool switches = std::any_of(table.begin(), table.end(), [&](const Toggle& toggle) {
            return bindings.of(toggle.action) == InputCode{InputCode::Device::key, key};
        });
        if (!switches) ignored.push_back({key, GLFW_PRESS});
    }
    Controls controls;
    const std::vector<bool> before = switches(controls);
    for (const Ignored& event : ignored) {
        std::ostringstream out;
        EXPECT_EQ(
            ToggleKeys::toggle({InputCode::Device::key, event.key}, event.action, bindings, controls.switches, out),
            nullptr)
            << event.key;
        EXPECT_EQ(out.str(), "") << event.key;
    }
    EXPECT_EQ(switches(controls), before);
}

// The textures start smooth, so the first press switches them to nearest.
TEST(Input, FirstF4WithoutAWindowReportsNearestAndFlips) {
    Game game;
    testing::internal::CaptureStdout();
    game.onKey(GLFW_KEY_F4, GLFW_PRESS);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[sampling quality set to nearest neighbour]\n");
    EXPECT_TRUE(game.switches().nearestSampling);
}

// Keys and mouse buttons each do what the bindings give them, and the
// defaults they replaced do nothing; the Pause key stays a pause. In the
// pause menu the pause's input resumes.
TEST(Input, KeysAndButtonsFollowTheBindings) {
    Bindings bindings;
    bindings.bind(Action::throwSpear, {InputCode::Device::key, GLFW_KEY_SPACE});
    bindings.bind(Action::pause, {InputCode::Device::mouse, GLFW_MOUSE_BUTTON_RIGHT});
    bindings.bind(Action::wireframe, {InputCode::Device::mouse, GLFW_MOUSE_BUTTON_4});
    Game game(Settings(), bindings);
    Controls& controls = game.insidesForTests().controls;
    controls.frameTime = 100.0;

    ScreenStack& screens = game.insidesForTests().screens;

    game.onKey(GLFW_KEY_P, GLFW_PRESS);
    game.onMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
    EXPECT_TRUE(screens.empty());
    EXPECT_FALSE(controls.throwArmed);
    game.onMouseButton(GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS);
    EXPECT_FALSE(screens.empty());
    // In the menu the throw's key throws nothing; the pause's button resumes.
    game.onKey(GLFW_KEY_SPACE, GLFW_PRESS);
    EXPECT_FALSE(controls.throwArmed);
    game.onMouseButton(GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS);
    ASSERT_FALSE(controls.menuPresses.empty());
    EXPECT_TRUE(controls.menuPresses.back().moves.resume);
    screens.clear();
    game.onKey(GLFW_KEY_SPACE, GLFW_PRESS);
    EXPECT_TRUE(controls.throwArmed);
    game.onKey(GLFW_KEY_PAUSE, GLFW_PRESS);
    EXPECT_FALSE(screens.empty());
    screens.clear();

    testing::internal::CaptureStdout();
    game.onKey(GLFW_KEY_F3, GLFW_PRESS);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(game.switches().wireframe);
    testing::internal::CaptureStdout();
    game.onMouseButton(GLFW_MOUSE_BUTTON_4, GLFW_PRESS);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[wireframe mode activated]\n");
    EXPECT_TRUE(game.switches().wireframe);
}

// A click arms a throw only more than a second after the last accepted one,
// measured from the start of the frame in whose event poll it arrives. An
// accepted click moves the stamp, so the next within a second is refused; a
// refused one neither disarms a throw already armed nor moves the stamp.
TEST(Input, ThrowClickArmsOnlyAfterTheCooldown) {
    struct ClickCase {
        const char* name;
        int button;
        int action;
        double frameTime;
        double lastThrowTime;
        bool armedBefore;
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
        {"release", GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 20.0, 10.0, false, false},
        {"right button", GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS, 20.0, 10.0, false, false},
        {"middle button", GLFW_MOUSE_BUTTON_MIDDLE, GLFW_PRESS, 20.0, 10.0, false, false},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        game.insidesForTests().controls.throwArmed = c.armedBefore;
        game.insidesForTests().controls.frameTime = c.frameTime;
        game.insidesForTests().controls.lastThrowTime = c.lastThrowTime;
        game.onMouseButton(c.button, c.action);
        EXPECT_EQ(game.insidesForTests().controls.throwArmed, c.armedBefore || c.arms);
        EXPECT_EQ(game.insidesForTests().controls.lastThrowTime, c.arms ? c.frameTime : c.lastThrowTime);
    }
}

// Where a press or a left click goes while playing, in the pause menu and on
// the game-over screen: play's keys open the menu and throw, a menu's keys
// become its moves and throw nothing.
TEST(Input, PlayKeysOpenThePauseMenuAndAMenuTakesTheKeysAndClicks) {
    constexpr int click = -1;
    enum class State { playing, paused, over };
    struct Case {
        State state;
        int input;
        bool menuUp;
        MenuMoves moves;
        bool menuClick;
        bool throwArmed;
        bool escapePressed;
    };
    const MenuMoves none;
    MenuMoves resume;
    resume.resume = true;
    MenuMoves choose;
    choose.choose = true;
    MenuMoves back;
    back.back = true;
    MenuMoves down;
    down.down = true;
    const Case cases[] = {
        {State::playing, GLFW_KEY_P, true, none, false, false, false},
        {State::playing, GLFW_KEY_PAUSE, true, none, false, false, false},
        {State::playing, click, false, none, false, true, false},
        {State::playing, GLFW_KEY_ENTER, false, none, false, false, false},
        {State::playing, GLFW_KEY_ESCAPE, false, none, false, false, true},
        {State::paused, GLFW_KEY_P, true, resume, false, false, false},
        {State::paused, GLFW_KEY_PAUSE, true, resume, false, false, false},
        {State::paused, GLFW_KEY_DOWN, true, down, false, false, false},
        {State::paused, GLFW_KEY_ESCAPE, true, back, false, false, false},
        {State::paused, click, true, none, true, false, false},
        {State::over, GLFW_KEY_ENTER, true, choose, false, false, false},
        {State::over, GLFW_KEY_KP_ENTER, true, choose, false, false, false},
        {State::over, GLFW_KEY_SPACE, true, choose, false, false, false},
        {State::over, click, true, none, true, false, false},
        {State::over, GLFW_KEY_A, true, none, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << static_cast<int>(c.state) << ", input " << c.input);
        Game game;
        Game::InsidesForTests insides = game.insidesForTests();
        insides.controls.frameTime = 100.0;
        if (c.state == State::paused) game.onKey(GLFW_KEY_P, GLFW_PRESS);
        if (c.state == State::over)
            insides.screens.push(std::make_unique<GameOverScreen>(std::vector<std::string>{}, [] { return 0.0; }));
        if (c.input == click) {
            game.onMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
        } else {
            game.onKey(c.input, GLFW_PRESS);
        }
        const MenuMoves moves =
            insides.controls.menuPresses.empty() ? MenuMoves() : insides.controls.menuPresses.back().moves;
        EXPECT_EQ(!insides.screens.empty(), c.menuUp);
        EXPECT_EQ(moves.resume, c.moves.resume);
        EXPECT_EQ(moves.choose, c.moves.choose);
        EXPECT_EQ(moves.back, c.moves.back);
        EXPECT_EQ(moves.down, c.moves.down);
        EXPECT_EQ(insides.controls.menuClick, c.menuClick);
        EXPECT_EQ(insides.controls.throwArmed, c.throwArmed);
        EXPECT_EQ(insides.controls.escapePressed, c.escapePressed);
        EXPECT_FALSE(insides.quit);
    }
}

}  // namespace
