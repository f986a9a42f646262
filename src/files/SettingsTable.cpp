/*
 * Holds the one table that ties each settings key to its member of Settings, with a function that
 * shows the member as text and one that reads it back. Text is the common form: the file parser
 * reads through a row, and the options' steps and resets also build a text and give it to the
 * row's read, so the same checks guard both ways in. A reader returns nothing on success and the
 * reason otherwise, and it changes the member only on success. The ranges and word lists are
 * shared by the rows and their readers, and the order of a word list carries meaning.
 */
#include "files/SettingsTable.h"

#include "files/IniReader.h"
#include "language/Language.h"
#include "language/Translate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

using Reading = SettingRow::Reading;
using Kind = SettingRow::Kind;
using Range = SettingRow::Range;

// Each range's one home: the rows show it and the readers keep to it.
constexpr Range sensitivityRange{0.0, 1.0, 0.0005, false};
constexpr Range lookSpeedRange{0.0, 20.0, 0.25, false};
constexpr Range volumeRange{0.0, 1.0, 0.05, true};
constexpr Range frameCapRange{0.0, Settings::highestFrameCap, 10.0, true};
constexpr Range windowSideRange{1.0, Settings::largestWindowSide, 16.0, true};
constexpr Range fieldOfViewRange{Settings::narrowestFieldOfView, Settings::widestFieldOfView, 1.0, true};
constexpr Range textScaleRange{Settings::smallestTextScale, Settings::largestTextScale, 0.05, true};
// All zero, for rows that are not numbers. Its step of 0 must not reach nudgeNumber, which divides
// by the step; nudge sends only number and whole rows there.
constexpr Range noRange{};

// These two words must stay ones that readBool accepts, and nudge compares with "true" to decide
// which way a toggle flips.
std::string showBool(bool value) { return value ? "true" : "false"; }

// The reason is only marked for the catalogue here and returned untranslated; whoever prints it
// has to pass it through tr.
Reading readBool(std::string_view value, bool& member) {
    const std::optional<bool> parsed = IniReader::toBool(value);
    if (!parsed) return N_("not true or false");
    member = *parsed;
    return std::nullopt;
}

Reading readFloat(std::string_view value, float& member, const Range& range) {
    const std::optional<float> parsed = IniReader::toFloat(value);
    if (!parsed) return N_("not a number");
    // The limits are brought to the value's own precision first, so that a value equal to a limit
    // also compares equal to it.
    const auto lowest = static_cast<float>(range.lowest);
    const auto highest = static_cast<float>(range.highest);
    // The lowest value itself passes only in a closed range: 0 is accepted for ambience_volume but
    // refused for mouse_sensitivity, whose range is open at 0.
    if (*parsed > highest || *parsed < lowest || (*parsed == lowest && !range.lowestIncluded)) {
        // This sentence is translated before the limits go in, because with the numbers filled in
        // it would no longer match a fixed catalogue text.
        return fill(range.lowestIncluded ? tr("not from %s to %s") : tr("not above %s and at most %s"),
                    {IniReader::fromFloat(lowest), IniReader::fromFloat(highest)});
    }
    member = *parsed;
    return std::nullopt;
}

// Both ends count as valid and lowestIncluded is not consulted, so a range given to a whole-number
// row has to be closed at its lowest end, as the frame cap's and the window side's are.
Reading readInt(std::string_view value, int& member, const Range& range) {
    const std::optional<int> parsed = IniReader::toInt(value);
    if (!parsed) return N_("not a whole number");
    const auto lowest = static_cast<int>(range.lowest);
    const auto highest = static_cast<int>(range.highest);
    if (*parsed < lowest || *parsed > highest) {
        return fill(tr("not from %s to %s"), {std::to_string(lowest), std::to_string(highest)});
    }
    member = *parsed;
    return std::nullopt;
}

