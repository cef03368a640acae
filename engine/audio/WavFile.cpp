/*
 * Writes and reads 16-bit stereo PCM WAV data. writeHeader() emits a fixed 44-byte header in
 * little-endian order; read() loads the whole file and walks its chunks, and must meet a matching
 * format chunk before it accepts the samples.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {

namespace {
void u32(std::ostream& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xFF));
}
void u16(std::ostream& out, uint16_t v) {
    out.put(char(v & 0xFF));
    out.put(char(v >> 8));
}
uint32_t le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    // Works from the top byte down; the uint8_t cast stops bytes of 0x80 and above from
    // sign-extending. Bytes 0x44, 0xAC give 0xAC44 = 44100.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
    return v;
}
}  // namespace

void WavFile::writeHeader(std::ostream& out, uint32_t dataBytes) {
    out.write("RIFF", 4);
    // Counts what follows these first eight bytes: 36 more header bytes plus the data.
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, uint16_t(kChannels));
    u32(out, kSampleRate);
    u32(out, kSampleRate * kChannels * 2);
    u16(out, uint16_t(kChannels * 2));
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
}

Result<std::vector<int16_t>> WavFile::read(const std::filesystem::path& file) {
    using R = Result<std::vector<int16_t>>;
    std::ifstream in(file, std::ios::binary);
    if (!in) return R::failure("cannot open " + file.string());
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return R::failure(file.string() + " is not a WAV file");
    bool formatOk = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const size_t size = le(b, at + 4, 4), body = at + 8;
        // Guarantees the first 16 bytes of a format chunk are present, so only the sub-format at
        // offset 24 needs its own check.
        if (body + std::min<size_t>(size, 16) > b.size()) break;
        if (id == "fmt " && size >= 16) {
            // Plain PCM, or the extensible header with a PCM sub-format (OpenAL's file writer).
            const uint32_t tag = le(b, body, 2);
            const bool pcm = tag == 1 || (tag == 0xFFFE && size >= 40 && body + 26 <= b.size() && le(b, body + 24, 2) == 1);
            formatOk = pcm && le(b, body + 2, 2) == kChannels && le(b, body + 4, 4) == kSampleRate &&
                       le(b, body + 14, 2) == 16;
        }
        if (id == "data") {
            if (!formatOk) return R::failure(file.string() + " is not 16-bit stereo PCM at 44.1 kHz");
            // A length beyond the end of the file is cut to what is there, then down to whole
            // 4-byte frames: 10 bytes give 8. A length of 0 returns an empty vector, not a
            // failure.
            const size_t bytes = std::min(size, b.size() - body) & ~size_t(3);
            std::vector<int16_t> samples(bytes / 2);
            std::memcpy(samples.data(), b.data() + body, bytes);
            return samples;
        }
        // Chunks start on even offsets: a body of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return R::failure(file.string() + " has no samples");
}

}  // namespace engine
