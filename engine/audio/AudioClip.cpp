/*
 * Turns WAV files, Ogg Vorbis files or float samples into clips that all share one sample format,
 * rate and channel count. Every source is first brought to plain PCM and then goes through
 * convert, where SDL does the work. Clips asked for by resource path are kept in a cache that
 * lasts until it is cleared.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/audio/WavFile.h"
#include "engine/core/Resources.h"

// Declarations only: libstb carries the decoder.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

namespace {

using ClipResult = Result<std::shared_ptr<AudioClip>>;

// The transparent comparison lets find take a string_view without building a string. The cache
// shares ownership: clearing it leaves clips alive that a source still holds.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> c;
    return c;
}

// SDL converts any WAV layout (8/16/32-bit, float, mono, any rate) to ours.
Result<std::vector<int16_t>> convert(const uint8_t* data, size_t bytes, SDL_AudioFormat format, int channels, int rate) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, Uint8(channels), rate, AUDIO_S16SYS, AudioClip::kChannels,
                          AudioClip::kSampleRate) < 0)
        return Result<std::vector<int16_t>>::failure(std::string("cannot convert its samples: ") + SDL_GetError());
    // SDL converts in place, so the buffer must hold the largest intermediate size, not just the
    // input. Going from mono to stereo alone doubles the bytes.
    std::vector<uint8_t> work(bytes * size_t(std::max(cvt.len_mult, 1)));
    std::copy_n(data, bytes, work.begin());
    cvt.buf = work.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return Result<std::vector<int16_t>>::failure(std::string("cannot convert its samples: ") + SDL_GetError());
    // len_cvt is the length after conversion, usually shorter than the work buffer. When no
    // conversion was needed the input length stands.
    size_t outBytes = cvt.needed ? size_t(cvt.len_cvt) : bytes;
    std::vector<int16_t> out(outBytes / sizeof(int16_t));
    std::copy_n(work.data(), out.size() * sizeof(int16_t), reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> interleavedStereo)
    : name_(std::move(name)), samples_(std::move(interleavedStereo)) {
    // Half a stereo frame cannot be played, so a stray last sample goes: 5 samples become 4, which
    // is 2 frames.
    if (samples_.size() % kChannels) samples_.pop_back();
}

ClipResult AudioClip::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return ClipResult::failure("cannot open sound " + file.string());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string name = file.stem().string();
    auto* raw = reinterpret_cast<const uint8_t*>(bytes.data());

    // The content decides, not the extension: Ogg data starts with these four bytes, and anything
    // else goes to the WAV loader.
    if (bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0) {
        int channels = 0, rate = 0;
        short* decoded = nullptr;
        int frames = stb_vorbis_decode_memory(raw, int(bytes.size()), &channels, &rate, &decoded);
        if (frames <= 0 || !decoded) return ClipResult::failure("cannot decode sound " + file.string() + ": not a valid Ogg Vorbis file");
        // The decoder counts frames per channel, so 1000 stereo frames are 1000 x 2 x 2 = 4000
        // bytes.
        auto samples = convert(reinterpret_cast<const uint8_t*>(decoded), size_t(frames) * size_t(channels) * 2,
                               AUDIO_S16SYS, channels, rate);
        // The decoder's buffer belongs to the caller. convert has copied what it needs, so it is
        // freed before the result is checked and the failure path does not leak it.
        free(decoded);
        if (!samples) return ClipResult::failure("sound " + file.string() + ": " + samples.error());
        return std::make_shared<AudioClip>(name, std::move(*samples));
    }

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw whether or not loading succeeds. It reads straight from bytes,
    // which must stay alive until then.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length))
        return ClipResult::failure("cannot decode sound " + file.string() + ": " + SDL_GetError());
    auto samples = convert(buffer, length, spec.format, spec.channels, spec.freq);
    SDL_FreeWAV(buffer);
    if (!samples) return ClipResult::failure("sound " + file.string() + ": " + samples.error());
    return std::make_shared<AudioClip>(name, std::move(*samples));
}

ClipResult AudioClip::fromResource(std::string_view path) {
    if (auto it = cache().find(path); it != cache().end()) return it->second;
    auto file = Resources::resolve(path, {".wav", ".ogg"});
    if (!file) return ClipResult::failure(file.error());
    auto clip = load(*file);
    if (!clip) return clip;
    // Keyed by the path as asked for, not by the file found. Failures are not stored, so a later
    // call looks again.
    cache().emplace(std::string(path), *clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, const std::vector<float>& samples, int sampleRate,
                                                  int channels) {
    // Any count other than 2 is treated as mono.
    channels = channels == 2 ? 2 : 1;
    std::vector<int16_t> pcm(samples.size());
    // Clamping before scaling keeps loud input from wrapping round: 1.5 becomes 32767, -1 becomes
    // -32767 and 0.5 rounds to 16384.
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    auto converted = convert(reinterpret_cast<const uint8_t*>(pcm.data()), pcm.size() * 2, AUDIO_S16SYS, channels,
                             std::max(sampleRate, 1));
    // There is no error to return here: a failed conversion gives an empty clip of length 0.
    return std::make_shared<AudioClip>(std::move(name), converted ? std::move(*converted) : std::vector<int16_t>{});
}

void AudioClip::clearCache() { cache().clear(); }

Status AudioClip::saveWav(const std::filesystem::path& file) const {
    std::error_code ec;
    // The error code is ignored because opening the file next fails if the folder is not there.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary);
    if (!out) return Status::failure("cannot write " + file.string());
    WavFile::writeHeader(out, uint32_t(samples_.size() * sizeof(int16_t)));
    // WAV stores the low byte first, so the bytes are split by hand to be the same on any host: -2
    // is written as FE FF.
    for (int16_t v : samples_) {
        out.put(char(uint16_t(v) & 0xFF));
        out.put(char(uint16_t(v) >> 8));
    }
    if (!out) return Status::failure("cannot write " + file.string());
    return success();
}

}  // namespace engine
