#pragma once
// The one WAV layout the game writes and checks: 16-bit PCM, interleaved stereo at 44.1 kHz.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class WavFile {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // The 44-byte header of a file with dataBytes bytes of samples after it.
    static void writeHeader(std::ostream& out, uint32_t dataBytes);
    // Interleaved 16-bit stereo samples of a file in that layout; any other is an error naming it.
    static Result<std::vector<int16_t>> read(const std::filesystem::path& file);
};

}  // namespace engine
