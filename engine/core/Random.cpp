/*
 * Draws every number from one shared four-word state that initState fills and next advances, so
 * results depend on the seed and on the order of calls.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
// xorshift128: small, fast, and the same sequence on every platform we ship on.
uint32_t s[4] = {1, 0x6c078966u, 0x714acb41u, 0x48077044u};
}

void Random::initState(uint32_t seed) {
    s[0] = seed;
    for (int i = 1; i < 4; ++i) s[i] = 1812433253u * (s[i - 1] ^ (s[i - 1] >> 30)) + static_cast<uint32_t>(i);
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

uint32_t Random::next() {
    uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}

int Random::range(int min, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= min) return min;
    // Widened first: from -2000000000 to 2000000000 the span is 4000000000, too large for int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(next() % span));
}

float Random::value() { return static_cast<float>(next() & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu); }

float Random::range(float min, float maxInclusive) { return min + value() * (maxInclusive - min); }

}  // namespace engine