// One of `names`, in the order of the enumeration's values.
template <typename Enum>
Reading readChoice(std::string_view value, Enum& member, std::span<const char* const> names) {
    // The match is exact, so "Full" is not "full". The position found becomes the enumeration's
    // value, which therefore has to count up from 0 without gaps in the same order as the names. A
    // bool works too, with false at 0 and true at 1.
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (value == names[index]) {
            member = static_cast<Enum>(index);
            return std::nullopt;
        }
    }
    // Builds the list for the message. For full, reduced and off, the comma follows "full" but not
    // "reduced", which gives "not full, reduced or off". The names must not be empty, since the
    // last one is taken unconditionally.
    std::string allButLast;
    for (std::size_t index = 0; index + 1 < names.size(); ++index) {
        allButLast += names[index];
        allButLast += index + 2 < names.size() ? ", " : "";
    }
    return fill(tr("not %s or %s"), {allButLast, names.back()});
}

// The inverse of readChoice: the value is the index, unchecked, so the list needs a name for every
// value of the enumeration. A value added to one without the other shifts the names or reads past
// the end.
template <typename Enum>
std::string showChoice(Enum value, std::span<const char* const> names) {
    return names[static_cast<std::size_t>(value)];
}

// In the order of Settings::RawMotion.
// Marked for the catalogue: the menus show each value in the player's words.
constexpr std::array<const char*, 3> rawMotionNames = {N_("automatic"), N_("true"), N_("false")};
// The order on the screen only. Here the first word stands for true, the reverse of
// narrationNames, so this setting is read and shown by its words and not through readChoice and
// showChoice.
constexpr std::array<const char*, 2> scaleChoices = {N_("automatic"), N_("full")};
constexpr std::array<const char*, 3> flashesNames = {N_("full"), N_("reduced"), N_("off")};
constexpr std::array<const char*, 2> escapeNames = {N_("quit"), N_("menu")};
// A seed is a value of its own, shown as its number beside these.
constexpr std::array<const char*, 2> valleyChoices = {N_("classic"), N_("new")};
// In the order of false and true.
constexpr std::array<const char*, 2> narrationNames = {N_("off"), N_("on")};

// Goes through readBool for the two plain values, so whatever spelling of true or false is
// accepted for a toggle is accepted here as well.
Reading readRawMotion(std::string_view value, Settings::RawMotion& member) {
    if (value == "automatic") {
        member = Settings::RawMotion::automatic;
        return std::nullopt;
    }
    bool on = false;
    // A Reading that holds something is a failure. readBool's own reason is dropped for one that
    // also names "automatic".
    if (readBool(value, on)) return N_("not automatic, true or false");
    member = on ? Settings::RawMotion::on : Settings::RawMotion::off;
    return std::nullopt;
}

// The render scale the game starts with: automatic (true) or full.
Reading readScale(std::string_view value, bool& automatic) {
    if (value == "automatic" || value == "full") {
        automatic = value == "automatic";
        return std::nullopt;
    }
    return N_("not automatic or full");
}

// "classic", "new" or a seed: a whole number that fits 32 bits.
Reading readValley(std::string_view value, ValleyChoice& member) {
    if (value == "classic" || value == "new") {
        // The seed goes back to 0 with a named choice, so a seed set earlier does not linger
        // behind "classic" or "new".
        member = {value == "classic" ? ValleyChoice::Kind::classic : ValleyChoice::Kind::fresh, 0};
        return std::nullopt;
    }
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    // The number must use up the whole text: "12x" stops early, "-1" does not start an unsigned
    // number, and 4294967296 is out of range for 32 bits. Each is refused with member untouched.
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        return N_("not classic, new or a whole number from 0 to 4294967295");
    }
    member = {ValleyChoice::Kind::seeded, seed};
    return std::nullopt;
}

// Gives back a text that readValley accepts. A seed shows as its bare number, which is not among
// valleyChoices, and nudgeChoice relies on that to notice it.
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

