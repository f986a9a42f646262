#include "screens/OptionsScreen.h"

#include "screens/MenuPanel.h"
#include "screens/SettingWords.h"

#include <imgui.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<const SettingRow*> optionRows() {
    std::vector<const SettingRow*> rows;
    for (const SettingRow& row : SettingsTable::rows())
        if (row.inOptions) rows.push_back(&row);
    return rows;
}

constexpr const char* resetLabel = "Reset to defaults";
constexpr const char* backLabel = "Back";
constexpr const char* resetSpoken = "Every setting has its default again";

const char* kindWord(SettingRow::Kind kind) {
    switch (kind) {
    case SettingRow::Kind::number:
    case SettingRow::Kind::whole:
        return "slider";
    case SettingRow::Kind::toggle:
        return "switch";
    case SettingRow::Kind::choice:
        break;
    }
    return "choice";
}

}  // namespace

OptionsScreen::OptionsScreen(Settings& settings, std::function<void(const SettingRow&)> changed,
                             std::function<void()> left)
    : settings(settings), changed(std::move(changed)), left(std::move(left)), shown(optionRows()),
      rows(static_cast<int>(shown.size()) + 2) {}

void OptionsScreen::nudge(const SettingRow& row, int steps) {
    const std::string before = row.show(settings);
    SettingsTable::nudge(row, settings, steps);
    if (row.show(settings) != before) changed(row);
}

// A click or Enter goes round the choices; Left and Right stop at the ends.
void OptionsScreen::goRound(const SettingRow& row) {
    const bool last = !row.choices.empty() && row.show(settings) == row.choices.back();
    nudge(row, last ? -static_cast<int>(row.choices.size()) : 1);
}

void OptionsScreen::resetAll() {
    resetJustNow = true;
    const Settings defaults;
    for (const SettingRow* row : shown) {
        if (row->show(settings) == row->show(defaults)) continue;
        row->read(row->show(defaults), settings);
        changed(*row);
    }
}

void OptionsScreen::drawValue(int index, const SettingRow& row) {
    ImGui::PushID(index);
    const bool numeric = row.kind == SettingRow::Kind::number || row.kind == SettingRow::Kind::whole;
    if (numeric) {
        ImGui::SetNextItemWidth(MenuPanel::valueWidth());
        float value = static_cast<float>(SettingsTable::number(row, settings));
        const char* format = row.kind == SettingRow::Kind::whole ? "%.0f" : "%.3g";
        // A range that takes values above its lowest only is one a scale of
        // ratios fits (a sensitivity, a speed): fine at the low end.
        const ImGuiSliderFlags flags = row.range.lowestIncluded ? ImGuiSliderFlags_None : ImGuiSliderFlags_Logarithmic;
        if (ImGui::SliderFloat("##value", &value, static_cast<float>(row.range.lowest),
                               static_cast<float>(row.range.highest), format, flags)) {
            const std::string before = row.show(settings);
            SettingsTable::setNumber(row, settings, value);
            if (row.show(settings) != before) changed(row);
        }
    } else if (ImGui::Button(row.show(settings).c_str())) {
        goRound(row);
    }
    ImGui::PopID();
}

void OptionsScreen::draw() {
    MenuPanel panel(title, rows);
    std::vector<const char*> names;
    for (const SettingRow* row : shown) names.push_back(row->label);
    panel.beginNamedRows(names);
    for (int index = 0; index < static_cast<int>(shown.size()); ++index) {
        panel.rowName(index, shown[index]->label);
        drawValue(index, *shown[index]);
    }
    panel.row(static_cast<int>(shown.size()), resetLabel);
    panel.row(static_cast<int>(shown.size()) + 1, backLabel);
    panel.endNamedRows();
    // What the focused setting does, as the settings file says it.
    if (rows.focused() < static_cast<int>(shown.size())) panel.hint(shown[rows.focused()]->comment);
}

ScreenAnswer OptionsScreen::answer(const MenuInput& input) {
    resetJustNow = false;
    if (input.moves.resume) return ScreenAnswer::resume;
    if (input.moves.back) return ScreenAnswer::back;
    const bool chosen = rows.follow(input);
    const int focused = rows.focused();
    const int settingsCount = static_cast<int>(shown.size());
    if (focused < settingsCount) {
        if (input.moves.left) nudge(*shown[focused], -1);
        if (input.moves.right) nudge(*shown[focused], 1);
        const bool numeric =
            shown[focused]->kind == SettingRow::Kind::number || shown[focused]->kind == SettingRow::Kind::whole;
        if (chosen && input.moves.choose && !numeric) goRound(*shown[focused]);
        return ScreenAnswer::stay;
    }
    if (!chosen) return ScreenAnswer::stay;
    if (focused == settingsCount) {
        resetAll();
        return ScreenAnswer::stay;
    }
    return ScreenAnswer::back;
}

ScreenWords OptionsScreen::words() const {
    const int focused = rows.focused();
    const int settingsCount = static_cast<int>(shown.size());
    RowWords row{focused == settingsCount ? resetLabel : backLabel, "", ""};
    if (focused < settingsCount) {
        const SettingRow& setting = *shown[focused];
        row = {setting.label, SettingWords::value(setting, settings), kindWord(setting.kind)};
    }
    return {title, {}, row, focused, settingsCount + 2, resetJustNow ? resetSpoken : ""};
}
