/*
 * Feeds RawMotionWatch short histories of frames and checks when it reports pointer travel that
 * the cursor position did not show. A table test runs horizontal histories, with a new watch for
 * each, and a second test calls forget() between a move and its judgement. The watch keeps state
 * from read to read, so the order of the calls is itself the history under test.
 */
#include "input/RawMotionWatch.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct Frame {
    double cursorX;
    int pointerX;
    int width = 800;
};

struct WatchCase {
    const char* what;
    std::vector<Frame> frames;
    // The frame whose reading reports the missed travel, and how far; -1: none.
    int reportedAt;
    int travel;
};

// Frames of one horizontal history: GLFW's raw-fed cursor and the server's pointer.
TEST(RawMotionWatch, ReportsOnlyMovesThatRawMotionNeverCarried) {
    const WatchCase cases[] = {
        {"an absolute move, judged a frame later", {{0, 400}, {0, 500}, {0, 500}}, 2, 100},
        {"absolute moves in two frames count whole", {{0, 400}, {0, 450}, {0, 520}}, 2, 120},
        {"raw events that arrive a frame after the pointer moved", {{0, 400}, {0, 500}, {100, 500}, {100, 500}}, -1, 0},
        {"raw events handled in the frame the pointer moved", {{0, 400}, {100, 500}, {100, 500}, {100, 500}}, -1, 0},
        {"raw motion at the edge, the pointer held there", {{0, 799}, {50, 799}, {90, 799}, {90, 799}}, -1, 0},
        {"the first reading only starts", {{0, 500}, {0, 500}}, -1, 0},
        {"a new window size starts over", {{0, 400}, {0, 960, 1920}, {0, 960, 1920}}, -1, 0},
        {"a size change while a move waits drops it", {{0, 400}, {0, 500}, {0, 960, 1920}, {0, 960, 1920}}, -1, 0},
    };
    for (const WatchCase& c : cases) {
        RawMotionWatch watch;
        int reportedAt = -1;
        int travel = 0;
        for (int i = 0; i < static_cast<int>(c.frames.size()); ++i) {
            const Frame& f = c.frames[i];
            // With the cursor still at 0 and the pointer going 400, 450, 520, the second move
            // extends the wait, and the third read gives 520 - 400 = 120. The vertical readings
            // never change, so y has to be 0.
            const auto missed = watch.read({f.cursorX, 0.0, f.pointerX, 300, f.width, 600});
            if (missed && reportedAt < 0) {
                reportedAt = i;
                travel = missed->x;
                EXPECT_EQ(missed->y, 0) << c.what;
            }
        }
        EXPECT_EQ(reportedAt, c.reportedAt) << c.what;
        EXPECT_EQ(travel, c.travel) << c.what;
    }
}

TEST(RawMotionWatch, ForgetDropsAWaitingMove) {
    RawMotionWatch watch;
    watch.read({0, 0, 400, 300, 800, 600});
    watch.read({0, 0, 500, 300, 800, 600});
    watch.forget();
    // The first read after forget() only sets a new start at 500; the second shows that no part of
    // the move of 100 was still waiting.
    EXPECT_FALSE(watch.read({0, 0, 500, 300, 800, 600}));
    EXPECT_FALSE(watch.read({0, 0, 500, 300, 800, 600}));
    // The watch has to go on working after forget(): from 500, 300 to 480, 340 is -20 and 40,
    // reported one read later.
    watch.read({0, 0, 480, 340, 800, 600});
    const auto missed = watch.read({0, 0, 480, 340, 800, 600});
    ASSERT_TRUE(missed);
    EXPECT_EQ(missed->x, -20);
    EXPECT_EQ(missed->y, 40);
}

}  // namespace
