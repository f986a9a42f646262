/*
 * Checks how the settings file is parsed, loaded and saved, and the exact lines reported when
 * something in it is wrong. The parsing tests work on strings: a table row gives a text and the
 * Settings or message it must yield, and whole Settings are compared so that a stray change to
 * another field shows. The tests on disk run in a scratch folder and follow the file through first
 * run, the player's own edits and a save. Throughout, a bad value costs only its own key, which
 * falls back to its default, and whatever fails leaves one line on the error stream.
 */
#include "files/SettingsFile.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Parses text under the name settings.ini, which the messages then begin with. The caller's string
// is replaced, not added to, and a caller who passes no string drops the messages.
Settings parsed(const std::string& text, std::string* errors = nullptr) {
    std::ostringstream stream;
    const Settings settings = SettingsFile::parse(text, "settings.ini", stream);
    if (errors != nullptr) *errors = stream.str();
    return settings;
}

// Starts from the defaults, so an expected value names only the fields that differ and still pins
// the others.
Settings with(const std::function<void(Settings&)>& change) {
    Settings settings;
    change(settings);
    return settings;
}

// Counts line ends, so a message without its closing newline is not counted.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Written out as literals, so a changed default has to be changed here as well; comparing with
// Settings{} would hold whatever the defaults were.
TEST(SettingsFile, DefaultsAreTodaysGame) {
    const Settings defaults;
    EXPECT_FLOAT_EQ(defaults.mouseSensitivity, 0.005f);
    EXPECT_FALSE(defaults.invertMouse);
    EXPECT_EQ(defaults.rawMouseMotion, Settings::RawMotion::automatic);
    EXPECT_EQ(defaults.ambienceVolume, 1.0f);
    EXPECT_EQ(defaults.effectsVolume, 1.0f);
    EXPECT_FALSE(defaults.vsync);
    EXPECT_EQ(defaults.frameCap, 0);
    EXPECT_TRUE(defaults.pauseWhenUnfocused);
    EXPECT_TRUE(defaults.automaticScale);
    EXPECT_EQ(defaults.width, 1280);
    EXPECT_EQ(defaults.height, 720);
    EXPECT_FALSE(defaults.fullscreen);
}

// The first-run file names every key under a comment and reads back as the defaults.
TEST(SettingsFile, DefaultTextHasEveryKeyAndReadsBackClean) {
    const std::string text = SettingsFile::defaultText();
    for (const char* key : {"mouse_sensitivity",  "invert_mouse", "raw_mouse_motion", "ambience_volume",
                            "effects_volume",     "vsync",        "frame_cap",        "pause_when_unfocused",
                            "render_scale",       "width",        "height",           "fullscreen",
                            "gamepad_look_speed", "captions",     "threat_marks",     "field_of_view",
                            "difficulty",         "text_scale",   "screen_flashes",   "valley",
                            "narration"}) {
        // The newline in front makes the match start at the beginning of a line, so a key named
        // inside a comment or as the tail of a longer key does not count. The position found is
        // thus the end of the line above.
        const std::size_t at = text.find(std::string("\n") + key + " = ");
        ASSERT_NE(at, std::string::npos) << key;
        const std::size_t commentStart = text.rfind("\n# ", at - 1);
        ASSERT_NE(commentStart, std::string::npos) << key;
        // The comment's own line must end exactly where the key's line begins. In "\n# a\nvsync =
        // " the key is found at 4, the comment at 0, and the next newline after it at 4, which
        // passes. With a blank line between them the key is found at 5 but the comment still ends
        // at 4, which fails.
        EXPECT_EQ(text.find('\n', commentStart + 1), at) << key << ": no one-line comment right above";
    }
    std::string errors;
    // Equal settings alone would not do: a default spelled wrongly in the text would be replaced
    // by that same default. The empty error text shows that the values were really read.
    EXPECT_EQ(parsed(text, &errors), Settings{});
    EXPECT_EQ(errors, "");
}

struct GoodCase {
    const char* text;
    Settings expected;
};

