/*
 * Lists the actions with their keys and lets the player rebind them. Choosing an action's row
 * starts the listening, and from then on the input goes past the menu to the binding until one
 * press is taken, bound or not. The outcome is kept as a sentence, which both the drawn panel and
 * the screen's words show. Rows are known by index: the table's actions, then the reset, then the
 * way back.
 */
#include "screens/ControlsScreen.h"

#include "input/InputNames.h"
#include "screens/MenuPanel.h"

#include <imgui.h>

#include <utility>
#include <vector>

namespace {

constexpr const char* resetLabel = N_("Reset to defaults");
constexpr const char* backLabel = N_("Back");
constexpr const char* listeningLabel = N_("press a key or button");

std::string labelOf(Action action) { return tr(Bindings::row(action).label); }

int actionCount() { return static_cast<int>(Bindings::table().size()); }

}  // namespace

ControlsScreen::ControlsScreen(Bindings& bindings, std::function<void()> left)
    : bindings(bindings), left(std::move(left)), rows(actionCount() + 2) {}

void ControlsScreen::draw() {
    MenuPanel panel(title, rows, true);
    // Both lists go to the panel whole, so its width already allows for the listening text. The
    // fixed texts come first: the action at index 3 is names[5] and values[4].
    std::vector<std::string> names{tr(resetLabel), tr(backLabel)};
    std::vector<std::string> values{tr(listeningLabel)};
    for (const ActionRow& row : Bindings::table()) {
        names.push_back(tr(row.label));
        values.push_back(InputNames::shown(bindings.of(row.action)));
    }
    panel.beginNamedBox(names, values);
    for (int index = 0; index < actionCount(); ++index) {
        const ActionRow& row = Bindings::table()[index];
        panel.rowName(index, names[index + 2]);
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(values[listeningFor == row.action ? 0 : index + 1].c_str());
    }
    panel.row(actionCount(), names[0]);
    panel.row(actionCount() + 1, names[1]);
    panel.endBox();
    panel.hint(listeningFor ? tr("Escape keeps the key it has") : message);
}

void ControlsScreen::take(InputCode input) {
    // Needs an action being listened for. Emptied before anything else, so the listening ends
    // whether the input is bound, refused or keeps the old key.
    const Action action = *std::exchange(listeningFor, std::nullopt);
    if (Bindings::keepsBinding(input)) {
        message.clear();
        return;
    }
    const std::string name = InputNames::shown(input);
    const Bindings::Result result = bindings.bind(action, input);
    const std::string label = labelOf(action);
    if (!result.accepted) {
        message = fill(tr("%s cannot take %s"), {label, name});
    } else if (result.swappedWith) {
        // Read after the swap, so the last key named is the one the other action has just been
        // given.
        message =
            fill(tr("%s takes %s from %s, which takes %s"),
                 {label, name, labelOf(*result.swappedWith), InputNames::shown(bindings.of(*result.swappedWith))});
    } else {
        message = fill(tr("%s is %s"), {label, name});
    }
}

// The press that starts the listening (Enter, A, the click) is not the
// binding: only a press in a later frame is.
ScreenAnswer ControlsScreen::answer(const MenuInput& input) {
    // Comes before the menu moves, so that Escape here ends the listening instead of leaving the
    // screen.
    if (listeningFor) {
        if (input.pressed) take(*input.pressed);
        return ScreenAnswer::stay;
    }
    if (input.moves.resume) return ScreenAnswer::resume;
    if (input.moves.back) return ScreenAnswer::back;
    if (!rows.takeInput(input)) return ScreenAnswer::stay;
    const int focused = rows.focused();
    if (focused < actionCount()) {
        listeningFor = Bindings::table()[focused].action;
    } else if (focused == actionCount()) {
        bindings.reset();
        message = tr("Every action has its first key again");
    } else {
        return ScreenAnswer::back;
    }
    return ScreenAnswer::stay;
}

ScreenWords ControlsScreen::words() const {
    const int focused = rows.focused();
    // Starts as one of the two last rows and is replaced when an action is focused.
    RowWords row{tr(focused == actionCount() ? resetLabel : backLabel), "", ""};
    if (focused < actionCount()) {
        const ActionRow& action = Bindings::table()[focused];
        row = {tr(action.label), InputNames::shown(bindings.of(action.action)), trc("control", "key")};
    }
    const std::string notice = listeningFor ? fill(tr("%s: press a key"), {labelOf(*listeningFor)}) : message;
    return {tr(title), {}, row, focused, actionCount() + 2, notice};
}
