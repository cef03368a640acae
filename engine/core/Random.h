#pragma once
// The one random source of the game. A fixed seed with fixed frame times replays a run exactly.
#include <cstdint>

namespace engine {

class Random {
public:
    static void initState(uint32_t seed);
    // [min, max): max is never returned (min when the range is empty).
    static int range(int min, int maxExclusive);
    // [min, max]: both ends can be returned.
    static float range(float min, float maxInclusive);
    // [0, 1], both ends included.
    static float value();
    static uint32_t next();
    static void reset() { initState(0); }
};

}  // namespace engine
