#pragma once

#include <ostream>

struct WindowSettings {
    int width;
    int height;
    bool fullscreen;
};

// The optional "width height fullscreen" arguments: all three or none.
class CommandLine {
public:
    // Returns `defaults` unless all three arguments parse; reports the first
    // that does not on `errors`.
    static WindowSettings parse(int argc, const char* const* argv, WindowSettings defaults,
                                std::ostream& errors);
};
