#pragma once

#include <cstdint>

// Which valley a round is played in: the classic one, the one a seed gives,
// or a new seed every round.
struct ValleyChoice {
    enum class Kind { classic, seeded, fresh };
    Kind kind = Kind::classic;
    // Read only when `kind` is seeded.
    std::uint32_t seed = 0;

    bool operator==(const ValleyChoice&) const = default;
};
