/*
 * Checks where the game keeps its settings, state, key bindings and screenshots, given a base
 * folder and a home folder as plain strings, so the results don't hang on the environment of
 * whoever runs the tests. Tables cover the path rules and the parsing of user-dirs text; the last
 * test writes a real user-dirs file and goes through both steps at once.
 */
#include "files/UserFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct PathCase {
    const char* base;
    const char* home;
    const char* settings;
    const char* state;
};

TEST(UserFiles, FollowTheXdgFoldersThenTheHome) {
    // Each row gives the same base to every function, so settings and state share a folder until
    // the fallback parts them. An empty or relative base counts as unset, and an absolute one
    // needs no home.
    const PathCase cases[] = {
        {"/x/conf", "/home/p", "/x/conf/mireholt/settings.ini", "/x/conf/mireholt/state.ini"},
        {nullptr, "/home/p", "/home/p/.config/mireholt/settings.ini", "/home/p/.local/state/mireholt/state.ini"},
        {"", "/home/p", "/home/p/.config/mireholt/settings.ini", "/home/p/.local/state/mireholt/state.ini"},
        {"relative", "/home/p", "/home/p/.config/mireholt/settings.ini", "/home/p/.local/state/mireholt/state.ini"},
        {"/x", nullptr, "/x/mireholt/settings.ini", "/x/mireholt/state.ini"},
        {nullptr, nullptr, "", ""},
        {"", "", "", ""},
    };
    for (const PathCase& c : cases) {
        // A std::string must not be made from a null pointer, so unset values get a word of their
        // own.
        const std::string label = std::string(c.base ? c.base : "(unset)") + " " + (c.home ? c.home : "(unset)");
        EXPECT_EQ(UserFiles::settingsPath(c.base, c.home), c.settings) << label;
        EXPECT_EQ(UserFiles::statePath(c.base, c.home), c.state) << label;
        const std::filesystem::path settings = c.settings;
        // An empty path has to stay empty: its parent joined with the file name would give the
        // relative path controls.ini.
        EXPECT_EQ(UserFiles::bindingsPath(c.base, c.home),
                  settings.empty() ? settings : settings.parent_path() / "controls.ini")
            << label;
    }
}

struct PicturesCase {
    const char* userDirs;
    const char* folder;  // empty: not given, ~/Pictures it is
};

TEST(UserFiles, PicturesFolderFromUserDirs) {
    // Only a quoted absolute path or one under $HOME/ counts, and the home folder itself does not.
    // The last matching line decides even when it is broken, so /good followed by broken gives
    // nothing.
    const PicturesCase cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/p/Pictures"},
        {"# from xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"$HOME/Bilder\"  \n",
         "/home/p/Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/shots\"", "/srv/shots"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Best\\\" Shots\"", "/home/p/My \"Best\" Shots"},
        {"XDG_PICTURES_DIR=\"$HOME/a/../b\"", "/home/p/b"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", ""},
        {"XDG_PICTURES_DIR=\"$HOME\"", ""},
        {"XDG_PICTURES_DIR=$HOME/Pictures", ""},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"", ""},
        {"XDG_PICTURES_DIR=\"relative/x\"", ""},
        {"XDG_PICTURES_DIR=\"${HOME}/x\"", ""},
        {"XDG_PICTURES_DIR=\"/first\"\nXDG_PICTURES_DIR=\"$HOME/second\"", "/home/p/second"},
        {"XDG_PICTURES_DIR=\"/good\"\nXDG_PICTURES_DIR=broken", ""},
        {"XDG_PICTURES_DIRS=\"/x\"", ""},
        {"", ""},
    };
    for (const PicturesCase& c : cases) {
        const auto folder = UserFiles::picturesFolder(c.userDirs, "/home/p");
        EXPECT_EQ(folder.value_or(""), c.folder) << c.userDirs;
    }
}

TEST(UserFiles, ScreenshotFolderReadsTheConfigFolderThenFallsBack) {
    const std::filesystem::path config = std::filesystem::path(testing::TempDir()) / "user-dirs-test";
    std::filesystem::create_directories(config);
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read below.
    std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Shots\"\n";
    EXPECT_EQ(UserFiles::screenshotFolder(config.c_str(), "/home/p"), "/home/p/Shots/mireholt");
    EXPECT_EQ(UserFiles::screenshotFolder("/nonexistent", "/home/p"), "/home/p/Pictures/mireholt");
    EXPECT_EQ(UserFiles::screenshotFolder(nullptr, nullptr), "");
    std::filesystem::remove_all(config);
}

}  // namespace
