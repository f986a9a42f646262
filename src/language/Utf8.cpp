/*
 * Turns bytes into code points in one pass: the lead byte fixes a sequence's length, and each
 * follower adds six bits.
 */
#include "language/Utf8.h"

namespace {

// How many bytes follow a sequence's first byte, or -1 for a byte that
// cannot start one.
int followersOf(unsigned char lead) {
    if (lead < 0x80) return 0;
    // C0 and C1 are refused because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead < 0xE0) return 1;
    if (lead >= 0xE0 && lead < 0xF0) return 2;
    if (lead >= 0xF0 && lead < 0xF5) return 3;
    return -1;
}

bool isFollower(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
    static constexpr unsigned char leadMask[] = {0x7F, 0x1F, 0x0F, 0x07};
    std::u32string points;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int followers = followersOf(lead);
        bool whole = followers >= 0 && at + static_cast<std::size_t>(followers) < text.size();
        char32_t point = whole ? lead & leadMask[followers] : 0;
        for (int i = 1; whole && i <= followers; ++i) {
            const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
            whole = isFollower(next);
            // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(whole ? point : replacement);
        // A broken sequence gives up only its first byte: C3 41 yields U+FFFD, then 0x41 is read
        // afresh as "A".
        at += whole ? static_cast<std::size_t>(followers) + 1 : 1;
    }
    return points;
}