// What a row shows, its own reader must accept, because resetOptions feeds the one to the other. A
// number row names its range twice, once for stepping and once inside its reader, and the two must
// be the same. A choice row's list likewise has to hold only words its reader takes. The lambdas
// capture nothing, which is what lets them be stored as plain function pointers.
const SettingRow rowTable[] = {
    {"mouse_sensitivity",
     N_("Mouse sensitivity"),
     N_("Radians of turn per pixel the mouse moves (above 0, up to 1)"),
     Kind::number,
     sensitivityRange,
     {},
     true,
     [](const Settings& s) { return IniReader::fromFloat(s.mouseSensitivity); },
     [](std::string_view v, Settings& s) { return readFloat(v, s.mouseSensitivity, sensitivityRange); }},
    {"invert_mouse",
     N_("Invert mouse"),
     N_("Moving the mouse forward looks down (true or false)"),
     Kind::toggle,
     noRange,
     {},
     true,
     [](const Settings& s) { return showBool(s.invertMouse); },
     [](std::string_view v, Settings& s) { return readBool(v, s.invertMouse); }},
    {"raw_mouse_motion", N_("Raw mouse motion"),
     N_("Turn by the mouse's own motion, without the desktop's acceleration (automatic: while the pointer "
        "sends it; true or false)"),
     Kind::choice, noRange, rawMotionNames, true,
     [](const Settings& s) { return showChoice(s.rawMouseMotion, rawMotionNames); },
     [](std::string_view v, Settings& s) { return readRawMotion(v, s.rawMouseMotion); }},
    {"gamepad_look_speed",
     N_("Gamepad look speed"),
     N_("Radians a second the gamepad's right stick turns the view at full tilt (above 0, up to 20)"),
     Kind::number,
     lookSpeedRange,
     {},
     true,
     [](const Settings& s) { return IniReader::fromFloat(s.gamepadLookSpeed); },
     [](std::string_view v, Settings& s) { return readFloat(v, s.gamepadLookSpeed, lookSpeedRange); }},
    {"ambience_volume",
     N_("Ambience volume"),
     N_("Loudness of the forest's sound (0 silent to 1 full)"),
     Kind::number,
     volumeRange,
     {},
     true,
     [](const Settings& s) { return IniReader::fromFloat(s.ambienceVolume); },
     [](std::string_view v, Settings& s) { return readFloat(v, s.ambienceVolume, volumeRange); }},
    {"effects_volume",
     N_("Effects volume"),
     N_("Loudness of the sound effects (0 silent to 1 full)"),
     Kind::number,
     volumeRange,
     {},
     true,
     [](const Settings& s) { return IniReader::fromFloat(s.effectsVolume); },
     [](std::string_view v, Settings& s) { return readFloat(v, s.effectsVolume, volumeRange); }},
    {"vsync",
     N_("Vertical sync"),
     N_("Wait for the display's refresh before showing a frame (true or false)"),
     Kind::toggle,
     noRange,
     {},
     true,
     [](const Settings& s) { return showBool(s.vsync); },
     [](std::string_view v, Settings& s) { return readBool(v, s.vsync); }},
    {"frame_cap",
     N_("Frame cap"),
     N_("Frames per second at most (0 for no limit, up to 1000)"),
     Kind::whole,
     frameCapRange,
     {},
     true,
     [](const Settings& s) { return std::to_string(s.frameCap); },
     [](std::string_view v, Settings& s) { return readInt(v, s.frameCap, frameCapRange); }},
    {"pause_when_unfocused",
     N_("Pause when unfocused"),
     N_("Stop the game while its window is minimised or loses the focus (true or false)"),
     Kind::toggle,
     noRange,
     {},
     true,
     [](const Settings& s) { return showBool(s.pauseWhenUnfocused); },
     [](std::string_view v, Settings& s) { return readBool(v, s.pauseWhenUnfocused); }},
    {"render_scale", N_("Render scale"),
     N_("Render scale until F5 changes it, which the game remembers (automatic or full)"), Kind::choice, noRange,
     scaleChoices, true, [](const Settings& s) { return std::string(s.automaticScale ? "automatic" : "full"); },
     [](std::string_view v, Settings& s) { return readScale(v, s.automaticScale); }},
    {"width",
     N_("Window width"),
     N_("Window width in pixels (1 to 16384; the command line wins)"),
     Kind::whole,
     windowSideRange,
     {},
     false,
     [](const Settings& s) { return std::to_string(s.width); },
     [](std::string_view v, Settings& s) { return readInt(v, s.width, windowSideRange); }},
    {"height",
     N_("Window height"),
     N_("Window height in pixels (1 to 16384; the command line wins)"),
     Kind::whole,
     windowSideRange,
     {},
     false,
     [](const Settings& s) { return std::to_string(s.height); },
     [](std::string_view v, Settings& s) { return readInt(v, s.height, windowSideRange); }},
    {"fullscreen",
     N_("Full screen"),
     N_("Fill the screen (true or false; the command line wins)"),
     Kind::toggle,
     noRange,
     {},
     true,
     [](const Settings& s) { return showBool(s.fullscreen); },
     [](std::string_view v, Settings& s) { return readBool(v, s.fullscreen); }},
    {"captions",
     N_("Captions"),
     N_("Show each significant sound as a line of text with its side (true or false)"),
     Kind::toggle,
     noRange,
     {},
     true,
     [](const Settings& s) { return showBool(s.captions); },
     [](std::string_view v, Settings& s) { return readBool(v, s.captions); }},
    {"threat_marks",
     N_("Threat marks"),
     N_("Mark an animal close by but out of view at the window's edge (true or false)"),
     Kind::toggle,
     noRange,
     {},
     true,
     [](const Settings& s) { return showBool(s.threatMarks); },
     [](std::string_view v, Settings& s) { return readBool(v, s.threatMarks); }},
    {"field_of_view",
     N_("Field of view"),
     N_("Vertical field of view in degrees (60 to 100)"),
     Kind::number,
     fieldOfViewRange,
     {},
     true,
     [](const Settings& s) { return IniReader::fromFloat(s.fieldOfView); },
     [](std::string_view v, Settings& s) { return readFloat(v, s.fieldOfView, fieldOfViewRange); }},
    {"difficulty", N_("Difficulty"), N_("How hard the animals hunt, from the next round (gentle, normal or hard)"),
     Kind::choice, noRange, difficultyNames, true,
     [](const Settings& s) { return showChoice(s.difficulty, difficultyNames); },
     [](std::string_view v, Settings& s) { return readChoice(v, s.difficulty, difficultyNames); }},
    {"text_scale",
     N_("Text size"),
     N_("Size of every text on screen (0.75 to 2)"),
     Kind::number,
     textScaleRange,
     {},
     true,
     [](const Settings& s) { return IniReader::fromFloat(s.textScale); },
     [](std::string_view v, Settings& s) { return readFloat(v, s.textScale, textScaleRange); }},
    {"screen_flashes", N_("Screen flashes"),
     N_("Strength of the hurt tint and the marks' flashes (full, reduced or off)"), Kind::choice, noRange, flashesNames,
     true, [](const Settings& s) { return showChoice(s.screenFlashes, flashesNames); },
     [](std::string_view v, Settings& s) { return readChoice(v, s.screenFlashes, flashesNames); }},
    {"valley", N_("Valley"),
     N_("The valley to play in (classic, a whole number for the valley of that seed, or new for a new one "
        "each round)"),
     Kind::choice, noRange, valleyChoices, true, [](const Settings& s) { return showValley(s.valley); },
     [](std::string_view v, Settings& s) { return readValley(v, s.valley); }},
    {"language", N_("Language"),
     N_("The language of the game's words (system follows the desktop; en, de, es, fr, pl or ru)"), Kind::choice,
     noRange, Language::choices(), true, [](const Settings& s) { return showChoice(s.language, Language::choices()); },
     [](std::string_view v, Settings& s) { return readChoice(v, s.language, Language::choices()); }},
    {"narration", N_("Narration"),
     N_("Speak the menus, the game-over panel and the messages through speech-dispatcher (off or on)"), Kind::choice,
     noRange, narrationNames, true, [](const Settings& s) { return showChoice(s.narration, narrationNames); },
     [](std::string_view v, Settings& s) { return readChoice(v, s.narration, narrationNames); }},
    {"escape_in_play", N_("Escape in play"),
     N_("What Escape does in play (quit the game at once, or open the pause menu)"), Kind::choice, noRange, escapeNames,
     true, [](const Settings& s) { return showChoice(s.escapeInPlay, escapeNames); },
     [](std::string_view v, Settings& s) { return readChoice(v, s.escapeInPlay, escapeNames); }},
};

