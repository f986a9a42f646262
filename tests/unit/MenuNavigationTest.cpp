/*
 * Feeds made-up GLFW gamepad states to PadNavigation::read, frame by frame, and checks the menu
 * moves and the newly pressed button that come back. A reading depends on the states before it, so
 * the order of the states is part of what is tested, and the cases start from a fresh navigation.
 * The moves are turned into a string of letters, which lets one comparison show both a missing
 * move and an unwanted one. The first tests look at the last reading of a short run, the repeat
 * test at the whole run of frames.
 */
#include "input/PadNavigation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds a pad state from the few axes and buttons a case cares about; the rest stay zero, which
// is a centred stick and GLFW_RELEASE.
GLFWgamepadstate pad(std::initializer_list<std::pair<int, float>> axes, std::initializer_list<int> buttons = {}) {
    GLFWgamepadstate state{};
    // GLFW reports a released trigger as -1, so the zero from the initialisation would mean a
    // trigger pulled halfway. This comes before the loop so that a caller's own axes win.
    state.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER] = -1.0f;
    state.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] = -1.0f;
    for (const auto& [axis, value] : axes) state.axes[axis] = value;
    for (int button : buttons) state.buttons[button] = GLFW_PRESS;
    return state;
}

GLFWgamepadstate rest() { return pad({}); }

// A short frame keeps the repeat out of the press tests: the longest run is four states, about
// 0.07 s, while the repeat test requires a delay of more than 0.36 s.
constexpr float frameSeconds = 1.0f / 60.0f;

// The moves as letters, in MenuMoves' order: up, down, left, right,
// choose, back, resume.
std::string letters(const MenuMoves& moves) {
    // Stays empty when no move is asked, which is what the quiet cases compare with.
    std::string shown;
    // The first element names std::pair so that the list's type can be deduced from it; the braces
    // after it follow that type.
    for (const auto& [asked, letter] : {std::pair{moves.up, 'U'},
                                        {moves.down, 'D'},
                                        {moves.left, 'L'},
                                        {moves.right, 'R'},
                                        {moves.choose, 'A'},
                                        {moves.back, 'B'},
                                        {moves.resume, 'S'}})
        if (asked) shown += letter;
    return shown;
}

// Each case is a run of states from a fresh navigation, and the moves the
// last one asks.
struct Case {
    const char* what;
    // All but the last only prepare the navigation; what they ask is thrown away.
    std::vector<GLFWgamepadstate> states;
    const char* moves;
    // The button newly pressed in the last state, or nothing. A leaning stick gives a move but no
    // button.
    std::optional<int> button;
};

// Covers the change from not held to held. Nearly every case begins with rest(), because the first
// state a navigation reads is taken as already held.
TEST(PadNavigation, DpadStickAndButtonsMoveOnceAPress) {
    const float lean = PadNavigation::stickLean;
    // Halfway between the two thresholds, where the answer depends on the past: coming from rest
    // it is not yet a lean, but after a lean it is not yet a release. The wavering case relies on
    // this, since its second lean must ask nothing.
    const float between = (PadNavigation::stickLean + PadNavigation::stickRest) / 2.0f;
    // In the case with d-pad and stick together the way is already held by the stick, so the d-pad
    // adds no second U, yet its button is still reported as a press.
    const Case cases[] = {
        {"the first state asks nothing, held or not", {pad({}, {GLFW_GAMEPAD_BUTTON_A})}, "", std::nullopt},
        {"d-pad up", {rest(), pad({}, {GLFW_GAMEPAD_BUTTON_DPAD_UP})}, "U", GLFW_GAMEPAD_BUTTON_DPAD_UP},
        {"d-pad down", {rest(), pad({}, {GLFW_GAMEPAD_BUTTON_DPAD_DOWN})}, "D", GLFW_GAMEPAD_BUTTON_DPAD_DOWN},
        {"d-pad left", {rest(), pad({}, {GLFW_GAMEPAD_BUTTON_DPAD_LEFT})}, "L", GLFW_GAMEPAD_BUTTON_DPAD_LEFT},
        {"d-pad right", {rest(), pad({}, {GLFW_GAMEPAD_BUTTON_DPAD_RIGHT})}, "R", GLFW_GAMEPAD_BUTTON_DPAD_RIGHT},
        {"A chooses", {rest(), pad({}, {GLFW_GAMEPAD_BUTTON_A})}, "A", GLFW_GAMEPAD_BUTTON_A},
        {"B goes back", {rest(), pad({}, {GLFW_GAMEPAD_BUTTON_B})}, "B", GLFW_GAMEPAD_BUTTON_B},
        {"Start resumes", {rest(), pad({}, {GLFW_GAMEPAD_BUTTON_START})}, "S", GLFW_GAMEPAD_BUTTON_START},
        {"another button is a press only", {rest(), pad({}, {GLFW_GAMEPAD_BUTTON_X})}, "", GLFW_GAMEPAD_BUTTON_X},
        {"a held button asks once",
         {rest(), pad({}, {GLFW_GAMEPAD_BUTTON_A}), pad({}, {GLFW_GAMEPAD_BUTTON_A})},
         "",
         std::nullopt},
        {"pressed again after a release",
         {rest(), pad({}, {GLFW_GAMEPAD_BUTTON_A}), rest(), pad({}, {GLFW_GAMEPAD_BUTTON_A})},
         "A",
         GLFW_GAMEPAD_BUTTON_A},
        {"stick up (negative)", {rest(), pad({{GLFW_GAMEPAD_AXIS_LEFT_Y, -lean}})}, "U", std::nullopt},
        {"stick down", {rest(), pad({{GLFW_GAMEPAD_AXIS_LEFT_Y, lean}})}, "D", std::nullopt},
        {"stick left", {rest(), pad({{GLFW_GAMEPAD_AXIS_LEFT_X, -0.9f}})}, "L", std::nullopt},
        {"stick right", {rest(), pad({{GLFW_GAMEPAD_AXIS_LEFT_X, 0.9f}})}, "R", std::nullopt},
        {"stick short of the lean", {rest(), pad({{GLFW_GAMEPAD_AXIS_LEFT_X, between}})}, "", std::nullopt},
        {"stick wavering about the lean moves once",
         {rest(), pad({{GLFW_GAMEPAD_AXIS_LEFT_X, lean}}), pad({{GLFW_GAMEPAD_AXIS_LEFT_X, between}}),
          pad({{GLFW_GAMEPAD_AXIS_LEFT_X, lean}})},
         "",
         std::nullopt},
        {"stick back to rest, then leaning again",
         {rest(), pad({{GLFW_GAMEPAD_AXIS_LEFT_X, lean}}), rest(), pad({{GLFW_GAMEPAD_AXIS_LEFT_X, lean}})},
         "R",
         std::nullopt},
        {"the d-pad while the stick leans the same way",
         {rest(), pad({{GLFW_GAMEPAD_AXIS_LEFT_Y, -0.9f}}),
          pad({{GLFW_GAMEPAD_AXIS_LEFT_Y, -0.9f}}, {GLFW_GAMEPAD_BUTTON_DPAD_UP})},
         "",
         GLFW_GAMEPAD_BUTTON_DPAD_UP},
        {"the right stick moves nothing", {rest(), pad({{GLFW_GAMEPAD_AXIS_RIGHT_Y, -0.9f}})}, "", std::nullopt},
    };
    for (const Case& c : cases) {
        PadNavigation navigation;
        PadNavigation::Reading reading;
        // Each reading overwrites the one before, so the checks below see the last state alone.
        for (const GLFWgamepadstate& state : c.states) reading = navigation.read(state, frameSeconds);
        EXPECT_EQ(letters(reading.moves), c.moves) << c.what;
        EXPECT_EQ(reading.button, c.button) << c.what;
    }
}

