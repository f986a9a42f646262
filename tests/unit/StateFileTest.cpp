#include "files/StateFile.h"

#include "ScratchFolder.h"

#include "app/ToggleKeys.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Not the game's start values, so a test can tell them from what was read.
constexpr Switches start{false, true, true, false, false, true};

// The switches the game keeps, as its function-key table lists them.
const std::span<const KeptSwitch> kept = ToggleKeys::kept();

int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(StateFile, TextReadsBackAsWritten) {
    // Each switch on alone and off alone, so no two keys can be swapped unseen.
    for (int flipped = 0; flipped < 6; ++flipped) {
        for (const bool others : {false, true}) {
            bool values[6];
            std::fill(std::begin(values), std::end(values), others);
            values[flipped] = !others;
            const Switches switches{values[0], values[1], values[2], values[3], values[4], values[5]};
            std::ostringstream notes;
            EXPECT_EQ(StateFile::parse(StateFile::text(kept, switches), "state.ini", kept, start, notes), switches)
                << StateFile::text(kept, switches);
            EXPECT_EQ(notes.str(), "");
        }
    }
}

// Each key names its own switch, and a file that holds only some of them
// keeps the start values for the rest.
TEST(StateFile, EachKeySetsItsSwitchAlone) {
    const std::pair<const char*, bool Switches::*> keys[] = {
        {"sound", &Switches::sound},
        {"wireframe", &Switches::wireframe},
        {"nearest_sampling", &Switches::nearestSampling},
        {"shadows", &Switches::shadows},
        {"culling", &Switches::culling},
        {"transparency", &Switches::transparency},
    };
    for (const auto& [name, member] : keys) {
        Switches expected = start;
        expected.*member = !(start.*member);
        const std::string text = std::string("# kept\n\n") + name + " = " + (expected.*member ? "true" : "false");
        std::ostringstream notes;
        EXPECT_EQ(StateFile::parse(text, "state.ini", kept, start, notes), expected) << text;
        EXPECT_EQ(notes.str(), "") << text;
    }
}

// The players' files from earlier runs must still load: the keys, their
// order and their values as a game with the start values writes them.
TEST(StateFile, TheGamesSwitchesAreWrittenUnderTheirKeysOfOld) {
    EXPECT_EQ(StateFile::text(kept, Switches{}),
              "# The function keys' switches as the last game left them; rewritten at every exit.\n"
              "sound = true\n"
              "wireframe = false\n"
              "nearest_sampling = false\n"
              "shadows = true\n"
              "culling = true\n"
              "transparency = false\n");
}

// An earlier game kept full screen and the render scale here; the settings
// file holds them now. Its file still gives every other switch, quietly,
// whatever it says under the old keys.
TEST(StateFile, RetiredKeysArePassedOverQuietly) {
    const std::string earlier = "sound = true\n"
                                "wireframe = false\n"
                                "nearest_sampling = true\n"
                                "automatic_render_scale = false\n"
                                "shadows = true\n"
                                "culling = false\n"
                                "transparency = false\n"
                                "fullscreen = maybe\n";
    const Switches expected{true, false, true, true, false, false};
    ASSERT_NE(expected, start);
    std::ostringstream notes;
    EXPECT_EQ(StateFile::parse(earlier, "state.ini", kept, start, notes), expected);
    EXPECT_EQ(notes.str(), "");
}

struct DamagedCase {
    std::string text;
    const char* note;
};

// One fault anywhere distrusts the whole file: every switch starts as usual.
TEST(StateFile, EmptyOrDamagedGivesTheStartAndOneNote) {
    const DamagedCase cases[] = {
        {"", "mireholt: state.ini: empty; the switches start as usual\n"},
        {"# nothing\n\n", "mireholt: state.ini: empty; the switches start as usual\n"},
        {"sound = true\nshadows = perhaps\n",
         "mireholt: state.ini:2: damaged (shadows: not true or false); the switches start as usual\n"},
        {"sound = true\nvolume = 3\nshadows = perhaps\n",
         "mireholt: state.ini:2: damaged (volume: unknown key); the switches start as usual\n"},
        {"sound = true\n[more]\nculling = true\n",
         "mireholt: state.ini:3: damaged (culling: unknown key); the switches start as usual\n"},
        {"sound = true\nshad",
         "mireholt: state.ini:2: damaged (not a 'key = value' line); the switches start as usual\n"},
        {std::string("sound = tr\0ue\n\x01\x02\x03", 17),
         "mireholt: state.ini:1: damaged (sound: not true or false); the switches start as usual\n"},
    };
    for (const DamagedCase& c : cases) {
        std::ostringstream notes;
        EXPECT_EQ(StateFile::parse(c.text, "state.ini", kept, start, notes), start) << c.text;
        EXPECT_EQ(notes.str(), c.note) << c.text;
    }
}

class StateFileOnDisk : public ScratchFolder {};

TEST_F(StateFileOnDisk, SavedWholeAndReadAtTheNextStart) {
    const fs::path path = root / "state/mireholt/state.ini";
    std::ostringstream notes;
    EXPECT_EQ(StateFile::load(path, kept, start, notes), start);
    EXPECT_EQ(notes.str(), "") << "the first run is no fault";

    const Switches first{true, true, false, false, true, false};
    const Switches second{false, false, true, true, false, true};
    ASSERT_TRUE(StateFile::save(path, kept, first, notes));
    EXPECT_EQ(StateFile::load(path, kept, start, notes), first);
    ASSERT_TRUE(StateFile::save(path, kept, second, notes));
    EXPECT_EQ(StateFile::load(path, kept, start, notes), second);
    EXPECT_EQ(notes.str(), "");
    // The temporary file went by its rename.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(StateFileOnDisk, FailedSaveLeavesTheOldFileAndSaysSo) {
    const fs::path path = root / "state.ini";
    std::ostringstream errors;
    const Switches first{true, true, true, true, true, true};
    ASSERT_TRUE(StateFile::save(path, kept, first, errors));
    // A folder where the temporary file goes: no write can make it a file,
    // not even one by root, which ignores permissions.
    fs::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid());
    fs::create_directories(temporary / "inside");
    EXPECT_FALSE(StateFile::save(path, kept, start, errors));
    EXPECT_EQ(lineCount(errors.str()), 1) << errors.str();
    EXPECT_EQ(StateFile::load(path, kept, start, errors), first);
    EXPECT_TRUE(fs::is_directory(temporary / "inside")) << "the save removed what was in its way";

    std::ofstream(root / "file") << "x";
    EXPECT_FALSE(StateFile::save(root / "file/state.ini", kept, start, errors));
    EXPECT_EQ(lineCount(errors.str()), 2) << errors.str();
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 3);

    // A folder in place of the file cannot be read: the start, and one note.
    std::ostringstream notes;
    EXPECT_EQ(StateFile::load(temporary, kept, start, notes), start);
    EXPECT_EQ(lineCount(notes.str()), 1) << notes.str();
}

// Neither XDG_STATE_HOME nor HOME: nothing to read or write, and nothing to say.
TEST(StateFile, NoPathIsQuiet) {
    std::ostringstream notes;
    EXPECT_EQ(StateFile::load("", kept, start, notes), start);
    EXPECT_FALSE(StateFile::save("", kept, start, notes));
    EXPECT_EQ(notes.str(), "");
}

}  // namespace
