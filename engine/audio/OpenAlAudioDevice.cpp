/*
 * Plays clips on a fixed pool of OpenAL sources, or renders them on demand through the loopback
 * device. open() and openLoopback() each get a device and pass it to finishOpening(), which makes
 * the context, the sources and the starting listener. play() claims a free voice, gets the clip's
 * buffers from buffersOf() and returns a handle, which later calls resolve with find(). Volume,
 * position and listener changes end in applyGain(), which combines a voice's volume with the far
 * fade. voices_ and buffers_ have no lock, so calls belong on one thread.
 */
#include "engine/audio/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

using R = Result<std::unique_ptr<OpenAlAudioDevice>>;

// The slot plus one must fit in the low byte, which limits kVoices to 255. Slot 0 in generation 1
// gives 257.
VoiceHandle makeHandle(size_t slot, uint32_t generation) { return (VoiceHandle(generation) << 8) | VoiceHandle(slot + 1); }

ALCdevice* alcDevice(void* d) { return static_cast<ALCdevice*>(d); }

// OpenAL's axes are right-handed (forward is -z); the world's forward is +z.
void toAl(const glm::vec3& v, ALfloat out[3]) {
    // A point 5 ahead, (0, 0, 5), becomes (0, 0, -5). Positions and directions must both pass
    // through here, or sounds ahead would be heard behind.
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// Every voice of the game asks for at most this many of each kind.
const ALCint kSourceCounts[] = {ALC_MONO_SOURCES, OpenAlAudioDevice::kVoices, ALC_STEREO_SOURCES,
                                OpenAlAudioDevice::kVoices};

}  // namespace

R OpenAlAudioDevice::open() {
    // Without /dev/snd ALSA cannot work and only fills stderr with its complaints; a sound
    // server may still be there. A choice of drivers or a configuration file always wins.
    std::error_code ec;
    // The library reads this variable when it first loads its drivers, so it has to be set before
    // alcOpenDevice().
    if (!std::getenv("ALSOFT_DRIVERS") && !std::getenv("ALSOFT_CONF") && !std::filesystem::exists("/dev/snd", ec))
        setenv("ALSOFT_DRIVERS", "pulse,jack", 0);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return R::failure("no audio device");
    std::unique_ptr<OpenAlAudioDevice> d(new OpenAlAudioDevice());
    d->device_ = device;
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, kSourceCounts[0], kSourceCounts[1],
                                 kSourceCounts[2], kSourceCounts[3], 0};
    return finishOpening(std::move(d), attributes);
}

R OpenAlAudioDevice::openLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return R::failure("the OpenAL library has no loopback device (ALC_SOFT_loopback)");
    auto openLoop = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = openLoop ? openLoop(nullptr) : nullptr;
    if (!device || !render) return R::failure("cannot open OpenAL's loopback device");
    std::unique_ptr<OpenAlAudioDevice> d(new OpenAlAudioDevice());
    d->device_ = device;
    d->loopback_ = true;
    // Kept as a generic function pointer so the header needs no OpenAL types; render() must cast
    // it back to its real type before calling.
    d->renderSamples_ = reinterpret_cast<void (*)()>(render);
    // No HRTF whatever a local configuration says: the same mix on every machine.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                 ALC_FREQUENCY, kSampleRate, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_TRUE, kSourceCounts[0], kSourceCounts[1], kSourceCounts[2], kSourceCounts[3], 0};
    return finishOpening(std::move(d), attributes);
}

R OpenAlAudioDevice::finishOpening(std::unique_ptr<OpenAlAudioDevice> d, const int* attributes) {
    ALCcontext* context = alcCreateContext(alcDevice(d->device_), attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        return R::failure("cannot start OpenAL on the audio device");
    }
    d->context_ = context;
    // With the reference distance and rolloff set below, gain beyond 4 is 4 / distance: 0.5 at 8,
    // 0.1 at 40. Clamping holds it steady past kFarLimit, so only farFade() brings it to zero.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // Sounds move slowly next to sound: no Doppler shift of the buses' engines.
    alDopplerFactor(0.0f);
    alListenerf(AL_GAIN, kOutputGain);
    for (Voice& v : d->voices_) {
        alGenSources(1, &v.source);
        // On a failure part way, the destructor of d deletes the sources already made and skips
        // those still 0.
        if (alGetError() != AL_NO_ERROR) return R::failure("cannot make " + std::to_string(kVoices) + " OpenAL sources");
        alSourcef(v.source, AL_REFERENCE_DISTANCE, kReferenceDistance);
        alSourcef(v.source, AL_ROLLOFF_FACTOR, kRolloff);
        alSourcef(v.source, AL_MAX_DISTANCE, kFarLimit);
    }
    d->setListener(glm::vec3(0), glm::quat(1, 0, 0, 0));
    return d;
}

