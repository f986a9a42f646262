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
// each fading out before it goes; and a block of lines (the game-over
// screen) that stays until it is cleared. Times are in seconds on any clock
// that only moves forward.
class MessageLog {
public:
    static constexpr double shownFor = 2.0;
    static constexpr double fadesFor = 0.5;  // the last part of shownFor
    static constexpr std::size_t mostLines = 5;

    void add(std::string text, double now);
    // Oldest first; a message past its time is gone.
    std::vector<ShownLine> visible(double now) const;

    void showBlock(std::vector<std::string> lines) { fixedBlock = std::move(lines); }
    void clearBlock() { fixedBlock.clear(); }
    const std::vector<std::string>& block() const { return fixedBlock; }

private:
    struct Message {
        std::string text;
        double added;
    };
    std::deque<Message> messages;
    std::vector<std::string> fixedBlock;
};
