/*
 * Plays sound effects through a fixed pool of sources, with two further sources for one-shots and
 * for the rising chime. A request takes a free pool source, and pausing marks that source so it
 * isn't handed out until it is resumed or stopped. Muting works through volume, so sounds keep
 * running silently. The mute flags are static and mirrored in the profile; start loads them once
 * the sources exist and applies them through the same functions the player's switches would use.
 */
#include "game/foundation/AudioManager.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/GameAudioController.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"

using engine::AudioSource;

namespace {
// Limits the chime's rise: step 15 gives a pitch of about 2.24, and further coins stay there.
constexpr int kMaxPitchSteps = 15;
}

void AudioManager::Reset() {
    Manager = nullptr;
    SFXMuted = false;
    MusicMuted = false;
    MuteObstacles = nullptr;
}

void AudioManager::awake() { Manager = this; }

void AudioManager::onDestroy() {
    // Another manager may have taken over the pointer in its awake; this one's destruction must
    // not clear it.
    if (Manager == this) Manager = nullptr;
}

void AudioManager::start() {
    MusicMuted = PlayerData::GetBoolSecure(MUSIC_MUTED, false);
    SFXMuted = PlayerData::GetBoolSecure(SOUND_MUTED, false);

    // The scene gives this object its two sources; a scene that forgot them still gets
    // working one-shot and coin sounds rather than a pool that silently drops them.
    AudioSource* found[2] = {nullptr, nullptr};
    // The search must finish before the pool is added, since it takes the first two sources in
    // component order. Missing ones are added after the loop, so the component list isn't changed
    // while it is being walked.
    int n = 0;
    for (const auto& c : gameObject().components()) {
        if (auto* s = dynamic_cast<AudioSource*>(c.get()); s && n < 2) found[n++] = s;
    }
    for (; n < 2; ++n) {
        engine::Log::warning("AudioManager: the object \"" + gameObject().name() +
                             "\" has fewer than two audio sources; adding the missing one");
        found[n] = gameObject().addComponent<AudioSource>();
    }
    m_AudioSource = found[0];
    m_PitchAudioSource = found[1];

    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i) {
        AudioSource* s = gameObject().addComponent<AudioSource>();
        s->setVolume(1.0f);
        m_AudioSourcePool[size_t(i)] = s;
        m_AudioPaused[size_t(i)] = false;
        // A frame number that is never reached, so an unused source can't look as if it started in
        // the current frame, not even in frame 0.
        m_StartedFrame[size_t(i)] = UINT64_MAX;
    }

    // Comes after the pool is filled, because muting sets the volume of each pool source. Both
    // calls also write the loaded value back to the profile.
    MuteMusic(MusicMuted);
    MuteSFX(SFXMuted);
    GameAudioController::PlayAmbientStreet();
}

void AudioManager::LogMissingClip() { engine::Log::warning("AudioManager: PlaySound() - * AudioClip == null *"); }

// Returns the lowest free index, or -1 when all ten are busy. The paused flag is checked
// separately so that a paused source isn't reused, even if it reports that it isn't playing, and
// its sound can still be resumed.
int AudioManager::FreeSource() const {
    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i) {
        AudioSource* s = m_AudioSourcePool[size_t(i)];
        if (!s) continue;
        if ((!s->clip() || !s->isPlaying()) && !m_AudioPaused[size_t(i)]) return i;
    }
    return -1;
}

bool AudioManager::StartedThisFrame(const Clip& clip) const {
    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i) {
        const AudioSource* s = m_AudioSourcePool[size_t(i)];
        if (s && s->clip() == clip && s->isPlaying() && m_StartedFrame[size_t(i)] == engine::Time::frameCount())
            return true;
    }
    return false;
}

