#include "screens/MenuPanel.h"

#include "screens/MenuLayer.h"

#include <imgui.h>

#include <algorithm>

namespace {

const ImU32 windowDim = IM_COL32(0, 0, 0, 115);
const ImVec4 noteColour(0.75f, 0.75f, 0.75f, 1.0f);
constexpr ImGuiWindowFlags panelFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
// The values' column, in the rows' letters.
constexpr float valueLetters = 9.0f;
// Of the panels' room's height, what a panel may take, and below which share of
// that a shrunken one grows again.
constexpr float fittedShare = 0.96f;
constexpr float regrowShare = 0.85f;
// Of the panels' room's height, what the box of named rows may take.
constexpr float namedRowsShare = 0.6f;

}  // namespace

MenuPanel::MenuPanel(const char* title, MenuRows& rows) : rows(rows) {
    ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0.0f, 0.0f), ImGui::GetIO().DisplaySize, windowDim);
    const ImVec2 room = MenuLayer::panelRoom();
    ImGui::SetNextWindowPos(ImVec2(room.x * 0.5f, room.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::Begin(title, nullptr, panelFlags);
    ImGui::SetWindowFontScale(rows.fit);
    ImGui::PushFont(MenuLayer::titleFont());
    ImGui::TextUnformatted(title);
    ImGui::PopFont();
}

// A panel taller than its room shrinks its text until it fits, and grows
// it back, up to the whole size, when the room allows again.
MenuPanel::~MenuPanel() {
    const float room = MenuLayer::panelRoom().y * fittedShare;
    // What the panel holds, where its height stops at the window's.
    const float height = ImGui::GetCursorPosY() + ImGui::GetStyle().WindowPadding.y;
    if (height > room || (rows.fit < 1.0f && height < room * regrowShare))
        rows.fit = std::min(1.0f, rows.fit * room / height);
    ImGui::End();
}

// A focused row the keys moved out of the scrolling box is scrolled to.
void MenuPanel::followPointer(int index) {
    if (ImGui::IsItemHovered()) rows.pointedAt(index);
    if (ImGui::IsItemClicked()) rows.clicked(index);
    if (rows.isFocused(index) && !ImGui::IsItemVisible()) ImGui::SetScrollHereY();
}

void MenuPanel::row(int index, const std::string& label) {
    ImGui::PushID(index);
    ImGui::Selectable(label.c_str(), rows.isFocused(index));
    followPointer(index);
    ImGui::PopID();
}

void MenuPanel::beginNamedRows(const std::vector<const char*>& names) {
    nameWidth = 0.0f;
    for (const char* name : names) nameWidth = std::max(nameWidth, ImGui::CalcTextSize(name).x);
    const ImGuiStyle& style = ImGui::GetStyle();
    namedRowsWidth = nameWidth + style.ItemSpacing.x + valueWidth() + style.ScrollbarSize + style.ItemSpacing.x;
    const float height = MenuLayer::panelRoom().y * namedRowsShare;
    ImGui::BeginChild("rows", ImVec2(namedRowsWidth, height), false, ImGuiWindowFlags_NoNav);
}

void MenuPanel::endNamedRows() { ImGui::EndChild(); }

void MenuPanel::rowName(int index, const char* name) {
    ImGui::PushID(index);
    ImGui::Selectable(name, rows.isFocused(index), ImGuiSelectableFlags_None, ImVec2(nameWidth, 0.0f));
    followPointer(index);
    ImGui::PopID();
    ImGui::SameLine();
}

float MenuPanel::valueWidth() { return ImGui::GetFontSize() * valueLetters; }

void MenuPanel::note(const std::vector<std::string>& lines) {
    ImGui::Spacing();
    ImGui::PushStyleColor(ImGuiCol_Text, noteColour);
    for (const std::string& line : lines) ImGui::TextUnformatted(line.c_str());
    ImGui::PopStyleColor();
}

void MenuPanel::noteColumns(const std::vector<std::string>& lines, int columns) {
    if (lines.empty() || !ImGui::BeginTable("notes", columns, ImGuiTableFlags_SizingFixedFit)) return;
    ImGui::PushStyleColor(ImGuiCol_Text, noteColour);
    for (const std::string& line : lines) {
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(line.c_str());
    }
    ImGui::PopStyleColor();
    ImGui::EndTable();
}

void MenuPanel::hint(const std::string& text) const {
    ImGui::Spacing();
    ImGui::PushStyleColor(ImGuiCol_Text, noteColour);
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + namedRowsWidth);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}
