/*
 * Draws a row for each setting marked for this screen, then the reset and Back, and writes changes
 * straight into the shared Settings. The pointer changes values during draw, the keys and the pad
 * in answer; either way `changed` is called when the text a row shows has become different. A
 * setting's index in `shown` is also its row in `rows`, and the two rows after the last setting
 * are the reset and Back.
 */
#include "screens/OptionsScreen.h"

#include "screens/MenuPanel.h"
#include "screens/SettingWords.h"

#include <imgui.h>

#include <algorithm>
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

constexpr const char* resetLabel = N_("Reset to defaults");

bool numeric(const SettingRow& row) {
    return row.kind == SettingRow::Kind::number || row.kind == SettingRow::Kind::whole;
}

// ImGui reads the slider's words as a format: a percent sign is doubled.
std::string sliderFormat(const std::string& words) {
    std::string format;
    for (const char letter : words) format += letter == '%' ? std::string("%%") : std::string(1, letter);
    return format;
}

// Every value the row may show, and the one it shows now: the values'
// column is as wide as the widest, whichever is set.
std::vector<std::string> wordsOf(const SettingRow& row, const Settings& current) {
    // A number between the ends may need more letters than either, so the current value and the
    // default are measured too.
    std::vector<std::string> words{SettingWords::value(row, current), SettingWords::value(row, Settings())};
    Settings sample;
    if (numeric(row)) {
        for (const double end : {row.range.lowest, row.range.highest}) {
            SettingsTable::setNumber(row, sample, end);
            words.push_back(SettingWords::value(row, sample));
        }
        return words;
    }
    // A row with no choices listed counts as two values. With 3 choices, stepping back 3 reaches
    // the first from any of them, and three reads with a step after each cover them all.
    const int count = std::max(2, static_cast<int>(row.choices.size()));
    SettingsTable::nudge(row, sample, -count);
    for (int step = 0; step < count; ++step) {
        words.push_back(SettingWords::value(row, sample));
        SettingsTable::nudge(row, sample, 1);
    }
    return words;
}
constexpr const char* backLabel = N_("Back");
constexpr const char* resetSpoken = N_("Every setting has its default again");

}  // namespace

// `rows` is counted from `shown`, so `shown` must stay declared before it in the class: members
// are built in that order. `settings` is kept by reference and must outlive the screen.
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
    // From the last of 3 choices this steps by -3, more than enough to land on the first, as steps
    // stop at the ends.
    nudge(row, last ? -static_cast<int>(row.choices.size()) : 1);
}

void OptionsScreen::resetAll() {
    resetJustNow = true;
    const Settings defaults;
    // Goes over this screen's rows only, so settings without a row here are left alone; a row
    // already at its default is passed over and not reported.
    for (const SettingRow* row : shown) {
        if (row->show(settings) == row->show(defaults)) continue;
        row->read(row->show(defaults), settings);
        changed(*row);
    }
}

void OptionsScreen::drawValue(MenuPanel& panel, int index, const SettingRow& row) {
    // The sliders share one label, and two buttons may show the same words: the index keeps their
    // ImGui ids apart.
    ImGui::PushID(index);
    const std::string words = SettingWords::value(row, settings);
    if (numeric(row)) {
        ImGui::SetNextItemWidth(panel.valueWidth());
        // ImGui works on a float copy, written back only when the slider reports a change, so
        // drawing alone does not round the setting.
        float value = static_cast<float>(SettingsTable::number(row, settings));
        // A range that takes values above its lowest only is one a scale of
        // ratios fits (a sensitivity, a speed): fine at the low end.
        const ImGuiSliderFlags flags = row.range.lowestIncluded ? ImGuiSliderFlags_None : ImGuiSliderFlags_Logarithmic;
        if (ImGui::SliderFloat("##value", &value, static_cast<float>(row.range.lowest),
                               static_cast<float>(row.range.highest), sliderFormat(words).c_str(), flags)) {
            const std::string before = row.show(settings);
            SettingsTable::setNumber(row, settings, value);
            if (row.show(settings) != before) changed(row);
        }
    } else if (ImGui::Button(words.c_str(), ImVec2(panel.valueWidth(), 0.0f))) {
        goRound(row);
    }
    panel.valueDrawn(index);
    ImGui::PopID();
}

void OptionsScreen::draw() {
    MenuPanel panel(title, rows, true);
    // The two fixed labels come first, so the setting at `index` has its name at `index + 2`: the
    // first setting's is names[2].
    std::vector<std::string> names{tr(resetLabel), tr(backLabel)};
    std::vector<std::string> values;
    for (const SettingRow* row : shown) {
        names.push_back(tr(row->label));
        for (std::string& words : wordsOf(*row, settings)) values.push_back(std::move(words));
    }
    panel.beginNamedBox(names, values);
    for (int index = 0; index < static_cast<int>(shown.size()); ++index) {
        panel.rowName(index, names[index + 2]);
        drawValue(panel, index, *shown[index]);
    }
    panel.row(static_cast<int>(shown.size()), names[0]);
    panel.row(static_cast<int>(shown.size()) + 1, names[1]);
    panel.endBox();
    // What the focused setting does, as the settings file says it.
    panel.hint(rows.focused() < static_cast<int>(shown.size()) ? tr(shown[rows.focused()]->comment) : "");
}

ScreenAnswer OptionsScreen::answer(const MenuInput& input) {
    resetJustNow = false;
    if (input.moves.resume) return ScreenAnswer::resume;
    if (input.moves.back) return ScreenAnswer::back;
    // Taken before the focus is read, as it may move it: Left and Right then act on the newly
    // focused row.
    const bool chosen = rows.takeInput(input);
    const int focused = rows.focused();
    const int settingsCount = static_cast<int>(shown.size());
    if (focused < settingsCount) {
        if (input.moves.left) nudge(*shown[focused], -1);
        if (input.moves.right) nudge(*shown[focused], 1);
        // A click on the row makes `chosen` true as well, but only Enter or A steps the value
        // here; the pointer does so through the value's own button in drawValue.
        if (chosen && input.moves.choose && !numeric(*shown[focused])) goRound(*shown[focused]);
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
    RowWords row{tr(focused == settingsCount ? resetLabel : backLabel), "", ""};
    if (focused < settingsCount) {
        const SettingRow& setting = *shown[focused];
        row = {tr(setting.label), SettingWords::spoken(setting, settings), SettingWords::kind(setting.kind)};
    }
    return {tr(title), {}, row, focused, settingsCount + 2, resetJustNow ? tr(resetSpoken) : ""};
}
