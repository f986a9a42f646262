// The game's words through the built catalogues (the tests run in the game
// folder, whose locale/ holds them), the desktop's language where its locale
// was never generated, and the files' numbers under a decimal comma.

#include "files/RecordsFile.h"
#include "files/SettingsFile.h"
#include "files/SettingsTable.h"
#include "language/Language.h"
#include "language/Letters.h"
#include "language/Translate.h"
#include "language/Utf8.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Every test starts from a desktop that names no language and leaves the
// process as the other tests expect it: the C locale, where gettext answers
// with the strings as written.
class Words : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LOCPATH"}) unsetenv(name);
    }
    void TearDown() override {
        SetUp();
        Language::start("locale");
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(Words, EachChoiceSpeaksItsLanguageAndEnglishIsAsWritten) {
    Language::start("locale");
    struct Case {
        const char* choice;
        const char* toggle;
        const char* key;
    };
    for (const Case& c : {Case{"en", "[sound activated]", "Escape"}, Case{"de", "[Ton an]", "Esc"},
                          Case{"fr", "[son activé]", "Échap"}, Case{"es", "[sonido activado]", "Esc"},
                          Case{"pl", "[dźwięk włączony]", "Esc"}, Case{"ru", "[звук включён]", "Esc"}}) {
        Language::choose(c.choice);
        EXPECT_EQ(tr("[sound activated]"), c.toggle) << c.choice;
        EXPECT_EQ(trc("key", "Escape"), c.key) << c.choice;
        EXPECT_EQ(Language::code(), c.choice);
    }
    // The context keeps the key apart from the pause menu's word.
    Language::choose("de");
    EXPECT_EQ(trc("key", "Left"), "Links");
    EXPECT_EQ(trc("no such context", "Left"), "Left");
}

TEST_F(Words, PluralsTakeTheFormsOfTheLanguage) {
    Language::start("locale");
    struct Case {
        const char* choice;
        unsigned long count;
        const char* words;
    };
    for (const Case& c : {Case{"en", 1, "%s kill"}, Case{"en", 11, "%s kills"}, Case{"fr", 0, "%s victime"},
                          Case{"fr", 2, "%s victimes"}, Case{"pl", 1, "%s ubity"}, Case{"pl", 3, "%s ubite"},
                          Case{"pl", 5, "%s ubitych"}, Case{"pl", 22, "%s ubite"}, Case{"pl", 12, "%s ubitych"},
                          Case{"ru", 1, "%s зверь"}, Case{"ru", 21, "%s зверь"}, Case{"ru", 11, "%s зверей"},
                          Case{"ru", 4, "%s зверя"}}) {
        Language::choose(c.choice);
        EXPECT_EQ(trn("%s kill", "%s kills", c.count), c.words) << c.choice << " " << c.count;
    }
}

// A fresh system has C.UTF-8 alone: the desktop's de_DE.UTF-8 is no locale
// there, and its language must still be German.
TEST_F(Words, TheDesktopsLanguageHoldsWithoutItsLocale) {
    struct Case {
        const char* variable;
        const char* value;
        const char* code;
        const char* toggle;
    };
    for (const Case& c :
         {Case{"LANG", "de_DE.UTF-8", "de", "[Ton an]"}, Case{"LC_MESSAGES", "ru_RU.UTF-8", "ru", "[звук включён]"},
          Case{"LANGUAGE", "pl:de", "pl", "[dźwięk włączony]"}, Case{"LANG", "C.UTF-8", "en", "[sound activated]"}}) {
        SetUp();
        setenv(c.variable, c.value, 1);
        Language::start("locale");
        EXPECT_EQ(Language::code(), c.code) << c.variable << "=" << c.value;
        EXPECT_EQ(tr("[sound activated]"), c.toggle) << c.variable << "=" << c.value;
    }
    // LANGUAGE comes before LANG, and an explicit choice before both.
    setenv("LANG", "fr_FR.UTF-8", 1);
    setenv("LANGUAGE", "es", 1);
    Language::start("locale");
    EXPECT_EQ(Language::code(), "es");
    Language::choose("ru");
    EXPECT_EQ(Language::code(), "ru");
    Language::choose("system");
    EXPECT_EQ(Language::code(), "es");
}

TEST_F(Words, FillKeepsItsValuesInOrder) {
    EXPECT_EQ(fill("Survived %s, %s", {"1:05", "3 kills"}), "Survived 1:05, 3 kills");
    EXPECT_EQ(fill("no values %s", {}), "no values %s");
    EXPECT_EQ(fill("100%", {"x"}), "100%");
}

// The HUD's atlas and the menus' font hold Letters' ranges: every letter a
// shipped catalogue writes must be among them, or it shows as a question mark.
TEST(Letters, CoverEveryLetterOfTheCatalogues) {
    const std::filesystem::path catalogues = std::filesystem::path(MIREHOLT_FIXTURE_DIR) / ".." / ".." / "po";
    for (const char* language : {"de", "es", "fr", "pl", "ru"}) {
        std::ifstream file(catalogues / (std::string(language) + ".po"));
        ASSERT_TRUE(file) << language;
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (char32_t point : Utf8::decode(text)) {
            if (point < U' ') continue;
            EXPECT_TRUE(Letters::covers(point)) << language << ": U+" << std::hex << unsigned(point);
        }
    }
    EXPECT_FALSE(Letters::covers(U'\u4E00'));
}

TEST(Utf8, DecodesEveryLengthAndMarksBrokenBytes) {
    struct Case {
        std::string text;
        std::u32string points;
    };
    for (const Case& c : {Case{"Ab", U"Ab"}, Case{"é×", U"é×"}, Case{"łЖ„", U"łЖ„"},
                          Case{"\xF0\x9F\x90\xBB", U"\U0001F43B"}, Case{"a\xFFz", U"a\uFFFDz"}, Case{"\xC3", U"\uFFFD"},
                          Case{"\xE2\x80z", U"\uFFFD\uFFFDz"}, Case{"\xC0\xAF", U"\uFFFD\uFFFD"}}) {
        EXPECT_EQ(Utf8::decode(c.text), c.points) << c.text;
    }
}

// Numbers in the files read and write alike under every language. The test
// makes a German locale of its own (the machine may have none), whose
// decimal separator is a comma.
class DecimalComma : public Words {
protected:
    void SetUp() override {
        Words::SetUp();
        setenv("LOCPATH", MIREHOLT_TEST_LOCALES, 1);
    }
};

TEST_F(DecimalComma, TheGameKeepsTheCNumbersWhateverTheDesktopsLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the test's locale in " MIREHOLT_TEST_LOCALES;
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    Language::start("locale");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.2f", 0.25);
    EXPECT_STREQ(printed, "0.25");
    EXPECT_EQ(Language::code(), "de");
}

TEST_F(DecimalComma, SettingsAndRecordsReadBackTheirFractions) {
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    Language::start("locale");
    Language::choose("de");
    // Whatever put the process in the comma's locale, the files stay C.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mireholt-decimal-comma";
    std::filesystem::create_directories(folder);

    Settings settings;
    settings.mouseSensitivity = 0.0035f;
    settings.textScale = 1.25f;
    settings.language = Settings::LanguageChoice::de;
    std::ostringstream errors;
    ASSERT_TRUE(SettingsFile::save(folder / "settings.ini", settings, errors)) << errors.str();
    std::ifstream written(folder / "settings.ini");
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("mouse_sensitivity = 0.0035\n"), std::string::npos);
    EXPECT_NE(text.find("text_scale = 1.25\n"), std::string::npos);
    EXPECT_EQ(SettingsFile::load(folder / "settings.ini", errors), settings);
    EXPECT_EQ(errors.str(), "");

    Records records;
    records.at(Difficulty::normal).bestSeconds = 65.75;
    ASSERT_TRUE(RecordsFile::save(folder / "records.ini", records, errors)) << errors.str();
    EXPECT_EQ(RecordsFile::load(folder / "records.ini", errors).at(Difficulty::normal).bestSeconds, 65.75);
    EXPECT_EQ(errors.str(), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
