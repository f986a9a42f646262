/*
 * Turns a frame's input, with what the pointer did while the rows were drawn, into a focus and a
 * yes or no for a choice. With rows to serve, takeInput empties the pointer's marks as it reads
 * them, so each counts once.
 */
#include "screens/MenuRows.h"

#include <utility>

bool MenuRows::takeInput(const MenuInput& input) {
    if (count == 0) return false;
    // A pointer at rest over a row leaves the keys their focus.
    const std::optional<int> over = std::exchange(pointed, std::nullopt);
    if (over && input.pointerMoved) focus = *over;
    if (const std::optional<int> row = std::exchange(held, std::nullopt)) focus = *row;
    if (input.wheel != 0.0f) keepInView();
    // Adding `count` first keeps the remainder from going negative: with 4 rows, Up from row 0
    // gives 3.
    if (input.moves.up) focus = (focus + count - 1) % count;
    if (input.moves.down) focus = (focus + 1) % count;
    revealed = revealed || input.moves.up || input.moves.down;
    if (const std::optional<int> row = std::exchange(chosen, std::nullopt)) {
        focus = *row;
        return true;
    }
    return input.moves.choose;
}

std::optional<int> MenuRows::takeRevealed() {
    if (!std::exchange(revealed, false)) return std::nullopt;
    return focus;
}

// The nearest row the scrolled box still shows whole.
void MenuRows::keepInView() {
    // On a tie the upper row wins; with none in view the focus stays.
    for (int distance = 0; distance < count; ++distance) {
        for (const int row : {focus - distance, focus + distance}) {
            if (row >= 0 && row < count && scroll.keeps(row)) {
                focus = row;
                return;
            }
        }
    }
}
