/*
 * Checks how the window's state, the frame cap and a held world decide whether the game pauses and
 * how long a frame must last, and that the rest then sleeps for what remains of that time.
 * FrameRest::pace makes the decision as plain values, which a table can cover; FrameRest::rest
 * does the waiting and is timed against a real clock.
 */
#include "app/FrameRest.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// One row of inputs to FrameRest::pace and the answers expected. A frameCap of 0 means no cap, and
// a shortestFrame of 0 means no waiting.
struct PaceCase {
    const char* label;
    // In the rows below the flags read, in order: focused now, focused at some time before,
    // minimised.
    FrameRest::Window window;
    bool pauseWhenUnfocused;
    int frameCap;
    bool paused;
    double shortestFrame;
    // Stands before showsLabel, whose initialiser reads it; rows that leave it out hold nothing.
    FrameRest::Hold hold = {};
    // Paused by the window away alone.
    bool showsLabel = paused && !hold.menu && !hold.roundOver;
};

TEST(FrameRest, PausesAndRestsWhenTheWindowIsAwayOrTheWorldIsHeld) {
    // When both a cap and the slow pace of 0.1 s apply, the longer frame wins: a cap of 144 still
    // gives 0.1, a cap of 4 gives 1 / 4 = 0.25. A window that never had the focus is not paused
    // for lacking it, and slows down only when minimised. A menu or the end of a round pauses
    // whatever the focus setting says.
    const PaceCase cases[] = {
        {"focused", {true, true, false}, true, 0, false, 0.0},
        {"focused, capped", {true, true, false}, true, 60, false, 1.0 / 60},
        {"lost the focus", {false, true, false}, true, 0, true, 0.1},
        {"lost the focus, no pausing", {false, true, false}, false, 0, false, 0.1},
        {"lost the focus, capped higher", {false, true, false}, true, 144, true, 0.1},
        {"lost the focus, capped lower", {false, true, false}, true, 4, true, 0.25},
        {"never focused", {false, false, false}, true, 0, false, 0.0},
        {"never focused, capped", {false, false, false}, true, 30, false, 1.0 / 30},
        {"minimised", {false, true, true}, true, 0, true, 0.1},
        {"minimised, still focused", {true, true, true}, true, 0, true, 0.1},
        {"minimised, no pausing", {false, true, true}, false, 0, false, 0.1},
        {"minimised, never focused", {false, false, true}, true, 0, false, 0.1},
        {"a menu", {true, true, false}, true, 0, true, 0.0, {true, false}},
        {"a menu, never focused", {false, false, false}, false, 0, true, 0.0, {true, false}},
        {"a menu, capped", {true, true, false}, true, 60, true, 1.0 / 60, {true, false}},
        {"a menu, capped lower", {true, true, false}, true, 4, true, 0.25, {true, false}},
        {"a menu, lost the focus", {false, true, false}, true, 0, true, 0.1, {true, false}},
        {"game over", {true, true, false}, true, 0, true, 0.0, {false, true}},
        {"game over, lost the focus", {false, true, false}, true, 0, true, 0.1, {false, true}},
    };
    for (const PaceCase& c : cases) {
        const FrameRest::Pace pace = FrameRest::pace(c.window, c.pauseWhenUnfocused, c.frameCap, c.hold);
        EXPECT_EQ(pace.paused, c.paused) << c.label;
        EXPECT_EQ(pace.showPausedLabel, c.showsLabel) << c.label;
        EXPECT_DOUBLE_EQ(pace.shortestFrame, c.shortestFrame) << c.label;
    }
}

// Uses the steady clock, which a change of the system time cannot move. It takes a plain function
// pointer, so the lambdas passed in must capture nothing.
double secondsOf(void (*rest)()) {
    const auto before = std::chrono::steady_clock::now();
    rest();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
}

// Sleeps what the frame has left, and nothing when the frame took longer.
TEST(FrameRest, RestsTheRemainderOfTheFrame) {
    // The frame began at 10.0 and it is now 10.01, so 0.04 - 0.01 = 0.03 s are left. Only a lower
    // bound is checked, since a sleep may run over.
    EXPECT_GE(secondsOf([] { FrameRest::rest(10.0, 10.01, 0.04); }), 0.03);
    // Twenty seconds have gone by of a ten-second frame, so nothing is left; the wide limit of 5 s
    // tolerates a busy machine.
    EXPECT_LT(secondsOf([] { FrameRest::rest(0.0, 20.0, 10.0); }), 5.0);
}

}  // namespace
