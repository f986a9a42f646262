#include "app/CommandLine.h"
#include "files/SettingsHelp.h"
#include "files/SettingsTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string fileText(const char* path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string collapsedBlanks(const std::string& text) { return std::regex_replace(text, std::regex("\\s+"), " "); }

std::string defaultOf(const SettingRow& row) { return row.show(Settings()); }

// The text from `start` to the next row's start (or the end), each row found
// in the table's order: a row left out, or one out of order, is not found.
void expectEveryRow(const std::string& text, const std::string& before, const std::string& after,
                    const std::string& end) {
    std::size_t at = 0;
    const auto rows = SettingsTable::rows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        SCOPED_TRACE(rows[index].key);
        const std::size_t start = text.find(before + rows[index].key + after, at);
        ASSERT_NE(start, std::string::npos);
        const std::string next = index + 1 < rows.size() ? before + rows[index + 1].key + after : end;
        const std::size_t stop = text.find(next, start);
        ASSERT_NE(stop, std::string::npos);
        const std::string paragraph = collapsedBlanks(text.substr(start, stop - start));
        EXPECT_NE(paragraph.find(collapsedBlanks(rows[index].comment)), std::string::npos) << paragraph;
        EXPECT_NE(paragraph.find(defaultOf(rows[index]) + " by default"), std::string::npos) << paragraph;
        at = stop;
    }
}

}  // namespace

TEST(SettingsHelp, HelpListsEveryRowWithItsMeaningAndDefault) {
    std::ostringstream out;
    CommandLine::printHelp(out, "/c/settings.ini", "/s/state.ini", "/s/records.ini");
    expectEveryRow(out.str(), "\n  ", " ", "\n\n");
}

TEST(SettingsHelp, HelpsSettingsFitATerminalOf80Columns) {
    std::ostringstream out;
    SettingsHelp::printPlain(out);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 80u) << line;
}

// The page the build wrote: a page made before a row was added lacks it.
TEST(SettingsHelp, ManualPageListsEveryRowWithItsMeaningAndDefault) {
    const std::string page = fileText(MIREHOLT_MANUAL_PAGE);
    ASSERT_NE(page.find(".SH SETTINGS"), std::string::npos);
    expectEveryRow(page.substr(page.find(".SH SETTINGS")), ".TP\n.B ", "\n", ".SH ");
}

// The README shows a settings file as the game writes it at first: every
// key in the table's order with its default.
TEST(SettingsHelp, ReadmeShowsEveryKeyWithItsDefault) {
    const std::string readme = fileText(MIREHOLT_README);
    const std::size_t section = readme.find("## Settings and what the game remembers");
    ASSERT_NE(section, std::string::npos);
    const std::size_t start = readme.find("```ini\n", section);
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = readme.find("```", start + 7);
    std::istringstream block(readme.substr(start + 7, end - start - 7));
    std::vector<std::pair<std::string, std::string>> shown;
    const std::regex keyLine(R"(^(\w+) = ([^ ;]+)\s*(;.*)?$)");
    for (std::string line; std::getline(block, line);) {
        std::smatch match;
        EXPECT_TRUE(std::regex_match(line, match, keyLine)) << line;
        shown.emplace_back(match[1], match[2]);
    }
    std::vector<std::pair<std::string, std::string>> table;
    for (const SettingRow& row : SettingsTable::rows()) table.emplace_back(row.key, defaultOf(row));
    EXPECT_EQ(shown, table);
}
