#include "GlContext.h"
#include "files/DataFolder.h"
#include "renderer/Renderer.h"
#include "rules/World.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every pair "<name>.vert" and "<name>.frag" of the game's Shader/ folder but
// the fire's: its programs leave a broken stage out and the game goes on
// (FireLeftOutTest), so no pair of theirs may end it.
std::vector<std::string> gamePairs() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("../mireholt/Shader")) {
        const fs::path path = entry.path();
        const std::string name = path.stem().string();
        if (path.extension() != ".vert" || name.rfind("particles_", 0) == 0) continue;
        if (fs::exists(fs::path(path).replace_extension(".frag"))) names.push_back(name);
    }
    return names;
}

constexpr const char* uncompilable = "#version 430 core\nvoid main() { undefinedThing = 1.0; }\n";
// Compiles, but its input is no output of any vertex shader of the game.
constexpr const char* unlinkable =
    "#version 430 core\nin vec3 neverWritten;\nout vec4 colour;\nvoid main() { colour = vec4(neverWritten, 1.0); }\n";

// What is done to one file of the pair, and the error stream's pattern then
// (a POSIX extended expression, in which "." also takes a line end).
struct Fault {
    const char* what;
    const char* stage;
    const char* text;  // null: the file is removed
    // The log's pattern: the driver's own, which Mesa starts with
    // "0:LINE(COLUMN): error:" for a compile and "error:" for a link.
    const char* log;
    std::string expected(const std::string& file) const {
        return text == nullptr ? "^failed to open shader file\n[^\n]*Shader/" + file + "\n" : log;
    }
};

const Fault faults[] = {
    {"unreadable vertex", "vert", nullptr, nullptr},
    {"unreadable fragment", "frag", nullptr, nullptr},
    {"uncompilable vertex", "vert", uncompilable, "^[0-9]+:[0-9]+\\([0-9]+\\): error.*undefinedThing"},
    {"uncompilable fragment", "frag", uncompilable, "^[0-9]+:[0-9]+\\([0-9]+\\): error.*undefinedThing"},
    {"unlinkable", "frag", unlinkable, "^error: .*neverWritten"},
};

void breakFile(const fs::path& file, const Fault& fault) {
    if (fault.text == nullptr) {
        fs::remove(file);
    } else {
        std::ofstream(file, std::ios::trunc) << fault.text;
    }
}

// The file as the build put it in the game folder.
void mend(const fs::path& file) {
    fs::copy_file("../mireholt/Shader" / file.filename(), file, fs::copy_options::overwrite_existing);
}

// The name of the copy a row breaks, handed to the death test's child, which
// runs the row again in a process of its own and must break the same copy.
constexpr const char* copyVariable = "MIREHOLT_PROGRAMS_COPY";

// Each row breaks one pair of a copy of the game's shaders, beside the
// game's own images and sounds, and builds everything a start builds before
// its first frame.
class ProgramFatal : public GlTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        GlTest::SetUp();
        const char* given = std::getenv(copyVariable);
        ownsCopy = given == nullptr;
        copy = ownsCopy ? fs::temp_directory_path() / ("mireholt-programs-" + std::to_string(getpid())) : given;
        if (ownsCopy) makeCopy();
        DataFolder::setPrefix(copy.string() + "/");
    }

    void TearDown() override {
        DataFolder::setPrefix(std::string("../") + DataFolder::usualName + "/");
        if (ownsCopy) {
            unsetenv(copyVariable);
            fs::remove_all(copy);
        }
        GlTest::TearDown();
    }

    void makeCopy() {
        const fs::path game = fs::absolute("../mireholt");
        fs::create_directories(copy);
        fs::copy(game / "Shader", copy / "Shader");
        fs::create_directory_symlink(game / "Textures", copy / "Textures");
        fs::create_directory_symlink(game / "Sounds", copy / "Sounds");
        setenv(copyVariable, copy.c_str(), 1);
    }

    fs::path copy;
    bool ownsCopy = false;
};

// The fatal message waits for a key: the child reads no terminal.
void startTheGame() {
    if (std::freopen("/dev/null", "r", stdin) == nullptr) std::abort();
    const World world;
    const Renderer renderer(world, 320, 180);
}

TEST_P(ProgramFatal, EachBrokenFileEndsTheStartWithItsMessage) {
    for (const Fault& fault : faults) {
        const std::string file = GetParam() + "." + fault.stage;
        SCOPED_TRACE(std::string(fault.what) + " " + file);
        const fs::path broken = copy / "Shader" / file;
        breakFile(broken, fault);
        EXPECT_EXIT(startTheGame(), ::testing::ExitedWithCode(1), fault.expected(file));
        // The child breaks the earlier rows' files again on its way to its own.
        mend(broken);
    }
}

INSTANTIATE_TEST_SUITE_P(GamePairs, ProgramFatal, ::testing::ValuesIn(gamePairs()),
                         [](const auto& info) { return info.param; });

}  // namespace
