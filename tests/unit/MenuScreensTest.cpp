/*
 * Drives the menu screens without a window: inputs are made by hand, passed to a screen's
 * answer(), and the ScreenAnswer that comes back is checked along with any change to the settings
 * or bindings. A screen keeps its focus between calls, so a test reaches a row by sending the
 * moves that lead there, and the order of the rows matters. The settings and bindings belong to
 * the test and are changed in place by the screen, while callbacks record which rows changed and
 * when a screen was left. ScreenStack is tested on top of this, passing input to its top screen.
 */
#include "MenuInputs.h"
#include "files/SettingsTable.h"
#include "screens/ControlsScreen.h"
#include "screens/GameOverScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PauseMenu.h"
#include "screens/QuitConfirmScreen.h"
#include "screens/ScreenStack.h"
#include "screens/WelcomeScreen.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A frame in which the player does nothing.
const MenuInput nothing;

// The pause menu's rows by the keys: Up and Down go round, Enter chooses;
// Quit asks first; Escape plays on from here, as P or Start does.
TEST(PauseMenu, KeysMoveRoundTheRowsAndChooseThem) {
    struct Case {
        const char* what;
        // Pointers to the flags of MenuMoves, so that a row of the table can name its key presses
        // in order.
        std::vector<bool MenuMoves::*> moves;
        ScreenAnswer answer;
    };
    // The P or Start case first moves off the top row, to show that resuming does not depend on
    // the focus.
    const Case cases[] = {
        {"Enter on the first row", {&MenuMoves::choose}, ScreenAnswer::resume},
        {"down once", {&MenuMoves::down, &MenuMoves::choose}, ScreenAnswer::openOptions},
        {"down twice", {&MenuMoves::down, &MenuMoves::down, &MenuMoves::choose}, ScreenAnswer::openControls},
        {"up from the first row", {&MenuMoves::up, &MenuMoves::choose}, ScreenAnswer::askQuit},
        {"round the end", {&MenuMoves::up, &MenuMoves::down, &MenuMoves::choose}, ScreenAnswer::resume},
        {"Escape", {&MenuMoves::back}, ScreenAnswer::resume},
        {"P or Start", {&MenuMoves::down, &MenuMoves::resume}, ScreenAnswer::resume},
        {"moving only", {&MenuMoves::down}, ScreenAnswer::stay},
    };
    for (const Case& c : cases) {
        PauseMenu menu([] { return PauseMenu::Reminder{}; });
        ScreenAnswer answer = ScreenAnswer::stay;
        // One input a frame; only the answer to the last move is kept and compared.
        for (bool MenuMoves::*move : c.moves) answer = menu.answer(moved(move));
        EXPECT_EQ(answer, c.answer) << c.what;
    }
}

// The pointer: a row it moves over takes the focus, one it rests over does
// not take it back from the keys, and a click chooses the row clicked.
TEST(MenuRows, APointerFocusesWhereItMovesAndAClickChooses) {
    MenuRows rows(4);
    MenuInput still;
    // The row under the pointer is told before the input is taken. The same row is told again
    // below, so pointerMoved is the one difference between a focus that stays and one that
    // follows.
    rows.pointedAt(2);
    EXPECT_FALSE(rows.takeInput(still));
    EXPECT_EQ(rows.focused(), 0) << "a pointer at rest leaves the focus";
    MenuInput moving;
    moving.pointerMoved = true;
    rows.pointedAt(2);
    rows.takeInput(moving);
    EXPECT_EQ(rows.focused(), 2);
    // The click is followed by an input with no pointer movement: it moves the focus by itself,
    // and takeInput returns true to say that the focused row was chosen.
    rows.clicked(3);
    EXPECT_TRUE(rows.takeInput(still));
    EXPECT_EQ(rows.focused(), 3);
    EXPECT_FALSE(rows.takeInput(still)) << "a click chooses once";
}

