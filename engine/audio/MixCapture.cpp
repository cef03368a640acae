/*
 * Streams audio into a WAV file whose length is unknown until the end: a provisional header goes
 * out first, write() appends and counts bytes, and finish() returns to the start to overwrite the
 * header.
 */
#include "engine/audio/MixCapture.h"

#include <limits>

#include "engine/audio/WavFile.h"

namespace engine {

Result<std::unique_ptr<MixCapture>> MixCapture::create(const std::filesystem::path& file) {
    using R = Result<std::unique_ptr<MixCapture>>;
    std::unique_ptr<MixCapture> c(new MixCapture());
    c->file_ = file;
    c->out_.open(file, std::ios::binary | std::ios::trunc);
    if (!c->out_) return R::failure("cannot write the mix to " + file.string());
    WavFile::writeHeader(c->out_, 0);
    return c;
}

void MixCapture::write(const int16_t* samples, int frames) {
    if (frames <= 0) return;
    // The samples are little-endian already on every machine the game runs on.
    out_.write(reinterpret_cast<const char*>(samples), std::streamsize(frames) * WavFile::kChannels * 2);
    dataBytes_ += uint64_t(frames) * WavFile::kChannels * 2;
}

Status MixCapture::finish() {
    if (!out_.is_open()) return success();
    // The header stores the data size plus 36 in 32 bits, hence the margin; the 64-bit count can
    // pass that limit without wrapping.
    if (dataBytes_ > std::numeric_limits<uint32_t>::max() - 36) {
        out_.close();
        return Status::failure("the mix in " + file_.string() + " is longer than a WAV file can hold");
    }
    out_.seekp(0);
    WavFile::writeHeader(out_, uint32_t(dataBytes_));
    out_.close();
    // Stream errors stick, so this one check after close() also catches an earlier failed write.
    if (out_.fail()) return Status::failure("cannot write the mix to " + file_.string());
    return success();
}

}  // namespace engine
