/*
 * Turns the program's arguments into a request, a window size and a narration choice, and prints
 * the usage and version texts. The request is decided by the first argument alone, while narrate()
 * and parse() both work from sizeArguments(), which drops the narration switch so that it can
 * stand before, between or after the sizes. Nothing is kept between calls, so they can be made in
 * any order.
 */
#include "app/CommandLine.h"

#include "app/ToggleKeys.h"
#include "files/SettingsHelp.h"
#include "language/Translate.h"

#include <cstring>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// One int extracted with >>: leading blanks skipped, a sign accepted, trailing
// text ignored ("800x" is 800); text that does not start with a number fails.
std::optional<int> parseInt(const char* text) {
    // A number too large for an int also sets the fail state, so it is refused like a word; "1.5"
    // stops at the point and gives 1.
    std::stringstream stream(text);
    int value = 0;
    stream >> value;
    if (stream.fail() || stream.bad()) {
        return std::nullopt;
    }
    return value;
}

constexpr const char* narrateSwitch = "--narrate";

// The arguments after the program's name, less the switch.
std::vector<const char*> sizeArguments(int argc, const char* const* argv) {
    // The pointers are copied, not the text, so the list is good only as long as argv is. Order is
    // kept: "--narrate 800 600 1" leaves 800, 600, 1.
    std::vector<const char*> arguments;
    for (int index = 1; index < argc; ++index)
        if (std::strcmp(argv[index], narrateSwitch) != 0) arguments.push_back(argv[index]);
    return arguments;
}

std::string shown(const std::filesystem::path& path) {
    return path.empty() ? tr("(none: neither the XDG folder nor HOME is set)") : path.string();
}

}  // namespace

CommandLine::Request CommandLine::request(int argc, const char* const* argv) {
    // The count is tested first because with no arguments argv[1] is null, which strcmp must not
    // be given. Only that one argument is compared, so "800 --help" is play.
    if (argc < 2) {
        return Request::play;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
        return Request::help;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        return Request::version;
    }
    return Request::play;
}

void CommandLine::printHelp(std::ostream& out, const std::filesystem::path& settingsFile,
                            const std::filesystem::path& stateFile, const std::filesystem::path& recordsFile) {
    out << tr("Usage: mireholt [--narrate] [WIDTH HEIGHT FULLSCREEN]\n"
              "       mireholt --help | --version\n"
              "\n"
              "Hold out in a hilly forest with a spear while the animals come for you.\n"
              "\n"
              "  WIDTH HEIGHT   the window's size in pixels\n"
              "  FULLSCREEN     1 to fill the screen, anything else for a window\n"
              "All three or none; given, they win over the settings file.\n"
              "  --narrate      speak the menus and the messages in this run, as\n"
              "                 narration = on does\n"
              "\n"
              "Files:\n")
        << tr("  settings  ") << shown(settingsFile) << "\n"
        << tr("  state     ") << shown(stateFile) << "\n"
        << tr("  records   ") << shown(recordsFile) << "\n"
        << tr("  controls  controls.ini beside the settings: keys and buttons of your own,\n"
              "            one 'action = key' line each, as 'walk_forward = Up'\n"
              "  gamepads  gamecontrollerdb.txt beside the settings: extra mappings\n"
              "  pictures  mireholt/ in XDG_PICTURES_DIR (user-dirs.dirs), else ~/Pictures\n"
              "\n")
        << tr("Settings, one 'key = value' line each in the settings file:\n");
    // The helper writes to the stream itself, so the chain of output ends here and starts again
    // after it; the call must stay between the heading and the keys.
    SettingsHelp::printPlain(out);
    out << "\n"
        << tr("Keys (the defaults; controls.ini changes all but Escape, Pause and Alt+Enter):\n"
              "  mouse         look around\n"
              "  left button   throw the spear\n"
              "  W A S D       walk forward, back, left, right\n");
    ToggleKeys::printHelp(out);
    out << tr("  F12           save a screenshot in the pictures folder's mireholt folder\n"
              "  P, Pause      the pause menu: Resume, Options, Controls, Quit; P plays on\n"
              "  Enter, Space  play again, after the game is over (or a click)\n"
              "  gamepad       left stick walks, right stick looks, A or right trigger throws,\n"
              "                Start opens the pause menu\n"
              "  Escape        quit\n"
              "\n")
        << tr("Menus (mouse, keys or pad, at any moment):\n"
              "  Up, Down      move; the mouse: point at a row; the pad: d-pad or left stick\n"
              "  Left, Right   step the value of an option\n"
              "  Enter         choose; the mouse: click; the pad: A\n"
              "  Escape        back one screen (quit, from the pause menu); the pad: B\n"
              "Options writes settings.ini and Controls writes controls.ini when you leave them.\n");
}

void CommandLine::printVersion(std::ostream& out) { out << "mireholt " << MIREHOLT_VERSION << "\n"; }

bool CommandLine::narrate(int argc, const char* const* argv) {
    // A list shorter than argc - 1 means a switch was dropped: "--narrate 800 600 1" gives 3 < 4.
    // The cast keeps the comparison signed, so an argc of 0 gives 0 < -1, which is false.
    return static_cast<int>(sizeArguments(argc, argv).size()) < argc - 1;
}

WindowSettings CommandLine::parse(int argc, const char* const* argv, WindowSettings defaults, std::ostream& errors) {
    const std::vector<const char*> arguments = sizeArguments(argc, argv);
    // One or two sizes count as none, without a message; anything after the third is ignored.
    if (arguments.size() < 3) {
        return defaults;
    }
    // N_ only marks the texts for translation; tr() looks one up when it is printed.
    static const char* const ordinals[3] = {N_("Could not parse first parameter"),
                                            N_("Could not parse second parameter"),
                                            N_("Could not parse third parameter")};
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> value = parseInt(arguments[i]);
        // A failure gives up the values already read: "800 x 1" reports the second parameter and
        // returns the defaults whole, without the 800.
        if (!value) {
            errors << tr(ordinals[i]) << std::endl;
            return defaults;
        }
        values[i] = *value;
    }
    return {values[0], values[1], values[2] == 1};
}
