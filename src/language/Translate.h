#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The words the player reads, in the language in use (see Language). The
// text domain's catalogue answers; a string it does not hold comes back as
// written, so English needs no catalogue of its own.
std::string tr(const char* text);
// "1 kill", "11 kills": the catalogue knows how many forms its language has.
std::string trn(const char* one, const char* many, unsigned long count);
// A short word whose sense its context settles ("Left" the key, not the side).
std::string trc(const char* context, const char* text);

// Marks a string for the catalogue where it is kept (a table's row) and
// translated later, where it is shown.
#define N_(text) text

// `pattern` with each "%s" replaced by the next of `values`, in order, and
// "%%" a percent sign: the catalogues keep the directives as printf's format
// check sees them.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);
// The same for a string that trc translates later in `context`.
#define NC_(context, text) text
