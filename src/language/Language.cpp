#include "language/Language.h"

#include <libintl.h>

#include <array>
#include <clocale>
#include <cstdlib>

// glibc's count of catalogue changes: a translation cached under an older
// count is looked up again (the gettext manual's way to switch LANGUAGE).
extern "C" int _nl_msg_cat_cntr;

namespace {

constexpr std::array<const char*, 7> choiceNames = {"system", "en", "de", "es", "fr", "pl", "ru"};

// "de_DE.UTF-8" and "de_DE@euro" name the language gettext calls "de_DE".
std::string withoutCodeset(std::string locale) { return locale.substr(0, locale.find_first_of(".@")); }

bool isPlainC(const std::string& locale) { return locale.empty() || locale == "C" || locale == "POSIX"; }

}  // namespace

std::span<const char* const> Language::choices() { return choiceNames; }

std::string& Language::desktop() {
    static std::string languages;
    return languages;
}

std::string& Language::inUse() {
    static std::string languages;
    return languages;
}

std::string Language::desktopLanguages() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        const std::string locale = withoutCodeset(value);
        return isPlainC(locale) ? std::string() : locale;
    }
    return {};
}

void Language::start(const std::string& catalogueFolder) {
    desktop() = desktopLanguages();
    // C.UTF-8 is built into glibc: it needs no generated locale, keeps the C
    // numbers and lets gettext honour LANGUAGE (the plain C locale would not).
    if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) std::setlocale(LC_ALL, "C");
    bindtextdomain(domain, catalogueFolder.c_str());
    bind_textdomain_codeset(domain, "UTF-8");
    textdomain(domain);
    choose("system");
}

void Language::choose(std::string_view choice) {
    inUse() = choice == "system" ? desktop() : std::string(choice);
    setenv("LANGUAGE", inUse().c_str(), 1);
    ++_nl_msg_cat_cntr;
}

std::string Language::code() {
    const std::string& languages = inUse();
    const std::string first = languages.substr(0, languages.find_first_of(":_"));
    return first.empty() ? "en" : first;
}
