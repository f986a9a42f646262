#include "files/RecordsFile.h"
#include "rules/Records.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Against records of 200 s and 5 kills set on the first of December: only a
// strictly better result beats one, and a round in god mode beats nothing.
TEST(Records, OnlyAStrictlyBetterRoundWithoutGodModeSetsARecord) {
    struct Case {
        const char* what;
        RoundResult round;
        bool newBestTime;
        bool newMostKills;
    };
    const Case cases[] = {
        {"longer", {250.5, 1, false}, true, false},
        {"shorter", {120.0, 1, false}, false, false},
        {"equal time and kills", {200.0, 5, false}, false, false},
        {"more kills", {10.0, 6, false}, false, true},
        {"both", {201.0, 9, false}, true, true},
        {"both in god mode", {900.0, 40, true}, false, false},
    };
    for (const Case& c : cases) {
        RecordTally records;
        records.bestSeconds = 200.0;
        records.mostKills = 5;
        records.roundsPlayed = 3;
        records.bestSecondsDate = records.mostKillsDate = "2026-12-01";
        const RecordOutcome outcome = records.add(c.round, "2026-12-15");
        EXPECT_EQ(outcome.newBestTime, c.newBestTime) << c.what;
        EXPECT_EQ(outcome.newMostKills, c.newMostKills) << c.what;
        EXPECT_EQ(outcome.eligible, !c.round.godModeUsed) << c.what;
        EXPECT_EQ(records.roundsPlayed, 4) << c.what;
        EXPECT_EQ(records.bestSeconds, c.newBestTime ? c.round.seconds : 200.0) << c.what;
        EXPECT_EQ(records.mostKills, c.newMostKills ? c.round.kills : 5) << c.what;
        EXPECT_EQ(records.bestSecondsDate, c.newBestTime ? "2026-12-15" : "2026-12-01") << c.what;
        EXPECT_EQ(records.mostKillsDate, c.newMostKills ? "2026-12-15" : "2026-12-01") << c.what;
    }
}

// Each difficulty keeps its own records: a round beats only those of the
// difficulty it was played at.
TEST(Records, ARoundCountsOnlyAtItsOwnDifficulty) {
    for (const Difficulty played : {Difficulty::gentle, Difficulty::normal, Difficulty::hard}) {
        Records records;
        const RecordOutcome outcome = records.add({90.0, 3, false, played}, "2026-12-15");
        EXPECT_TRUE(outcome.newBestTime && outcome.newMostKills) << nameOf(played);
        for (const Difficulty other : {Difficulty::gentle, Difficulty::normal, Difficulty::hard}) {
            const RecordTally expected =
                other == played ? RecordTally{90.0, 3, 1, "2026-12-15", "2026-12-15"} : RecordTally();
            EXPECT_EQ(records.at(other), expected) << nameOf(played) << " against " << nameOf(other);
        }
    }
}

class RecordsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("mireholt-records-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        // SetUp creates neither of these two folder levels. The round trip test saves straight
        // away, so save() has to make them itself.
        path = folder / "mireholt" / "records.ini";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void write(const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before a test calls load(). Binary mode keeps the line ends as given.
        std::ofstream(path, std::ios::binary) << text;
    }

    // Gives an empty string when the file cannot be opened.
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static Records sample() {
        Records records;
        records.at(Difficulty::normal) = {183.25, 12, 30, "2026-12-14", "2026-11-02"};
        records.at(Difficulty::hard) = {61.5, 2, 4, "2026-12-20", "2026-12-21"};
        return records;
    }

    std::filesystem::path folder;
    std::filesystem::path path;
    std::ostringstream notes;
};

// Any time the reader takes comes back the same, a huge one too: written out
// in full it would run past the reader's longest line.
TEST_F(RecordsFileTest, RoundTripsAndAMissingFileIsNoRecordsQuietly) {
    EXPECT_EQ(RecordsFile::load(path, notes), Records());
    for (const double seconds : {183.25, 183.2555, 1e300}) {
        Records records = sample();
        records.at(Difficulty::normal).bestSeconds = seconds;
        ASSERT_TRUE(RecordsFile::save(path, records, notes));
        EXPECT_EQ(RecordsFile::load(path, notes), records) << seconds;
    }
    EXPECT_EQ(notes.str(), "");
}

// A file from before the difficulties holds normal's records, and records
// kept at normal alone are written just as they were then.
TEST_F(RecordsFileTest, NormalKeepsTheKeysOfFilesWrittenBeforeDifficulties) {
    const std::string old = "# The best rounds so far; rewritten at every game over.\n"
                            "best_seconds = 34.5\nbest_seconds_date = 2026-10-01\n"
                            "most_kills = 1\nmost_kills_date = 2026-10-02\nrounds_played = 7\n";
    std::string fault;
    const std::optional<Records> read = RecordsFile::parse(old, "records.ini", fault);
    ASSERT_TRUE(read) << fault;
    Records expected;
    expected.at(Difficulty::normal) = {34.5, 1, 7, "2026-10-01", "2026-10-02"};
    EXPECT_EQ(*read, expected);
    EXPECT_EQ(RecordsFile::text(expected), old);
    EXPECT_NE(RecordsFile::text(sample()).find("hard_most_kills = 2\n"), std::string::npos);
}

// A damaged file costs one line naming it, goes aside with its bytes as they
// were, and the game starts with no records.
TEST_F(RecordsFileTest, ADamagedFileIsKeptAsideWhole) {
    const std::string damaged[] = {
        "best_seconds = lots\n",
        "most_kills = -3\n",
        "best_seconds_date = yesterday\n",
        "score = 12\n",
        "[records]\nmost_kills = 3\n",
        "most_kills 3\n",
        "",
        "best_seconds = 1e999\n",
        "hard_score = 12\n",
        "gentle_most_kills = many\n",
    };
    for (const std::string& text : damaged) {
        write(text);
        notes.str("");
        EXPECT_EQ(RecordsFile::load(path, notes), Records()) << text;
        const std::string said = notes.str();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << text << said;
        EXPECT_NE(said.find(path.string()), std::string::npos) << said;
        EXPECT_FALSE(std::filesystem::exists(path)) << text;
        EXPECT_EQ(read(path.string() + ".damaged"), text);
    }
}

// A save that cannot be made leaves the old file as it was, with one line. A
// folder standing where the save's temporary file goes stops it even for root.
TEST_F(RecordsFileTest, ASaveThatCannotBeWrittenLosesNothing) {
    ASSERT_TRUE(RecordsFile::save(path, sample(), notes));
    const std::string before = read(path);
    std::filesystem::create_directories(path.string() + ".tmp-" + std::to_string(getpid()) + "/in-the-way");
    Records better = sample();
    better.at(Difficulty::normal).mostKills = 13;
    EXPECT_FALSE(RecordsFile::save(path, better, notes));
    EXPECT_EQ(read(path), before);
    const std::string said = notes.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(path.string()), std::string::npos) << said;
}

}  // namespace
