/*
 * Checks which input each action holds, the names inputs are written under, and the controls.ini
 * text that stores a player's changes. Expected results are built by making bind calls on a fresh
 * Bindings, so a parsed file is compared as a whole object and not action by action. The disk
 * tests go further and load, bind, save and load again, to show that what was saved comes back the
 * same.
 */
#include "input/Bindings.h"

#include "ScratchFolder.h"
#include "input/BindingsFile.h"
#include "input/InputNames.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// These pair a GLFW code with its device, since the number alone is ambiguous:
// GLFW_MOUSE_BUTTON_LEFT and GLFW_GAMEPAD_BUTTON_A are both 0.
constexpr InputCode key(int code) { return {InputCode::Device::key, code}; }
constexpr InputCode mouse(int code) { return {InputCode::Device::mouse, code}; }
constexpr InputCode pad(int code) { return {InputCode::Device::pad, code}; }

// Starts from the defaults, applies the change and returns the result, so a table row can state
// its expected bindings in one expression.
Bindings with(const std::function<void(Bindings&)>& change) {
    Bindings bindings;
    change(bindings);
    return bindings;
}

TEST(Bindings, DefaultsAreTheGamesKeys) {
    const Bindings bindings;
    EXPECT_EQ(bindings.of(Action::walkForward), key(GLFW_KEY_W));
    EXPECT_EQ(bindings.of(Action::walkLeft), key(GLFW_KEY_A));
    EXPECT_EQ(bindings.of(Action::throwSpear), mouse(GLFW_MOUSE_BUTTON_LEFT));
    EXPECT_EQ(bindings.of(Action::sound), key(GLFW_KEY_F1));
    EXPECT_EQ(bindings.of(Action::transparency), key(GLFW_KEY_F9));
    EXPECT_EQ(bindings.of(Action::screenshot), key(GLFW_KEY_F12));
    EXPECT_EQ(bindings.of(Action::padPause), pad(GLFW_GAMEPAD_BUTTON_START));
    for (const ActionRow& row : Bindings::table()) {
        // Compares addresses: row() must hand back the table's own entry, not an equal one.
        EXPECT_EQ(&Bindings::row(row.action), &row);
        // The reverse lookup also proves the fallbacks distinct: if two rows shared an input, one
        // of them would get the other's action back.
        EXPECT_EQ(bindings.actionOf(row.fallback), row.action) << row.fileKey;
    }
    EXPECT_EQ(bindings.actionOf(key(GLFW_KEY_ESCAPE)), std::nullopt);
}

// The accepted inputs here are either free or already the action's own, as W is for walk_forward,
// so no case may report a swap. The refused ones are Escape, an input from the wrong kind of
// device, an unset input and codes outside GLFW's range.
TEST(Bindings, BindGivesAFreeInputAndRefusesWhatDoesNotFit) {
    const struct {
        Action action;
        InputCode input;
        bool accepted;
    } cases[] = {
        {Action::walkForward, key(GLFW_KEY_UP), true},
        {Action::walkForward, key(GLFW_KEY_W), true},
        {Action::throwSpear, mouse(GLFW_MOUSE_BUTTON_RIGHT), true},
        {Action::padThrow, pad(GLFW_GAMEPAD_BUTTON_X), true},
        {Action::walkForward, key(GLFW_KEY_ESCAPE), false},
        {Action::walkForward, pad(GLFW_GAMEPAD_BUTTON_X), false},
        {Action::padThrow, key(GLFW_KEY_SPACE), false},
        {Action::padThrow, mouse(GLFW_MOUSE_BUTTON_LEFT), false},
        {Action::walkForward, InputCode{}, false},
        {Action::walkForward, key(GLFW_KEY_UNKNOWN), false},
        {Action::throwSpear, mouse(GLFW_MOUSE_BUTTON_LAST + 1), false},
    };
    for (const auto& c : cases) {
        Bindings bindings;
        const Bindings::Result result = bindings.bind(c.action, c.input);
        const std::string what = std::string(Bindings::row(c.action).fileKey) + " " + std::to_string(c.input.code);
        EXPECT_EQ(result.accepted, c.accepted) << what;
        EXPECT_EQ(result.swappedWith, std::nullopt) << what;
        // A refused bind must leave the action on its default, not unbound.
        EXPECT_EQ(bindings.of(c.action), c.accepted ? c.input : Bindings::row(c.action).fallback) << what;
        for (const ActionRow& other : Bindings::table()) {
            if (other.action == c.action) continue;
            EXPECT_EQ(bindings.of(other.action), other.fallback) << what;
        }
    }
}

