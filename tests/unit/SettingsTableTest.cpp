/*
 * Checks that the settings table agrees with itself and that its editing calls stay within what
 * its rows allow. Values enter a Settings as text through a row's reader and come back as text
 * through show, so most expectations are the strings themselves. Rules meant for the whole table
 * loop over its rows, while nudge, setNumber and resetOptions are tried on named keys with exact
 * results.
 */
#include "files/SettingsTable.h"

#include "files/SettingsFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const SettingRow& row(const char* key) {
    const SettingRow* found = SettingsTable::find(key);
    EXPECT_NE(found, nullptr) << key;
    return *found;
}

// The reader returns nullopt when it accepts the text, and anything else fails the calling test;
// settings other than the key's keep their defaults.
Settings reading(const char* key, const char* value) {
    Settings settings;
    EXPECT_EQ(row(key).read(value, settings), std::nullopt) << key << " = " << value;
    return settings;
}

// The range a number row shows is the one its reader keeps to.
TEST(SettingsTable, NumberRowsReadExactlyTheirRange) {
    for (const SettingRow& entry : SettingsTable::rows()) {
        if (entry.kind != SettingRow::Kind::number && entry.kind != SettingRow::Kind::whole) continue;
        // Default stream formatting keeps six significant digits, so a bound and its neighbour one
        // step away must differ within those digits to be told apart.
        const auto reads = [&](double value) {
            Settings settings;
            std::ostringstream text;
            text << value;
            return !entry.read(text.str(), settings);
        };
        const double step = entry.range.step;
        EXPECT_TRUE(reads(entry.range.highest)) << entry.key;
        EXPECT_FALSE(reads(entry.range.highest + step)) << entry.key;
        // The lowest value may itself be excluded, so the row's own flag decides whether it must
        // be read or refused.
        EXPECT_EQ(reads(entry.range.lowest), entry.range.lowestIncluded) << entry.key;
        EXPECT_FALSE(reads(entry.range.lowest - step)) << entry.key;
        // With a step of zero or less, the two probes outside the range would land on its ends or
        // inside it.
        EXPECT_GT(step, 0.0) << entry.key;
    }
}

TEST(SettingsTable, EveryRowIsNamedAndItsDefaultIsOneOfItsValues) {
    const Settings defaults;
    for (const SettingRow& entry : SettingsTable::rows()) {
        EXPECT_STRNE(entry.label, "") << entry.key;
        // Comparing addresses demands the very row, so two rows sharing a key would fail here.
        EXPECT_EQ(SettingsTable::find(entry.key), &entry);
        if (entry.kind == SettingRow::Kind::choice) {
            EXPECT_NE(std::find(entry.choices.begin(), entry.choices.end(), entry.show(defaults)), entry.choices.end())
                << entry.key;
        }
        Settings settings;
        // What show prints must be text the same row can read back.
        EXPECT_EQ(entry.read(entry.show(defaults), settings), std::nullopt) << entry.key;
    }
    EXPECT_EQ(SettingsTable::find("colour"), nullptr);
    EXPECT_FALSE(row("width").inOptions);
    EXPECT_TRUE(row("fullscreen").inOptions);
}

struct NudgeCase {
    const char* key;
    const char* from;
    int steps;
    const char* expected;
};

TEST(SettingsTable, NudgeStepsWithinTheRowsValues) {
    // Numbers stop at their ends and land on multiples of the step: 0.0037 goes to 0.004, not
    // 0.0042. Switches and raw_mouse_motion wrap round: five steps over its three values equal
    // two, from automatic past true to false. A valley of 7 goes forward to new and back to
    // classic.
    const NudgeCase cases[] = {
        {"mouse_sensitivity", "0.005", 10, "0.01"},
        {"mouse_sensitivity", "0.0005", -1, "0.0005"},
        {"mouse_sensitivity", "0.0037", 1, "0.004"},
        {"effects_volume", "1", 1, "1"},
        {"effects_volume", "0.1", -3, "0"},
        {"text_scale", "1", -1, "0.95"},
        {"field_of_view", "81.1", 1, "82"},
        {"frame_cap", "0", 1, "10"},
        {"frame_cap", "1000", 3, "1000"},
        {"invert_mouse", "false", 1, "true"},
        {"invert_mouse", "false", 2, "false"},
        {"invert_mouse", "true", -1, "false"},
        {"raw_mouse_motion", "automatic", 1, "true"},
        {"raw_mouse_motion", "automatic", 5, "false"},
        {"raw_mouse_motion", "false", -1, "true"},
        {"render_scale", "automatic", -1, "automatic"},
        {"difficulty", "normal", 1, "hard"},
        {"screen_flashes", "full", 2, "off"},
        {"valley", "classic", 1, "new"},
        {"valley", "7", 1, "new"},
        {"valley", "7", -1, "classic"},
        {"vsync", "true", 0, "true"},
    };
    for (const NudgeCase& c : cases) {
        Settings settings = reading(c.key, c.from);
        SettingsTable::nudge(row(c.key), settings, c.steps);
        EXPECT_EQ(row(c.key).show(settings), c.expected) << c.key << " from " << c.from << " by " << c.steps;
    }
}

TEST(SettingsTable, SetNumberKeepsToTheRange) {
    // A whole row rounds, so 59.6 becomes 60, and values outside the range move to its nearest
    // allowed end.
    const struct {
        const char* key;
        double value;
        const char* expected;
    } cases[] = {
        {"frame_cap", 59.6, "60"},           {"frame_cap", -4, "0"},
        {"effects_volume", 2, "1"},          {"effects_volume", 0.3, "0.3"},
        {"mouse_sensitivity", -1, "0.0005"}, {"width", 0, "1"},
    };
    for (const auto& c : cases) {
        Settings settings;
        SettingsTable::setNumber(row(c.key), settings, c.value);
        EXPECT_EQ(row(c.key).show(settings), c.expected) << c.key << " set to " << c.value;
        EXPECT_DOUBLE_EQ(SettingsTable::number(row(c.key), settings), std::stod(c.expected)) << c.key;
    }
}

TEST(SettingsTable, ResetOptionsKeepsOnlyTheWindowsSize) {
    std::ostringstream errors;
    Settings settings = SettingsFile::parse(
        "width = 800\nheight = 600\nvsync = true\nvalley = 7\nfullscreen = true\nmouse_sensitivity = 0.5\n",
        "settings.ini", errors);
    SettingsTable::resetOptions(settings);
    Settings expected;
    expected.width = 800;
    expected.height = 600;
    // Comparing the whole struct also catches a setting that the reset missed, such as the valley
    // of 7 read above.
    EXPECT_EQ(settings, expected);
}

}  // namespace
