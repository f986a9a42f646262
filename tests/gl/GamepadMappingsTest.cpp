/*
 * Checks how many gamepad mappings a loader takes from a text file and what it writes about lines
 * it cannot use. A table of file contents passes through one temporary path, and each load gets a
 * fresh error stream whose whole text is compared. The last load runs with the file deleted.
 */
#include "input/GamepadMappings.h"

#include "GlContext.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Mappings in SDL's form; the GUIDs are made up, as no pad is attached here.
constexpr const char* good =
    "03000000aaaa0000bbbb000000000000,Mireholt Test Pad,a:b0,b:b1,x:b2,y:b3,start:b7,leftx:a0,lefty:a1,"
    "rightx:a3,righty:a4,righttrigger:a5,platform:Linux,";
constexpr const char* alsoGood =
    "03000000cccc0000dddd000000000000,Mireholt Other Pad,a:b1,b:b0,leftx:a0,lefty:a1,platform:Linux,";

struct FileCase {
    const char* what;
    std::string text;
    int taken;
    const char* message;  // empty: nothing said
};

// GLFW must be initialised to take mappings: the GL tests' context sees to it.
TEST(GamepadMappings, TakesGoodLinesAndNamesTheFirstBadOne) {
    ASSERT_NE(GlContext::window(), nullptr);
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "gamecontrollerdb.txt";
    const FileCase cases[] = {
        {"two mappings and comments", std::string("# extra pads\n\n") + good + "\n" + alsoGood + "\n", 2, ""},
        {"a GUID too short", std::string(good) + "\n03000000aaaa,Short,a:b0,platform:Linux,\n", 1,
         ":2: not a gamepad mapping (1 such line ignored)\n"},
        {"no mapping at all", "this is not\na mapping file\n", 0, ":1: not a gamepad mapping (2 such lines ignored)\n"},
        {"an empty file", "", 0, ""},
    };
    for (const FileCase& c : cases) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before load opens it; truncation drops the previous case's text.
        std::ofstream(file, std::ios::trunc) << c.text;
        std::ostringstream errors;
        EXPECT_EQ(GamepadMappings::load(file, errors), c.taken) << c.what;
        // The table leaves out the program name and path, since the temporary directory is known
        // only at run time.
        const std::string expected = *c.message ? "mireholt: " + file.string() + c.message : "";
        EXPECT_EQ(errors.str(), expected) << c.what;
    }
    std::filesystem::remove(file);
    std::ostringstream errors;
    EXPECT_EQ(GamepadMappings::load(file, errors), 0);
    EXPECT_EQ(errors.str(), "") << "a missing file is no fault";
}

}  // namespace
