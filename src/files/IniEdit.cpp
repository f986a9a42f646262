#include "files/IniEdit.h"

#include "files/AtomicFile.h"
#include "files/IniLineScanner.h"
#include "files/IniReader.h"

#include <algorithm>

namespace {

bool readsBackAsWritten(std::string_view value) {
    if (value.find_first_of(";\n\r") != std::string_view::npos || value.find('\0') != std::string_view::npos) {
        return false;
    }
    return value.empty() || (!IniLineScanner::blank(value.front()) && !IniLineScanner::blank(value.back()));
}

// The text's lines, each with its line break.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size() - 1);
        lines.emplace_back(text.substr(0, end + 1));
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The line the value goes on: the key's last entry outside the headings,
// when the reader takes the value from that line's own text.
std::optional<std::size_t> lineOfValue(const std::vector<IniLine>& lines, std::string_view key) {
    for (std::size_t index = lines.size(); index-- > 0;) {
        const IniLine& line = lines[index];
        if (line.inSection || line.name != key) continue;
        if (line.type == IniLine::Type::entry) return index;
        if (line.type == IniLine::Type::continuation) return std::nullopt;
    }
    return std::nullopt;
}

void replaceValue(std::string& raw, const IniLine& line, std::string_view key, std::string_view value) {
    const std::size_t ending = raw.ends_with("\r\n") ? 2 : raw.ends_with('\n') ? 1 : 0;
    // A comment straight after an empty value needs a space to stay one.
    const bool commentNext = line.valueEnd < raw.size() && raw[line.valueEnd] == ';';
    std::string edited = raw;
    edited.replace(line.valueStart, line.valueEnd - line.valueStart,
                   std::string(value) + (commentNext && !value.empty() ? " " : ""));
    // A line the reader cuts short, before or after, never reads back: it
    // becomes a plain one.
    if (std::max(raw.size(), edited.size()) - ending > IniReader::longestLine) {
        edited = std::string(key) + " = " + std::string(value) + raw.substr(raw.size() - ending);
    }
    raw = std::move(edited);
}

// Where added keys go: after every line outside the headings, so they are
// the keys' last lines. That is the end, unless a heading holds it, then
// before the heading that opens that last stretch (which loses its indent,
// so it stays a heading after them). A byte order mark stays the text's
// first bytes, ahead of the added lines.
std::size_t placeForAdded(std::vector<std::string>& raw, const std::vector<IniLine>& lines, bool endsInSection,
                          std::string& added) {
    if (!endsInSection) return raw.size();
    std::size_t heading = lines.size() - 1;
    while (!lines[heading].opensSection || lines[heading].inSection) --heading;
    if (heading == 0 && raw[0].starts_with(IniLineScanner::byteOrderMark)) {
        raw[0].erase(0, IniLineScanner::byteOrderMark.size());
        added.insert(0, IniLineScanner::byteOrderMark);
    }
    raw[heading].erase(0, raw[heading].find_first_not_of(" \t\v\f\r"));
    return heading;
}

}  // namespace

std::optional<std::string> IniEdit::withValues(std::string_view text, const Values& values) {
    for (const auto& [key, value] : values) {
        if (!readsBackAsWritten(value)) return std::nullopt;
    }
    std::vector<std::string> raw = splitLines(text);
    std::vector<IniLine> lines;
    IniLineScanner scanner;
    for (const std::string& line : raw) lines.push_back(scanner.scan(line));
    const std::string ending = !raw.empty() && raw.front().ends_with("\r\n") ? "\r\n" : "\n";
    std::string added;
    for (const auto& [key, value] : values) {
        if (const std::optional<std::size_t> index = lineOfValue(lines, key)) {
            replaceValue(raw[*index], lines[*index], key, value);
        } else {
            added += key + " = " + value + ending;
        }
    }
    if (!added.empty()) {
        const std::size_t place = placeForAdded(raw, lines, scanner.inSectionNow(), added);
        if (place > 0 && !raw[place - 1].ends_with('\n')) raw[place - 1] += ending;
        raw.insert(raw.begin() + static_cast<long>(place), added);
    }
    std::string result;
    for (const std::string& line : raw) result += line;
    return result;
}

bool IniEdit::rewrite(const std::filesystem::path& path, std::string_view textWhenMissing, const Changes& changes,
                      std::ostream& errors) {
    std::string text;
    std::string problem;
    const IniReader::Load load = IniReader::load(path, text, problem);
    switch (load) {
    case IniReader::Load::missing:
        text = textWhenMissing;
        break;
    case IniReader::Load::unreadable:
        errors << "mireholt: could not write " << path.string() << ": " << problem << std::endl;
        return false;
    case IniReader::Load::read:
        break;
    }
    const Values values = changes(text);
    if (values.empty() && load == IniReader::Load::read) return true;
    const std::optional<std::string> edited = withValues(text, values);
    if (!edited) {
        errors << "mireholt: could not write " << path.string() << ": a value that would not read back" << std::endl;
        return false;
    }
    return AtomicFile::write(path, *edited, errors);
}
