#pragma once

#include "screens/MenuRows.h"

#include <string>
#include <vector>

// One screen's panel in the middle of the window over the dimmed scene: a
// large title, then rows that the focus, the pointer and a click reach.
// Made and gone within one frame of the menu layer.
class MenuPanel {
public:
    MenuPanel(const char* title, MenuRows& rows);
    ~MenuPanel();
    MenuPanel(const MenuPanel&) = delete;
    MenuPanel& operator=(const MenuPanel&) = delete;

    // A row of one label, chosen as a whole.
    void row(int index, const std::string& label);
    // A row's name, which the pointer focuses or chooses; its value follows
    // on the same line, at the values' column.
    void rowName(int index, const std::string& label);
    static void toValueColumn();
    // Lines of plain text, dimmer than the rows.
    static void note(const std::vector<std::string>& lines);
    // Rows that may be more than the window holds scroll in a box of their
    // own, which follows the focus.
    void beginScrolling();
    void endScrolling();

private:
    void followPointer(int index);

    MenuRows& rows;
};