// Taking a held input trades places, so neither action ends up without one: walk_forward asks for
// S, and walk_back, which held it, receives W. The trade may cross devices, as when walk_left
// takes the left mouse button and throw gets A.
TEST(Bindings, ATakenInputSwapsTheTwoActions) {
    const struct {
        Action action;
        InputCode input;
        Action holder;
    } cases[] = {
        {Action::walkForward, key(GLFW_KEY_S), Action::walkBack},
        {Action::throwSpear, key(GLFW_KEY_W), Action::walkForward},
        {Action::walkLeft, mouse(GLFW_MOUSE_BUTTON_LEFT), Action::throwSpear},
        {Action::padThrow, pad(GLFW_GAMEPAD_BUTTON_START), Action::padPause},
    };
    for (const auto& c : cases) {
        Bindings bindings;
        // Read before the bind, because afterwards this input belongs to the holder.
        const InputCode old = bindings.of(c.action);
        EXPECT_EQ(bindings.bind(c.action, c.input).swappedWith, c.holder);
        EXPECT_EQ(bindings.of(c.action), c.input);
        EXPECT_EQ(bindings.of(c.holder), old);
        bindings.reset();
        EXPECT_EQ(bindings, Bindings{});
    }
}

// Every key GLFW names, every mouse button and pad button: one name each,
// which reads back as that input in any letter case.
TEST(InputNames, EveryInputsNameReadsBack) {
    int keys = 0;
    for (int code = GLFW_KEY_SPACE; code <= GLFW_KEY_LAST; ++code) {
        const std::string name = InputNames::fileName(key(code));
        // GLFW's key codes have gaps, and an empty name marks a code that is no key. The count
        // after the loop keeps a key that lost its name from being skipped unnoticed.
        if (name.empty()) continue;
        ++keys;
        EXPECT_EQ(InputNames::parse(name), key(code)) << name;
    }
    // GLFW 3.3 defines 120 keys from Space to Menu.
    EXPECT_EQ(keys, 120);
    for (int code = 0; code <= GLFW_MOUSE_BUTTON_LAST; ++code) {
        EXPECT_EQ(InputNames::parse(InputNames::fileName(mouse(code))), mouse(code)) << code;
    }
    for (int code = 0; code <= GLFW_GAMEPAD_BUTTON_LAST; ++code) {
        EXPECT_EQ(InputNames::parse(InputNames::fileName(pad(code))), pad(code)) << code;
    }
    const std::pair<const char*, InputCode> spelled[] = {
        {"w", key(GLFW_KEY_W)},
        {"F5", key(GLFW_KEY_F5)},
        {"keypad 8", key(GLFW_KEY_KP_8)},
        {"Mouse Left", mouse(GLFW_MOUSE_BUTTON_LEFT)},
        {"MOUSE 5", mouse(GLFW_MOUSE_BUTTON_5)},
        {"Pad Dpad Up", pad(GLFW_GAMEPAD_BUTTON_DPAD_UP)},
        {"Up", key(GLFW_KEY_UP)},
        {"Semicolon", key(GLFW_KEY_SEMICOLON)},
    };
    for (const auto& [name, input] : spelled) EXPECT_EQ(InputNames::parse(name), input) << name;
    // F26 and Mouse 9 lie one past GLFW's last function key and mouse button. A device word alone
    // or a doubled letter must not pass as a partial match.
    for (const char* name : {"", "Foo", "F26", "Mouse 9", "Pad", "WW"}) {
        EXPECT_EQ(InputNames::parse(name), std::nullopt) << name;
    }
}

// Without a window system to ask, the layout's name falls back to the file's.
TEST(InputNames, ShownFallsBackToTheFilesName) {
    EXPECT_EQ(InputNames::shown(key(GLFW_KEY_W)), "W");
    EXPECT_EQ(InputNames::shown(key(GLFW_KEY_KP_8)), "Keypad 8");
    EXPECT_EQ(InputNames::shown(pad(GLFW_GAMEPAD_BUTTON_A)), "Pad A");
}

// A file's text, the bindings it must give and the exact error output; an empty message means
// parsing stays silent.
struct FileCase {
    const char* text;
    Bindings expected;
    const char* message;
};

