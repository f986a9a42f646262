/*
 * Classifies the lines of an ini text one at a time and marks where an entry's value stands. scan
 * passes over blank lines and comments, then hands the line to heading or entry unless it
 * continues an earlier entry. The result depends on the lines before it through previousName,
 * inSection and first, so one scanner must be given all lines of a single text in order.
 */
#include "files/IniLineScanner.h"

#include "files/IniReader.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// Where inih stops looking for one of `stops`: there, at an inline comment
// (a ';' after a space) or at the end.
std::size_t findStop(std::string_view line, std::size_t from, std::string_view stops) {
    bool afterSpace = false;
    for (std::size_t at = from; at < line.size(); ++at) {
        if (stops.find(line[at]) != std::string_view::npos || (afterSpace && line[at] == ';')) return at;
        afterSpace = IniLineScanner::blank(line[at]);
    }
    return line.size();
}

}  // namespace

bool IniLineScanner::blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

IniLine IniLineScanner::scan(std::string_view raw) {
    // inih sees a line up to its buffer's length and its first NUL.
    std::string_view line = raw.substr(0, std::min(raw.size(), IniReader::longestLine));
    // Only the tail is cut, and start moves instead of the front, so positions found here also
    // hold in raw.
    line = line.substr(0, line.find('\0'));
    std::size_t start = std::exchange(first, false) && line.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
    while (!line.empty() && blank(line.back())) line.remove_suffix(1);
    while (start < line.size() && blank(line[start])) ++start;
    IniLine result;
    result.inSection = inSection;
    if (start == line.size() || line[start] == ';' || line[start] == '#') return result;
    // A byte order mark also makes start non-zero, but no entry has been read by then, so the
    // first line is not taken for a continuation.
    if (!previousName.empty() && start > 0) {
        result.type = IniLine::Type::continuation;
        result.name = previousName;
    } else if (line[start] == '[') {
        heading(line, start, result);
    } else {
        entry(line, start, result);
    }
    return result;
}

void IniLineScanner::heading(std::string_view line, std::size_t start, IniLine& result) {
    const std::size_t end = findStop(line, start + 1, "]");
    if (end == line.size() || line[end] != ']') return;
    result.type = IniLine::Type::heading;
    // "[]" closes at start + 1, so it leads back outside the sections.
    result.opensSection = inSection = end > start + 1;
    previousName.clear();
}

void IniLineScanner::entry(std::string_view line, std::size_t start, IniLine& result) {
    const std::size_t separator = findStop(line, start, "=:");
    if (separator == line.size() || line[separator] == ';') return;
    std::string_view name = line.substr(start, separator - start);
    while (!name.empty() && blank(name.back())) name.remove_suffix(1);
    result.type = IniLine::Type::entry;
    result.name = previousName = std::string(name);
    // With no stops only an inline comment ends the value: "speed = 5 ; fast" gives 10 here, and
    // the trimming below leaves 8 to 9.
    result.valueEnd = findStop(line, separator + 1, "");
    result.valueStart = separator + 1;
    while (result.valueStart < result.valueEnd && blank(line[result.valueStart])) ++result.valueStart;
    while (result.valueEnd > result.valueStart && blank(line[result.valueEnd - 1])) --result.valueEnd;
}
