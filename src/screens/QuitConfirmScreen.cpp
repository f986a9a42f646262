/*
 * Draws the two choices and answers with the focused one when it is chosen; Resume and Back are
 * answered first, without consulting the rows.
 */
#include "screens/QuitConfirmScreen.h"

#include "screens/MenuPanel.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

struct Choice {
    const char* label;
    ScreenAnswer answer;
};

// No first: the focus a screen opens with.
const Choice choices[] = {
    {N_("No"), ScreenAnswer::back},
    {N_("Yes"), ScreenAnswer::quit},
};

}  // namespace

void QuitConfirmScreen::draw() {
    MenuPanel panel(title, rows);
    std::vector<std::string> labels;
    for (const Choice& choice : choices) labels.push_back(tr(choice.label));
    panel.beginBox(MenuPanel::widest(labels));
    // The loop follows the table, but the focus goes round the 2 rows fixed in the class. A third
    // choice needs that number raised too, or Up and Down could not reach it.
    for (int index = 0; index < static_cast<int>(labels.size()); ++index) panel.row(index, labels[index]);
    panel.endBox();
}

ScreenAnswer QuitConfirmScreen::answer(const MenuInput& input) {
    if (input.moves.resume) return ScreenAnswer::resume;
    if (input.moves.back) return ScreenAnswer::back;
    return rows.takeInput(input) ? choices[rows.focused()].answer : ScreenAnswer::stay;
}

ScreenWords QuitConfirmScreen::words() const {
    return {tr(title),
            {},
            {tr(choices[rows.focused()].label), "", ""},
            rows.focused(),
            static_cast<int>(std::size(choices)),
            ""};
}
