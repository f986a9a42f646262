#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Which language the game speaks. The process runs in the C.UTF-8 locale
// whatever the desktop's, so numbers are read and written alike everywhere
// and the catalogues work where the desktop's locale was never generated;
// the language itself is gettext's LANGUAGE list, set from the choice.
class Language {
public:
    static constexpr const char* domain = "mireholt";

    // The setting's values in their order: "system" follows the desktop.
    static std::span<const char* const> choices();

    // Reads the catalogues from `catalogueFolder` (<folder>/<ll>/LC_MESSAGES/
    // mireholt.mo) and notes the desktop's language before any choice
    // replaces it. Follows the desktop until `choose` is called.
    static void start(const std::string& catalogueFolder);
    // One of choices(), in effect for every string translated from now on.
    static void choose(std::string_view choice);
    // The same by the choice's place in choices(), as the settings keep it.
    static void choose(std::size_t place) { choose(choices()[place]); }
    // The language in use as a two-letter code: "en", "fr", ... ("en" in the
    // C locale or with no language set at all).
    static std::string code();

private:
    // The desktop's wish as gettext reads it: LANGUAGE, else the first of
    // LC_ALL, LC_MESSAGES and LANG that is set; empty for none.
    static std::string desktopLanguages();
    static std::string& desktop();
    static std::string& inUse();
};
