#pragma once
// The offline mix written to a WAV file as it is rendered, frame by frame: the header first
// with no length, the samples appended, the lengths filled in by finish().
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Result.h"

namespace engine {

class MixCapture {
public:
    // Fails naming the file when it cannot be written.
    static Result<std::unique_ptr<MixCapture>> create(const std::filesystem::path& file);
    void write(const int16_t* interleavedStereo, int frames);
    Status finish();
    const std::filesystem::path& file() const { return file_; }

private:
    MixCapture() = default;
    std::filesystem::path file_;
    std::ofstream out_;
    uint64_t dataBytes_ = 0;
};

}  // namespace engine
