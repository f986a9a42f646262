#include "screens/MenuPanel.h"

#include "screens/MenuLayer.h"

#include <imgui.h>

namespace {

const ImU32 windowDim = IM_COL32(0, 0, 0, 115);
const ImVec4 noteColour(0.75f, 0.75f, 0.75f, 1.0f);
constexpr ImGuiWindowFlags panelFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
// The rows' names take this many letters' widths before the values.
constexpr float nameColumnInLetters = 13.0f;
// Of the window's height, what a scrolling box of rows may take.
constexpr float scrollingShare = 0.6f;

}  // namespace

MenuPanel::MenuPanel(const char* title, MenuRows& rows) : rows(rows) {
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0.0f, 0.0f), io.DisplaySize, windowDim);
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::Begin(title, nullptr, panelFlags);
    ImGui::PushFont(MenuLayer::titleFont());
    ImGui::TextUnformatted(title);
    ImGui::PopFont();
}

MenuPanel::~MenuPanel() { ImGui::End(); }

// A focused row the keys moved out of a scrolling box is scrolled to.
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

void MenuPanel::rowName(int index, const std::string& label) {
    ImGui::PushID(index);
    const float width = ImGui::GetFontSize() * nameColumnInLetters * 0.6f;
    ImGui::Selectable(label.c_str(), rows.isFocused(index), ImGuiSelectableFlags_None, ImVec2(width, 0.0f));
    followPointer(index);
    ImGui::PopID();
}

void MenuPanel::toValueColumn() { ImGui::SameLine(); }

void MenuPanel::note(const std::vector<std::string>& lines) {
    ImGui::Spacing();
    ImGui::PushStyleColor(ImGuiCol_Text, noteColour);
    for (const std::string& line : lines) ImGui::TextUnformatted(line.c_str());
    ImGui::PopStyleColor();
}

void MenuPanel::beginScrolling() {
    const float height = ImGui::GetIO().DisplaySize.y * scrollingShare;
    const float width = ImGui::GetFontSize() * nameColumnInLetters * 1.5f;
    ImGui::BeginChild("rows", ImVec2(width, height), false, ImGuiWindowFlags_NoNav);
}

void MenuPanel::endScrolling() { ImGui::EndChild(); }
