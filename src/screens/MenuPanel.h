#pragma once

#include "screens/MenuRows.h"

#include <string>
#include <vector>

// One screen's panel in the middle of the menu layer's room (the window, less
// the captions' band) over the dimmed scene: a large title, then rows that
// the focus, the pointer and a click reach.
// Made and gone within one frame of the menu layer.
class MenuPanel {
public:
    MenuPanel(const char* title, MenuRows& rows);
    ~MenuPanel();
    MenuPanel(const MenuPanel&) = delete;
    MenuPanel& operator=(const MenuPanel&) = delete;

    // A row of one label, chosen as a whole.
    void row(int index, const std::string& label);
    // Rows of a name and a value, more than the window may hold, scroll in
    // a box of their own that follows the focus; the names' column is as
    // wide as the widest of `names`.
    void beginNamedRows(const std::vector<const char*>& names);
    void endNamedRows();
    // A row's name, which the pointer focuses or chooses; then its value on
    // the same line, as wide as `valueWidth`.
    void rowName(int index, const char* name);
    static float valueWidth();
    // Lines of plain text, dimmer than the rows.
    static void note(const std::vector<std::string>& lines);
    // The same, side by side in `columns` columns, a line a cell.
    static void noteColumns(const std::vector<std::string>& lines, int columns);
    // A line under the named rows, wrapped to their width.
    void hint(const std::string& text) const;

private:
    void followPointer(int index);

    MenuRows& rows;
    float nameWidth = 0.0f;
    float namedRowsWidth = 0.0f;
};
