#pragma once

#include "hud/MessageLog.h"

#include <deque>
#include <string>
#include <vector>

// The captions of the sounds heard lately, newest at the bottom: a caption
// heard again while its line shows counts on that line ("x3") and stays
// longer; each line fades out before it goes. Times in seconds.
class CaptionLog {
public:
    static constexpr double shownFor = 3.0;
    static constexpr double fadesFor = 0.5;  // the last part of shownFor
    static constexpr std::size_t mostLines = 3;

    void add(const std::string& text, double now);
    void clear() { captions.clear(); }
    // Oldest first, each with its count after the second hearing.
    std::vector<ShownLine> visible(double now) const;

private:
    struct Caption {
        std::string text;
        int count;
        double last;
    };
    std::deque<Caption> captions;
};
