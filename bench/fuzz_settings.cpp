// libFuzzer target for the readers of the player's settings file and of the
// remembered switches, which take whatever a text editor or a crash left.
// Built and run by bench/fuzz, not by the default build.
//
// Each input is written as a file and loaded by both readers, then handed
// to them as text once more; whatever they make of it must lie in range.
#include "FuzzFile.h"
#include "files/IniReader.h"
#include "files/SettingsFile.h"
#include "files/StateFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

namespace {

void checkRanges(const Settings& settings) {
    if (!(settings.mouseSensitivity > 0.0f && settings.mouseSensitivity <= 1.0f)) __builtin_trap();
    if (!(settings.ambienceVolume >= 0.0f && settings.ambienceVolume <= 1.0f)) __builtin_trap();
    if (!(settings.effectsVolume >= 0.0f && settings.effectsVolume <= 1.0f)) __builtin_trap();
    if (settings.frameCap < 0 || settings.frameCap > Settings::highestFrameCap) __builtin_trap();
    for (const int side : {settings.width, settings.height})
        if (side < 1 || side > Settings::largestWindowSide) __builtin_trap();
}

// Some of the game's kept switches: the parser treats every key alike, and
// the game's own list lives with the function keys, above what this links.
const KeptSwitch kept[] = {
    {"sound", &Switches::sound},
    {"wireframe", &Switches::wireframe},
    {"fullscreen", &Switches::fullscreen},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = fuzz::folder() / "settings.ini";
    fuzz::writeFile(path, data, size);
    std::ostringstream messages;
    checkRanges(SettingsFile::load(path, messages));
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkRanges(SettingsFile::parse(text, "settings.ini", messages));

    const Switches start;
    const Switches fromFile = StateFile::load(path, kept, start, messages);
    // Damaged text gives the start values whole, good text reads back as written.
    std::ostringstream notes;
    const Switches fromText = StateFile::parse(text, "state.ini", kept, start, notes);
    if (size <= IniReader::largestFile && !(fromFile == fromText)) __builtin_trap();
    if (!notes.str().empty() && !(fromText == start)) __builtin_trap();
    std::ostringstream again;
    if (!(StateFile::parse(StateFile::text(kept, fromText), "state.ini", kept, start, again) == fromText))
        __builtin_trap();
    return 0;
}
