/*
 * Runs the preprocessor that flattens a shader file and its includes into one list of lines, and
 * compares the list, the success flag and, for cycles and deep nesting, the text on stderr with
 * exact expectations. Fixed cases read files from the fixture folder; the others write their own
 * into a temporary one. The list belongs to the test, so it can be inspected after a failed run
 * too.
 */
#include "gl/ShaderPreprocessor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const std::string fixtures = std::string(MIREHOLT_FIXTURE_DIR) + "/preprocess/";

Lines preprocessed(const std::string& path) {
    Lines lines;
    EXPECT_TRUE(ShaderPreprocessor(lines).run(false, path)) << path;
    return lines;
}

// One row of the table: name ends up in the test's name, so it must be unique and hold only
// letters, digits or underscores; file is relative to the fixture folder.
struct PreprocessCase {
    const char* name;
    const char* file;
    Lines expected;
};

class PreprocessFixture : public ::testing::TestWithParam<PreprocessCase> {};

TEST_P(PreprocessFixture, HandsTheCompilerTheSelectedLinesInOrder) {
    EXPECT_EQ(preprocessed(fixtures + GetParam().file), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Directives, PreprocessFixture,
    ::testing::Values(
        // Nothing of an included file counts unless it sits inside a part.
        PreprocessCase{"OnlyAnIncludeOfAFileWithoutParts", "only_include.vert", {}},
        // Both regions, in order; the text between them and around them is dropped.
        PreprocessCase{"TwoMarkedRegions", "two_regions.vert", {"first region\n", "second region\n"}},
        // Indented include taken; a name cut at its blank, an unquoted name, a missing
        // name and a missing file add nothing; a quote glued to the directive is plain text.
        PreprocessCase{
            "IncludeSpellings", "includes.vert", {"first\n", "part line\n", "#include\"part.glsl\"\n", "last\n"}},
        // sub/a.glsl resolves against nested/, and its own include against nested/sub/.
        PreprocessCase{"NestedRelativeIncludes", "nested/b.vert", {"from sub/a\n", "from sub/c\n", "main body\n"}},
        // In the top-level file the markers vanish and every other line stays.
        PreprocessCase{
            "MarkersInTheTopLevelFile", "markers.vert", {"#version 430\n", "kept inside\n", "kept outside\n"}},
        // Two files including a third is no cycle: the shared part arrives twice.
        PreprocessCase{"SharedIncludeIsNoCycle", "diamond.vert", {"shared\n", "left\n", "shared\n", "right\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShaderPreprocess, LongLinesArriveInPiecesAndOnlyTheFirstPieceCanBeADirective) {
    const Lines lines = preprocessed(fixtures + "long_line.vert");
    const Lines expected = {std::string(254, 'x'), std::string(254, 'x'), std::string(92, 'x') + "\n",
                            std::string(254, 'y'), "#include \"part.glsl\"\n"};
    EXPECT_EQ(lines, expected);
    std::string joined;
    for (const std::string& piece : Lines(lines.begin(), lines.begin() + 3)) joined += piece;
    EXPECT_EQ(joined, std::string(600, 'x') + "\n");
}

TEST(ShaderPreprocess, MissingFileFailsAndLeavesTheListAlone) {
    Lines lines = {"already here\n"};
    EXPECT_FALSE(ShaderPreprocessor(lines).run(false, fixtures + "no_such_file.vert"));
    EXPECT_EQ(lines, Lines{"already here\n"});
}

TEST(ShaderPreprocess, PartsOnlyAppliesToTheFileItself) {
    Lines lines;
    // With true the top file is treated like an included one, so only the text inside its parts is
    // kept.
    EXPECT_TRUE(ShaderPreprocessor(lines).run(true, fixtures + "two_regions.glsl"));
    // The inner parentheses keep the macro from splitting its arguments at the comma between the
    // braces.
    EXPECT_EQ(lines, (Lines{"first region\n", "second region\n"}));
}

// Writes files into a fresh temporary folder that disappears with the test.
class ShaderPreprocessFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("mireholt-preprocess-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string write(const std::string& name, const std::string& text) const {
        const std::string path = (folder / name).string();
        // The stream is a temporary and closes at the end of this statement, so the text is
        // written before the path is handed out.
        std::ofstream(path) << text;
        return path;
    }

    // chain0 includes chain1, which includes chain2, ... up to chain<last>.
    std::string writeIncludeChain(int last) const {
        // These links have their include outside any part, yet it must be followed; only the last
        // file has text inside a part.
        for (int i = 0; i < last; ++i)
            write("chain" + std::to_string(i) + ".glsl", "#include \"chain" + std::to_string(i + 1) + ".glsl\"\n");
        write("chain" + std::to_string(last) + ".glsl", "#include_part\nbottom\n#definition_part\n");
        return (folder / "chain0.glsl").string();
    }

    std::filesystem::path folder;
};

TEST_F(ShaderPreprocessFiles, BackslashSeparatesTheDirectoryToo) {
    // On a POSIX system the backslash is an ordinary character, so this file lies directly in the
    // folder. Both candidates below exist, and the text that arrives tells which separator was
    // used.
    const std::string top = write("odd\\top.vert", "#include \"part.glsl\"\n");
    write("odd\\part.glsl", "#include_part\nbeside the backslash\n#definition_part\n");
    write("part.glsl", "#include_part\nbeside the slash\n#definition_part\n");
    EXPECT_EQ(preprocessed(top), Lines{"beside the backslash\n"});
}

TEST_F(ShaderPreprocessFiles, IncludesUpToTheDepthLimitAreFollowed) {
    EXPECT_EQ(preprocessed(writeIncludeChain(ShaderPreprocessor::maxIncludeDepth)), Lines{"bottom\n"});
}

TEST_F(ShaderPreprocessFiles, IncludesDeeperThanTheLimitFailWithOneMessage) {
    const std::string top = writeIncludeChain(ShaderPreprocessor::maxIncludeDepth + 1);
    Lines lines;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ShaderPreprocessor(lines).run(false, top));
    const std::string message = ::testing::internal::GetCapturedStderr();
    // The 33 and 32 are written out, so changing maxIncludeDepth means changing this text.
    // Comparing the whole capture also shows that the outer levels add no message while the
    // failure passes up.
    EXPECT_EQ(message,
              "Error! Shader file " + (folder / "chain33.glsl").string() + " is nested deeper than 32 includes\n");
    EXPECT_TRUE(lines.empty());
}

TEST(ShaderPreprocess, IncludeCycleFailsWithOneMessageNamingTheFile) {
    Lines lines;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ShaderPreprocessor(lines).run(false, fixtures + "cycle.vert"));
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(message, "Error! Shader file " + fixtures + "cycle_a.glsl includes itself\n");
    // Lines gathered before the cycle was noticed stay in the list, so only the result tells of
    // the failure.
    EXPECT_EQ(lines, Lines{"from a\n"});
}

TEST_F(ShaderPreprocessFiles, SelfIncludeThroughAnotherSpellingIsACycle) {
    // Joining paths keeps the dot, so the message shows the include's own spelling although both
    // spellings mean one file.
    const std::string top = write("self.glsl", "#include \"./self.glsl\"\n");
    Lines lines;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ShaderPreprocessor(lines).run(false, top));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Error! Shader file " + (folder / "./self.glsl").string() + " includes itself\n");
}

}  // namespace