void AudioManager::PlaySound(const Clip& clip) {
    if (!clip) return;
    // The same clip twice at once is the one sound 6 dB louder (a jump asks for its sound
    // twice): it plays once.
    if (StartedThisFrame(clip)) return;
    // With no free source the sound is dropped silently; nothing already playing is cut off for
    // it.
    if (int i = FreeSource(); i >= 0) {
        AudioSource* s = m_AudioSourcePool[size_t(i)];
        s->setClip(clip);
        s->setLoop(false);
        s->play();
        m_AudioPaused[size_t(i)] = false;
        m_StartedFrame[size_t(i)] = engine::Time::frameCount();
    }
    if (m_AudioSource) m_AudioSource->setPitch(1.0f);
}

void AudioManager::PlaySoundLooping(const Clip& clip) {
    if (!clip) {
        LogMissingClip();
        return;
    }
    // A source already holding the clip is preferred, whether playing, paused or finished, so
    // asking for the same loop twice restarts it rather than layering a second copy. Only then is
    // a free source taken.
    int chosen = -1;
    for (int i = 0; i < MAX_AUDIO_SOURCES && chosen < 0; ++i) {
        AudioSource* s = m_AudioSourcePool[size_t(i)];
        if (s && s->clip() == clip) chosen = i;
    }
    if (chosen < 0) chosen = FreeSource();
    if (chosen >= 0) {
        AudioSource* s = m_AudioSourcePool[size_t(chosen)];
        s->setClip(clip);
        s->setLoop(true);
        s->play();
        m_AudioPaused[size_t(chosen)] = false;
    }
    if (m_AudioSource) m_AudioSource->setPitch(1.0f);
}

void AudioManager::PlayOneShot(const Clip& _clip) {
    if (_clip && !SFXMuted && m_AudioSource) m_AudioSource->playOneShot(_clip, 1.0f);
}

void AudioManager::PlaySoundOneShot(const Clip& clip) {
    if (!clip) {
        LogMissingClip();
        return;
    }
    // Unlike PlayOneShot, this doesn't consult SFXMuted; muting reaches it only through the volume
    // of the source.
    if (!m_AudioSource) return;
    m_AudioSource->setPitch(1.0f);
    m_AudioSource->playOneShot(clip, GameData::OptionSoundVolume);
}

void AudioManager::PlaySoundWithIncreasingPitch(const Clip& clip) {
    if (!clip || !m_PitchAudioSource) return;
    const double now = engine::Time::time();
    // Coins at 10.0, 10.5 and 11.0 seconds are each within 0.8 of the last, so they play steps 1,
    // 2 and 3, at pitches 1.0, 1.06 and 1.12. One at 12.0 comes too late and starts again at 1.
    // The initial time of -1000 sends the first coin down this branch.
    if (now - timeSinceLastPitchIncrease > TIME_BEFORE_PITCH_RESET) {
        m_PitchAudioSource->setPitch(InitialPitch);
        pitchCount = 1;
    } else {
        if (pitchCount < kMaxPitchSteps) ++pitchCount;
        m_PitchAudioSource->setPitch(GetSoundTone(pitchCount));
    }
    m_PitchAudioSource->playOneShot(clip, GameData::OptionSoundVolume);
    timeSinceLastPitchIncrease = now;
}

// Acts on every pool source holding the clip, since PlaySound can have several running. Clearing
// the paused flag returns the source to the free ones.
void AudioManager::StopSound(const Clip& clip) {
    if (!clip) return;
    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i) {
        AudioSource* s = m_AudioSourcePool[size_t(i)];
        if (!s || s->clip() != clip) continue;
        s->stop();
        s->setLoop(false);
        m_AudioPaused[size_t(i)] = false;
    }
}

void AudioManager::StopAll() {
    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i) {
        AudioSource* s = m_AudioSourcePool[size_t(i)];
        if (!s) continue;
        s->stop();
        s->setLoop(false);
        m_AudioPaused[size_t(i)] = false;
    }
    if (GameAudioController::Instance) GameAudioController::Instance->ResetSounds();
}

void AudioManager::PauseAll() {
    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i) {
        AudioSource* s = m_AudioSourcePool[size_t(i)];
        // Only sources that are playing get marked, so ResumeAll doesn't wake finished sounds. The
        // one-shot, pitch and music sources are left alone.
        if (s && s->isPlaying()) {
            s->pause();
            m_AudioPaused[size_t(i)] = true;
        }
    }
}

