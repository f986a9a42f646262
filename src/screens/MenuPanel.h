#pragma once

#include "screens/MenuRows.h"

#include <imgui.h>

#include <string>
#include <vector>

// One screen's panel in the middle of the menu layer's room (the window, less
// the captions' band) over the dimmed scene: a large title, a box where the
// rows and notes scroll when the room is short of them, and under it, where
// a screen asks for one, a description of a fixed two lines. The text keeps
// the size the layer gives it: the box scrolls and long lines wrap instead.
// Every width is measured from the text it holds, so the panel keeps its size
// and place while it is used. Made and gone within one frame of the menu
// layer.
class MenuPanel {
public:
    // A function key's line of the grid: the key, and what it does.
    struct KeyLine {
        std::string key;
        std::string label;
    };

    // `title` as written names the panel to ImGui, so that its scroll and
    // size outlive a change of language; the player reads it translated.
    MenuPanel(const char* title, MenuRows& rows, bool described = false);
    ~MenuPanel();
    MenuPanel(const MenuPanel&) = delete;
    MenuPanel& operator=(const MenuPanel&) = delete;

    // The box of rows and notes, as wide as `contentWidth` where the room
    // allows, narrower (and its notes wrapped) where it does not.
    void beginBox(float contentWidth);
    // Rows of a name and a value: the names' column as wide as the widest of
    // `names`, the values' as the widest of `values`.
    void beginNamedBox(const std::vector<std::string>& names, const std::vector<std::string>& values);
    void endBox();

    // A row of one label, chosen as a whole.
    void row(int index, const std::string& label);
    // A row's name, which the pointer focuses or chooses; then its value on
    // the same line, `valueWidth` wide, followed by `valueDrawn`.
    void rowName(int index, const std::string& name);
    float valueWidth() const { return valuesWidth; }
    void valueDrawn(int index);
    // Lines of plain text, dimmer than the rows, wrapped to the box.
    static void note(const std::vector<std::string>& lines);
    // The keys and what they do, in as many columns as the box's width
    // holds, up to `mostColumns`.
    static void keyGrid(const std::vector<KeyLine>& lines, int mostColumns);
    // The width of a grid of `columns` columns.
    static float keyGridWidth(const std::vector<KeyLine>& lines, int columns);
    static float widest(const std::vector<std::string>& texts);
    // The description, in its two lines under the box.
    void hint(const std::string& text) const;

private:
    float boxHeight(float available) const;
    float rowPitch() const;
    // The width the panel's content may take in the window.
    static float titleRoom();
    // How wide a box's text may be in the room.
    static float boxRoom();
    static float valueIndent();
    void watch(int index);

    MenuRows& rows;
    bool described;
    float nameWidth = 0.0f;
    float valuesWidth = 0.0f;
    float boxWidth = 0.0f;
    float rowHeight = ImGui::GetFrameHeight();
    // Each value under its name, for a room too narrow for both side by side.
    bool stacked = false;
    float shownHeight = 0.0f;
};
