/*
 * Tests the two halves of speaking a line: a mailbox that hands lines from one thread to another,
 * and the narrator that passes them to a speech service. The mailbox is checked for order, for its
 * limit and for closing. The narrator is run with no service to reach, and must report that
 * through news exactly once.
 */
#include "speech/Narrator.h"
#include "speech/SpeechMailbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Ask for no more lines than were put in: take waits on an empty open mailbox, so one too many
// would hang the test.
std::vector<std::string> takeAll(SpeechMailbox& mailbox, std::size_t count) {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < count; ++index) lines.push_back(mailbox.take().value_or("(closed)"));
    return lines;
}

TEST(SpeechMailbox, KeepsTheLinesInOrderAndDropsTheOldestOfABacklog) {
    SpeechMailbox mailbox;
    mailbox.put("one");
    mailbox.put("two");
    EXPECT_EQ(takeAll(mailbox, 2), (std::vector<std::string>{"one", "two"}));
    // Puts in the numbers 0 to kept + 1, two more than fit, so "0" and "1" are dropped and "2" is
    // the oldest left.
    for (std::size_t index = 0; index < SpeechMailbox::kept + 2; ++index) mailbox.put(std::to_string(index));
    const std::vector<std::string> backlog = takeAll(mailbox, SpeechMailbox::kept);
    EXPECT_EQ(backlog.front(), "2");
    EXPECT_EQ(backlog.back(), std::to_string(SpeechMailbox::kept + 1));
}

TEST(SpeechMailbox, ClosingWakesAWaitingTakeAndRefusesWhatComesAfter) {
    SpeechMailbox mailbox;
    // Starts with a value so that the nullopt checked below can only have come from take.
    std::optional<std::string> taken = "not woken";
    std::thread worker([&] { taken = mailbox.take(); });
    mailbox.close();
    // Joining first makes it sound to read taken here, since the worker writes it.
    worker.join();
    EXPECT_EQ(taken, std::nullopt);
    mailbox.put("late");
    EXPECT_EQ(mailbox.take(), std::nullopt);
}

// A socket nobody listens on: libspeechd cannot start a service of its own
// there, so the narrator finds none. It tells once, and takes lines after
// that without waiting on anything.
TEST(Narrator, NoServiceIsToldOnceAndLinesAfterItCostNothing) {
    // Set before the narrator is built, so that it meets this address whenever it connects.
    setenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/mireholt-speech.sock", 1);
    Narrator narrator("en");
    narrator.say("Paused. Resume, 1 of 4");
    std::optional<std::string> news;
    // The failure may be reported some time after say returns, so news is polled, with a limit
    // that ends the test if nothing comes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!news && std::chrono::steady_clock::now() < deadline) {
        news = narrator.news();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(news, Narrator::unreachable);
    EXPECT_EQ(narrator.news(), std::nullopt) << "told once";
    narrator.say("Options");
    EXPECT_EQ(narrator.news(), std::nullopt);
    unsetenv("SPEECHD_ADDRESS");
}

}  // namespace