// The flag doesn't record who paused a source, so this also resumes sounds paused singly by
// PauseSound.
void AudioManager::ResumeAll() {
    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i) {
        AudioSource* s = m_AudioSourcePool[size_t(i)];
        if (s && m_AudioPaused[size_t(i)]) {
            s->unPause();
            m_AudioPaused[size_t(i)] = false;
        }
    }
}

void AudioManager::PauseSound(const Clip& clip) {
    if (!clip) {
        LogMissingClip();
        return;
    }
    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i) {
        AudioSource* s = m_AudioSourcePool[size_t(i)];
        if (s && s->clip() == clip && s->isPlaying()) {
            s->pause();
            m_AudioPaused[size_t(i)] = true;
        }
    }
}

void AudioManager::ResumeSound(const Clip& clip) {
    if (!clip) return;
    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i) {
        AudioSource* s = m_AudioSourcePool[size_t(i)];
        if (s && s->clip() == clip && m_AudioPaused[size_t(i)]) {
            s->unPause();
            m_AudioPaused[size_t(i)] = false;
        }
    }
}

AudioSource* AudioManager::MusicSource() { return GameAudioController::MusicSource(); }

void AudioManager::SetEffectVolumes(float volume) {
    for (AudioSource* s : m_AudioSourcePool)
        if (s) s->setVolume(volume);
    if (m_AudioSource) m_AudioSource->setVolume(volume);
    if (m_PitchAudioSource) m_PitchAudioSource->setVolume(volume);
}

void AudioManager::MuteMusic(bool muted) {
    if (!muted) {
        UnMuteMusic();
        return;
    }
    // The flag and the profile are updated even when there is no music source at the moment.
    if (AudioSource* music = MusicSource()) music->setVolume(0.0f);
    MusicMuted = true;
    PlayerData::SetBoolSecure(MUSIC_MUTED, true);
}

void AudioManager::UnMuteMusic() {
    // Deliberately the fixed level, not the stored music volume option.
    if (AudioSource* music = MusicSource()) music->setVolume(UnMutedMusicVolume);
    MusicMuted = false;
    PlayerData::SetBoolSecure(MUSIC_MUTED, false);
}

void AudioManager::MuteSFX(bool muted) {
    if (!muted) {
        UnMuteSFX();
        return;
    }
    SetEffectVolumes(0.0f);
    SFXMuted = true;
    // The hook is empty until it is installed, and calling an empty std::function throws.
    if (MuteObstacles) MuteObstacles(true);
    PlayerData::SetBoolSecure(SOUND_MUTED, true);
}

void AudioManager::UnMuteSFX() {
    SetEffectVolumes(1.0f);
    SFXMuted = false;
    // Un-muting here too: left to callers, the obstacles and the rocket stayed silent after
    // the player turned effects back on.
    if (MuteObstacles) MuteObstacles(false);
    PlayerData::SetBoolSecure(SOUND_MUTED, false);
}

// Changes volumes only, leaving the flags and the profile as the player set them, which is what
// RestoreSound relies on.
void AudioManager::PauseSoundForVideo() {
    SetEffectVolumes(0.0f);
    if (AudioSource* music = MusicSource()) music->setVolume(0.0f);
}

// Reapplies the flags through the mute functions: music that wasn't muted returns to 0.5 and
// effects to 1.0, while muted ones stay at 0.
void AudioManager::RestoreSound() {
    MuteMusic(MusicMuted);
    MuteSFX(SFXMuted);
}

float AudioManager::GetSoundTone(int i) {
    // Key 49 is 440 Hz and key 1 is 27.5 Hz, so the result is a pitch factor: 1 gives 1.0,
    // matching InitialPitch, and 13, twelve semitones higher, gives 2.0.
    return float(440.0 * std::pow(2.0, (double(i) - 49.0) / 12.0) / 27.5);
}
