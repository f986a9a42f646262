/*
 * Lays out small folder trees under the temporary directory and asks GameFolder::find for the
 * data, given a working directory and an executable's path. A folder that holds a folder Shader
 * counts as data. The cases fix the order of the search: mireholt beside the working directory,
 * then the executable's folder, then share/mireholt next to its bin.
 */
#include "files/GameFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A scratch tree of folders; "x/Shader/" makes a data folder, a path without a
// trailing slash an empty file.
class GameFolderTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    void TearDown() override { fs::remove_all(root); }

    // An empty tree but for the folder "elsewhere".
    void fresh() {
        // The process id keeps test processes that run side by side out of each other's tree.
        root = fs::temp_directory_path() / ("mireholt_folder_" + std::to_string(::getpid()));
        // Clears what the case before left; its Shader folder could otherwise answer for the next
        // one.
        fs::remove_all(root);
        fs::create_directories(root / "elsewhere");
    }

    // The entry must not be empty, since its last character decides between folder and file.
    void make(const std::string& entry) const {
        const fs::path path = root / entry;
        if (entry.back() == '/') {
            fs::create_directories(path);
        } else {
            // An output stream creates no folders, so the file would silently not appear without
            // its parent.
            fs::create_directories(path.parent_path());
            std::ofstream(path).put('x');
        }
    }

    fs::path root;
};

TEST_F(GameFolderTest, FindsTheDataWhereverTheGameWasPutOrStarted) {
    struct Case {
        const char* name;
        std::vector<const char*> entries;
        const char* workingDirectory;
        // Need not exist: the sibling case names elsewhere/mireholt, which no entry makes.
        const char* executable;
        const char* expected;  // "" when nothing is found
    };
    const Case cases[] = {
        {"the usual layout, started inside it",
         {"mireholt/Shader/", "mireholt/mireholt"},
         "mireholt",
         "mireholt/mireholt",
         "mireholt"},
        {"the usual layout from a sibling folder",
         {"mireholt/Shader/", "sibling/"},
         "sibling",
         "elsewhere/mireholt",
         "mireholt"},
        {"a renamed copy started from elsewhere",
         {"mireholt-0.1/Shader/", "mireholt-0.1/mireholt"},
         "elsewhere",
         "mireholt-0.1/mireholt",
         "mireholt-0.1"},
        {"an installed game",
         {"usr/bin/mireholt", "usr/share/mireholt/Shader/"},
         "elsewhere",
         "usr/bin/mireholt",
         "usr/share/mireholt"},
        {"the usual layout comes before the executable's folder",
         {"mireholt/Shader/", "copy/Shader/", "copy/mireholt"},
         "mireholt",
         "copy/mireholt",
         "mireholt"},
        {"the executable's folder comes before an install beside it",
         {"usr/bin/Shader/", "usr/bin/mireholt", "usr/share/mireholt/Shader/"},
         "elsewhere",
         "usr/bin/mireholt",
         "usr/bin"},
        {"a file called Shader is no data", {"game/Shader", "game/mireholt"}, "elsewhere", "game/mireholt", ""},
        {"no data anywhere", {"game/mireholt"}, "elsewhere", "game/mireholt", ""},
    };
    for (const Case& c : cases) {
        fresh();
        for (const char* entry : c.entries) make(entry);
        const fs::path found = GameFolder::find(root / c.workingDirectory, root / c.executable);
        // The temporary directory may be reached through a symbolic link, so the expected path is
        // resolved before comparing. canonical throws for a missing path, so an expected folder
        // has to be made by the entries.
        const fs::path expected = *c.expected ? fs::canonical(root / c.expected) : fs::path();
        EXPECT_EQ(found, expected) << c.name;
    }
}

TEST_F(GameFolderTest, AnUnknownExecutableStillFindsTheUsualLayout) {
    make("mireholt/Shader/");
    make("game/");
    make("far/away/");
    EXPECT_EQ(GameFolder::find(root / "game", fs::path()), fs::canonical(root / "mireholt"));
    // The search looks beside the working directory, not further up: next to far/away there is no
    // mireholt, though the root holds one.
    EXPECT_EQ(GameFolder::find(root / "far/away", fs::path()), fs::path());
}

TEST_F(GameFolderTest, DataIsReachedFromInsideTheFolderUnderItsOwnName) {
    // Going up one folder and back in by name leads to the same place, whatever the folder is
    // called. The fixture does not make these paths.
    EXPECT_EQ(GameFolder::prefixFrom("/opt/games/mireholt"), "../mireholt/");
    EXPECT_EQ(GameFolder::prefixFrom("/home/me/mireholt-0.1"), "../mireholt-0.1/");
    EXPECT_EQ(GameFolder::prefixFrom("/usr/local/share/mireholt"), "../mireholt/");
}

}  // namespace