// A pad plugged in with A held does not choose: its first state only sets
// what counts as held.
TEST(PadNavigation, APadThatCameAnewAsksNothingOfWhatItHolds) {
    PadNavigation navigation;
    navigation.read(rest(), frameSeconds);
    // Without this, the rest state read above would make the held A a new press, as in the case "A
    // chooses".
    navigation.forget();
    const PadNavigation::Reading reading = navigation.read(pad({}, {GLFW_GAMEPAD_BUTTON_A}), frameSeconds);
    EXPECT_EQ(letters(reading.moves), "");
    EXPECT_EQ(reading.button, std::nullopt);
}

// Frames of `seconds` with `held` held after a frame at rest (or, for a pad
// that came with it held, none), and the moves each frame asked.
std::string movesWhileHeld(const GLFWgamepadstate& held, float seconds, int frames, bool restFirst = true) {
    PadNavigation navigation;
    if (restFirst) navigation.read(rest(), seconds);
    std::string asked;
    for (int frame = 0; frame < frames; ++frame) asked += letters(navigation.read(held, seconds).moves) + ".";
    return asked;
}

// A way held moves again after the delay and then at each step, as a held
// arrow key; a held button never asks again, and a long frame asks one move.
TEST(PadNavigation, AWayHeldOnMovesAgainAButtonDoesNot) {
    const float delay = PadNavigation::repeatDelay;
    const float every = PadNavigation::repeatEvery;
    ASSERT_FLOAT_EQ(every, 0.12f) << "the frames below are steps of 0.12 s";
    // The expected strings need the delay to lie between 0.36 and 0.48 s. The fourth frame after
    // the press, at 0.48 s, is then the first one past it, and the next repeat falls due before
    // the frame at 0.60 s.
    ASSERT_GT(delay, 3 * every);
    ASSERT_LT(delay, 4 * every);
    const GLFWgamepadstate down = pad({}, {GLFW_GAMEPAD_BUTTON_DPAD_DOWN});
    const GLFWgamepadstate stickLeft = pad({{GLFW_GAMEPAD_AXIS_LEFT_X, -0.9f}});
    struct Hold {
        const char* what;
        // Already the finished string: movesWhileHeld runs while the table below is being built.
        std::string asked;
        std::string expected;
    };
    // In the long-frame case the second frame spans the delay and ten steps more, yet gives a
    // single D: overdue repeats are dropped, not made up for.
    const Hold holds[] = {
        // At 0.12 s a frame: moves at 0, then at 0.48 and 0.60 s.
        {"d-pad: the press, the wait, then a move each step", movesWhileHeld(down, every, 6), "D....D.D."},
        {"the stick, the same", movesWhileHeld(stickLeft, every, 6), "L....L.L."},
        {"held A asks once", movesWhileHeld(pad({}, {GLFW_GAMEPAD_BUTTON_A}), every, 6), "A......"},
        {"a frame longer than many steps", movesWhileHeld(down, delay + 10 * every, 2), "D.D."},
        {"held since the pad came: nothing", movesWhileHeld(down, every, 6, false), "......"},
    };
    for (const Hold& hold : holds) EXPECT_EQ(hold.asked, hold.expected) << hold.what;
}

}  // namespace
