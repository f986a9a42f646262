#include "screens/SettingWords.h"

#include <cctype>
#include <cmath>
#include <cstring>

namespace {

enum class Unit { percent, degrees, framesPerSecond };

struct UnitRow {
    const char* key;
    Unit unit;
};

const UnitRow units[] = {
    {"ambience_volume", Unit::percent}, {"effects_volume", Unit::percent},    {"text_scale", Unit::percent},
    {"field_of_view", Unit::degrees},   {"frame_cap", Unit::framesPerSecond},
};

const UnitRow* unitOf(const SettingRow& row) {
    for (const UnitRow& unit : units)
        if (std::strcmp(unit.key, row.key) == 0) return &unit;
    return nullptr;
}

std::string whole(double value) { return std::to_string(std::lround(value)); }

std::string inUnit(Unit unit, double value) {
    switch (unit) {
    case Unit::percent:
        return whole(value * 100.0) + " percent";
    case Unit::degrees:
        return whole(value) + " degrees";
    case Unit::framesPerSecond:
        break;
    }
    // No cap at all is the lowest value.
    return value == 0.0 ? "None" : whole(value) + " frames a second";
}

// The file's yes and no, whichever words it uses for them.
std::string capitalised(const std::string& shown) {
    if (shown == "true" || shown == "on") return "On";
    if (shown == "false" || shown == "off") return "Off";
    std::string words = shown;
    if (!words.empty()) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

}  // namespace

std::string SettingWords::value(const SettingRow& row, const Settings& settings) {
    const bool numeric = row.kind == SettingRow::Kind::number || row.kind == SettingRow::Kind::whole;
    if (!numeric) return capitalised(row.show(settings));
    if (const UnitRow* unit = unitOf(row)) return inUnit(unit->unit, SettingsTable::number(row, settings));
    return row.show(settings);
}