// A line may take an input that another action holds only by default, but not one an earlier line
// has given out: after walk_forward = Up, the line walk_back = Up is refused and walk_back stays
// on S. When one action is set twice, the later line wins. Messages count lines from 1 and include
// blank ones, so a fault after one empty line is reported at 2.
TEST(BindingsFile, ReadsLinesIntoBindings) {
    const FileCase cases[] = {
        {"walk_forward = Up", with([](Bindings& b) { b.bind(Action::walkForward, key(GLFW_KEY_UP)); }), ""},
        {"walk_forward = up ; arrows\n", with([](Bindings& b) { b.bind(Action::walkForward, key(GLFW_KEY_UP)); }), ""},
        {"walk_forward = Up\nwalk_forward = I", with([](Bindings& b) { b.bind(Action::walkForward, key(GLFW_KEY_I)); }),
         ""},
        // W was walk_forward's by default only: it takes throw's old button.
        {"throw = W", with([](Bindings& b) { b.bind(Action::throwSpear, key(GLFW_KEY_W)); }), ""},
        {"walk_back = W\nwalk_forward = Up", with([](Bindings& b) {
             // This first bind hands walk_forward the S that walk_back gives up; the second moves
             // it on to Up, which leaves S with no action.
             b.bind(Action::walkBack, key(GLFW_KEY_W));
             b.bind(Action::walkForward, key(GLFW_KEY_UP));
         }),
         ""},
        {"pad_throw = Pad X", with([](Bindings& b) { b.bind(Action::padThrow, pad(GLFW_GAMEPAD_BUTTON_X)); }), ""},
        {"walk_forward = Up\nwalk_back = Up", with([](Bindings& b) { b.bind(Action::walkForward, key(GLFW_KEY_UP)); }),
         "mireholt: controls.ini:2: walk_back: 'Up': already walk_forward's; using S\n"},
        {"walk_forward = Blah", Bindings{},
         "mireholt: controls.ini:1: walk_forward: 'Blah': not a key or button; using the default W\n"},
        {"\nthrow = Pad A", Bindings{},
         "mireholt: controls.ini:2: throw: 'Pad A': not a key or mouse button; using the default Mouse Left\n"},
        {"pad_pause = Space", Bindings{},
         "mireholt: controls.ini:1: pad_pause: 'Space': not a gamepad button; using the default Pad Start\n"},
        {"pause = escape", Bindings{},
         "mireholt: controls.ini:1: pause: 'escape': Escape stays quit; using the default P\n"},
        {"jump = Space", Bindings{}, "mireholt: controls.ini:1: jump: unknown action; ignored\n"},
        {"[keys]\nthrow = W", Bindings{}, "mireholt: controls.ini:2: [keys] throw: unknown action; ignored\n"},
        {"throw Space", Bindings{}, "mireholt: controls.ini:1: not a 'action = key' line; ignored\n"},
    };
    for (const FileCase& c : cases) {
        std::ostringstream errors;
        EXPECT_EQ(BindingsFile::parse(c.text, "controls.ini", errors), c.expected) << c.text;
        EXPECT_EQ(errors.str(), c.message) << c.text;
    }
}

class BindingsFileOnDisk : public ScratchFolder {};

// Both loads write to the same stream, so a complaint from either would show. Loading must not
// create the file either.
TEST_F(BindingsFileOnDisk, MissingFileIsTheDefaultsAndStaysMissing) {
    std::ostringstream errors;
    EXPECT_EQ(BindingsFile::load(root / "controls.ini", errors), Bindings{});
    EXPECT_EQ(BindingsFile::load("", errors), Bindings{});
    EXPECT_EQ(errors.str(), "");
    EXPECT_FALSE(fs::exists(root / "controls.ini"));
}

TEST_F(BindingsFileOnDisk, SaveKeepsThePlayersTextAndReadsBack) {
    const fs::path path = root / "controls.ini";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(path) << "# left-handed\nthrow = W ; mine\n";
    std::ostringstream errors;
    // walk_forward lost W to the throw: with the throw on Up, the file must
    // say where walk_forward is now, or it would come back as W.
    Bindings bindings = BindingsFile::load(path, errors);
    // The throw line took W and gave walk_forward the left button. The rest of the test depends on
    // that swap, so it stops here if it did not happen.
    ASSERT_EQ(bindings.of(Action::walkForward), mouse(GLFW_MOUSE_BUTTON_LEFT));
    bindings.bind(Action::throwSpear, key(GLFW_KEY_UP));
    EXPECT_TRUE(BindingsFile::save(path, bindings, errors));
    EXPECT_EQ(BindingsFile::load(path, errors), bindings);
    // The player's two lines fill the first 32 bytes: only the value after throw changes, and the
    // line for walk_forward has to come after them.
    EXPECT_EQ(contents(path).substr(0, 32), "# left-handed\nthrow = Up ; mine\n");
    EXPECT_EQ(errors.str(), "");

    // An ordinary file where a folder is needed makes the write fail whatever the user's
    // permissions are.
    std::ofstream(root / "file") << "x";
    EXPECT_FALSE(BindingsFile::save(root / "file/controls.ini", bindings, errors));
    EXPECT_EQ(errors.str(),
              "mireholt: could not write " + (root / "file/controls.ini").string() + ": Not a directory\n");
}

// The config folder does not exist yet, so save has to create it. The new file opens with a
// comment and lists walk_forward alone; actions still on their defaults are left out.
TEST_F(BindingsFileOnDisk, SaveWithoutAFileWritesOnlyTheChangedAction) {
    const fs::path path = root / "config/controls.ini";
    Bindings bindings;
    bindings.bind(Action::walkForward, key(GLFW_KEY_UP));
    std::ostringstream errors;
    EXPECT_TRUE(BindingsFile::save(path, bindings, errors));
    const std::string text = contents(path);
    EXPECT_TRUE(text.starts_with("# ")) << text;
    EXPECT_TRUE(text.ends_with("\nwalk_forward = Up\n")) << text;
    std::istringstream lines(text);
    int entries = 0;
    // Adds one for each line that is neither blank nor a comment.
    for (std::string line; std::getline(lines, line);) entries += !line.empty() && line[0] != '#';
    EXPECT_EQ(entries, 1) << text;
    EXPECT_EQ(BindingsFile::load(path, errors), bindings);
}

}  // namespace
