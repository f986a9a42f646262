#pragma once

#include <span>

// Every letter the game's languages write, as ranges of Unicode code points:
// the fonts of the HUD and the menus hold these glyphs, for whichever
// language is chosen, so a change of language needs no new font.
class Letters {
public:
    struct Range {
        char32_t first;
        char32_t last;
    };
    static std::span<const Range> ranges();
    static bool covers(char32_t codePoint);
    // The same ranges as Dear ImGui's font builder takes them: pairs of
    // 16-bit code points, ended by a zero.
    static const unsigned short* glyphRanges();
};
