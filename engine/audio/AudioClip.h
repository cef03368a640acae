#pragma once
// Decoded sound: 16-bit stereo at 44.1 kHz whatever the file held, so every voice mixes the
// same way and the null backend knows each clip's exact length without a device.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    AudioClip(std::string name, std::vector<int16_t> interleavedStereo);

    // WAV (any format SDL reads) or OGG Vorbis.
    static Result<std::shared_ptr<AudioClip>> load(const std::filesystem::path& file);
    // "Sounds/coin" under the resource folder, trying .wav then .ogg; cached by path.
    static Result<std::shared_ptr<AudioClip>> fromResource(std::string_view path);
    // Samples in -1..1, mono (channels 1) or interleaved stereo, at any rate.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, const std::vector<float>& samples,
                                                  int sampleRate = kSampleRate, int channels = 1);
    static void clearCache();

    // 16-bit stereo PCM WAV: what the sound generator in tools/ writes.
    Status saveWav(const std::filesystem::path& file) const;

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    size_t frames() const { return samples_.size() / kChannels; }
    // Seconds.
    double length() const { return double(frames()) / kSampleRate; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
};

}  // namespace engine
