#pragma once

#include "files/Settings.h"
#include "files/SettingsTable.h"

#include <string>

// A setting's value as the menus say it to a player: On and Off, volumes and
// speeds in percent, the field of view in degrees, the choices in words. The
// settings file keeps its own spelling; this is for reading only.
class SettingWords {
public:
    static std::string value(const SettingRow& row, const Settings& settings);
    // The same value as the narration says it: its unit a word ("125
    // percent", "90 degrees"), where the screen shows a sign.
    static std::string spoken(const SettingRow& row, const Settings& settings);
    // What sort of control the row is, as the narration names it.
    static std::string kind(SettingRow::Kind kind);

private:
    enum class Form { shown, spoken };
    static std::string inForm(const SettingRow& row, const Settings& settings, Form form);
};