// The order matters: OpenAL refuses to delete a buffer still attached to a source, the deletions
// need the context current, and the device closes only after its context is gone.
OpenAlAudioDevice::~OpenAlAudioDevice() {
    if (context_) {
        for (Voice& v : voices_) {
            if (!v.source) continue;
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
            alDeleteSources(1, &v.source);
        }
        for (auto& [clip, b] : buffers_) {
            alDeleteBuffers(1, &b.stereo);
            alDeleteBuffers(1, &b.mono);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context_));
    }
    if (device_) alcCloseDevice(alcDevice(device_));
}

void OpenAlAudioDevice::render(int16_t* out, int frames) {
    if (!loopback_ || frames <= 0) return;
    reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderSamples_)(alcDevice(device_), out, frames);
}

bool OpenAlAudioDevice::limiterOn() const {
    ALCint on = ALC_FALSE;
    alcGetIntegerv(alcDevice(device_), ALC_OUTPUT_LIMITER_SOFT, 1, &on);
    return on == ALC_TRUE;
}

float OpenAlAudioDevice::farFade(float distance) {
    // A distance of 135 gives (150 - 135) / 30 = 0.5; 120 or nearer gives 1, and 150 or farther
    // gives 0.
    return std::clamp((kFarLimit - distance) / (kFarLimit - kFadeStart), 0.0f, 1.0f);
}

// Uploads a clip once and reuses its buffers on later plays. Entries are keyed by address, which a
// new clip can inherit from a freed one, so a hit counts only while its weak_ptr is alive. A miss
// also sweeps out the expired entries. The returned reference stays valid until its entry is
// swept.
const OpenAlAudioDevice::Buffers& OpenAlAudioDevice::buffersOf(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end() && !it->second.clip.expired()) return it->second;
    // A clip freed since (its address now another's): its buffers go, no voice holds them.
    for (auto e = buffers_.begin(); e != buffers_.end();) {
        if (!e->second.clip.expired()) {
            ++e;
            continue;
        }
        alDeleteBuffers(1, &e->second.stereo);
        alDeleteBuffers(1, &e->second.mono);
        e = buffers_.erase(e);
    }
    Buffers b;
    b.clip = clip;
    const std::vector<int16_t>& s = clip->samples();
    std::vector<int16_t> mono(clip->frames());
    // Added as int, then halved: 30000 and 20000 give 25000, though their sum exceeds int16_t.
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = int16_t((int(s[2 * i]) + int(s[2 * i + 1])) / 2);
    alGenBuffers(1, &b.stereo);
    alGenBuffers(1, &b.mono);
    alBufferData(b.stereo, AL_FORMAT_STEREO16, s.data(), ALsizei(s.size() * sizeof(int16_t)), AudioClip::kSampleRate);
    alBufferData(b.mono, AL_FORMAT_MONO16, mono.data(), ALsizei(mono.size() * sizeof(int16_t)), AudioClip::kSampleRate);
    return buffers_[clip.get()] = b;
}

OpenAlAudioDevice::Voice* OpenAlAudioDevice::find(VoiceHandle handle) {
    return const_cast<Voice*>(static_cast<const OpenAlAudioDevice*>(this)->find(handle));
}

const OpenAlAudioDevice::Voice* OpenAlAudioDevice::find(VoiceHandle handle) const {
    size_t slot = size_t(handle & 0xFF);
    if (slot == 0 || slot > voices_.size()) return nullptr;
    const Voice& v = voices_[slot - 1];
    // A voice that played out by itself still has active set, so its handle keeps resolving until
    // play() reuses the slot or stop() clears it.
    return (v.generation == uint32_t(handle >> 8) && v.active) ? &v : nullptr;
}

