#include "files/SettingsTable.h"
#include "screens/SettingWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the menus say of a value the file spells its own way: each case sets
// one value as the settings file would and reads the words.
TEST(SettingWords, ValuesReadAsWordsNotAsTheFileSpellsThem) {
    struct Case {
        const char* key;
        const char* file;
        const char* words;
    };
    const Case cases[] = {
        {"invert_mouse", "true", "On"},
        {"vsync", "false", "Off"},
        {"effects_volume", "0.316", "32 %"},
        {"ambience_volume", "1", "100 %"},
        {"mouse_sensitivity", "0.005", "100 %"},
        {"mouse_sensitivity", "0.0025", "50 %"},
        {"field_of_view", "75", "75\u00b0"},
        {"frame_cap", "0", "None"},
        {"frame_cap", "60", "60 fps"},
        {"text_scale", "1.5", "150 %"},
        {"raw_mouse_motion", "automatic", "Automatic"},
        {"raw_mouse_motion", "false", "Off"},
        {"difficulty", "hard", "Hard"},
        {"screen_flashes", "reduced", "Reduced"},
        {"valley", "new", "New each round"},
        {"valley", "1234", "Seed 1234"},
        {"render_scale", "full", "Full"},
    };
    for (const Case& c : cases) {
        const SettingRow* row = SettingsTable::find(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        Settings settings;
        ASSERT_FALSE(row->read(c.file, settings).has_value()) << c.key << " = " << c.file;
        EXPECT_EQ(SettingWords::value(*row, settings), c.words) << c.key << " = " << c.file;
        // The file keeps its own spelling.
        EXPECT_EQ(row->show(settings), SettingsTable::find(c.key)->show(settings));
    }
}

// The gamepad's look speed reads as a share of the game's own speed: its
// default is 100 % whatever that speed is, twice it 200 %.
TEST(SettingWords, ASpeedIsAShareOfItsDefault) {
    const SettingRow* row = SettingsTable::find("gamepad_look_speed");
    ASSERT_NE(row, nullptr);
    Settings settings;
    EXPECT_EQ(SettingWords::value(*row, settings), "100 %");
    SettingsTable::setNumber(*row, settings, 2.0 * SettingsTable::number(*row, Settings()));
    EXPECT_EQ(SettingWords::value(*row, settings), "200 %");
}

}  // namespace
