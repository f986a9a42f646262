#include "screens/SettingWords.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace {

std::string percent(double share) { return std::to_string(std::lround(share * 100.0)) + " %"; }

// Numbers a player reads better as a share of the game's own value, as a
// share of the whole, or in their unit.
struct NumberWords {
    const char* key;
    std::string (*words)(double value, double usual);
};

const NumberWords numberWords[] = {
    {"mouse_sensitivity", [](double value, double usual) { return percent(value / usual); }},
    {"gamepad_look_speed", [](double value, double usual) { return percent(value / usual); }},
    {"ambience_volume", [](double value, double) { return percent(value); }},
    {"effects_volume", [](double value, double) { return percent(value); }},
    {"text_scale", [](double value, double) { return percent(value); }},
    {"field_of_view", [](double value, double) { return std::to_string(std::lround(value)) + "\u00b0"; }},
    {"frame_cap",
     [](double value, double) {
         return value == 0.0 ? std::string("None") : std::to_string(std::lround(value)) + " fps";
     }},
};

// The file's words that do not read well capitalised.
struct ChoiceWord {
    std::string_view file;
    const char* shown;
};

const ChoiceWord choiceWords[] = {
    {"true", "On"},
    {"false", "Off"},
    {"new", "New each round"},
};

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string choiceInWords(const std::string& file) {
    for (const ChoiceWord& word : choiceWords)
        if (word.file == file) return word.shown;
    // A valley's seed is the one value outside the list.
    if (allDigits(file)) return "Seed " + file;
    std::string shown = file;
    if (!shown.empty()) shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
    return shown;
}

std::string numberInWords(const SettingRow& row, const Settings& settings) {
    const double value = SettingsTable::number(row, settings);
    for (const NumberWords& words : numberWords)
        if (std::string_view(words.key) == row.key) return words.words(value, SettingsTable::number(row, Settings()));
    return row.show(settings);
}

}  // namespace

std::string SettingWords::value(const SettingRow& row, const Settings& settings) {
    switch (row.kind) {
    case SettingRow::Kind::toggle:
        return row.show(settings) == "true" ? "On" : "Off";
    case SettingRow::Kind::choice:
        return choiceInWords(row.show(settings));
    case SettingRow::Kind::number:
    case SettingRow::Kind::whole:
        break;
    }
    return numberInWords(row, settings);
}
