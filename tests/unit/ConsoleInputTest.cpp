/*
 * Checks the wait for a key and the watch for arriving bytes by feeding standard input from a
 * pipe. Each test writes bytes or closes the write end, then looks at what was printed, returned
 * or left unread.
 */
#include "console/ConsoleInput.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace {

// Puts a pipe in place of standard input for one test, and the real one back after.
class ConsoleInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedStdin = dup(STDIN_FILENO);
        ASSERT_EQ(pipe(ends), 0);
        ASSERT_EQ(dup2(ends[0], STDIN_FILENO), STDIN_FILENO);
        // Standard input now holds the read end, so this extra descriptor can go.
        close(ends[0]);
    }
    void TearDown() override {
        closeWriter();
        dup2(savedStdin, STDIN_FILENO);
        close(savedStdin);
    }
    void write(const std::string& bytes) {
        ASSERT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Closing the only write end is what gives the reader end of input. The -1 lets TearDown call
    // this again after a test already has.
    void closeWriter() {
        if (ends[1] >= 0) {
            close(ends[1]);
            ends[1] = -1;
        }
    }
    std::string waitAndCaptureOutput() {
        testing::internal::CaptureStdout();
        ConsoleInput::waitForKey();
        return testing::internal::GetCapturedStdout();
    }

    int savedStdin = -1;
    int ends[2] = {-1, -1};
};

TEST_F(ConsoleInputTest, PromptsAndTakesExactlyOneByte) {
    write("xy");
    EXPECT_EQ(waitAndCaptureOutput(), "Press any key to continue . . .\n");
    char next = 0;
    // Reading the second byte proves that the wait consumed only "x".
    ASSERT_EQ(read(STDIN_FILENO, &next, 1), 1);
    EXPECT_EQ(next, 'y');
}

TEST_F(ConsoleInputTest, ReturnsAtOnceAtEndOfInput) {
    closeWriter();
    EXPECT_EQ(waitAndCaptureOutput(), "Press any key to continue . . .\n");
}

TEST_F(ConsoleInputTest, ReturnsAtOnceWithoutStandardInput) {
    // TearDown's dup2 fills this descriptor again, so later tests aren't affected.
    close(STDIN_FILENO);
    EXPECT_EQ(waitAndCaptureOutput(), "Press any key to continue . . .\n");
}

TEST_F(ConsoleInputTest, WatchTakesEachByteOnceAndStopsAtEndOfInput) {
    ConsoleInput watch;
    EXPECT_FALSE(watch.byteArrived());
    write("a");
    EXPECT_TRUE(watch.byteArrived());
    EXPECT_FALSE(watch.byteArrived());
    closeWriter();
    EXPECT_FALSE(watch.byteArrived());
    EXPECT_FALSE(watch.byteArrived());
}

}  // namespace
