/*
 * Works out scroll positions from the measurements `drawn()` stored last. `wanted()` and `keeps()`
 * only read them, while `resize()` rewrites them, so both can be asked in the new text size before
 * the next draw.
 */
#include "screens/ScrollBox.h"

#include <algorithm>
#include <cmath>

void ScrollBox::drawn(const Drawn& drawnBox, float contentHeight) {
    box = drawnBox;
    content = contentHeight;
}

void ScrollBox::resize(float pitch, float gap, float height) {
    // Taken before `box.pitch` is overwritten below. From pitch 20 to 25 a scroll of 40 becomes
    // 50, which keeps row 2 at the top.
    const float ratio = pitch / box.pitch;
    box.scroll *= ratio;
    box.maxScroll = std::max(0.0f, content.value_or(0.0f) * ratio - height);
    content = content.value_or(0.0f) * ratio;
    box.pitch = pitch;
    box.gap = gap;
    box.height = height;
}

// A row above and below the focus, where the box has room for it.
float ScrollBox::spare() const { return box.height >= 3.0f * box.pitch ? box.pitch : 0.0f; }

float ScrollBox::clamped(float scroll) const { return std::clamp(scroll, 0.0f, box.maxScroll); }

std::optional<float> ScrollBox::wanted(float wheel, std::optional<int> revealed) const {
    if (wheel != 0.0f && box.hovered) {
        // Rounding first makes the wheel land on a row's edge: at pitch 20, scroll 47 counts as
        // row 2, and one notch down gives row 5, scroll 100.
        const float rows = std::round(box.scroll / box.pitch) - wheel * rowsPerNotch;
        return clamped(rows * box.pitch);
    }
    if (!revealed) return std::nullopt;
    const float top = static_cast<float>(*revealed) * box.pitch;
    // The range of scrolls that show the row with its spare. With pitch 20, gap 4 and height 100,
    // row 6 gives 100 and 56: a scroll of 40 moves to 56, one of 110 to 100, and one between
    // stays.
    const float highest = top - spare();
    const float lowest = top + box.pitch - box.gap + spare() - box.height;
    if (box.scroll > highest) return clamped(highest);
    if (box.scroll < lowest) return clamped(lowest);
    return std::nullopt;
}

// ImGui keeps a scroll in whole pixels.
bool ScrollBox::keeps(int row) const {
    constexpr float pixel = 1.0f;
    const float top = static_cast<float>(row) * box.pitch;
    // Both limits are cut to the scrolls the box can reach, since the first and last rows have no
    // room for a spare beyond them.
    return box.scroll <= std::max(0.0f, top - spare()) + pixel &&
           box.scroll >= std::min(box.maxScroll, top + box.pitch - box.gap + spare() - box.height) - pixel;
}
