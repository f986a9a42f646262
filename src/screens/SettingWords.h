#pragma once

#include "files/Settings.h"
#include "files/SettingsTable.h"

#include <string>

// A setting's value in the words a player reads or hears, rather than the
// settings file's: "On", "125 percent", "81 degrees", "None".
class SettingWords {
public:
    static std::string value(const SettingRow& row, const Settings& settings);
};
