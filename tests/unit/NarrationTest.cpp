/*
 * Drives real menu screens with made-up input, one frame at a time, and checks the exact words the
 * narration gives for each frame. A screen answers the input first, and then newLine compares what
 * the screen now says with what was said before, giving a line only when there is something new.
 * The narration therefore carries state from call to call, and a skipped call would change what
 * the next one says. The rest checks how setting values are put into words, and that the wording
 * follows the chosen language.
 */
#include "MenuInputs.h"
#include "files/SettingsTable.h"
#include "language/Language.h"
#include "round/GameOverText.h"
#include "screens/ControlsScreen.h"
#include "screens/GameOverScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PauseMenu.h"
#include "screens/ScreenNarration.h"
#include "screens/SettingWords.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

const MenuInput down = moved(&MenuMoves::down);
const MenuInput up = moved(&MenuMoves::up);
const MenuInput right = moved(&MenuMoves::right);
const MenuInput left = moved(&MenuMoves::left);
// A frame with no input at all, used to show that a screen left alone is not said again.
const MenuInput resting;

// Carries both the choose move and the Enter key code, as a real press does, so it suits screens
// that read moves and screens that listen for raw keys.
MenuInput enter() {
    MenuInput input = moved(&MenuMoves::choose);
    input.pressed = InputCode{InputCode::Device::key, GLFW_KEY_ENTER};
    return input;
}

// Takes only keys that the table holds, because the result of find is dereferenced at once.
const SettingRow& row(const char* key) { return *SettingsTable::find(key); }

// Counts the rows marked for the options screen from the table itself, so the expected "1 of N"
// follows when a setting is added.
int optionCount() {
    int count = 0;
    for (const SettingRow& setting : SettingsTable::rows()) count += setting.inOptions ? 1 : 0;
    return count;
}

// A value in words for each way the table shows one: a switch, a choice, a
// share, an angle, a cap that may be none, and a plain number.
TEST(SettingWords, EachKindOfRowInWords) {
    struct Case {
        const char* key;
        std::function<void(Settings&)> set;
        const char* words;
    };
    // An empty set function leaves the row at its default, so these cases also pin defaults:
    // inverted mouse off, raw motion automatic, no frame cap and sensitivity at 100 percent.
    const Case cases[] = {
        {"invert_mouse", [](Settings&) {}, "Off"},
        {"invert_mouse", [](Settings& s) { s.invertMouse = true; }, "On"},
        {"raw_mouse_motion", [](Settings& s) { s.rawMouseMotion = Settings::RawMotion::on; }, "On"},
        {"raw_mouse_motion", [](Settings&) {}, "Automatic"},
        {"difficulty", [](Settings& s) { s.difficulty = Difficulty::hard; }, "Hard"},
        {"narration", [](Settings& s) { s.narration = true; }, "On"},
        {"narration", [](Settings&) {}, "Off"},
        {"text_scale", [](Settings& s) { s.textScale = 1.25f; }, "125 percent"},
        {"effects_volume", [](Settings& s) { s.effectsVolume = 0.35f; }, "35 percent"},
        {"field_of_view", [](Settings& s) { s.fieldOfView = 90.0f; }, "90 degrees"},
        {"frame_cap", [](Settings&) {}, "None"},
        {"frame_cap", [](Settings& s) { s.frameCap = 60; }, "60 frames a second"},
        {"mouse_sensitivity", [](Settings&) {}, "100 percent"},
        {"valley",
         [](Settings& s) {
             s.valley = {ValleyChoice::Kind::seeded, 48213};
         },
         "Seed 48213"},
    };
    for (const Case& c : cases) {
        // Settings are made anew for each case, so that no change leaks into the next one.
        Settings settings;
        c.set(settings);
        EXPECT_EQ(SettingWords::spoken(row(c.key), settings), c.words) << c.key;
    }
}

