#include "files/SettingsFile.h"

#include "files/AtomicFile.h"
#include "files/IniReader.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <sstream>

namespace {

// A key's value read into `settings`, or the reason it was not.
using Reading = std::optional<std::string>;

Reading readBool(std::string_view value, bool& member) {
    const std::optional<bool> parsed = IniReader::toBool(value);
    if (!parsed) return "not true or false";
    member = *parsed;
    return std::nullopt;
}

Reading readFloat(std::string_view value, float& member, float lowest, float highest, bool lowestAllowed) {
    const std::optional<float> parsed = IniReader::toFloat(value);
    if (!parsed) return "not a number";
    if (*parsed > highest || *parsed < lowest || (*parsed == lowest && !lowestAllowed)) {
        return std::string("not ") + (lowestAllowed ? "from " : "above ") + IniReader::fromFloat(lowest) +
               (lowestAllowed ? " to " : " and at most ") + IniReader::fromFloat(highest);
    }
    member = *parsed;
    return std::nullopt;
}

Reading readInt(std::string_view value, int& member, int lowest, int highest) {
    const std::optional<int> parsed = IniReader::toInt(value);
    if (!parsed) return "not a whole number";
    if (*parsed < lowest || *parsed > highest) {
        return "not from " + std::to_string(lowest) + " to " + std::to_string(highest);
    }
    member = *parsed;
    return std::nullopt;
}

Reading readScale(std::string_view value, bool& automatic) {
    if (value == "automatic" || value == "full") {
        automatic = value == "automatic";
        return std::nullopt;
    }
    return "not automatic or full";
}

std::string showBool(bool value) { return value ? "true" : "false"; }

Reading readRawMotion(std::string_view value, Settings::RawMotion& member) {
    if (value == "automatic") {
        member = Settings::RawMotion::automatic;
        return std::nullopt;
    }
    bool on = false;
    if (readBool(value, on)) return "not automatic, true or false";
    member = on ? Settings::RawMotion::on : Settings::RawMotion::off;
    return std::nullopt;
}

std::string showRawMotion(Settings::RawMotion value) {
    return value == Settings::RawMotion::automatic ? "automatic" : showBool(value == Settings::RawMotion::on);
}

// One of the names in `names`, in the order of the enumeration's values.
template <typename Enum, std::size_t count>
Reading readChoice(std::string_view value, Enum& member, const std::array<const char*, count>& names) {
    for (std::size_t index = 0; index < count; ++index) {
        if (value == names[index]) {
            member = static_cast<Enum>(index);
            return std::nullopt;
        }
    }
    std::string expected = "not ";
    for (std::size_t index = 0; index < count; ++index) {
        expected += names[index];
        expected += index + 2 < count ? ", " : index + 1 < count ? " or " : "";
    }
    return expected;
}

template <typename Enum, std::size_t count>
std::string showChoice(Enum value, const std::array<const char*, count>& names) {
    return names[static_cast<std::size_t>(value)];
}

constexpr std::array<const char*, 3> flashesNames = {"full", "reduced", "off"};

// "classic", "new" or a seed: a whole number that fits 32 bits.
Reading readValley(std::string_view value, ValleyChoice& member) {
    if (value == "classic" || value == "new") {
        member = {value == "classic" ? ValleyChoice::Kind::classic : ValleyChoice::Kind::fresh, 0};
        return std::nullopt;
    }
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        return "not classic, new or a whole number from 0 to 4294967295";
    }
    member = {ValleyChoice::Kind::seeded, seed};
    return std::nullopt;
}

std::string showValley(const ValleyChoice& valley) {
    switch (valley.kind) {
    case ValleyChoice::Kind::classic:
        return "classic";
    case ValleyChoice::Kind::fresh:
        return "new";
    case ValleyChoice::Kind::seeded:
        break;
    }
    return std::to_string(valley.seed);
}

struct Key {
    const char* name;
    const char* comment;
    std::string (*show)(const Settings&);
    Reading (*read)(std::string_view, Settings&);
};

