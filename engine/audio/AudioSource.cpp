/*
 * Plays one main clip and a fixed number of overlapping one-shots through the current audio
 * device, timing them itself. Device voices only make the sound; advance moves the clocks and
 * decides when a clip loops or ends, then stops its voice. Volume, pitch and loop changes are
 * stored and also passed to voices already started. Enabling registers the source for the
 * per-frame walk, and disabling silences and unregisters it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
std::vector<AudioSource*>& registry() {
    static std::vector<AudioSource*> r;
    return r;
}
}  // namespace

// Voice handles and clocks keep their defaults; a copied handle would let two sources control the
// same voice.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentT<AudioSource>(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      placed_(other.placed_) {}

const std::vector<AudioSource*>& AudioSource::active() { return registry(); }

void AudioSource::onEnable() {
    auto& r = registry();
    // A second entry would advance the clock twice a frame.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() {
    stop();
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its playback alone. A different one goes through stop(),
    // which ends the one-shots too.
    if (clip == clip_) return;
    stop();
    clip_ = std::move(clip);
}

VoicePlacement AudioSource::placement() const {
    return placed_ ? VoicePlacement{true, transform().position()} : VoicePlacement{};
}

// Starts at time_, which lets play() and setTime() share it. The old voice is stopped first, since
// overwriting its handle would leave it sounding with no way to reach it.
void AudioSource::startVoice() {
    AudioDevice& d = Audio::device();
    if (voice_ != kNoVoice) d.stop(voice_);
    voice_ = d.play(clip_, time_, pitch_, effectiveVolume(), loop_, placement());
}

void AudioSource::followObject() {
    if (!placed_) return;
    AudioDevice& d = Audio::device();
    const glm::vec3 at = transform().position();
    if (voice_ != kNoVoice) d.setPosition(voice_, at);
    for (const OneShot& o : oneShots_)
        if (o.voice != kNoVoice) d.setPosition(o.voice, at);
}

void AudioSource::play() {
    if (!clip_) return;
    time_ = 0;
    playing_ = true;
    paused_ = false;
    startVoice();
}

void AudioSource::stop() {
    AudioDevice& d = Audio::device();
    if (voice_ != kNoVoice) d.stop(voice_);
    voice_ = kNoVoice;
    playing_ = false;
    paused_ = false;
    time_ = 0;
    for (OneShot& o : oneShots_) {
        if (o.voice != kNoVoice) d.stop(o.voice);
        o = OneShot{};
    }
}

void AudioSource::pause() {
    AudioDevice& d = Audio::device();
    // Paused even with no clip playing: the one-shots hold too.
    if (!paused_ && voice_ != kNoVoice) d.setPaused(voice_, true);
    paused_ = true;
    for (OneShot& o : oneShots_)
        if (o.voice != kNoVoice) d.setPaused(o.voice, true);
}

void AudioSource::unPause() {
    AudioDevice& d = Audio::device();
    if (paused_ && voice_ != kNoVoice) d.setPaused(voice_, false);
    paused_ = false;
    for (OneShot& o : oneShots_)
        if (o.voice != kNoVoice) d.setPaused(o.voice, false);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    AudioDevice& d = Audio::device();
    // A slot with no time left is free. When all are busy, the one closest to its end gives way,
    // whatever its age: with 3.0, 0.2 and 1.5 seconds left, the 0.2 is cut.
    auto slot = std::find_if(oneShots_.begin(), oneShots_.end(), [](const OneShot& o) { return o.remaining <= 0; });
    if (slot == oneShots_.end())
        slot = std::min_element(oneShots_.begin(), oneShots_.end(),
                                [](const OneShot& a, const OneShot& b) { return a.remaining < b.remaining; });
    if (slot->voice != kNoVoice) d.stop(slot->voice);
    volumeScale = std::max(volumeScale, 0.0f);
    slot->voice = d.play(clip, 0, pitch_, effectiveVolume(volumeScale), false, placement());
    if (paused_) d.setPaused(slot->voice, true);  // its clock holds until unPause
    slot->remaining = clip->length();
    // Kept so that later volume and mute changes can work out this sound's own level again.
    slot->volumeScale = volumeScale;
}

int AudioSource::oneShotsPlaying() const {
    return int(std::count_if(oneShots_.begin(), oneShots_.end(), [](const OneShot& o) { return o.remaining > 0; }));
}

void AudioSource::setTime(double seconds) {
    if (!clip_) return;
    time_ = std::clamp(seconds, 0.0, clip_->length());
    // playing_ stays true during a pause, so a paused source also gets a new voice at the new
    // position, which must then be paused again. On a stopped source only the clock is set, and
    // play() puts it back to 0.
    if (playing_) {
        startVoice();
        if (paused_) Audio::device().setPaused(voice_, true);
    }
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (voice_ != kNoVoice) Audio::device().setLoop(voice_, loop);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice& d = Audio::device();
    if (voice_ != kNoVoice) d.setVolume(voice_, effectiveVolume());
    for (OneShot& o : oneShots_)
        if (o.voice != kNoVoice) d.setVolume(o.voice, effectiveVolume(o.volumeScale));
}

void AudioSource::setPitch(float pitch) {
    // A pitch of 0 or below would freeze the clock: a clip that never ends.
    pitch_ = std::clamp(pitch, 0.01f, 3.0f);
    AudioDevice& d = Audio::device();
    if (voice_ != kNoVoice) d.setPitch(voice_, pitch_);
    for (OneShot& o : oneShots_)
        if (o.voice != kNoVoice) d.setPitch(o.voice, pitch_);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    // The volume itself does not change; setting it again sends the effective level, 0 while
    // muted, to every voice held.
    setVolume(volume_);
}

void AudioSource::advance(float dt) {
    // Clip seconds, not real ones: 0.02 s at pitch 2 moves the clocks by 0.04. A negative dt moves
    // nothing.
    const double step = double(std::max(dt, 0.0f)) * double(pitch_);
    if (playing_ && !paused_ && clip_) {
        time_ += step;
        const double length = clip_->length();
        if (time_ >= length) {
            // The overshoot is kept, so a 2 s clip that reaches 2.03 goes on from 0.03. The voice
            // is left alone because the device loops it. An empty clip must end instead: fmod by 0
            // gives no usable time.
            if (loop_ && length > 0) {
                time_ = std::fmod(time_, length);
            } else {
                Audio::device().stop(voice_);
                voice_ = kNoVoice;
                playing_ = false;
                time_ = 0;
            }
        }
    }
    if (paused_) return;
    for (OneShot& o : oneShots_) {
        if (o.remaining <= 0) continue;
        o.remaining -= step;
        if (o.remaining <= 0) {
            Audio::device().stop(o.voice);
            // Clearing the slot drops the dead handle and makes it free for the next one-shot.
            o = OneShot{};
        }
    }
}

}  // namespace engine
