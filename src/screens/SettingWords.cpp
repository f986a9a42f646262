#include "screens/SettingWords.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace {

// A number's unit as the screen shows it and as the narration says it.
struct Unit {
    const char* shown;
    const char* spoken;
};
constexpr Unit percentUnit{" %", " percent"};
constexpr Unit degreesUnit{"\u00b0", " degrees"};
constexpr Unit rateUnit{" fps", " frames a second"};

// Numbers a player reads better as a share of the game's own value, as a
// share of the whole, or in their unit.
struct NumberWords {
    const char* key;
    double (*amount)(double value, double usual);
    const Unit* unit;
};

double shareOfUsual(double value, double usual) { return 100.0 * value / usual; }
double shareOfWhole(double value, double) { return 100.0 * value; }
double asItIs(double value, double) { return value; }

const NumberWords numberWords[] = {
    {"mouse_sensitivity", shareOfUsual, &percentUnit},
    {"gamepad_look_speed", shareOfUsual, &percentUnit},
    {"ambience_volume", shareOfWhole, &percentUnit},
    {"effects_volume", shareOfWhole, &percentUnit},
    {"text_scale", shareOfWhole, &percentUnit},
    {"field_of_view", asItIs, &degreesUnit},
    {"frame_cap", asItIs, &rateUnit},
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

std::string numberInWords(const SettingRow& row, const Settings& settings, bool spoken) {
    const double value = SettingsTable::number(row, settings);
    // No cap at all, rather than a cap of nothing.
    if (std::string_view(row.key) == "frame_cap" && value == 0.0) return "None";
    for (const NumberWords& words : numberWords) {
        if (std::string_view(words.key) != row.key) continue;
        const long amount = std::lround(words.amount(value, SettingsTable::number(row, Settings())));
        return std::to_string(amount) + (spoken ? words.unit->spoken : words.unit->shown);
    }
    return row.show(settings);
}

}  // namespace

std::string SettingWords::value(const SettingRow& row, const Settings& settings) {
    return inForm(row, settings, Form::shown);
}

std::string SettingWords::spoken(const SettingRow& row, const Settings& settings) {
    return inForm(row, settings, Form::spoken);
}

std::string SettingWords::inForm(const SettingRow& row, const Settings& settings, Form form) {
    switch (row.kind) {
    case SettingRow::Kind::toggle:
        return row.show(settings) == "true" ? "On" : "Off";
    case SettingRow::Kind::choice:
        return choiceInWords(row.show(settings));
    case SettingRow::Kind::number:
    case SettingRow::Kind::whole:
        break;
    }
    return numberInWords(row, settings, form == Form::spoken);
}

const char* SettingWords::kind(SettingRow::Kind kind) {
    switch (kind) {
    case SettingRow::Kind::number:
    case SettingRow::Kind::whole:
        return "slider";
    case SettingRow::Kind::toggle:
        return "switch";
    case SettingRow::Kind::choice:
        break;
    }
    return "choice";
}
