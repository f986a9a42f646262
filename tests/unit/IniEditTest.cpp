#include "files/IniEdit.h"

#include <gtest/gtest.h>

namespace {

struct EditCase {
    const char* text;
    IniEdit::Values values;
    const char* expected;
};

TEST(IniEdit, ChangesOnlyTheValuesTheReaderKeeps) {
    const EditCase cases[] = {
        {"vsync = false\n", {{"vsync", "true"}}, "vsync = true\n"},
        {"vsync=false\n", {{"vsync", "true"}}, "vsync=true\n"},
        {"vsync: false\n", {{"vsync", "true"}}, "vsync: true\n"},
        {"  vsync   =   false   ; mine\n", {{"vsync", "true"}}, "  vsync   =   true   ; mine\n"},
        {"# mine\n\ncolour = blue\n; old\nvsync = false\nwidth = 9\n",
         {{"vsync", "true"}},
         "# mine\n\ncolour = blue\n; old\nvsync = true\nwidth = 9\n"},
        {"width = 1\r\nvsync = false\r\n", {{"vsync", "true"}}, "width = 1\r\nvsync = true\r\n"},
        {"vsync = false\nwidth = 1\nvsync = false\n", {{"vsync", "true"}}, "vsync = false\nwidth = 1\nvsync = true\n"},
        {"width = 1\n", {{"vsync", "true"}, {"width", "2"}}, "width = 2\nvsync = true\n"},
        {"width = 1", {{"vsync", "true"}}, "width = 1\nvsync = true\n"},
        {"width = 1\r\n", {{"vsync", "true"}}, "width = 1\r\nvsync = true\r\n"},
        {"", {{"vsync", "true"}}, "vsync = true\n"},
        {"vsync = false", {{"vsync", "true"}}, "vsync = true"},
        // An empty value keeps the comment after it a comment.
        {"vsync = ;c\n", {{"vsync", "true"}}, "vsync = true ;c\n"},
        {"vsync =\n", {{"vsync", "true"}}, "vsync =true\n"},
        // A key under a heading is another key; added keys stay above the heading.
        {"vsync = false\n[other]\nvsync = x\n", {{"vsync", "true"}}, "vsync = true\n[other]\nvsync = x\n"},
        {"width = 1\n[other]\nvsync = x\n", {{"vsync", "true"}}, "width = 1\nvsync = true\n[other]\nvsync = x\n"},
        {"\xEF\xBB\xBF  [other]\nvsync = x\n", {{"vsync", "true"}}, "\xEF\xBB\xBFvsync = true\n[other]\nvsync = x\n"},
        // An indented line continues the value above it: the key is written anew.
        {"vsync = false\n  more\n", {{"vsync", "true"}}, "vsync = false\n  more\nvsync = true\n"},
        {"\xEF\xBB\xBFvsync = false\n", {{"vsync", "true"}}, "\xEF\xBB\xBFvsync = true\n"},
    };
    for (const EditCase& c : cases) {
        EXPECT_EQ(IniEdit::withValues(c.text, c.values), c.expected) << c.text;
    }
}

// A line longer than the reader takes, before the edit or after it, would
// not read back: it is written plain.
TEST(IniEdit, OverlongLineBecomesAPlainOne) {
    for (const std::string& text : {"vsync = false ;" + std::string(300, 'x') + "\nwidth = 1\n",
                                    "vsync = f ;" + std::string(186, 'x') + "\nwidth = 1\n",
                                    "vsync = f" + std::string(300, '\x8c') + "\nwidth = 1\n"}) {
        EXPECT_EQ(IniEdit::withValues(text, {{"vsync", "true"}}), "vsync = true\nwidth = 1\n") << text.size();
    }
}

TEST(IniEdit, RefusesAValueThatWouldNotReadBack) {
    for (const char* value : {"a\nb", "a\rb", "a;b", " a", "a\t"}) {
        EXPECT_EQ(IniEdit::withValues("vsync = false\n", {{"vsync", value}}), std::nullopt) << value;
    }
}

}  // namespace