// What each frame of a screen says, as the narration hears it after the
// screen took the frame's input; an empty line for a frame that says nothing.
std::vector<std::string> heard(Screen& screen, const std::vector<MenuInput>& inputs) {
    ScreenNarration narration;
    // The opening line is taken before any input, so the result holds one entry more than the
    // inputs do.
    std::vector<std::string> lines{narration.newLine(&screen).value_or("")};
    for (const MenuInput& input : inputs) {
        screen.answer(input);
        lines.push_back(narration.newLine(&screen).value_or(""));
    }
    return lines;
}

TEST(ScreenNarration, ThePauseMenuSaysItsTitleAndRowThenEachRowTheFocusReaches) {
    PauseMenu menu([] { return PauseMenu::Reminder{{"Walk W A S D"}, {{"F1", "Sound"}}}; });
    // Only the opening line has the title and the place in the list; later ones name just the row.
    // The last three ups go from Controls to Options, to Resume, and then wrap round from the
    // first row to Quit.
    EXPECT_EQ(
        heard(menu, {down, resting, down, up, up, up}),
        (std::vector<std::string>{"Paused. Resume, 1 of 4", "Options", "", "Controls", "Options", "Resume", "Quit"}));
}

// In another language the narration says the screen's own words, its glue
// words too; the process goes back to English after.
class GermanNarration : public ::testing::Test {
protected:
    void SetUp() override {
        Language::start("locale");
        Language::choose("de");
    }
    void TearDown() override { Language::choose("en"); }
};

TEST_F(GermanNarration, ThePauseMenuAndAnOptionAreSaidInGerman) {
    PauseMenu menu([] { return PauseMenu::Reminder{}; });
    EXPECT_EQ(heard(menu, {down}), (std::vector<std::string>{"Pause. Weiter, 1 von 4", "Optionen"}));
    Settings settings;
    settings.textScale = 1.25f;
    OptionsScreen options{settings, [](const SettingRow&) {}, [] {}};
    const std::vector<std::string> said = heard(options, {});
    ASSERT_EQ(said.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
    // line, with the row count, is left open.
    EXPECT_EQ(said[0].rfind("Optionen. Mausempfindlichkeit, 100 Prozent, ", 0), 0u) << said[0];
}

class OptionsNarration : public ::testing::Test {
protected:
    Settings settings;
    // Declared after settings because members are built in that order and the screen works on that
    // very object: a test can change settings later and the screen shows the change.
    OptionsScreen screen{settings, [](const SettingRow&) {}, [] {}};
    // The two extra rows are the reset and Back, which stand below the settings.
    const std::string count = std::to_string(optionCount() + 2);
};

TEST_F(OptionsNarration, AMoveSaysTheRowItsValueInWordsAndItsKind) {
    EXPECT_EQ(heard(screen, {down, down}),
              (std::vector<std::string>{"Options. Mouse sensitivity, 100 percent, slider, 1 of " + count,
                                        "Invert mouse, Off, switch", "Raw mouse motion, Automatic, choice"}));
}

TEST_F(OptionsNarration, AChangeSaysTheNewValueAsItLandsAndNothingWhenNoneLands) {
    // Two steps of 5 percent below the top: the first two rights land on 95 and 100, the third
    // finds no room and is silent, and the left goes back to 95.
    settings.effectsVolume = 0.9f;
    ScreenNarration narration;
    narration.newLine(&screen);
    // Finds the row by its label rather than by a count of moves, so reordering the table does not
    // break the test. Each step is narrated as well, which leaves the row itself already said when
    // the changes begin.
    while (screen.words().focusedRow.name != row("effects_volume").label) {
        screen.answer(down);
        narration.newLine(&screen);
    }
    std::vector<std::string> lines;
    for (const MenuInput& input : {right, right, right, left}) {
        screen.answer(input);
        lines.push_back(narration.newLine(&screen).value_or(""));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"95 percent", "100 percent", "", "95 percent"}));
}

