#pragma once

#include <filesystem>
#include <ostream>

struct WindowSettings {
    int width;
    int height;
    bool fullscreen;
};

// The optional "width height fullscreen" arguments: all three or none, and
// --narrate anywhere among them; or, as the first argument only, a question
// about the game itself.
class CommandLine {
public:
    enum class Request { play, help, version };

    // What the first argument asks for: --help or --version, else play (and
    // the arguments go to parse()).
    static Request request(int argc, const char* const* argv);

    // The usage: the arguments, where the settings, the remembered state and
    // the records are kept, and the keys.
    static void printHelp(std::ostream& out, const std::filesystem::path& settingsFile,
                          const std::filesystem::path& stateFile, const std::filesystem::path& recordsFile);
    static void printVersion(std::ostream& out);

    // Whether --narrate asks for narration in this run, whatever the settings say.
    static bool narrate(int argc, const char* const* argv);

    // Returns `defaults` unless all three arguments parse; reports the first
    // that does not on `errors`.
    static WindowSettings parse(int argc, const char* const* argv, WindowSettings defaults, std::ostream& errors);
};
