#include "language/Letters.h"

#include <algorithm>
#include <array>

namespace {

// ASCII and Latin-1 (French, German, Spanish, the "×" of a repeat), Latin
// Extended-A (Polish, the French "œ"), Russian's Cyrillic, and the dashes,
// quotes and ellipsis the translations set.
constexpr std::array<Letters::Range, 5> letterRanges = {{
    {0x0020, 0x007E},
    {0x00A0, 0x017F},
    {0x0400, 0x045F},
    {0x2010, 0x201E},
    {0x2026, 0x2026},
}};

constexpr auto imguiRanges = [] {
    std::array<unsigned short, 2 * letterRanges.size() + 1> pairs{};
    for (std::size_t i = 0; i < letterRanges.size(); ++i) {
        pairs[2 * i] = static_cast<unsigned short>(letterRanges[i].first);
        pairs[2 * i + 1] = static_cast<unsigned short>(letterRanges[i].last);
    }
    return pairs;
}();

}  // namespace

std::span<const Letters::Range> Letters::ranges() { return letterRanges; }

bool Letters::covers(char32_t codePoint) {
    return std::any_of(letterRanges.begin(), letterRanges.end(),
                       [codePoint](const Range& range) { return codePoint >= range.first && codePoint <= range.last; });
}

const unsigned short* Letters::glyphRanges() { return imguiRanges.data(); }
