#include "screens/ControlsScreen.h"

#include "input/InputNames.h"
#include "screens/MenuPanel.h"

#include <GLFW/glfw3.h>
#include <imgui.h>

#include <utility>
#include <vector>

namespace {

constexpr const char* resetLabel = "Reset to defaults";
constexpr const char* backLabel = "Back";
constexpr const char* listeningLabel = "press a key or button";
constexpr const char* listeningHint = "Escape keeps the key it has";
constexpr const char* listeningSpoken = ": press a key";

int actionCount() { return static_cast<int>(Bindings::table().size()); }

}  // namespace

ControlsScreen::ControlsScreen(Bindings& bindings, std::function<void()> left)
    : bindings(bindings), left(std::move(left)), rows(actionCount() + 2) {}

void ControlsScreen::draw() {
    MenuPanel panel(title, rows, true);
    std::vector<std::string> names{resetLabel, backLabel};
    std::vector<std::string> values{listeningLabel};
    for (const ActionRow& row : Bindings::table()) {
        names.emplace_back(row.label);
        values.push_back(InputNames::shown(bindings.of(row.action)));
    }
    panel.beginNamedBox(names, values);
    for (int index = 0; index < actionCount(); ++index) {
        const ActionRow& row = Bindings::table()[index];
        panel.rowName(index, row.label);
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(listeningFor == row.action ? listeningLabel : values[index + 1].c_str());
    }
    panel.row(actionCount(), resetLabel);
    panel.row(actionCount() + 1, backLabel);
    panel.endBox();
    panel.hint(listeningFor ? std::string(listeningHint) : message);
}

void ControlsScreen::take(InputCode input) {
    const Action action = *std::exchange(listeningFor, std::nullopt);
    if (input == InputCode{InputCode::Device::key, GLFW_KEY_ESCAPE}) {
        message.clear();
        return;
    }
    const std::string name = InputNames::fileName(input);
    const Bindings::Result result = bindings.bind(action, input);
    const char* label = Bindings::row(action).label;
    if (!result.accepted) {
        message = std::string(label) + " cannot take " + name;
    } else if (result.swappedWith) {
        message = std::string(label) + " takes " + name + " from " + Bindings::row(*result.swappedWith).label +
                  ", which takes " + InputNames::fileName(bindings.of(*result.swappedWith));
    } else {
        message = std::string(label) + " is " + name;
    }
}

// The press that starts the listening (Enter, A, the click) is not the
// binding: only a press in a later frame is.
ScreenAnswer ControlsScreen::answer(const MenuInput& input) {
    if (listeningFor) {
        if (input.pressed) take(*input.pressed);
        return ScreenAnswer::stay;
    }
    if (input.moves.resume) return ScreenAnswer::resume;
    if (input.moves.back) return ScreenAnswer::back;
    if (!rows.follow(input)) return ScreenAnswer::stay;
    const int focused = rows.focused();
    if (focused < actionCount()) {
        listeningFor = Bindings::table()[focused].action;
    } else if (focused == actionCount()) {
        bindings.reset();
        message = "Every action has its first key again";
    } else {
        return ScreenAnswer::back;
    }
    return ScreenAnswer::stay;
}

ScreenWords ControlsScreen::words() const {
    const int focused = rows.focused();
    RowWords row{focused == actionCount() ? resetLabel : backLabel, "", ""};
    if (focused < actionCount()) {
        const ActionRow& action = Bindings::table()[focused];
        row = {action.label, InputNames::shown(bindings.of(action.action)), "key"};
    }
    const std::string notice =
        listeningFor ? std::string(Bindings::row(*listeningFor).label) + listeningSpoken : message;
    return {title, {}, row, focused, actionCount() + 2, notice};
}
