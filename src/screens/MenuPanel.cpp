#include "screens/MenuPanel.h"

#include "language/Translate.h"
#include "screens/MenuLayer.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

namespace {

const ImU32 windowDim = IM_COL32(0, 0, 0, 115);
const ImVec4 noteColour(0.75f, 0.75f, 0.75f, 1.0f);
constexpr ImGuiWindowFlags panelFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                                        ImGuiWindowFlags_NoScrollWithMouse;
// The wheel is the box's own: it steps by whole rows.
constexpr ImGuiWindowFlags boxFlags = ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse;
constexpr ImGuiWindowFlags hintFlags =
    ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoScrollbar;
constexpr int hintLines = 2;
// In the rows' letters: between a key and its words, and between columns.
constexpr float keyGap = 0.6f;
constexpr float columnGap = 1.5f;

// Whole lines only: a third line of a long description shows none of itself.
float hintHeight() {
    return static_cast<float>(hintLines - 1) * ImGui::GetTextLineHeightWithSpacing() + ImGui::GetTextLineHeight();
}

// What the panel keeps clear of the room's edges.
ImVec2 panelMargin() { return ImVec2(ImGui::GetStyle().WindowPadding.x, ImGui::GetStyle().WindowPadding.y * 0.5f); }

}  // namespace

