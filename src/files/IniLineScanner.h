#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One line of an ini text as inih sees it.
struct IniLine {
    enum class Type { other, heading, entry, continuation };
    Type type = Type::other;
    // The entry's key, or for a continuation the key it continues.
    std::string name;
    // Under a heading (as it stood before the line); a heading that starts a section.
    bool inSection = false;
    bool opensSection = false;
    // Where an entry's value stands in the line.
    std::size_t valueStart = 0;
    std::size_t valueEnd = 0;
};

// inih's rules for the lines of a text, read one after the other, followed
// here so that an edit changes the line the reader takes a value from: a
// line cut at the reader's longest and at a NUL, the byte order mark, ';' and
// '#' comments, an inline comment after a space, '=' or ':', headings, and an
// indented line continuing the entry above it.
class IniLineScanner {
public:
    static constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // What inih trims: the C library's spaces.
    static bool blank(char c);

    // The next line, without its line break or with it.
    IniLine scan(std::string_view raw);
    // Whether the text so far ends under a heading.
    bool inSectionNow() const { return inSection; }

private:
    void heading(std::string_view line, std::size_t start, IniLine& result);
    void entry(std::string_view line, std::size_t start, IniLine& result);

    std::string previousName;
    bool inSection = false;
    bool first = true;
};
