#pragma once

#include "files/Settings.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// One key of the settings file and one row of the options screen: how it is
// named, documented, shown, read and stepped.
struct SettingRow {
    // A value read into the settings, or the reason it was not.
    using Reading = std::optional<std::string>;
    enum class Kind { number, whole, toggle, choice };

    // The file's key, which never changes.
    const char* key;
    // What the options screen calls it.
    const char* label;
    // The line above the key in the default file; --help and the manual page
    // list it beside the key (SettingsHelp).
    const char* comment;
    Kind kind;
    // Numbers and whole numbers: the valid range and one Left or Right step.
    // A range open at its lowest end takes values above `lowest` only.
    struct Range {
        double lowest;
        double highest;
        double step;
        bool lowestIncluded;
    };
    Range range;
    // Choices: the values in their order on the screen.
    std::span<const char* const> choices;
    // Width and height belong to the command line and the window, not a menu.
    bool inOptions;
    std::string (*show)(const Settings&);
    Reading (*read)(std::string_view, Settings&);
};

// Every key the settings file knows, in the default file's order. A new
// setting is one new row here.
class SettingsTable {
public:
    static std::span<const SettingRow> rows();
    static const SettingRow* find(std::string_view key);

    // A number or whole row's value.
    static double number(const SettingRow& row, const Settings& settings);
    // Sets a number or whole row, kept within its range (a whole one rounded).
    static void setNumber(const SettingRow& row, Settings& settings, double value);
    // Moves the value by `steps`: numbers by their step to the nearest step
    // within range, toggles flip (at any odd count), choices move along their
    // list and stop at its ends. A value outside the list (a valley's seed)
    // moves to the list's first or last value.
    static void nudge(const SettingRow& row, Settings& settings, int steps);
    // Every row the options show back at its default; the window's size stays.
    static void resetOptions(Settings& settings);
};
