#pragma once

#include <string>
#include <string_view>

// The code points of UTF-8 text, as the catalogues write it. A byte that
// starts no valid sequence stands for U+FFFD, so broken text still shows a
// mark in its place instead of swallowing the letters after it.
class Utf8 {
public:
    static constexpr char32_t replacement = 0xFFFD;
    static std::u32string decode(std::string_view text);
};
