#pragma once

#include <optional>

// Where a box of rows stands scrolled, kept from one frame to the next: the
// rows are `pitch` apart from the box's top, one after another. The wheel
// moves it by whole rows, the keys' focus pulls it along with a row to spare
// where the box holds three or more, and a dragged scrollbar leaves it where
// it was let go.
class ScrollBox {
public:
    // Rows a notch of the wheel moves.
    static constexpr float rowsPerNotch = 3.0f;

    // As the box was drawn: its scroll and the most it scrolls, its height,
    // the rows' pitch and the gap between two rows (the pitch's last part),
    // and whether the pointer was over it.
    struct Drawn {
        float scroll = 0.0f;
        float maxScroll = 0.0f;
        float height = 0.0f;
        float pitch = 1.0f;
        float gap = 0.0f;
        bool hovered = false;
    };
    void drawn(const Drawn& box, float contentHeight);
    const Drawn& last() const { return box; }
    // The height of all it holds, as last drawn; none before the first.
    std::optional<float> contentHeight() const { return content; }

    // The scroll this frame asks for, from the last drawn: `wheel` notches
    // (up positive) when the pointer is over the box, else `revealed` row
    // brought whole into view; none leaves it as it stands.
    std::optional<float> wanted(float wheel, std::optional<int> revealed) const;
    // Rows of a new pitch (a new text size), in a box of a new height: what
    // was last drawn as it stands in them.
    void resize(float pitch, float gap, float height);
    // Whether `row` stands whole in the box as last drawn, with the spare.
    bool keeps(int row) const;

private:
    float spare() const;
    float clamped(float scroll) const;

    Drawn box;
    std::optional<float> content;
};
