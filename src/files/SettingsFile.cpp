/*
 * Reads the player's settings from key = value text and writes changes back into it. load and save
 * both go through parse, which starts from a default Settings and looks each entry up in the
 * settings table, so a refused or absent key simply keeps its default. save compares the shown
 * text of each row and passes only the differing ones on for an edit in place.
 */
#include "files/SettingsFile.h"

#include "files/AtomicFile.h"
#include "files/IniEdit.h"
#include "files/IniReader.h"
#include "files/SettingsTable.h"
#include "language/Translate.h"

#include <sstream>

Settings SettingsFile::load(const std::filesystem::path& path, std::ostream& errors) {
    bool missing = false;
    const std::optional<std::string> text = IniReader::readAtStart(path, errors, tr("using the defaults"), &missing);
    // Only a missing file is written; one that is there but cannot be read is not replaced by the
    // defaults.
    if (missing) AtomicFile::write(path, defaultText(), errors);
    return text ? parse(*text, path.string(), errors) : Settings{};
}

Settings SettingsFile::parse(std::string_view text, const std::string& fileName, std::ostream& errors) {
    Settings settings;
    bool tooLong = false;
    const auto entry = [&](std::string_view section, std::string_view name, std::string_view value, int line) {
        const std::string where = "mireholt: " + fileName + ":" + std::to_string(line) + ": ";
        // The table's keys belong to no section, so even a known key is reported as unknown when
        // it stands under a section header.
        const SettingRow* row = section.empty() ? SettingsTable::find(name) : nullptr;
        if (row == nullptr) {
            errors << where;
            IniReader::writeName(errors, section, name);
            errors << tr(": unknown key; ignored") << std::endl;
            return;
        }
        // An overlong line is refused before row->read runs, so its value never reaches settings.
        const SettingRow::Reading problem =
            tooLong ? SettingRow::Reading(tr("the line is too long")) : row->read(value, settings);
        if (problem) {
            errors << where << row->key << ": '" << value << "': " << tr(problem->c_str())
                   << fill(tr("; using the default %s"), {row->show(Settings{})}) << std::endl;
        }
    };
    const int badLine = IniReader::parse(text, entry, &tooLong);
    if (badLine > 0) {
        errors << "mireholt: " << fileName << ":" << badLine << tr(": not a 'key = value' line; ignored") << std::endl;
    }
    return settings;
}

std::string SettingsFile::defaultText() {
    std::ostringstream text;
    text << "# mireholt's settings, written with the defaults at the first start; the options\n"
            "# change only their own values. A line taken out or left wrong gives that key's default.\n";
    const Settings defaults;
    for (const SettingRow& row : SettingsTable::rows()) {
        text << "\n# " << row.comment << "\n" << row.key << " = " << row.show(defaults) << "\n";
    }
    return text.str();
}

bool SettingsFile::save(const std::filesystem::path& path, const Settings& settings, std::ostream& errors) {
    if (path.empty()) return false;
    const auto changes = [&](std::string_view text) {
        std::ostringstream ignored;
        const Settings onFile = parse(text, path.string(), ignored);
        IniEdit::Values values;
        for (const SettingRow& row : SettingsTable::rows()) {
            // Comparing shown texts serves every kind of member alike. With "frame_cap = abc" on
            // file and 0 in settings, both sides show 0, so the player's wrong line stays as it
            // is.
            std::string shown = row.show(settings);
            if (shown != row.show(onFile)) values.emplace_back(row.key, std::move(shown));
        }
        return values;
    };
    return IniEdit::rewrite(path, defaultText(), changes, errors);
}
