#include "menus/ControlsReminder.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool anyHolds(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&part](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Each cell of the grid as its key, two spaces and its words.
bool anyHolds(const std::vector<MenuPanel::KeyLine>& cells, const std::string& part) {
    std::vector<std::string> lines;
    for (const MenuPanel::KeyLine& cell : cells) lines.push_back(cell.key + "  " + cell.label);
    return anyHolds(lines, part);
}

// The reminder is the bindings' as they stand: a rebound key shows, every
// fixed key is named beside the bound ones, and the pad's buttons show while
// a pad is connected.
TEST(ControlsReminder, NamesThePlayersBindingsTheFixedKeysAndThePadWhenThere) {
    Bindings bindings;
    bindings.bind(Action::walkForward, {InputCode::Device::key, GLFW_KEY_G});
    bindings.bind(Action::screenshot, {InputCode::Device::key, GLFW_KEY_K});
    const PauseMenu::Reminder reminder = ControlsReminder::of(bindings, Settings::EscapeInPlay::quit, false);
    ASSERT_FALSE(reminder.lines.empty());
    EXPECT_EQ(reminder.lines[0].rfind("Walk G A S D", 0), 0u) << reminder.lines[0];
    EXPECT_TRUE(anyHolds(reminder.keys, "K  Screenshot"));
    EXPECT_FALSE(anyHolds(reminder.keys, "F12")) << "the default key, not the player's";
    for (const char* fixed : {"Escape  Back, quit in play", "Alt+Enter", "Arrows", "Enter, Space  Choose",
                              "Enter, Space, click  New round", "F11  Full screen"}) {
        EXPECT_TRUE(anyHolds(reminder.keys, fixed)) << fixed;
    }
    EXPECT_FALSE(anyHolds(reminder.lines, "Pad"));
    const PauseMenu::Reminder withPad = ControlsReminder::of(bindings, Settings::EscapeInPlay::menu, true);
    EXPECT_TRUE(anyHolds(withPad.lines, "Pad: left stick walks"));
    EXPECT_TRUE(anyHolds(withPad.keys, "Escape  Back, menu in play"));
}

}  // namespace
