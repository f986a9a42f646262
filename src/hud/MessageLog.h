#pragma once

#include <deque>
#include <string>
#include <vector>

// A line of text on screen with how opaque it is now.
struct ShownLine {
    std::string text;
    float alpha;
};

// The messages shown over the game for a short while, newest at the bottom,
// each fading out before it goes. Times are in seconds on any clock that
// only moves forward.
class MessageLog {
public:
    static constexpr double shownFor = 2.0;
    static constexpr double fadesFor = 0.5;  // the last part of shownFor
    static constexpr std::size_t mostLines = 5;

    void add(std::string text, double now);
    void clear() { messages.clear(); }
    // Oldest first; a message past its time is gone.
    std::vector<ShownLine> visible(double now) const;

private:
    struct Message {
        std::string text;
        double added;
    };
    std::deque<Message> messages;
};
