#pragma once

#include "screens/MenuInput.h"

#include <optional>

// The focus of a screen's rows: the first row has it when the screen opens,
// Up and Down move it (round the ends), and a moving pointer moves it to the
// row it is over. What the pointer did to the rows is gathered while they are
// drawn and taken with the next input.
class MenuRows {
public:
    explicit MenuRows(int count) : count(count) {}

    int focused() const { return focus; }
    // The share of the menus' text size the screen's panel is drawn at: less
    // than all of it where the panel would not fit the window.
    float fit = 1.0f;
    bool isFocused(int row) const { return row == focus; }
    // While the rows are drawn: the pointer is over `row`, or clicked it.
    void pointedAt(int row) { pointed = row; }
    void clicked(int row) { chosen = row; }

    // Moves the focus by the input; true when a row was chosen, by Enter,
    // A or a click (which focuses the row first).
    bool follow(const MenuInput& input);

private:
    int count;
    int focus = 0;
    std::optional<int> pointed;
    std::optional<int> chosen;
};
