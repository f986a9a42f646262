#include "screens/MenuRows.h"
#include "screens/ScrollBox.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Twenty rows 50 pixels apart (10 of them the gap under a row), in a box six
// rows high.
constexpr float pitch = 50.0f;
constexpr float gap = 10.0f;
constexpr int rowCount = 20;
constexpr float height = 6.0f * pitch - gap;
constexpr float maxScroll = rowCount * pitch - gap - height;

ScrollBox boxAt(float scroll, bool hovered = true) {
    ScrollBox box;
    box.drawn({scroll, maxScroll, height, pitch, gap, hovered}, rowCount * pitch - gap);
    return box;
}

// A notch moves three whole rows, and no further than the ends; a wheel
// turned with the pointer off the box moves nothing.
TEST(ScrollBox, TheWheelMovesWholeRowsWithinTheEnds) {
    EXPECT_EQ(boxAt(0.0f).wanted(-1.0f, std::nullopt), 3.0f * pitch);
    EXPECT_EQ(boxAt(5.0f * pitch).wanted(1.0f, std::nullopt), 2.0f * pitch);
    EXPECT_EQ(boxAt(pitch).wanted(2.0f, std::nullopt), 0.0f);
    EXPECT_EQ(boxAt(12.0f * pitch).wanted(-5.0f, std::nullopt), maxScroll);
    // A box dragged to a part of a row steps from the nearest whole one.
    EXPECT_EQ(boxAt(2.4f * pitch).wanted(-1.0f, std::nullopt), 5.0f * pitch);
    EXPECT_EQ(boxAt(0.0f, false).wanted(-1.0f, std::nullopt), std::nullopt);
}

// The focus brought into view keeps a row to spare on the side it moves to;
// a row already in view with its spare, or no row to bring, moves nothing,
// and a dragged box stays where it is.
TEST(ScrollBox, AFocusMovedOutOfViewPullsTheBoxWithARowToSpare) {
    struct Case {
        float scroll;
        std::optional<int> revealed;
        std::optional<float> wanted;
    };
    const Case cases[] = {
        {0.0f, 5, 1.0f * pitch},  // rows 1 to 6: 5 whole, 6 to spare
        {0.0f, 4, std::nullopt},  // 4 whole with 5 to spare already
        {6.0f * pitch, 6, 5.0f * pitch},
        {6.0f * pitch, 7, std::nullopt},
        {3.0f * pitch, 0, 0.0f},  // nothing above the first row to spare
        {0.0f, 19, maxScroll},    // nor under the last
        {3.3f * pitch, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boxAt(c.scroll).wanted(0.0f, c.revealed), c.wanted)
            << "scroll " << c.scroll << ", row " << c.revealed.value_or(-1);
    }
}

TEST(ScrollBox, KeepsTheRowsWholeInViewWithTheirSpare) {
    const ScrollBox box = boxAt(4.0f * pitch);
    for (int row = 0; row < rowCount; ++row) EXPECT_EQ(box.keeps(row), row >= 5 && row <= 8) << "row " << row;
    const ScrollBox top = boxAt(0.0f);
    EXPECT_TRUE(top.keeps(0));
    EXPECT_FALSE(top.keeps(5));
    const ScrollBox bottom = boxAt(maxScroll);
    EXPECT_TRUE(bottom.keeps(rowCount - 1));
}

// The wheel leaves the focus behind: it comes along to the nearest row the
// box still shows with its spare. A move of the keys is brought into view
// once, a pointer's never.
TEST(MenuRows, TheFocusComesAlongWithTheWheelAndTheKeysAskToBeSeen) {
    MenuRows rows(rowCount);
    rows.box() = boxAt(10.0f * pitch);
    MenuInput wheel;
    wheel.wheel = -1.0f;
    rows.takeInput(wheel);
    EXPECT_EQ(rows.focused(), 11);
    EXPECT_EQ(rows.takeRevealed(), std::nullopt) << "the wheel's focus is in view already";
    rows.box() = boxAt(0.0f);
    wheel.wheel = 1.0f;
    rows.takeInput(wheel);
    EXPECT_EQ(rows.focused(), 4);

    MenuInput down;
    down.moves.down = true;
    rows.takeInput(down);
    EXPECT_EQ(rows.focused(), 5);
    EXPECT_EQ(rows.takeRevealed(), 5);
    EXPECT_EQ(rows.takeRevealed(), std::nullopt);

    MenuInput pointer;
    pointer.pointerMoved = true;
    rows.pointedAt(2);
    rows.takeInput(pointer);
    EXPECT_EQ(rows.focused(), 2);
    EXPECT_EQ(rows.takeRevealed(), std::nullopt);
}

// A value dragged or pressed gives its row the focus, and so the
// description, even with the pointer at rest.
TEST(MenuRows, AWorkedValueFocusesItsRow) {
    MenuRows rows(rowCount);
    rows.worked(7);
    rows.takeInput(MenuInput());
    EXPECT_EQ(rows.focused(), 7);
}

}  // namespace