// The smallest value a range open at its lowest end offers is one step up.
double clamped(const Range& range, double value) {
    // For mouse_sensitivity this is 0 + 0.0005, so stepping down ends at 0.0005 and never produces
    // the 0 that readFloat would refuse.
    const double lowest = range.lowestIncluded ? range.lowest : range.lowest + range.step;
    return std::clamp(value, lowest, range.highest);
}

void nudgeNumber(const SettingRow& row, Settings& settings, int steps) {
    const Range& range = row.range;
    // Steps are counted from the range's lowest value, and a value between two steps is first
    // rounded to the nearer one. A frame cap of 144 is at place 14, so one step up gives 150 and
    // one down gives 130. Multiplying the place by the step, instead of adding to the old value,
    // keeps rounding errors from piling up over many presses.
    const double place = std::round((SettingsTable::number(row, settings) - range.lowest) / range.step);
    // May aim beyond the range, as 1010 for a step up from a frame cap of 1000; setNumber brings
    // it back to 1000.
    SettingsTable::setNumber(row, settings, range.lowest + (place + steps) * range.step);
}

void nudgeChoice(const SettingRow& row, Settings& settings, int steps) {
    const std::string current = row.show(settings);
    const auto found = std::find(row.choices.begin(), row.choices.end(), current);
    // Signed, because a step left from the first choice gives index -1 before it is clamped to 0.
    const auto last = static_cast<long>(row.choices.size()) - 1;
    // From "reduced" in the flashes list, at 1, five steps right give 6, clamped to 2, which is
    // "off". A valley seed of 42 is not found, so left goes to "classic" and right to "new",
    // however many steps were asked for.
    const long index = found != row.choices.end() ? std::distance(row.choices.begin(), found) + steps
                       : steps < 0                ? 0
                                                  : last;
    row.read(row.choices[static_cast<std::size_t>(std::clamp(index, 0L, last))], settings);
}

}  // namespace

