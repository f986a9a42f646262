/*
 * Runs a menu whose row 0 is Play and whose later rows are settings, edited in place through
 * `SettingsTable`. `answer()` lets `rows` take the input first, then sends a change to the focused
 * setting through `move()`, which reports it to `changed`. `draw()` and `words()` read the same
 * settings afresh, so panel and narration follow a change without a copy to keep in step.
 */
#include "screens/WelcomeScreen.h"

#include "screens/MenuPanel.h"
#include "screens/SettingWords.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// What a new player may want to set before the first bear comes.
const char* const choiceKeys[] = {"text_scale", "captions", "threat_marks", "screen_flashes", "difficulty"};

// The order of `choiceKeys` is the order on screen. Each key must be one the table knows, as the
// pointers are used later without a check.
std::vector<const SettingRow*> welcomeRows() {
    std::vector<const SettingRow*> rows;
    for (const char* key : choiceKeys) rows.push_back(SettingsTable::find(key));
    return rows;
}

const std::vector<std::string> intro = {
    N_("Survive the bears as long as you can."),
    N_("The spear in your hand wards them off; a thrown one hits."),
};

std::vector<std::string> introLines() {
    std::vector<std::string> lines;
    for (const std::string& line : intro) lines.push_back(tr(line.c_str()));
    return lines;
}

// The reminder's key grid side by side, as under the pause menu.
constexpr int keyColumns = 3;
// A click or Enter on a number moves it by this many of its steps.
constexpr int numberStride = 5;
// More steps than any of the rows has.
constexpr int farEnd = 1000;

}  // namespace

// `rows` takes its size from `choices`, which works because `choices` is declared before it in the
// class; the extra row is Play.
WelcomeScreen::WelcomeScreen(Settings& settings, PauseMenu::Reminder controls,
                             std::function<void(const SettingRow&)> changed, std::function<void()> left)
    : settings(settings), controls(std::move(controls)), changed(std::move(changed)), left(std::move(left)),
      choices(welcomeRows()), rows(static_cast<int>(choices.size()) + 1) {}

// A step counts as a change when the row's shown text differs. Suppose a click of 5 steps up
// leaves the text as it was: the value goes 1000 steps down instead. A click that still changes
// something does not wrap; the next one may. `changed` is called once, after both nudges, and not
// when the text ends as it began.
void WelcomeScreen::move(const SettingRow& row, int steps, bool roundTheEnd) {
    const std::string before = row.show(settings);
    SettingsTable::nudge(row, settings, steps);
    // Already at the end: the other end, so the mouse alone reaches every value.
    if (roundTheEnd && row.show(settings) == before) SettingsTable::nudge(row, settings, steps > 0 ? -farEnd : farEnd);
    if (row.show(settings) != before) changed(row);
}

void WelcomeScreen::draw() {
    MenuPanel panel(title, rows);
    std::vector<std::string> labels{tr(playLabel)};
    for (const SettingRow* row : choices)
        labels.push_back(fill(tr("%s: %s"), {tr(row->label), SettingWords::value(*row, settings)}));
    // The width is measured over the current labels, the reminder's lines and its key grid, so the
    // widest of them sets the box.
    panel.beginBox(std::max({MenuPanel::widest(labels), MenuPanel::widest(controls.lines),
                             MenuPanel::keyGridWidth(controls.keys, keyColumns)}));
    MenuPanel::note(introLines());
    for (int index = 0; index < static_cast<int>(labels.size()); ++index) panel.row(index, labels[index]);
    MenuPanel::note(controls.lines);
    MenuPanel::keyGrid(controls.keys, keyColumns);
    panel.endBox();
}

// Resume and back are tested before the rows see the input, so they leave from any row. The focus
// is read after `takeInput`, and on Play left and right do nothing.
ScreenAnswer WelcomeScreen::answer(const MenuInput& input) {
    if (input.moves.resume || input.moves.back) return ScreenAnswer::resume;
    const bool chosen = rows.takeInput(input);
    if (rows.focused() == 0) return chosen ? ScreenAnswer::resume : ScreenAnswer::stay;
    // Row 0 is Play, so row 1 is `choices[0]`; the return above keeps the index from going below
    // zero.
    const SettingRow& row = *choices[rows.focused() - 1];
    const bool numeric = row.kind == SettingRow::Kind::number || row.kind == SettingRow::Kind::whole;
    if (input.moves.left) move(row, -1, false);
    if (input.moves.right) move(row, 1, false);
    // Only this path goes round the end, while left and right stop there. A toggle or choice moves
    // by one, so that no value is skipped.
    if (chosen) move(row, numeric ? numberStride : 1, true);
    return ScreenAnswer::stay;
}

// Play has neither value nor kind, so both stay empty. The row count includes Play, to match the
// focus index.
ScreenWords WelcomeScreen::words() const {
    const int focused = rows.focused();
    RowWords row{tr(playLabel), "", ""};
    if (focused > 0) {
        const SettingRow& setting = *choices[focused - 1];
        row = {tr(setting.label), SettingWords::spoken(setting, settings), SettingWords::kind(setting.kind)};
    }
    return {tr(title), introLines(), row, focused, static_cast<int>(choices.size()) + 1, ""};
}
