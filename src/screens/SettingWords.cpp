#include "screens/SettingWords.h"

#include "language/Translate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace {

// A number's unit as the screen shows it and as the narration says it, in
// as many forms as the language has for the amount.
struct Unit {
    const char* shown;
    std::string (*spoken)(unsigned long amount);
};
constexpr Unit percentUnit{N_("%s %%"), [](unsigned long n) { return trn("%s percent", "%s percent", n); }};
constexpr Unit degreesUnit{N_("%s\u00b0"), [](unsigned long n) { return trn("%s degree", "%s degrees", n); }};
constexpr Unit rateUnit{N_("%s fps"),
                        [](unsigned long n) { return trn("%s frame a second", "%s frames a second", n); }};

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

// Every choice's value in the player's words; a language by its own name.
const ChoiceWord choiceWords[] = {
    {"true", N_("On")},
    {"false", N_("Off")},
    {"on", N_("On")},
    {"off", N_("Off")},
    {"new", N_("New each round")},
    {"classic", N_("Classic")},
    {"automatic", N_("Automatic")},
    {"full", N_("Full")},
    {"reduced", N_("Reduced")},
    {"quit", N_("Quit")},
    {"menu", N_("Menu")},
    {"gentle", N_("Gentle")},
    {"normal", N_("Normal")},
    {"hard", N_("Hard")},
    {"system", N_("As the desktop")},
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Espa\u00f1ol"},
    {"fr", "Fran\u00e7ais"},
    {"pl", "Polski"},
    {"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
};

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string choiceInWords(const std::string& file) {
    for (const ChoiceWord& word : choiceWords)
        if (word.file == file) return tr(word.shown);
    // A valley's seed is the one value outside the list.
    if (allDigits(file)) return fill(tr("Seed %s"), {file});
    std::string shown = file;
    if (!shown.empty()) shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
    return shown;
}

std::string numberInWords(const SettingRow& row, const Settings& settings, bool spoken) {
    const double value = SettingsTable::number(row, settings);
    // No cap at all, rather than a cap of nothing.
    if (std::string_view(row.key) == "frame_cap" && value == 0.0) return tr("None");
    for (const NumberWords& words : numberWords) {
        if (std::string_view(words.key) != row.key) continue;
        const long amount = std::lround(words.amount(value, SettingsTable::number(row, Settings())));
        const std::string pattern =
            spoken ? words.unit->spoken(static_cast<unsigned long>(std::abs(amount))) : tr(words.unit->shown);
        return fill(pattern, {std::to_string(amount)});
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
        return tr(row.show(settings) == "true" ? "On" : "Off");
    case SettingRow::Kind::choice:
        return choiceInWords(row.show(settings));
    case SettingRow::Kind::number:
    case SettingRow::Kind::whole:
        break;
    }
    return numberInWords(row, settings, form == Form::spoken);
}

std::string SettingWords::kind(SettingRow::Kind kind) {
    switch (kind) {
    case SettingRow::Kind::number:
    case SettingRow::Kind::whole:
        return trc("control", "slider");
    case SettingRow::Kind::toggle:
        return trc("control", "switch");
    case SettingRow::Kind::choice:
        break;
    }
    return trc("control", "choice");
}
