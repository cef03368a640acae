#pragma once
// What a mix measures: its peak, how many samples sit at full scale (a clip), and its loudest
// second. The capture check and the sound tests read the same figures.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct MixLevels {
    static constexpr int kSampleRate = 44100;
    double seconds = 0;
    double peakDbfs = -200;      // the largest sample against full scale (32768)
    long fullScaleSamples = 0;   // samples at +32767 or -32768
    double loudestSecondDbfs = -200;  // RMS of the loudest one-second window (windows every 0.1 s)

    // Interleaved 16-bit stereo at 44.1 kHz.
    static MixLevels measure(const std::vector<int16_t>& interleavedStereo);
    // RMS over all samples, in dBFS (-200 for silence).
    static double rmsDbfs(const int16_t* interleaved, size_t samples);
    // {"seconds":...,"peakDbfs":...,"fullScaleSamples":...,"loudestSecondDbfs":...}
    std::string json() const;
};

}  // namespace engine