// The screen measures its age with the clock it is given, so the test sets the time instead of
// waiting.
TEST(GameOverScreen, PlaysAgainOnAChoiceOrAClickAndQuitsOnBack) {
    // Captured by reference, so each assignment below moves the screen's clock; the screen is
    // built at 50.0.
    double now = 50.0;
    GameOverScreen screen({"line"}, [&now] { return now; });
    MenuInput click;
    click.pointerPressed = true;
    // Its first 0.6 s take no press of any kind.
    for (const double age : {0.0, 0.3, 0.59}) {
        now = 50.0 + age;
        EXPECT_EQ(screen.answer(moved(&MenuMoves::choose)), ScreenAnswer::stay) << age;
        EXPECT_EQ(screen.answer(click), ScreenAnswer::stay) << age;
        EXPECT_EQ(screen.answer(moved(&MenuMoves::back)), ScreenAnswer::stay) << age;
    }
    // The screen is now 0.6 s old and takes presses. The first two checks show that neither the
    // time passed nor P or Start ends it.
    now = 50.6;
    EXPECT_EQ(screen.answer(nothing), ScreenAnswer::stay);
    EXPECT_EQ(screen.answer(moved(&MenuMoves::resume)), ScreenAnswer::stay);
    EXPECT_EQ(screen.answer(moved(&MenuMoves::choose)), ScreenAnswer::playAgain);
    EXPECT_EQ(screen.answer(click), ScreenAnswer::playAgain);
    EXPECT_EQ(screen.answer(moved(&MenuMoves::back)), ScreenAnswer::quit);
}

// Going back leaves the top screen, which hears it, for the one below.
TEST(ScreenStack, BackLeavesTheTopScreenAndClearLeavesThemAll) {
    // Counts how often an options screen was left. This and the settings are declared before the
    // stack, so they outlive the screens that refer to them.
    int leftOptions = 0;
    Settings settings;
    ScreenStack stack;
    stack.push(std::make_unique<PauseMenu>([] { return PauseMenu::Reminder{}; }));
    stack.push(std::make_unique<OptionsScreen>(
        settings, [](const SettingRow&) {}, [&] { ++leftOptions; }));
    // The options screen's going back is dealt with inside the stack, so the caller is told to
    // stay.
    EXPECT_EQ(stack.frame(moved(&MenuMoves::back), false), ScreenAnswer::stay);
    EXPECT_EQ(leftOptions, 1);
    EXPECT_EQ(stack.frame(moved(&MenuMoves::back), false), ScreenAnswer::resume) << "the pause menu is on top again";
    // A second options screen gives clear() something to leave: the count goes from 1 to 2, so
    // clearing tells the screen just as going back does.
    stack.push(std::make_unique<OptionsScreen>(
        settings, [](const SettingRow&) {}, [&] { ++leftOptions; }));
    stack.clear();
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(leftOptions, 2);
}

// The question before quitting opens on No: Enter, Escape or a stray click
// on the focused row keep the round; only Yes quits.
TEST(QuitConfirmScreen, NoHasTheFocusAndBackIsNo) {
    struct Case {
        const char* what;
        std::vector<bool MenuMoves::*> moves;
        ScreenAnswer answer;
    };
    // Escape gives back even with the focus on Yes, and P or Start goes straight to the round
    // instead of back a screen.
    const Case cases[] = {
        {"Enter at once", {&MenuMoves::choose}, ScreenAnswer::back},
        {"Escape", {&MenuMoves::back}, ScreenAnswer::back},
        {"down to Yes", {&MenuMoves::down, &MenuMoves::choose}, ScreenAnswer::quit},
        {"Yes, then Escape", {&MenuMoves::down, &MenuMoves::back}, ScreenAnswer::back},
        {"P or Start", {&MenuMoves::resume}, ScreenAnswer::resume},
    };
    for (const Case& c : cases) {
        QuitConfirmScreen screen;
        ScreenAnswer answer = ScreenAnswer::stay;
        for (bool MenuMoves::*move : c.moves) answer = screen.answer(moved(move));
        EXPECT_EQ(answer, c.answer) << c.what;
    }
}

