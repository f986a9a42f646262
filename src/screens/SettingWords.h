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
};
