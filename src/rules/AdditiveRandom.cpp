#include "rules/AdditiveRandom.h"

namespace {

// The words are filled by r = 16807 r mod (2^31 - 1), worked out in 32 bits
// by Schrage's method as the library does it.
constexpr std::int32_t multiplier = 16807;
constexpr std::int32_t modulus = 2147483647;
constexpr std::int32_t quotient = modulus / multiplier;
constexpr std::int32_t remainder = modulus % multiplier;

constexpr int droppedSums = 310;

std::int32_t nextWord(std::int32_t word) {
    const std::int32_t high = word / quotient;
    const std::int32_t low = word % quotient;
    word = multiplier * low - remainder * high;
    return word < 0 ? word + modulus : word;
}

}  // namespace

AdditiveRandom::AdditiveRandom(std::uint32_t seed) {
    // The library takes a seed of 0 as 1, and the seed as a signed word.
    std::int32_t word = seed == 0 ? 1 : static_cast<std::int32_t>(seed);
    state[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < words; ++i) {
        word = nextWord(word);
        state[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(word);
    }
    for (int i = 0; i < droppedSums; ++i) next();
}

int AdditiveRandom::next() {
    std::uint32_t& sum = state[static_cast<std::size_t>(front)];
    sum += state[static_cast<std::size_t>(rear)];
    const int result = static_cast<int>(sum >> 1);
    front = (front + 1) % words;
    rear = (rear + 1) % words;
    return result;
}