const Key keys[] = {
    {"mouse_sensitivity", "Radians of turn per pixel the mouse moves (above 0, up to 1)",
     [](const Settings& s) { return IniReader::fromFloat(s.mouseSensitivity); },
     [](std::string_view v, Settings& s) { return readFloat(v, s.mouseSensitivity, 0.0f, 1.0f, false); }},
    {"invert_mouse", "Moving the mouse forward looks down (true or false)",
     [](const Settings& s) { return showBool(s.invertMouse); },
     [](std::string_view v, Settings& s) { return readBool(v, s.invertMouse); }},
    {"raw_mouse_motion",
     "Turn by the mouse's own motion, without the desktop's acceleration (automatic: while the pointer "
     "sends it; true or false)",
     [](const Settings& s) { return showRawMotion(s.rawMouseMotion); },
     [](std::string_view v, Settings& s) { return readRawMotion(v, s.rawMouseMotion); }},
    {"gamepad_look_speed", "Radians a second the gamepad's right stick turns the view at full tilt (above 0, up to 20)",
     [](const Settings& s) { return IniReader::fromFloat(s.gamepadLookSpeed); },
     [](std::string_view v, Settings& s) { return readFloat(v, s.gamepadLookSpeed, 0.0f, 20.0f, false); }},
    {"ambience_volume", "Loudness of the forest's sound (0 silent to 1 full)",
     [](const Settings& s) { return IniReader::fromFloat(s.ambienceVolume); },
     [](std::string_view v, Settings& s) { return readFloat(v, s.ambienceVolume, 0.0f, 1.0f, true); }},
    {"effects_volume", "Loudness of the sound effects (0 silent to 1 full)",
     [](const Settings& s) { return IniReader::fromFloat(s.effectsVolume); },
     [](std::string_view v, Settings& s) { return readFloat(v, s.effectsVolume, 0.0f, 1.0f, true); }},
    {"vsync", "Wait for the display's refresh before showing a frame (true or false)",
     [](const Settings& s) { return showBool(s.vsync); },
     [](std::string_view v, Settings& s) { return readBool(v, s.vsync); }},
    {"frame_cap", "Frames per second at most (0 for no limit, up to 1000)",
     [](const Settings& s) { return std::to_string(s.frameCap); },
     [](std::string_view v, Settings& s) { return readInt(v, s.frameCap, 0, Settings::highestFrameCap); }},
    {"pause_when_unfocused", "Stop the game while its window is minimised or loses the focus (true or false)",
     [](const Settings& s) { return showBool(s.pauseWhenUnfocused); },
     [](std::string_view v, Settings& s) { return readBool(v, s.pauseWhenUnfocused); }},
    {"render_scale", "Render scale until F5 changes it, which the game remembers (automatic or full)",
     [](const Settings& s) { return std::string(s.automaticScale ? "automatic" : "full"); },
     [](std::string_view v, Settings& s) { return readScale(v, s.automaticScale); }},
    {"width", "Window width in pixels (1 to 16384; the command line wins)",
     [](const Settings& s) { return std::to_string(s.width); },
     [](std::string_view v, Settings& s) { return readInt(v, s.width, 1, Settings::largestWindowSide); }},
    {"height", "Window height in pixels (1 to 16384; the command line wins)",
     [](const Settings& s) { return std::to_string(s.height); },
     [](std::string_view v, Settings& s) { return readInt(v, s.height, 1, Settings::largestWindowSide); }},
    {"fullscreen", "Fill the screen (true or false; the command line wins)",
     [](const Settings& s) { return showBool(s.fullscreen); },
     [](std::string_view v, Settings& s) { return readBool(v, s.fullscreen); }},
    {"captions", "Show each significant sound as a line of text with its side (true or false)",
     [](const Settings& s) { return showBool(s.captions); },
     [](std::string_view v, Settings& s) { return readBool(v, s.captions); }},
    {"threat_marks", "Mark an animal close by but out of view at the window's edge (true or false)",
     [](const Settings& s) { return showBool(s.threatMarks); },
     [](std::string_view v, Settings& s) { return readBool(v, s.threatMarks); }},
    {"field_of_view", "Vertical field of view in degrees (60 to 100)",
     [](const Settings& s) { return IniReader::fromFloat(s.fieldOfView); },
     [](std::string_view v, Settings& s) {
         return readFloat(v, s.fieldOfView, Settings::narrowestFieldOfView, Settings::widestFieldOfView, true);
     }},
    {"difficulty", "How hard the animals hunt, from the next round (gentle, normal or hard)",
     [](const Settings& s) { return showChoice(s.difficulty, difficultyNames); },
     [](std::string_view v, Settings& s) { return readChoice(v, s.difficulty, difficultyNames); }},
    {"text_scale", "Size of every text on screen (0.75 to 2)",
     [](const Settings& s) { return IniReader::fromFloat(s.textScale); },
     [](std::string_view v, Settings& s) {
         return readFloat(v, s.textScale, Settings::smallestTextScale, Settings::largestTextScale, true);
     }},
    {"screen_flashes", "Strength of the hurt tint and the marks' flashes (full, reduced or off)",
     [](const Settings& s) { return showChoice(s.screenFlashes, flashesNames); },
     [](std::string_view v, Settings& s) { return readChoice(v, s.screenFlashes, flashesNames); }},
    {"valley",
     "The valley to play in (classic, a whole number for the valley of that seed, or new for a new one "
     "each round)",
     [](const Settings& s) { return showValley(s.valley); },
     [](std::string_view v, Settings& s) { return readValley(v, s.valley); }},
};

