#pragma once

#include <string>
#include <vector>

// One row as narration says it: "Text size", "125 percent", "slider". A
// row of a single label has no value and no kind.
struct RowWords {
    std::string name;
    std::string value;
    std::string kind;
};

// What a screen shows, in words: its title, the plain lines of its panel,
// the focused row among the rows, and the line under them (a rebinding's
// listening or its result). Narration compares one frame's with the last.
struct ScreenWords {
    std::string title;
    std::vector<std::string> lines;
    RowWords focusedRow;
    int focused = 0;
    int rowCount = 0;
    std::string notice;
};
