// build/mixlevels FILE.wav: a captured mix's peak, its samples at full scale and its loudest
// second, as one JSON line. Exit code 1 when the file cannot be read as the game's mix
// (16-bit stereo PCM at 44.1 kHz).
#include <cstdio>

#include "engine/audio/MixLevels.h"
#include "engine/audio/WavFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mixlevels FILE.wav\n");
        return 2;
    }
    auto samples = engine::WavFile::read(argv[1]);
    if (!samples) {
        std::fprintf(stderr, "mixlevels: %s\n", samples.error().c_str());
        return 1;
    }
    std::printf("%s\n", engine::MixLevels::measure(*samples).json().c_str());
    return 0;
}