MenuPanel::MenuPanel(const char* title, MenuRows& rows, bool described) : rows(rows), described(described) {
    ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0.0f, 0.0f), ImGui::GetIO().DisplaySize, windowDim);
    const ImVec2 room = MenuLayer::panelRoom();
    ImGui::SetNextWindowPos(ImVec2(room.x * 0.5f, room.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::Begin(title, nullptr, panelFlags);
    ImGui::PushFont(MenuLayer::titleFont());
    // A title longer than the room goes on to a second line rather than
    // past the window's edge.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + titleRoom());
    ImGui::TextUnformatted(tr(title).c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopFont();
}

MenuPanel::~MenuPanel() { ImGui::End(); }

// Whole rows only, so that none shows cut in half; all of them where the
// room holds them.
float MenuPanel::boxHeight(float available) const {
    const float pitch = rowPitch();
    const float gap = ImGui::GetStyle().ItemSpacing.y;
    const float wholeRows = std::max(pitch, std::floor((available + gap) / pitch) * pitch) - gap;
    return std::min(rows.box().contentHeight().value_or(wholeRows), wholeRows);
}

float MenuPanel::rowPitch() const { return rowHeight + ImGui::GetStyle().ItemSpacing.y; }

float MenuPanel::titleRoom() {
    return MenuLayer::panelRoom().x - 2.0f * (panelMargin().x + ImGui::GetStyle().WindowPadding.x);
}

// The scrollbar's width is always kept: a box that starts to scroll keeps
// its width.
float MenuPanel::boxRoom() {
    const ImGuiStyle& style = ImGui::GetStyle();
    return titleRoom() - style.ScrollbarSize - style.ItemSpacing.x;
}

void MenuPanel::beginBox(float contentWidth) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 room = MenuLayer::panelRoom();
    const ImVec2 margin = panelMargin();
    boxWidth = std::min(contentWidth, boxRoom()) + style.ScrollbarSize + style.ItemSpacing.x;
    const float below = style.WindowPadding.y + (described ? 2.0f * style.ItemSpacing.y + hintHeight() : 0.0f);
    shownHeight = boxHeight(room.y - 2.0f * margin.y - ImGui::GetCursorPosY() - below);
    ScrollBox& box = rows.box();
    // A new text size moves every row: the focus is brought back into view,
    // and again in the next frame, once ImGui has measured the new rows.
    std::optional<int> revealed = rows.takeRevealed();
    if (box.contentHeight() && box.last().pitch != rowPitch()) {
        box.resize(rowPitch(), style.ItemSpacing.y, shownHeight);
        revealed = rows.focused();
        rows.revealFocus();
    }
    if (const std::optional<float> scroll = box.wanted(ImGui::GetIO().MouseWheel, revealed))
        ImGui::SetNextWindowScroll(ImVec2(-1.0f, *scroll));
    ImGui::BeginChild("box", ImVec2(boxWidth, shownHeight), false, boxFlags);
}

// Where the names and the values do not fit side by side, each value goes
// under its name.
void MenuPanel::beginNamedBox(const std::vector<std::string>& names, const std::vector<std::string>& values) {
    const ImGuiStyle& style = ImGui::GetStyle();
    nameWidth = widest(names) + 2.0f * style.FramePadding.x;
    valuesWidth = widest(values) + 2.0f * style.FramePadding.x;
    const float sideBySide = nameWidth + style.ItemSpacing.x + valuesWidth;
    stacked = sideBySide > boxRoom();
    if (!stacked) {
        beginBox(sideBySide);
        return;
    }
    // A name longer than the box goes on over as many lines as the longest
    // needs; every row is as tall, so that the box still scrolls by rows.
    float namesHeight = ImGui::GetTextLineHeight();
    for (const std::string& name : names)
        namesHeight = std::max(namesHeight, ImGui::CalcTextSize(name.c_str(), nullptr, false, boxRoom()).y);
    rowHeight = namesHeight - ImGui::GetTextLineHeight() + 2.0f * ImGui::GetFrameHeight() + style.ItemSpacing.y;
    valuesWidth = std::min(valuesWidth, boxRoom() - valueIndent());
    beginBox(std::max(nameWidth, valueIndent() + valuesWidth));
}

float MenuPanel::valueIndent() { return ImGui::GetFontSize(); }

void MenuPanel::endBox() {
    const float contentHeight = ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y;
    rows.box().drawn({ImGui::GetScrollY(), ImGui::GetScrollMaxY(), shownHeight, rowPitch(),
                      ImGui::GetStyle().ItemSpacing.y, ImGui::IsWindowHovered()},
                     contentHeight);
    ImGui::EndChild();
}

void MenuPanel::watch(int index) {
    if (ImGui::IsItemHovered()) rows.pointedAt(index);
    if (ImGui::IsItemClicked()) rows.clicked(index);
}

void MenuPanel::row(int index, const std::string& label) {
    ImGui::PushID(index);
    ImGui::Selectable(label.c_str(), rows.isFocused(index), ImGuiSelectableFlags_None, ImVec2(0.0f, rowHeight));
    watch(index);
    ImGui::PopID();
}

void MenuPanel::rowName(int index, const std::string& name) {
    ImGui::PushID(index);
    const ImVec2 start = ImGui::GetCursorPos();
    // Stacked, the name's row lies under its value: the value takes the
    // pointer, and the name is written over the row, wrapped.
    ImGui::Selectable(stacked ? "##name" : name.c_str(), rows.isFocused(index),
                      stacked ? ImGuiSelectableFlags_AllowItemOverlap : ImGuiSelectableFlags_None,
                      ImVec2(stacked ? 0.0f : nameWidth, rowHeight));
    watch(index);
    ImGui::PopID();
    if (stacked) {
        ImGui::SetCursorPos(start);
        ImGui::PushTextWrapPos(start.x + boxRoom());
        ImGui::TextUnformatted(name.c_str());
        ImGui::PopTextWrapPos();
        ImGui::SetCursorPos(ImVec2(start.x + valueIndent(), start.y + rowHeight - ImGui::GetFrameHeight()));
    } else {
        ImGui::SameLine();
    }
}

// The description follows the pointer too: a value dragged or pressed is its
// row's.
void MenuPanel::valueDrawn(int index) {
    if (ImGui::IsItemHovered()) rows.pointedAt(index);
    if (ImGui::IsItemActive()) rows.worked(index);
}

float MenuPanel::widest(const std::vector<std::string>& texts) {
    float width = 0.0f;
    for (const std::string& text : texts) width = std::max(width, ImGui::CalcTextSize(text.c_str()).x);
    return width;
}

void MenuPanel::note(const std::vector<std::string>& lines) {
    ImGui::Spacing();
    ImGui::PushStyleColor(ImGuiCol_Text, noteColour);
    ImGui::PushTextWrapPos(0.0f);
    for (const std::string& line : lines) ImGui::TextUnformatted(line.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

namespace {

struct GridColumn {
    float key;
    float cell;
};

GridColumn gridColumn(const std::vector<MenuPanel::KeyLine>& lines) {
    std::vector<std::string> keys;
    std::vector<std::string> labels;
    for (const MenuPanel::KeyLine& line : lines) {
        keys.push_back(line.key);
        labels.push_back(line.label);
    }
    const float font = ImGui::GetFontSize();
    const float key = MenuPanel::widest(keys) + keyGap * font;
    return {key, key + MenuPanel::widest(labels) + columnGap * font};
}

}  // namespace

float MenuPanel::keyGridWidth(const std::vector<KeyLine>& lines, int columns) {
    return static_cast<float>(columns) * gridColumn(lines).cell - columnGap * ImGui::GetFontSize();
}

void MenuPanel::keyGrid(const std::vector<KeyLine>& lines, int mostColumns) {
    if (lines.empty()) return;
    const GridColumn column = gridColumn(lines);
    const float room = ImGui::GetContentRegionAvail().x + columnGap * ImGui::GetFontSize();
    const int columns = std::clamp(static_cast<int>(room / column.cell), 1, mostColumns);
    ImGui::Spacing();
    ImGui::PushStyleColor(ImGuiCol_Text, noteColour);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const float left = static_cast<float>(index % static_cast<std::size_t>(columns)) * column.cell;
        if (left > 0.0f) ImGui::SameLine(left);
        ImGui::TextUnformatted(lines[index].key.c_str());
        ImGui::SameLine(left + column.key);
        ImGui::TextUnformatted(lines[index].label.c_str());
    }
    ImGui::PopStyleColor();
}

void MenuPanel::hint(const std::string& text) const {
    ImGui::Spacing();
    ImGui::BeginChild("hint", ImVec2(boxWidth, hintHeight()), false, hintFlags);
    ImGui::PushStyleColor(ImGuiCol_Text, noteColour);
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::EndChild();
}