TEST(SettingsFile, ReadsGoodValues) {
    // Beyond plain values, the rows fix that the last of a repeated key wins, even when it returns
    // to the default, and that spaces around the equals sign, a plus sign, a carriage return and a
    // leading byte-order mark are accepted. In the byte-order-mark row the key must not begin with
    // a hex digit: \xBF followed by the f of frame_cap would be read as one longer escape.
    const GoodCase cases[] = {
        {"mouse_sensitivity = 0.01", with([](Settings& s) { s.mouseSensitivity = 0.01f; })},
        {"mouse_sensitivity=1", with([](Settings& s) { s.mouseSensitivity = 1.0f; })},
        {"invert_mouse = true", with([](Settings& s) { s.invertMouse = true; })},
        {"raw_mouse_motion = false", with([](Settings& s) { s.rawMouseMotion = Settings::RawMotion::off; })},
        {"raw_mouse_motion = yes", with([](Settings& s) { s.rawMouseMotion = Settings::RawMotion::on; })},
        {"raw_mouse_motion = automatic", Settings{}},
        {"gamepad_look_speed = 4", with([](Settings& s) { s.gamepadLookSpeed = 4.0f; })},
        {"invert_mouse = yes ; inline comment", with([](Settings& s) { s.invertMouse = true; })},
        {"ambience_volume = 0", with([](Settings& s) { s.ambienceVolume = 0.0f; })},
        {"effects_volume = 0.25", with([](Settings& s) { s.effectsVolume = 0.25f; })},
        {"vsync = on", with([](Settings& s) { s.vsync = true; })},
        {"frame_cap = 60", with([](Settings& s) { s.frameCap = 60; })},
        {"frame_cap = 1000", with([](Settings& s) { s.frameCap = 1000; })},
        {"pause_when_unfocused = false", with([](Settings& s) { s.pauseWhenUnfocused = false; })},
        {"render_scale = full", with([](Settings& s) { s.automaticScale = false; })},
        {"width = 1\nheight = 16384", with([](Settings& s) {
             // Both ends of the allowed range, 1 and 16384, are themselves allowed; the bad cases
             // below take 0.
             s.width = 1;
             s.height = 16384;
         })},
        {"width = +800", with([](Settings& s) { s.width = 800; })},
        {"fullscreen = 1\r\n", with([](Settings& s) { s.fullscreen = true; })},
        {"\xEF\xBB\xBFvsync = true", with([](Settings& s) { s.vsync = true; })},
        {"width = 640\nwidth = 800", with([](Settings& s) { s.width = 800; })},
        {"# comment\n; other\n\n   \nheight = 600", with([](Settings& s) { s.height = 600; })},
        {"captions = true\nthreat_marks = false", with([](Settings& s) {
             s.captions = true;
             s.threatMarks = false;
         })},
        {"field_of_view = 60", with([](Settings& s) { s.fieldOfView = 60.0f; })},
        {"difficulty = gentle", with([](Settings& s) { s.difficulty = Difficulty::gentle; })},
        {"difficulty = hard", with([](Settings& s) { s.difficulty = Difficulty::hard; })},
        {"text_scale = 2", with([](Settings& s) { s.textScale = 2.0f; })},
        {"screen_flashes = reduced", with([](Settings& s) { s.screenFlashes = Settings::Flashes::reduced; })},
        {"screen_flashes = off", with([](Settings& s) { s.screenFlashes = Settings::Flashes::off; })},
        {"valley = 48213", with([](Settings& s) {
             s.valley = {ValleyChoice::Kind::seeded, 48213};
         })},
        {"valley = 4294967295", with([](Settings& s) {
             // The largest seed, 2 to the power 32 less 1, the most a 32-bit unsigned number
             // holds. One more is refused in the bad cases below.
             s.valley = {ValleyChoice::Kind::seeded, 4294967295u};
         })},
        {"valley = new", with([](Settings& s) {
             s.valley = {ValleyChoice::Kind::fresh, 0};
         })},
        {"valley = 7\nvalley = classic", Settings{}},
        {"narration = on", with([](Settings& s) { s.narration = true; })},
        {"narration = on\nnarration = off", Settings{}},
    };
    for (const GoodCase& c : cases) {
        std::string errors;
        EXPECT_EQ(parsed(c.text, &errors), c.expected) << c.text;
        // A good value must also be silent: a warning beside the right result would fail here.
        EXPECT_EQ(errors, "") << c.text;
    }
}

