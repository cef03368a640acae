/*
 * Holds the process's one sound output: an OpenAL device while one is open, otherwise a null
 * device that exists for the whole run. Both ways of opening close the previous output first. For
 * an offline mix, each frame's seconds become whole sample frames that pass through one reused
 * block to the optional capture.
 */
#include "engine/audio/Audio.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixCapture.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct State {
    NullAudioDevice null;
    std::unique_ptr<OpenAlAudioDevice> real;
    std::unique_ptr<MixCapture> capture;
    double owedFrames = 0;  // the part of a sample frame the last frame's length left over
    std::vector<int16_t> block;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

bool Audio::open(bool headless) {
    (void)close();
    if (headless) return false;
    auto device = OpenAlAudioDevice::open();
    if (!device) {
        Log::warning("Audio: " + device.error() + "; continuing without sound");
        return false;
    }
    state().real = std::move(*device);
    return true;
}

Status Audio::openOffline(const std::filesystem::path& wavFile) {
    (void)close();
    State& s = state();
    if (!wavFile.empty()) {
        auto capture = MixCapture::create(wavFile);
        if (!capture) return Status::failure(capture.error());
        s.capture = std::move(*capture);
    }
    auto device = OpenAlAudioDevice::openLoopback();
    if (!device) {
        // Without a device there is nothing to capture, so the state goes back to fully closed.
        s.capture.reset();
        return Status::failure(device.error());
    }
    s.real = std::move(*device);
    // A second of mix: no frame of a playable rate asks for more, so frames never allocate.
    s.block.reserve(size_t(OpenAlAudioDevice::kSampleRate) * 2);
    return success();
}

OpenAlAudioDevice* Audio::offline() {
    State& s = state();
    return s.real && s.real->isLoopback() ? s.real.get() : nullptr;
}

void Audio::renderFrame(double seconds) {
    State& s = state();
    OpenAlAudioDevice* device = offline();
    if (!device || !(seconds > 0)) return;
    // The fraction is carried over so rounding never adds up to drift. At 44100 Hz a frame of
    // 1/144 s asks for about 306.25 sample frames: 306 are rendered, and roughly every fourth call
    // renders 307.
    s.owedFrames += seconds * OpenAlAudioDevice::kSampleRate;
    const double whole = std::floor(s.owedFrames);
    s.owedFrames -= whole;
    for (double left = whole; left > 0;) {
        // Two samples per frame, so half the capacity is the largest piece that fits without
        // growing the block; longer stretches take several passes. openOffline reserved the block,
        // so a piece is never empty and the loop ends.
        const int frames = int(std::min(left, double(s.block.capacity() / 2)));
        s.block.resize(size_t(frames) * 2);
        device->render(s.block.data(), frames);
        if (s.capture) s.capture->write(s.block.data(), frames);
        left -= frames;
    }
}

AudioDevice& Audio::device() {
    State& s = state();
    return s.real ? *s.real : static_cast<AudioDevice&>(s.null);
}

bool Audio::isNull() { return !state().real; }

Status Audio::close() {
    State& s = state();
    s.real.reset();
    s.owedFrames = 0;
    Status done = success();
    // The result is taken before the capture is dropped; with no capture, closing succeeds.
    if (s.capture) done = s.capture->finish();
    s.capture.reset();
    return done;
}

void Audio::reset() {
    (void)close();
    AudioClip::clearCache();
}

}  // namespace engine
