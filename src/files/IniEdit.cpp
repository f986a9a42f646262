#include "files/IniEdit.h"

#include "files/AtomicFile.h"
#include "files/IniReader.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Where inih stops looking for one of `stops`: there, at an inline comment
// (a ';' after a space) or at the end.
std::size_t findStop(std::string_view line, std::size_t from, std::string_view stops) {
    bool afterSpace = false;
    for (std::size_t at = from; at < line.size(); ++at) {
        if (stops.find(line[at]) != std::string_view::npos || (afterSpace && line[at] == ';')) return at;
        afterSpace = blank(line[at]);
    }
    return line.size();
}

// One line as inih sees it: the reader's rules, followed here so that the
// line edited is the one the reader takes the value from.
struct Line {
    enum class Type { other, heading, entry, continuation };
    Type type = Type::other;
    // The entry's key, or for a continuation the key it continues.
    std::string name;
    // Under a heading (read before the line); a heading that starts a section.
    bool inSection = false;
    bool opensSection = false;
    std::size_t valueStart = 0;
    std::size_t valueEnd = 0;
};

class LineScanner {
public:
    bool inSectionNow() const { return inSection; }

    Line scan(std::string_view raw, bool first) {
        // inih sees a line up to its buffer's length and its first NUL.
        std::string_view line = raw.substr(0, std::min(raw.size(), IniReader::longestLine));
        line = line.substr(0, line.find('\0'));
        std::size_t start = first && line.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
        while (!line.empty() && blank(line.back())) line.remove_suffix(1);
        while (start < line.size() && blank(line[start])) ++start;
        Line result;
        result.inSection = inSection;
        if (start == line.size() || line[start] == ';' || line[start] == '#') return result;
        if (!previousName.empty() && start > 0) {
            result.type = Line::Type::continuation;
            result.name = previousName;
        } else if (line[start] == '[') {
            heading(line, start, result);
        } else {
            entry(line, start, result);
        }
        return result;
    }

private:
    void heading(std::string_view line, std::size_t start, Line& result) {
        const std::size_t end = findStop(line, start + 1, "]");
        if (end == line.size() || line[end] != ']') return;
        result.type = Line::Type::heading;
        result.opensSection = inSection = end > start + 1;
        previousName.clear();
    }

    void entry(std::string_view line, std::size_t start, Line& result) {
        const std::size_t separator = findStop(line, start, "=:");
        if (separator == line.size() || line[separator] == ';') return;
        std::string_view name = line.substr(start, separator - start);
        while (!name.empty() && blank(name.back())) name.remove_suffix(1);
        result.type = Line::Type::entry;
        result.name = previousName = std::string(name);
        result.valueEnd = findStop(line, separator + 1, "");
        result.valueStart = separator + 1;
        while (result.valueStart < result.valueEnd && blank(line[result.valueStart])) ++result.valueStart;
        while (result.valueEnd > result.valueStart && blank(line[result.valueEnd - 1])) --result.valueEnd;
    }

    std::string previousName;
    bool inSection = false;
};

bool readsBackAsWritten(std::string_view value) {
    if (value.find_first_of(";\n\r") != std::string_view::npos || value.find('\0') != std::string_view::npos) {
        return false;
    }
    return value.empty() || (!blank(value.front()) && !blank(value.back()));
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
std::optional<std::size_t> lineOfValue(const std::vector<Line>& lines, std::string_view key) {
    for (std::size_t index = lines.size(); index-- > 0;) {
        const Line& line = lines[index];
        if (line.inSection || line.name != key) continue;
        if (line.type == Line::Type::entry) return index;
        if (line.type == Line::Type::continuation) return std::nullopt;
    }
    return std::nullopt;
}

void replaceValue(std::string& raw, const Line& line, std::string_view key, std::string_view value) {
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

// Where added keys go: the end, unless a heading holds it, then before the
// first heading (which loses its indent, so it stays a heading after them).
// A byte order mark stays the text's first bytes, ahead of the added lines.
std::size_t placeForAdded(std::vector<std::string>& raw, const std::vector<Line>& lines, bool endsInSection,
                          std::string& added) {
    if (!endsInSection) return raw.size();
    std::size_t heading = 0;
    while (!lines[heading].opensSection) ++heading;
    if (heading == 0 && raw[0].starts_with(byteOrderMark)) {
        raw[0].erase(0, byteOrderMark.size());
        added.insert(0, byteOrderMark);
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
    std::vector<Line> lines;
    LineScanner scanner;
    for (const std::string& line : raw) lines.push_back(scanner.scan(line, lines.empty()));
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
