#pragma once

#include "screens/MenuInput.h"
#include "screens/ScrollBox.h"

#include <optional>

// The focus of a screen's rows: the first row has it when the screen opens,
// Up and Down move it (round the ends), and a moving pointer moves it to the
// row it is over, or the value it works. What the pointer did to the rows is
// gathered while they are drawn and taken with the next input. The wheel
// scrolls the rows' box, and a focus it leaves behind comes along to the
// nearest row still in view.
class MenuRows {
public:
    explicit MenuRows(int count) : count(count) {}

    int focused() const { return focus; }
    bool isFocused(int row) const { return row == focus; }
    // While the rows are drawn: the pointer is over `row`, or clicked it.
    void pointedAt(int row) { pointed = row; }
    void clicked(int row) { chosen = row; }
    // A row's value is being dragged or pressed: its row has the focus.
    void worked(int row) { held = row; }

    // Moves the focus by the input; true when a row was chosen, by Enter,
    // A or a click (which focuses the row first).
    bool takeInput(const MenuInput& input);

    // The box the rows scroll in.
    ScrollBox& box() { return scroll; }
    const ScrollBox& box() const { return scroll; }
    // The row the box should bring into view once, after the keys or the
    // pad moved the focus; none otherwise.
    std::optional<int> takeRevealed();
    void revealFocus() { revealed = true; }

private:
    void keepInView();

    int count;
    int focus = 0;
    bool revealed = false;
    std::optional<int> pointed;
    std::optional<int> chosen;
    std::optional<int> held;
    ScrollBox scroll;
};