// Play has the focus and every way out plays; the rows under it change
// their settings at once, and a choice at its end comes round, so the mouse
// alone reaches every value.
TEST(WelcomeScreen, PlayIsFocusedAndTheChoicesApplyAtOnce) {
    Settings settings;
    std::vector<std::string> changedKeys;
    int left = 0;
    // Makes a new screen with the focus on Play; all of them share the same settings, list of keys
    // and count.
    const auto welcome = [&] {
        return std::make_unique<WelcomeScreen>(
            settings, PauseMenu::Reminder{}, [&](const SettingRow& row) { changedKeys.push_back(row.key); },
            [&] { ++left; });
    };
    // Each way out gets its own screen, destroyed at the end of the statement.
    for (bool MenuMoves::*way : {&MenuMoves::choose, &MenuMoves::back, &MenuMoves::resume}) {
        EXPECT_EQ(welcome()->answer(moved(way)), ScreenAnswer::resume);
    }
    auto screen = welcome();
    screen->answer(moved(&MenuMoves::down));
    // One step to the right on the row under Play takes the text scale from 1.0 to 1.05; the
    // choice after it adds five steps of 0.05, giving 1.3.
    EXPECT_EQ(screen->answer(moved(&MenuMoves::right)), ScreenAnswer::stay);
    EXPECT_FLOAT_EQ(settings.textScale, 1.05f);
    screen->answer(moved(&MenuMoves::choose));
    EXPECT_FLOAT_EQ(settings.textScale, 1.3f) << "a choice moves a number by five steps";
    screen->answer(moved(&MenuMoves::down));
    screen->answer(moved(&MenuMoves::choose));
    EXPECT_TRUE(settings.captions);
    // From the captions, three rows down to the difficulty; the two in between are passed without
    // a change.
    for (int row = 0; row < 3; ++row) screen->answer(moved(&MenuMoves::down));
    screen->answer(moved(&MenuMoves::choose));
    EXPECT_EQ(settings.difficulty, Difficulty::hard);
    screen->answer(moved(&MenuMoves::choose));
    EXPECT_EQ(settings.difficulty, Difficulty::gentle) << "past the last choice comes the first";
    // One entry for each change, in order: two for the text scale, one for the captions, two for
    // the difficulty. Moving the focus adds none.
    EXPECT_EQ(changedKeys,
              (std::vector<std::string>{"text_scale", "text_scale", "captions", "difficulty", "difficulty"}));
    // The count is 1 although three other screens were destroyed above: leave() is what tells the
    // game, not the destructor.
    screen->leave();
    EXPECT_EQ(left, 1);
}

// Gives each test an options screen over fresh default settings, with a list of the keys it
// reported as changed.
class OptionsScreenTest : public ::testing::Test {
protected:
    // Must stay above the screen: members are built in order of declaration, and the screen works
    // on these settings directly.
    Settings settings;
    std::vector<std::string> changedKeys;
    OptionsScreen screen{settings, [this](const SettingRow& row) { changedKeys.push_back(row.key); }, [] {}};

    // The test's own count of the focused row, kept up by focus() alone; a test that sends Down
    // itself must not rely on it afterwards.
    int focused = 0;

    // The focus moved down to the row of `key`.
    void focus(const char* key) {
        // Counts just the rows the options screen shows, so that the index matches the number of
        // Down presses.
        int index = 0;
        for (const SettingRow& row : SettingsTable::rows()) {
            if (!row.inOptions) continue;
            if (std::string(row.key) == key) break;
            ++index;
        }
        // Goes down only, so a test must visit rows in the table's order. For a row above the
        // present one the loop does not run and the check below fails.
        for (; focused < index; ++focused) screen.answer(moved(&MenuMoves::down));
        ASSERT_EQ(focused, index) << key;
    }
};

TEST_F(OptionsScreenTest, LeftAndRightStepTheFocusedRowAndTellTheGame) {
    // No focus() is needed: the screen opens with the mouse sensitivity focused.
    const float before = settings.mouseSensitivity;
    for (int step = 0; step < 10; ++step) screen.answer(moved(&MenuMoves::right));
    EXPECT_FLOAT_EQ(settings.mouseSensitivity, 2.0f * before);
    screen.answer(moved(&MenuMoves::left));
    EXPECT_LT(settings.mouseSensitivity, 2.0f * before);
    // Ten steps right and one left make eleven reports.
    EXPECT_EQ(changedKeys, std::vector<std::string>(11, "mouse_sensitivity"));
}

TEST_F(OptionsScreenTest, AStepPastTheEndChangesNothingAndSaysNothing) {
    // The volume starts at its greatest value, 1.0, so a step right has nowhere to go and must not
    // be reported.
    focus("effects_volume");
    screen.answer(moved(&MenuMoves::right));
    EXPECT_EQ(settings.effectsVolume, 1.0f);
    EXPECT_TRUE(changedKeys.empty());
}

TEST_F(OptionsScreenTest, EnterFlipsASwitchAndGoesRoundAChoice) {
    focus("vsync");
    screen.answer(moved(&MenuMoves::choose));
    EXPECT_TRUE(settings.vsync);
    focus("render_scale");
    // Written past the screen, this puts the row on its last choice, so that a single Enter must
    // come round to the automatic scale.
    settings.automaticScale = false;
    screen.answer(moved(&MenuMoves::choose));
    EXPECT_TRUE(settings.automaticScale) << "past the last choice comes the first";
}