// The span, like the pointer from find, refers to the static table itself, so both stay valid for
// the whole run and nobody has to free them.
std::span<const SettingRow> SettingsTable::rows() { return rowTable; }

// Matches the key exactly, capitals included. A null result means the key is unknown, and the
// caller has to check for it before using the row.
const SettingRow* SettingsTable::find(std::string_view key) {
    for (const SettingRow& row : rowTable) {
        if (key == row.key) return &row;
    }
    return nullptr;
}

// Takes the value from the row's shown text, since a row has no typed access to its member. If the
// text is not a number, the range's lowest value stands in.
double SettingsTable::number(const SettingRow& row, const Settings& settings) {
    return IniReader::toDouble(row.show(settings)).value_or(row.range.lowest);
}

void SettingsTable::setNumber(const SettingRow& row, Settings& settings, double value) {
    // Clamping comes before the text is made, so the reader gets a value within its range; its
    // result is not looked at.
    const double kept = clamped(row.range, value);
    if (row.kind == Kind::whole) {
        // Rounded to a long first, so that the text has no decimal point, which a whole-number
        // reader needs. The whole rows' ranges end on whole numbers, so rounding a clamped value
        // cannot leave them.
        row.read(std::to_string(static_cast<long>(std::lround(kept))), settings);
    } else {
        row.read(IniReader::fromFloat(static_cast<float>(kept)), settings);
    }
}

void SettingsTable::nudge(const SettingRow& row, Settings& settings, int steps) {
    // Needed because the helpers act even on zero steps: nudgeNumber would round a frame cap of
    // 144 to 140, and nudgeChoice would turn a valley's seed into "new".
    if (steps == 0) return;
    switch (row.kind) {
    case Kind::number:
    case Kind::whole:
        nudgeNumber(row, settings, steps);
        return;
    case Kind::toggle:
        // Compared with 0 and not with 1, because in C++ an odd negative count leaves -1: -3 % 2
        // is -1, and three steps left must flip the toggle too.
        if (steps % 2 != 0) row.read(row.show(settings) == "true" ? "false" : "true", settings);
        return;
    case Kind::choice:
        nudgeChoice(row, settings, steps);
        return;
    }
}

// Carries each default over as text, from a fresh Settings through show into read, so a new row is
// covered without any change here. Rows with inOptions clear, which are width and height, are
// skipped and keep their current values.
void SettingsTable::resetOptions(Settings& settings) {
    const Settings defaults;
    for (const SettingRow& row : rowTable) {
        if (row.inOptions) row.read(row.show(defaults), settings);
    }
}
