/*
 * Loads small ini files, feeds their text to inih and converts the values it finds. load tells a
 * missing file from an unreadable one, and readAtStart turns that into a text or a message. parse
 * lends inih a LineSource in place of a file: nextLine fills the buffer and counts, and onEntry
 * passes each entry on with that count. The converters stand apart from this and return nothing
 * for a value they refuse, leaving the report to the caller.
 */
#include "files/IniReader.h"
#include "language/Translate.h"

#include <ini.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

// The two extra bytes are the line break and the NUL that nextLine adds; a different inih buffer
// would cut lines elsewhere than longestLine says.
static_assert(IniReader::longestLine + 2 == INI_MAX_LINE);

namespace {

// Gives inih exactly one line of the text per call, so the calls count the
// lines: a line longer than inih's buffer is cut and the rest of it dropped,
// where fgets would hand the rest on as a line of its own.
struct LineSource {
    std::string_view text;
    std::size_t next = 0;
    int line = 0;
    bool lineCut = false;
};

char* nextLine(char* buffer, int size, void* stream) {
    auto& source = *static_cast<LineSource*>(stream);
    if (source.next >= source.text.size() || size < 2) {
        return nullptr;
    }
    const std::string_view rest = source.text.substr(source.next);
    const std::size_t newline = rest.find('\n');
    const std::size_t length = newline == std::string_view::npos ? rest.size() : newline;
    // With a buffer of 200, a line of 250 characters keeps 198, while next still moves on by 251,
    // past the dropped rest and the line break.
    const std::size_t kept = std::min(length, static_cast<std::size_t>(size - 2));
    std::memcpy(buffer, rest.data(), kept);
    buffer[kept] = '\n';
    buffer[kept + 1] = '\0';
    source.next += newline == std::string_view::npos ? length : length + 1;
    // Describes the line just handed over, so onEntry has to read it before the next call.
    source.lineCut = kept < length;
    ++source.line;
    return buffer;
}

// Points at locals of parse and so is valid only while that call runs; tooLong may be null.
struct Visit {
    LineSource* source;
    const IniReader::Entry* entry;
    bool* tooLong;
};

int onEntry(void* user, const char* section, const char* name, const char* value) {
    const auto& visit = *static_cast<Visit*>(user);
    // Set before the entry is called, so the callback can already read it, and set back to false
    // by the next entry that fits.
    if (visit.tooLong != nullptr) {
        *visit.tooLong = visit.source->lineCut;
    }
    (*visit.entry)(section, name, value, visit.source->line);
    // Always carry on: the caller reports what it rejects, one line each.
    return 1;
}

std::string_view trimmed(std::string_view value) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!value.empty() && blank(value.front())) value.remove_prefix(1);
    while (!value.empty() && blank(value.back())) value.remove_suffix(1);
    return value;
}

template <typename Number>
std::optional<Number> toNumber(std::string_view value) {
    value = trimmed(value);
    // from_chars takes a leading '-' but no '+'.
    if (!value.empty() && value.front() == '+') {
        value.remove_prefix(1);
    }
    Number number{};
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // Refuses a number out of range as well as an empty value or one with text left over: "800x"
    // stops at the 'x', short of the end.
    if (value.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

IniReader::Load IniReader::load(const std::filesystem::path& path, std::string& text, std::string& problem) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Tested before the error code, which may be set for a missing file too.
    if (status.type() == std::filesystem::file_type::not_found) {
        return Load::missing;
    }
    // Must come before the file is opened, since opening a pipe can already block.
    if (error || status.type() != std::filesystem::file_type::regular) {
        problem = error ? error.message() : tr("not a regular file");
        return Load::unreadable;
    }
    std::ifstream file(path, std::ios::binary);
    // One byte more than allowed, so that a file of exactly 65536 bytes passes and a larger one
    // shows by filling the extra byte.
    std::string buffer(largestFile + 1, '\0');
    file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // A file shorter than the buffer ends in both eof and fail, which is the normal case here.
    if (file.bad() || (!file && !file.eof())) {
        problem = std::strerror(errno);
        return Load::unreadable;
    }
    if (static_cast<std::size_t>(file.gcount()) > largestFile) {
        problem = fill(tr("larger than %s KiB"), {std::to_string(largestFile / 1024)});
        return Load::unreadable;
    }
    // Cuts off the unused zero bytes; text is assigned only now, so a failed load leaves it as it
    // was.
    buffer.resize(static_cast<std::size_t>(file.gcount()));
    text = std::move(buffer);
    return Load::read;
}

std::optional<std::string> IniReader::readAtStart(const std::filesystem::path& path, std::ostream& errors,
                                                  std::string_view instead, bool* missing) {
    // Cleared first, so the caller's flag is also right for an empty path or an unreadable file.
    if (missing != nullptr) *missing = false;
    if (path.empty()) return std::nullopt;
    std::string text;
    std::string problem;
    switch (load(path, text, problem)) {
    case Load::missing:
        if (missing != nullptr) *missing = true;
        return std::nullopt;
    case Load::unreadable:
        errors << "mireholt: " << fill(tr("%s: cannot be read (%s); %s"), {path.string(), problem, instead})
               << std::endl;
        return std::nullopt;
    case Load::read:
        break;
    }
    return text;
}

int IniReader::parse(std::string_view text, const Entry& entry, bool* tooLong) {
    LineSource source{text};
    Visit visit{&source, &entry, tooLong};
    // inih reports failures of its own as negative numbers; these become 0, so a positive result
    // is a line number.
    return std::max(ini_parse_stream(nextLine, &source, onEntry, &visit), 0);
}

void IniReader::writeName(std::ostream& out, std::string_view section, std::string_view name) {
    if (!section.empty()) {
        out << '[' << section << "] ";
    }
    out << name;
}

// The words must match exactly once trimmed, so "True" gives nothing.
std::optional<bool> IniReader::toBool(std::string_view value) {
    value = trimmed(value);
    for (const char* yes : {"true", "yes", "on", "1"}) {
        if (value == yes) return true;
    }
    for (const char* no : {"false", "no", "off", "0"}) {
        if (value == no) return false;
    }
    return std::nullopt;
}

std::optional<int> IniReader::toInt(std::string_view value) { return toNumber<int>(value); }

namespace {

template <typename Number>
std::optional<Number> finite(std::optional<Number> number) {
    // from_chars also reads "inf" and "nan", which are refused here.
    if (number && !std::isfinite(*number)) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<float> IniReader::toFloat(std::string_view value) { return finite(toNumber<float>(value)); }

std::optional<double> IniReader::toDouble(std::string_view value) { return finite(toNumber<double>(value)); }

// The shortest text that reads back, as a decimal down to 0.0001 ("0.0005",
// where the shortest of all would be "5e-04").
std::string IniReader::fromFloat(float value) {
    std::array<char, 32> text;
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // to_chars writes no terminating NUL, so the end comes from its result.
    return std::string(text.data(), result.ptr);
}
