#include "app/CommandLine.h"

#include <optional>
#include <sstream>

namespace {

// One int extracted with >>: leading blanks skipped, a sign accepted, trailing
// text ignored ("800x" is 800); text that does not start with a number fails.
std::optional<int> parseInt(const char* text) {
    std::stringstream stream(text);
    int value = 0;
    stream >> value;
    if (stream.fail() || stream.bad()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

WindowSettings CommandLine::parse(int argc, const char* const* argv, WindowSettings defaults,
                                  std::ostream& errors) {
    if (argc < 4) {
        return defaults;
    }
    static const char* const ordinals[3] = {"first", "second", "third"};
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> value = parseInt(argv[i + 1]);
        if (!value) {
            errors << "Could not parse " << ordinals[i] << " parameter" << std::endl;
            return defaults;
        }
        values[i] = *value;
    }
    return {values[0], values[1], values[2] == 1};
}