struct BadCase {
    const char* text;
    // Compared in full, so a change to the wording, the line number or the printed default has to
    // be made here too.
    const char* message;  // the whole line on the error stream
};

TEST(SettingsFile, BadValueGivesOneLineAndTheDefault) {
    const BadCase cases[] = {
        {"mouse_sensitivity = 0",
         "mireholt: settings.ini:1: mouse_sensitivity: '0': not above 0 and at most 1; using the default 0.005\n"},
        {"mouse_sensitivity = 1.5",
         "mireholt: settings.ini:1: mouse_sensitivity: '1.5': not above 0 and at most 1; using the default 0.005\n"},
        {"mouse_sensitivity = nan",
         "mireholt: settings.ini:1: mouse_sensitivity: 'nan': not a number; using the default 0.005\n"},
        {"ambience_volume = -0.1",
         "mireholt: settings.ini:1: ambience_volume: '-0.1': not from 0 to 1; using the default 1\n"},
        {"effects_volume = loud",
         "mireholt: settings.ini:1: effects_volume: 'loud': not a number; using the default 1\n"},
        {"invert_mouse = maybe",
         "mireholt: settings.ini:1: invert_mouse: 'maybe': not true or false; using the default false\n"},
        {"vsync =", "mireholt: settings.ini:1: vsync: '': not true or false; using the default false\n"},
        {"frame_cap = 1001", "mireholt: settings.ini:1: frame_cap: '1001': not from 0 to 1000; using the default 0\n"},
        {"frame_cap = 2.5", "mireholt: settings.ini:1: frame_cap: '2.5': not a whole number; using the default 0\n"},
        {"raw_mouse_motion = sometimes",
         "mireholt: settings.ini:1: raw_mouse_motion: 'sometimes': not automatic, true or false; using the default "
         "automatic\n"},
        {"gamepad_look_speed = 0",
         "mireholt: settings.ini:1: gamepad_look_speed: '0': not above 0 and at most 20; using the default 2.5\n"},
        {"render_scale = half",
         "mireholt: settings.ini:1: render_scale: 'half': not automatic or full; using the default automatic\n"},
        {"\n\nwidth = 800x", "mireholt: settings.ini:3: width: '800x': not a whole number; using the default 1280\n"},
        {"height = 0", "mireholt: settings.ini:1: height: '0': not from 1 to 16384; using the default 720\n"},
        {"width = -5", "mireholt: settings.ini:1: width: '-5': not from 1 to 16384; using the default 1280\n"},
        {"width = 99999999999",
         "mireholt: settings.ini:1: width: '99999999999': not a whole number; using the default 1280\n"},
        {"fullscreen = 2", "mireholt: settings.ini:1: fullscreen: '2': not true or false; using the default false\n"},
        {"field_of_view = 59",
         "mireholt: settings.ini:1: field_of_view: '59': not from 60 to 100; using the default 81.1\n"},
        {"difficulty = easy",
         "mireholt: settings.ini:1: difficulty: 'easy': not gentle, normal or hard; using the default normal\n"},
        {"text_scale = 3", "mireholt: settings.ini:1: text_scale: '3': not from 0.75 to 2; using the default 1\n"},
        {"screen_flashes = some",
         "mireholt: settings.ini:1: screen_flashes: 'some': not full, reduced or off; using the default full\n"},
        {"valley = 4294967296",
         "mireholt: settings.ini:1: valley: '4294967296': not classic, new or a whole number from 0 to 4294967295; "
         "using the default classic\n"},
        {"valley = -1",
         "mireholt: settings.ini:1: valley: '-1': not classic, new or a whole number from 0 to 4294967295; using the "
         "default classic\n"},
        {"valley = 12abc",
         "mireholt: settings.ini:1: valley: '12abc': not classic, new or a whole number from 0 to 4294967295; using "
         "the default classic\n"},
        {"narration = true", "mireholt: settings.ini:1: narration: 'true': not off or on; using the default off\n"},
        {"colour = blue", "mireholt: settings.ini:1: colour: unknown key; ignored\n"},
        {"[window]\nwidth = 800", "mireholt: settings.ini:2: [window] width: unknown key; ignored\n"},
        {"# ok\nwidth 800", "mireholt: settings.ini:2: not a 'key = value' line; ignored\n"},
        {"[window", "mireholt: settings.ini:1: not a 'key = value' line; ignored\n"},
    };
    for (const BadCase& c : cases) {
        std::string errors;
        // Each row holds nothing valid for a known key, so the result must be the defaults
        // throughout.
        EXPECT_EQ(parsed(c.text, &errors), Settings{}) << c.text;
        EXPECT_EQ(errors, c.message) << c.text;
    }
}