bool OpenAlAudioDevice::sounding(const Voice& v) const {
    if (!v.active) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlAudioDevice::applyGain(const Voice& v) {
    float gain = v.volume;
    if (v.placed()) gain *= farFade(glm::distance(v.placement.position, listener_));
    alSourcef(v.source, AL_GAIN, gain);
}

VoiceHandle OpenAlAudioDevice::play(std::shared_ptr<const AudioClip> clip, double startSeconds, float pitch,
                                    float volume, bool loop, const VoicePlacement& placement) {
    if (!clip || clip->frames() < 2) return kNoVoice;
    // A voice is free once stopped, or once its clip has played out by itself.
    auto it = std::find_if(voices_.begin(), voices_.end(), [this](const Voice& v) {
        if (!v.active) return true;
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        // A paused source does not count as stopped, so its voice is not taken. When no voice is
        // free the new sound is dropped; none is cut short for it.
        return state == AL_STOPPED;
    });
    if (it == voices_.end()) return kNoVoice;
    Voice& v = *it;
    // Called while v.clip still holds the old clip, so the sweep cannot reach buffers still
    // attached to this source.
    const Buffers& b = buffersOf(clip);
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, ALint(placement.placed ? b.mono : b.stereo));
    v.clip = std::move(clip);
    v.generation = (v.generation + 1) & 0xFFFFFF;
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    v.placement = placement;
    v.active = true;
    ALfloat at[3] = {0, 0, 0};
    if (placement.placed) toAl(placement.position, at);
    // An unplaced voice sits at offset zero from the listener and moves with it, so distance never
    // lowers its level.
    alSourcei(v.source, AL_SOURCE_RELATIVE, placement.placed ? AL_FALSE : AL_TRUE);
    alSourcefv(v.source, AL_POSITION, at);
    alSourcef(v.source, AL_PITCH, std::max(pitch, 0.01f));
    alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    applyGain(v);
    alSourcef(v.source, AL_SEC_OFFSET, float(std::clamp(startSeconds, 0.0, v.clip->length())));
    alSourcePlay(v.source);
    return makeHandle(size_t(it - voices_.begin()), v.generation);
}

void OpenAlAudioDevice::stop(VoiceHandle voice) {
    Voice* v = find(voice);
    if (!v) return;
    alSourceStop(v->source);
    // Detached before the clip is let go; otherwise buffersOf() could find the clip expired while
    // its buffer was still attached.
    alSourcei(v->source, AL_BUFFER, 0);
    v->clip.reset();
    v->active = false;
}

void OpenAlAudioDevice::setPaused(VoiceHandle voice, bool paused) {
    Voice* v = find(voice);
    if (!v) return;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    // The state is checked because alSourcePlay() restarts a source that is already playing, and
    // would replay one that has ended.
    if (paused && state == AL_PLAYING) alSourcePause(v->source);
    if (!paused && state == AL_PAUSED) alSourcePlay(v->source);
}

void OpenAlAudioDevice::setVolume(VoiceHandle voice, float volume) {
    if (Voice* v = find(voice)) {
        v->volume = std::clamp(volume, 0.0f, 1.0f);
        applyGain(*v);
    }
}

void OpenAlAudioDevice::setPitch(VoiceHandle voice, float pitch) {
    if (Voice* v = find(voice)) alSourcef(v->source, AL_PITCH, std::max(pitch, 0.01f));
}

void OpenAlAudioDevice::setLoop(VoiceHandle voice, bool loop) {
    if (Voice* v = find(voice)) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioDevice::setPosition(VoiceHandle voice, const glm::vec3& position) {
    Voice* v = find(voice);
    if (!v || !v->placed()) return;
    v->placement.position = position;
    ALfloat at[3];
    toAl(position, at);
    alSourcefv(v->source, AL_POSITION, at);
    applyGain(*v);
}

void OpenAlAudioDevice::setListener(const glm::vec3& position, const glm::quat& rotation) {
    listener_ = position;
    ALfloat at[3];
    toAl(position, at);
    alListenerfv(AL_POSITION, at);
    ALfloat orientation[6];
    // OpenAL wants forward, then up, in one array of six. Both are rotated in world axes first and
    // mirrored after; no rotation gives (0, 0, -1) and (0, 1, 0).
    toAl(rotation * glm::vec3(0, 0, 1), orientation);
    toAl(rotation * glm::vec3(0, 1, 0), orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
    // The far fade is computed here and not by OpenAL, so each active placed voice needs a new
    // gain when the listener moves.
    for (const Voice& v : voices_)
        if (v.active && v.placed()) applyGain(v);
}

int OpenAlAudioDevice::activeVoices() const {
    return int(std::count_if(voices_.begin(), voices_.end(), [this](const Voice& v) { return sounding(v); }));
}

}  // namespace engine
