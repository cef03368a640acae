#pragma once
// The process's sound output. Until open() succeeds (and always headless) it is the null
// device, so audio sources work the same in tests, headless runs and on machines without a
// sound card.
//
// The offline mix is OpenAL's loopback device: nothing is heard, and each frame the audio
// system renders exactly that frame's length of the mix (renderFrame), so the same frames
// give the same samples; openOffline with a file writes them there as a WAV file.
#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Result.h"

namespace engine {

class OpenAlAudioDevice;

class Audio {
public:
    // headless: keep the null device. Otherwise the default output through OpenAL; without
    // one, log one line saying so and keep the null device. Returns true when sound is on.
    static bool open(bool headless);
    // The loopback device; wavFile empty: the mix is rendered and dropped (tests render
    // through offline() themselves). Fails naming the file or the library's lack.
    static Status openOffline(const std::filesystem::path& wavFile = {});
    // The loopback device while it is open, else null.
    static OpenAlAudioDevice* offline();
    // The audio system's per-frame call: seconds of the offline mix rendered (and written).
    static void renderFrame(double seconds);
    static AudioDevice& device();
    static bool isNull();
    // Ends the device; an offline capture gets its lengths written. Fails naming the file.
    static Status close();
    // close() plus the clip cache.
    static void reset();
};

}  // namespace engine