TEST_F(OptionsNarration, TheRowsUnderTheSettingsAreTheirLabelsAloneAndEachResetIsSaid) {
    // Focus starts on row 1, so as many downs as there are settings end one row past the last of
    // them, on the reset.
    std::vector<MenuInput> toTheEnd(static_cast<std::size_t>(optionCount()), down);
    const std::vector<MenuInput> resets = {enter(), resting, enter(), down};
    toTheEnd.insert(toTheEnd.end(), resets.begin(), resets.end());
    const std::vector<std::string> lines = heard(screen, toTheEnd);
    // The last five entries are the down that reaches the reset, followed by the four inputs added
    // after it. The second Enter says the same sentence again, though its words have not changed.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
              (std::vector<std::string>{"Reset to defaults", "Every setting has its default again", "",
                                        "Every setting has its default again", "Back"}));
}

class ControlsNarration : public ::testing::Test {
protected:
    Bindings bindings;
    ControlsScreen screen{bindings, [] {}};
    const std::string count = std::to_string(Bindings::table().size() + 2);
};

TEST_F(ControlsNarration, ARebindingSaysTheListeningThenItsResultWithTheSwap) {
    // Walk forward first gives up W for Up. When Walk back then asks for Up, the two trade keys,
    // so Walk forward ends with S and neither action is left without a key.
    EXPECT_EQ(heard(screen, {enter(), resting, pressed(GLFW_KEY_UP), down, enter(), pressed(GLFW_KEY_UP)}),
              (std::vector<std::string>{"Controls. Walk forward, W, key, 1 of " + count, "Walk forward: press a key",
                                        "", "Walk forward is Up", "Walk back, S, key", "Walk back: press a key",
                                        "Walk back takes Up from Walk forward, which takes S"}));
}

TEST_F(ControlsNarration, EscapeWhileListeningKeepsTheKeyAndSaysNothingMore) {
    // Escape ends the listening without becoming the binding. The down after it moves the focus
    // again, which it could not do if the screen still waited for a key.
    EXPECT_EQ(heard(screen, {enter(), pressed(GLFW_KEY_ESCAPE), down}),
              (std::vector<std::string>{"Controls. Walk forward, W, key, 1 of " + count, "Walk forward: press a key",
                                        "", "Walk back, S, key"}));
}

TEST(ScreenNarration, TheGameOverPanelSaysEveryLineAndTheChoices) {
    RoundSummary summary{{65.4, 3, false, Difficulty::normal}, {}, {true, false, true}, std::nullopt};
    summary.records.add({65.4, 3, false, Difficulty::normal}, "2027-01-04");
    // Adding the round made its own 3 kills the record. Setting 7 here lets the expected text tell
    // the record apart from the round's kills.
    summary.records.at(Difficulty::normal).mostKills = 7;
    GameOverScreen panel(GameOverText::screenLines(summary), [] { return 0.0; });
    EXPECT_EQ(heard(panel, {resting}),
              (std::vector<std::string>{"Game over. Survived 1:05, 3 kills. Difficulty normal. Best time 1:05 - new "
                                        "best! Most kills 7. Enter, Space or click: play again. Escape: quit.",
                                        ""}));
}

// A screen that comes back on top, or opens after every menu closed, is
// said whole again, with the row its focus is on.
TEST(ScreenNarration, AScreenBackOnTopOrOpenedAgainIsSaidWhole) {
    PauseMenu menu([] { return PauseMenu::Reminder{}; });
    Settings settings;
    OptionsScreen options(
        settings, [](const SettingRow&) {}, [] {});
    ScreenNarration narration;
    // The returned line is not needed, but the call is: it makes the menu the screen last said.
    narration.newLine(&menu);
    menu.answer(down);
    narration.newLine(&menu);
    EXPECT_EQ(narration.newLine(&options).value_or("").rfind("Options. Mouse sensitivity", 0), 0u);
    // Options was said in between, so the menu counts as new and gets its title again, with the
    // focus still on the second row.
    EXPECT_EQ(narration.newLine(&menu), "Paused. Options, 2 of 4");
    EXPECT_EQ(narration.newLine(&menu), std::nullopt);
    // No screen at all says nothing, yet it clears what was said before. Without this call the
    // next line would be empty, as the one above it was.
    EXPECT_EQ(narration.newLine(nullptr), std::nullopt);
    EXPECT_EQ(narration.newLine(&menu), "Paused. Options, 2 of 4");
}

}  // namespace