// Each wrong line is reported where it stands, and the good ones around it
// still count, whatever the lines before it held.
TEST(SettingsFile, EveryWrongLineOnItsOwnLine) {
    // 315 characters: a good value, 300 spaces, then junk. A reader that cut the line at a fixed
    // length would take 640 as the width and might count the rest as a line of its own, which
    // would shift the numbers of the lines after it.
    const std::string longLine = "width = 640" + std::string(300, ' ') + "junk";
    std::string errors;
    const Settings settings = parsed(
        "vsync = true\n" + longLine + "\nheight = tall\nframe_cap = 30\nspeed = 3\nfullscreen = true\n", &errors);
    // The width is missing here because the overlong line is dropped whole and leaves the default.
    EXPECT_EQ(settings, with([](Settings& s) {
                  s.vsync = true;
                  s.frameCap = 30;
                  s.fullscreen = true;
              }));
    EXPECT_EQ(lineCount(errors), 3) << errors;
    EXPECT_NE(errors.find("settings.ini:2: width: "), std::string::npos) << errors;
    EXPECT_NE(errors.find("the line is too long"), std::string::npos) << errors;
    EXPECT_NE(errors.find("settings.ini:3: height: 'tall'"), std::string::npos) << errors;
    EXPECT_NE(errors.find("settings.ini:5: speed: unknown key"), std::string::npos) << errors;
}

class SettingsFileOnDisk : public ScratchFolder {};

TEST_F(SettingsFileOnDisk, FirstRunWritesTheDefaultsThenNeverRewrites) {
    // Neither of the two folders exists yet in the scratch folder; loading has to make them before
    // it can write the file.
    const fs::path path = root / "config/mireholt/settings.ini";
    std::ostringstream errors;
    EXPECT_EQ(SettingsFile::load(path, errors), Settings{});
    EXPECT_EQ(contents(path), SettingsFile::defaultText());

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load below reads it.
    std::ofstream(path) << "width = 800\nheight = nope\n";
    EXPECT_EQ(SettingsFile::load(path, errors), with([](Settings& s) { s.width = 800; }));
    EXPECT_EQ(contents(path), "width = 800\nheight = nope\n");
    // The same stream served both loads, so this also shows that the first run reported nothing.
    EXPECT_EQ(errors.str(),
              "mireholt: " + path.string() + ":2: height: 'nope': not a whole number; using the default 720\n");
    // The settings file must be the only entry in its folder, with no helper file left from
    // writing it.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileOnDisk, UnwritableOrUnreadableGivesTheDefaultsAndOneLine) {
    std::ofstream(root / "file") << "x";
    const fs::path pipe = root / "pipe";
    // Opening a pipe for reading waits until someone opens it for writing, and nobody does here: a
    // load that simply opened the path would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A folder cannot be read; a pipe would block the start; a file where the
    // folder should be cannot be written under.
    std::ostringstream none;
    EXPECT_EQ(SettingsFile::load("", none), Settings{});
    EXPECT_EQ(none.str(), "") << "no home known is no fault";
    // One path for each kind of failure: a folder, a pipe, and a path that runs through an
    // ordinary file.
    for (const fs::path& path : {root, pipe, root / "file/settings.ini"}) {
        std::ostringstream errors;
        EXPECT_EQ(SettingsFile::load(path, errors), Settings{}) << path;
        EXPECT_EQ(lineCount(errors.str()), 1) << errors.str();
        EXPECT_NE(errors.str().find(path.string()), std::string::npos) << errors.str();
    }
}

