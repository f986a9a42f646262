#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

// The lines the game hands over for speech, kept in order until the worker
// takes them. Putting never waits on the worker. A worker far behind (a
// service that stopped answering) drops the oldest: a later line replaces
// an earlier one anyway.
class SpeechMailbox {
public:
    static constexpr std::size_t kept = 16;

    void put(std::string line);
    // Waits for a line; none once closed.
    std::optional<std::string> take();
    // Wakes a waiting take for good.
    void close();

private:
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::string> lines;
    bool closed = false;
};
