#include "screens/MenuRows.h"

#include <utility>

bool MenuRows::follow(const MenuInput& input) {
    if (count == 0) return false;
    // A pointer at rest over a row leaves the keys their focus.
    const std::optional<int> over = std::exchange(pointed, std::nullopt);
    if (over && input.pointerMoved) focus = *over;
    if (input.moves.up) focus = (focus + count - 1) % count;
    if (input.moves.down) focus = (focus + 1) % count;
    if (const std::optional<int> row = std::exchange(chosen, std::nullopt)) {
        focus = *row;
        return true;
    }
    return input.moves.choose;
}
