#pragma once
// The process's sound output. Until open() succeeds (and always headless) it is the null
// device, so audio sources work the same in tests, headless runs and on machines without a
// sound card.
#include "engine/audio/AudioDevice.h"

namespace engine {

class Audio {
public:
    // headless: keep the null device. Otherwise try SDL2_mixer; on failure log one warning
    // naming the reason and keep the null device. Returns true when real sound is on.
    static bool open(bool headless);
    static AudioDevice& device();
    static bool isNull();
    static void close();
    // close() plus the clip cache.
    static void reset();
};

}  // namespace engine