const Key* findKey(std::string_view name) {
    for (const Key& key : keys) {
        if (name == key.name) return &key;
    }
    return nullptr;
}

// The name as the player wrote it, with its heading when it has one.
void writeName(std::ostream& out, std::string_view section, std::string_view name) {
    if (!section.empty()) {
        out << '[' << section << "] ";
    }
    out << name;
}

}  // namespace

Settings SettingsFile::load(const std::filesystem::path& path, std::ostream& errors) {
    // No folder to keep it in: --help says so.
    if (path.empty()) {
        return {};
    }
    std::string text;
    std::string problem;
    switch (IniReader::load(path, text, problem)) {
    case IniReader::Load::missing:
        AtomicFile::write(path, defaultText(), errors);
        return {};
    case IniReader::Load::unreadable:
        errors << "mireholt: " << path.string() << ": cannot be read (" << problem << "); using the defaults"
               << std::endl;
        return {};
    case IniReader::Load::read:
        break;
    }
    return parse(text, path.string(), errors);
}

Settings SettingsFile::parse(std::string_view text, const std::string& fileName, std::ostream& errors) {
    Settings settings;
    bool tooLong = false;
    const auto entry = [&](std::string_view section, std::string_view name, std::string_view value, int line) {
        const std::string where = "mireholt: " + fileName + ":" + std::to_string(line) + ": ";
        const Key* key = section.empty() ? findKey(name) : nullptr;
        if (key == nullptr) {
            errors << where;
            writeName(errors, section, name);
            errors << ": unknown key; ignored" << std::endl;
            return;
        }
        const Reading problem = tooLong ? Reading("the line is too long") : key->read(value, settings);
        if (problem) {
            errors << where << key->name << ": '" << value << "': " << *problem << "; using the default "
                   << key->show(Settings{}) << std::endl;
        }
    };
    const int badLine = IniReader::parse(text, entry, &tooLong);
    if (badLine > 0) {
        errors << "mireholt: " << fileName << ":" << badLine << ": not a 'key = value' line; ignored" << std::endl;
    }
    return settings;
}

std::string SettingsFile::defaultText() {
    std::ostringstream text;
    text << "# mireholt's settings, written once with the defaults; the game never changes\n"
            "# this file again. A line taken out or left wrong gives that key's default.\n";
    const Settings defaults;
    for (const Key& key : keys) {
        text << "\n# " << key.comment << "\n" << key.name << " = " << key.show(defaults) << "\n";
    }
    return text.str();
}
