/*
 * Checks how the program's arguments become window settings, a request for help or version, and
 * the narration switch, and what the help and version texts say. Each table row holds the
 * arguments without the program name; the tests put that name in front and pass count and pointers
 * as main would get them. Errors and texts go to string streams, so they can be compared exactly.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One command line with the settings it must give and the exact error text, empty when nothing may
// be reported.
struct ParseCase {
    std::vector<const char*> arguments;  // after the program name
    WindowSettings expected;
    std::string message;
};

// Returned whole when fewer than three values are given or one cannot be read; no row mixes
// defaults with parsed values.
constexpr WindowSettings defaults{1280, 720, false};

// Numbers are read leniently: a leading space or plus sign and trailing letters are accepted, so
// "800x" gives 800, and -5 passes unchanged. Only 1 turns on full screen; 2 does not. 99999999999
// does not fit an int and counts as unreadable. The first bad value alone is reported. --narrate
// is left out before the values are counted, so "800 600 --narrate" has only two and keeps the
// defaults.
const ParseCase parseCases[] = {
    {{}, defaults, ""},
    {{"800"}, defaults, ""},
    {{"800", "600"}, defaults, ""},
    {{"800", "600", "1"}, {800, 600, true}, ""},
    {{"800", "600", "0"}, {800, 600, false}, ""},
    {{"800", "600", "2"}, {800, 600, false}, ""},
    {{"800x", "600", "1"}, {800, 600, true}, ""},
    {{" 640", "480", "0"}, {640, 480, false}, ""},
    {{"640", "+480", "1"}, {640, 480, true}, ""},
    {{"-5", "600", "0"}, {-5, 600, false}, ""},
    {{"800", "600", "1", "extra", "junk"}, {800, 600, true}, ""},
    {{"abc", "600", "1"}, defaults, "Could not parse first parameter\n"},
    {{"800", "abc", "1"}, defaults, "Could not parse second parameter\n"},
    {{"800", "600", "x"}, defaults, "Could not parse third parameter\n"},
    {{"", "600", "1"}, defaults, "Could not parse first parameter\n"},
    {{"abc", "def", "ghi"}, defaults, "Could not parse first parameter\n"},
    {{"99999999999", "600", "1"}, defaults, "Could not parse first parameter\n"},
    {{"--narrate"}, defaults, ""},
    {{"--narrate", "800", "600", "1"}, {800, 600, true}, ""},
    {{"800", "--narrate", "600", "0"}, {800, 600, false}, ""},
    {{"800", "600", "--narrate"}, defaults, ""},
};

TEST(CommandLine, ParsesAllThreeOrNone) {
    for (const ParseCase& c : parseCases) {
        // The list has no closing null pointer as main's argv has, so parsing must stop by the
        // count.
        std::vector<const char*> argv{"mireholt"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::ostringstream errors;
        const WindowSettings result = CommandLine::parse(static_cast<int>(argv.size()), argv.data(), defaults, errors);

        // Quotes around each argument keep an empty one or a leading space visible in a failure.
        std::string label;
        for (const char* argument : c.arguments) {
            label += std::string("'") + argument + "' ";
        }
        EXPECT_EQ(result.width, c.expected.width) << label;
        EXPECT_EQ(result.height, c.expected.height) << label;
        EXPECT_EQ(result.fullscreen, c.expected.fullscreen) << label;
        EXPECT_EQ(errors.str(), c.message) << label;
    }
}

struct RequestCase {
    std::vector<const char*> arguments;
    CommandLine::Request expected;
};

// Only the first argument asks; a sized start is parsed as before.
TEST(CommandLine, HelpAndVersionOnlyAsTheFirstArgument) {
    using Request = CommandLine::Request;
    // The switch must match whole and in lower case, and -h is no short form of it. Whatever
    // follows a matching first argument is ignored, while a switch further back leaves the request
    // at play.
    const RequestCase cases[] = {
        {{}, Request::play},
        {{"--help"}, Request::help},
        {{"--version"}, Request::version},
        {{"--help", "800", "600"}, Request::help},
        {{"800", "--help", "1"}, Request::play},
        {{"800", "600", "--version"}, Request::play},
        {{"-5", "600", "0"}, Request::play},
        {{"--HELP"}, Request::play},
        {{"-h"}, Request::play},
        {{"--helpme"}, Request::play},
    };
    for (const RequestCase& c : cases) {
        std::vector<const char*> argv{"mireholt"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(CommandLine::request(static_cast<int>(argv.size()), argv.data()), c.expected)
            << (c.arguments.empty() ? "(none)" : c.arguments[0]);
    }
}

// Narration for one run, wherever the switch stands among the arguments.
TEST(CommandLine, NarrateAnywhereAsksForNarration) {
    const std::vector<std::vector<const char*>> asking = {{"--narrate"}, {"800", "600", "1", "--narrate"}};
    const std::vector<std::vector<const char*>> notAsking = {{}, {"800", "600", "1"}, {"--narrated"}, {"-narrate"}};
    // Takes its own copy, because the program name is inserted in front and the loops below still
    // print the original list.
    const auto narrates = [](std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "mireholt");
        return CommandLine::narrate(static_cast<int>(arguments.size()), arguments.data());
    };
    for (const auto& arguments : asking) EXPECT_TRUE(narrates(arguments)) << arguments.back();
    // Prints the size, not the last argument, since the first list is empty and has no last
    // element.
    for (const auto& arguments : notAsking) EXPECT_FALSE(narrates(arguments)) << arguments.size();
}

TEST(CommandLine, HelpNamesTheArgumentsTheFilesAndTheKeys) {
    std::ostringstream out;
    CommandLine::printHelp(out, "/c/mireholt/settings.ini", "/s/mireholt/state.ini", "/s/mireholt/records.ini");
    const std::string help = out.str();
    // "F1 " and "F9 " end in a space so that F1 is not found inside F11 or F12.
    for (const char* part : {"WIDTH HEIGHT FULLSCREEN",
                             "--version",
                             "/c/mireholt/settings.ini",
                             "/s/mireholt/state.ini",
                             "/s/mireholt/records.ini",
                             "W A S D",
                             "F1 ",
                             "F9 ",
                             "F11",
                             "F12",
                             "P, Pause",
                             "Enter",
                             "--narrate",
                             "Escape",
                             "controls.ini"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    // The function keys' lines, aligned in one column after the walking keys.
    EXPECT_NE(help.find("  W A S D       walk forward, back, left, right\n"
                        "  F1            sound on or off\n"
                        "  F2            print the frame rate\n"),
              std::string::npos)
        << help;
    // Words usually start at column 16, but "F11, Alt+Enter" is too long for that, so its words
    // follow after two spaces.
    EXPECT_NE(help.find("  F9            transparency\n"
                        "  F11, Alt+Enter  full screen or a window\n"
                        "  F12           save a screenshot"),
              std::string::npos)
        << help;
    // Empty paths stand for files whose place is not known, and the help must say so instead of
    // printing a blank.
    std::ostringstream unknown;
    CommandLine::printHelp(unknown, "", "", "");
    EXPECT_NE(unknown.str().find("settings  (none"), std::string::npos) << unknown.str();
}

TEST(CommandLine, VersionIsOneLine) {
    std::ostringstream out;
    CommandLine::printVersion(out);
    // regex_match needs the whole output to fit, so a second line or a missing line break fails,
    // while the numbers themselves may change freely.
    EXPECT_TRUE(std::regex_match(out.str(), std::regex("mireholt [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << out.str();
}

}  // namespace
