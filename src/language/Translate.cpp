#include "language/Translate.h"

#include "language/Language.h"

#include <libintl.h>

#include <string_view>

std::string tr(const char* text) { return dgettext(Language::domain, text); }

std::string trn(const char* one, const char* many, unsigned long count) {
    return dngettext(Language::domain, one, many, count);
}

// The catalogue keys a string with a context as "context\004text"; without
// a translation gettext hands that key back, and the text after the mark is
// the string as written.
std::string trc(const char* context, const char* text) {
    const std::string key = std::string(context) + '\004' + text;
    const char* found = dgettext(Language::domain, key.c_str());
    return found == key.c_str() ? std::string(text) : std::string(found);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    const auto* next = values.begin();
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern.compare(at, 2, "%s") == 0 && next != values.end()) {
            text += *next++;
            ++at;
        } else if (pattern.compare(at, 2, "%%") == 0) {
            text += '%';
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}
