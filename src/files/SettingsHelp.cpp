#include "files/SettingsHelp.h"

#include "files/SettingsTable.h"
#include "language/Translate.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace {

constexpr std::size_t lineWidth = 79;

std::string defaultOf(const SettingRow& row) { return row.show(Settings()); }

std::size_t keyColumn() {
    std::size_t longest = 0;
    for (const SettingRow& row : SettingsTable::rows()) longest = std::max(longest, std::string(row.key).size());
    return 2 + longest + 2;
}

// The words of `text` in lines that start at `indent` and end by lineWidth;
// the first line's start is already written.
void printWrapped(std::ostream& out, const std::string& text, std::size_t indent) {
    std::istringstream words(text);
    std::string word;
    std::size_t column = indent;
    bool lineStarted = false;
    while (words >> word) {
        if (lineStarted && column + 1 + word.size() > lineWidth) {
            out << "\n" << std::string(indent, ' ');
            column = indent;
            lineStarted = false;
        }
        if (lineStarted) {
            out << ' ';
            ++column;
        }
        out << word;
        column += word.size();
        lineStarted = true;
    }
    out << "\n";
}

// Text on a line of its own in roff: a backslash is written as \e, and a
// line that starts with a dot or an apostrophe would be a request.
std::string roffText(const std::string& text) {
    std::string escaped;
    for (const char c : text) escaped += c == '\\' ? std::string("\\e") : std::string(1, c);
    if (!escaped.empty() && (escaped[0] == '.' || escaped[0] == '\'')) escaped = "\\&" + escaped;
    return escaped;
}

}  // namespace

void SettingsHelp::printPlain(std::ostream& out) {
    const std::size_t column = keyColumn();
    for (const SettingRow& row : SettingsTable::rows()) {
        std::string key = std::string("  ") + row.key;
        key.resize(column, ' ');
        out << key;
        printWrapped(out, fill(tr("%s; %s by default."), {tr(row.comment), defaultOf(row)}), column);
    }
}

void SettingsHelp::printManual(std::ostream& out) {
    for (const SettingRow& row : SettingsTable::rows()) {
        out << ".TP\n.B " << row.key << "\n"
            << roffText(row.comment) << ";\n"
            << roffText(defaultOf(row)) << " by default.\n";
    }
}