TEST_F(SettingsFileOnDisk, SaveChangesOnlyTheChangedKeysOfThePlayersText) {
    const fs::path path = root / "settings.ini";
    // One line for each thing a save must leave alone: a comment, an inline comment behind a value
    // that changes, a bad value with its carriage return, and an unknown key.
    const std::string players = "# mine\nvsync = false ; keep me\nheight = nope\r\ncolour = blue\n";
    std::ofstream(path, std::ios::binary) << players;
    std::ostringstream errors;
    // The bad height loads as the default 720 and is not touched below, so the save sees no change
    // in it and leaves the player's "nope" as it stands.
    Settings settings = SettingsFile::load(path, errors);
    settings.vsync = true;
    settings.frameCap = 60;
    EXPECT_TRUE(SettingsFile::save(path, settings, errors));
    // vsync is changed in place, with its inline comment kept, while frame_cap had no line of its
    // own and is added at the end.
    EXPECT_EQ(contents(path), "# mine\nvsync = true ; keep me\nheight = nope\r\ncolour = blue\nframe_cap = 60\n");
    // A stream of its own, left unchecked: the bad height and the unknown key are still in the
    // file and are reported again on this load.
    std::ostringstream reread;
    EXPECT_EQ(SettingsFile::load(path, reread), settings);
}

TEST_F(SettingsFileOnDisk, SaveWithoutAFileStartsFromTheDefaultText) {
    const fs::path path = root / "config/mireholt/settings.ini";
    Settings settings;
    settings.effectsVolume = 0.0f;
    std::ostringstream errors;
    EXPECT_TRUE(SettingsFile::save(path, settings, errors));
    // The expected file is the default text with a single value changed, so the comments and the
    // other keys must come through a first save untouched.
    std::string expected = SettingsFile::defaultText();
    // 18 is the length of "effects_volume = 1". If the default text ever spelled this line
    // differently, find() would return npos and replace() would throw.
    expected.replace(expected.find("effects_volume = 1"), 18, "effects_volume = 0");
    EXPECT_EQ(contents(path), expected);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(SettingsFileOnDisk, SaveThatCannotWriteGivesOneLineAndFalse) {
    const fs::path locked = root / "locked";
    fs::create_directories(locked);
    std::ofstream(locked / "settings.ini") << "vsync = false\n";
    // Reading and entering the folder stay allowed but writing does not, so the old file can still
    // be read while nothing can be created or renamed beside it. The file is written before this,
    // while the folder still permits it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    std::ofstream(root / "file") << "x";
    const fs::path pipe = root / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    Settings settings;
    settings.vsync = true;
    // A folder that may not be written (which root may write all the same),
    // a file where the folder should be, a folder where the file should be,
    // and a pipe, which cannot be read and is not replaced.
    std::vector<fs::path> paths = {root / "file/settings.ini", root, pipe};
    // Permission bits do not hold root back, so as root this save could succeed and the check for
    // failure would be wrong.
    if (::geteuid() != 0) paths.push_back(locked / "settings.ini");
    for (const fs::path& path : paths) {
        std::ostringstream errors;
        EXPECT_FALSE(SettingsFile::save(path, settings, errors)) << path;
        // Like a failed load, a failed save says so in exactly one line, which must name the path.
        EXPECT_EQ(lineCount(errors.str()), 1) << errors.str();
        EXPECT_NE(errors.str().find(path.string()), std::string::npos) << errors.str();
    }
    // Write permission comes back so that the scratch folder can be emptied afterwards. The loop
    // above uses EXPECT and not ASSERT, so a failed check there does not return before this line.
    fs::permissions(locked, fs::perms::owner_all);
    // The failed save must leave the old text whole, neither emptied nor half written.
    EXPECT_EQ(contents(locked / "settings.ini"), "vsync = false\n");
    EXPECT_TRUE(fs::is_fifo(pipe));
}

}  // namespace