TEST_F(OptionsScreenTest, ResetPutsEveryRowBackAndTellsTheGameOfEachChanged) {
    // Set directly, not through the screen, so these two changes are not in changedKeys and the
    // list below holds the reset's reports alone.
    settings.mouseSensitivity = 0.02f;
    settings.effectsVolume = 0.0f;
    const int rowCount = static_cast<int>(std::count_if(SettingsTable::rows().begin(), SettingsTable::rows().end(),
                                                        [](const SettingRow& row) { return row.inOptions; }));
    // From row 0, as many steps down as there are setting rows land on the row just after them,
    // which is the reset; one step more is the row that goes back.
    for (int row = 0; row < rowCount; ++row) screen.answer(moved(&MenuMoves::down));
    EXPECT_EQ(screen.answer(moved(&MenuMoves::choose)), ScreenAnswer::stay);
    EXPECT_EQ(settings, Settings());
    EXPECT_EQ(changedKeys, (std::vector<std::string>{"mouse_sensitivity", "effects_volume"}));
    screen.answer(moved(&MenuMoves::down));
    EXPECT_EQ(screen.answer(moved(&MenuMoves::choose)), ScreenAnswer::back) << "the last row goes back";
}

// Gives each test a controls screen over the default bindings. The focus starts on the row for
// walking forward, which is why the tests listen without moving first.
class ControlsScreenTest : public ::testing::Test {
protected:
    Bindings bindings;
    ControlsScreen screen{bindings, [] {}};

    static InputCode key(int code) { return {InputCode::Device::key, code}; }
    // Enter on the focused row starts the listening; the press of that
    // Enter comes with it and is not taken.
    void listen() {
        // A real Enter arrives as a menu move and as a raw key press in the same frame, so the
        // input carries both.
        MenuInput enter = moved(&MenuMoves::choose);
        enter.pressed = key(GLFW_KEY_ENTER);
        screen.answer(enter);
        ASSERT_TRUE(screen.listening());
    }
};

TEST_F(ControlsScreenTest, TheNextKeyAfterChoosingARowBecomesItsAction) {
    listen();
    EXPECT_EQ(bindings.of(Action::walkForward), key(GLFW_KEY_W)) << "the choosing press is not the binding";
    // The Up key is also a menu move. While the screen listens, the press is taken as the binding
    // and the move is ignored.
    MenuInput up = pressed(GLFW_KEY_UP);
    up.moves.up = true;
    EXPECT_EQ(screen.answer(up), ScreenAnswer::stay);
    EXPECT_FALSE(screen.listening());
    EXPECT_EQ(bindings.of(Action::walkForward), key(GLFW_KEY_UP));
    // The action's old key is left without an action, since Up replaced it.
    EXPECT_EQ(bindings.actionOf(key(GLFW_KEY_W)), std::nullopt);
}

TEST_F(ControlsScreenTest, ATakenKeySwapsAndTheScreenNamesTheOtherAction) {
    listen();
    // S belongs to walking back, so the two actions trade keys: forward gets S and back gets W,
    // and neither is left without one.
    screen.answer(pressed(GLFW_KEY_S));
    EXPECT_EQ(bindings.of(Action::walkForward), key(GLFW_KEY_S));
    EXPECT_EQ(bindings.of(Action::walkBack), key(GLFW_KEY_W));
    EXPECT_NE(screen.said().find(Bindings::row(Action::walkBack).label), std::string::npos) << screen.said();
}

TEST_F(ControlsScreenTest, EscapeCancelsTheListeningAndIsNeverGiven) {
    listen();
    MenuInput escape = pressed(GLFW_KEY_ESCAPE);
    // Both sides of the same press: the raw key that could be bound and the move that would leave
    // the screen. Listening uses up both.
    escape.moves.back = true;
    EXPECT_EQ(screen.answer(escape), ScreenAnswer::stay) << "Escape while listening does not leave the screen";
    EXPECT_FALSE(screen.listening());
    EXPECT_EQ(bindings, Bindings());
    // With the listening over, the same move leaves the screen as usual.
    EXPECT_EQ(screen.answer(moved(&MenuMoves::back)), ScreenAnswer::back);
}

TEST_F(ControlsScreenTest, PWhileListeningIsABindingNotAResume) {
    listen();
    MenuInput p = pressed(GLFW_KEY_P);
    p.moves.resume = true;
    EXPECT_EQ(screen.answer(p), ScreenAnswer::stay);
    EXPECT_EQ(bindings.of(Action::walkForward), key(GLFW_KEY_P));
    // The listening ended with the binding, so the resume move works again.
    EXPECT_EQ(screen.answer(moved(&MenuMoves::resume)), ScreenAnswer::resume);
}

}  // namespace
