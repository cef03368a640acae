/*
 * Plays clips by mixing them in software inside SDL_mixer's music hook. play() fills a free slot
 * in voices_ and returns a handle; the audio callback then runs mix(), which reads each active
 * clip at a fractional position, adds it to the output and advances by the pitch. The other voice
 * calls look the handle up with find() and change the slot. Control calls and the callback share
 * voices_, so both sides hold mutex_.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/render/SanitizerSuppressions.h"

namespace engine {

namespace {
// The slot is stored plus one, so a handle is never 0; the generation sits above it. Slot 2 in
// generation 5 gives 5 * 256 + 3 = 1283.
VoiceHandle makeHandle(size_t slot, uint32_t generation) { return (VoiceHandle(generation) << 8) | VoiceHandle(slot + 1); }
}  // namespace

Result<std::unique_ptr<MixerAudioDevice>> MixerAudioDevice::open() {
    using R = Result<std::unique_ptr<MixerAudioDevice>>;
    SanitizerSuppressions::link();
    // Without /dev/snd ALSA cannot work and only fills stderr with its complaints; a sound
    // server may still be there. An explicit SDL_AUDIODRIVER always wins.
    std::error_code ec;
    if (!SDL_getenv("SDL_AUDIODRIVER") && !std::filesystem::exists("/dev/snd", ec))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,jack");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return R::failure(std::string("no audio: ") + SDL_GetError());
    // No changes allowed: SDL converts to the hardware, our hook always writes S16 stereo.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, 1024, nullptr, 0) != 0) {
        // Copied before the shutdown below, which could replace SDL's error text.
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return R::failure("no audio device: " + why);
    }
    std::unique_ptr<MixerAudioDevice> d(new MixerAudioDevice());
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    d->deviceRate_ = freq > 0 ? freq : AudioClip::kSampleRate;
    Mix_HookMusic(&MixerAudioDevice::mixHook, d.get());
    return d;
}

MixerAudioDevice::~MixerAudioDevice() {
    // The hook holds a raw pointer to this object, so it must go before the members do.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::mixHook(void* self, uint8_t* stream, int length) {
    static_cast<MixerAudioDevice*>(self)->mix(reinterpret_cast<int16_t*>(stream), length / int(sizeof(int16_t) * 2));
}

void MixerAudioDevice::mix(int16_t* out, int frames) {
    std::lock_guard lock(mutex_);
    std::fill(out, out + frames * 2, int16_t(0));
    const double rateRatio = double(AudioClip::kSampleRate) / double(deviceRate_);
    for (Voice& v : voices_) {
        if (!v.active || v.paused || !v.clip) continue;
        const auto& s = v.clip->samples();
        const double count = double(v.clip->frames());
        if (count < 2) {
            v.active = false;
            continue;
        }
        // At pitch 1.5 on a 48000 Hz device the step is 1.5 * 0.91875, about 1.378 clip frames per
        // output frame; the 0.01 floor keeps a zero or negative pitch moving forward.
        const double step = std::max(0.01, double(v.pitch)) * rateRatio;
        for (int i = 0; i < frames; ++i) {
            // The last frame serves only as the right-hand neighbour, so i0 + 1 stays inside the
            // clip. A loop keeps its overshoot: with 100 frames, position 99.5 becomes 0.5.
            if (v.position >= count - 1) {
                if (!v.loop) {
                    v.active = false;
                    break;
                }
                v.position = std::fmod(v.position, count - 1);
            }
            size_t i0 = size_t(v.position);
            float t = float(v.position - double(i0));
            for (int c = 0; c < 2; ++c) {
                float a = s[i0 * 2 + size_t(c)], b = s[(i0 + 1) * 2 + size_t(c)];
                // Summed in int and then clamped, so 30000 plus 10000 gives 32767 instead of
                // wrapping negative.
                int mixed = int(out[i * 2 + c]) + int((a + (b - a) * t) * v.volume);
                out[i * 2 + c] = int16_t(std::clamp(mixed, -32768, 32767));
            }
            v.position += step;
        }
    }
}

// The caller must hold mutex_. Returns null for a bad slot, a voice that has ended, or a handle
// whose slot has since gone to another sound, so late calls on old handles do nothing.
MixerAudioDevice::Voice* MixerAudioDevice::find(VoiceHandle handle) {
    size_t slot = size_t(handle & 0xFF);
    if (slot == 0 || slot > voices_.size()) return nullptr;
    Voice& v = voices_[slot - 1];
    return (v.generation == uint32_t(handle >> 8) && v.active) ? &v : nullptr;
}

VoiceHandle MixerAudioDevice::play(std::shared_ptr<const AudioClip> clip, double startSeconds, float pitch,
                                   float volume, bool loop) {
    if (!clip || clip->frames() < 2) return kNoVoice;
    // Declared before the lock and so destroyed after it is released: freeing a large clip does
    // not hold up the audio callback.
    std::shared_ptr<const AudioClip> released;  // freed outside the lock
    std::lock_guard lock(mutex_);
    auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
    if (it == voices_.end()) return kNoVoice;
    released = std::move(it->clip);
    it->clip = std::move(clip);
    it->generation = (it->generation + 1) & 0xFFFFFF;
    it->position = std::clamp(startSeconds, 0.0, it->clip->length()) * AudioClip::kSampleRate;
    it->pitch = pitch;
    it->volume = std::clamp(volume, 0.0f, 1.0f);
    it->loop = loop;
    it->paused = false;
    it->active = true;
    return makeHandle(size_t(it - voices_.begin()), it->generation);
}

void MixerAudioDevice::stop(VoiceHandle voice) {
    std::lock_guard lock(mutex_);
    // The clip stays referenced until play() reuses the slot.
    if (Voice* v = find(voice)) v->active = false;
}

void MixerAudioDevice::setPaused(VoiceHandle voice, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(voice)) v->paused = paused;
}

void MixerAudioDevice::setVolume(VoiceHandle voice, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void MixerAudioDevice::setPitch(VoiceHandle voice, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(voice)) v->pitch = pitch;
}

void MixerAudioDevice::setLoop(VoiceHandle voice, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(voice)) v->loop = loop;
}

int MixerAudioDevice::activeVoices() const {
    std::lock_guard lock(mutex_);
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active && !v.paused; }));
}

}  // namespace engine
