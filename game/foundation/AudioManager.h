#pragma once
// The game scene's one sound player: a pool of ten effect sources on which clips are played,
// looped, paused, resumed and stopped, a one-shot source for short sounds, a pitch source for
// the rising coin chime, and the music and effects mute settings (tamper-checked flags in the
// profile). Music plays on the main camera's source, which GameAudioController owns; this
// class only sets its volume when music is muted or un-muted.
//
// The object carrying this component holds two audio sources made with the scene: the first
// is the one-shot source, the second the pitch source. The pool is added at start.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class AudioManager : public engine::ComponentT<AudioManager> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr int MAX_AUDIO_SOURCES = 10;
    static constexpr float TIME_BEFORE_PITCH_RESET = 0.8f;  // seconds between coins that keep the pitch rising
    static constexpr float InitialPitch = 1.0f;
    static constexpr const char* MUSIC_MUTED = "MusicMuted";
    static constexpr const char* SOUND_MUTED = "SoundMuted";
    static constexpr float UnMutedMusicVolume = 0.5f;

    static inline AudioManager* Manager = nullptr;
    static inline bool SFXMuted = false;
    static inline bool MusicMuted = false;

    // Muting effects also mutes the sounds obstacles and the rider's rocket carry on their own
    // sources. The run controller sets this when the game scene comes up; the pool cannot
    // reach it directly because the track is built on top of this class.
    static inline std::function<void(bool mute)> MuteObstacles;

    AudioManager() = default;
    AudioManager(const AudioManager&) : engine::ComponentT<AudioManager>() {}

    void PlaySound(const Clip& clip);
    void PlaySoundLooping(const Clip& clip);
    void PlayOneShot(const Clip& _clip);
    void PlaySoundWithIncreasingPitch(const Clip& clip);
    void PlaySoundOneShot(const Clip& clip);
    void StopSound(const Clip& clip);
    void StopAll();
    void PauseAll();
    void ResumeAll();
    void PauseSound(const Clip& clip);
    void ResumeSound(const Clip& clip);

    void MuteMusic(bool muted);
    void UnMuteMusic();
    void MuteSFX(bool muted);
    void UnMuteSFX();
    void PauseSoundForVideo();
    void RestoreSound();
    // A pool source started this clip in this frame (its clock has not moved yet).
    bool StartedThisFrame(const Clip& clip) const;

    // Equal-temperament frequency of piano key i over that of key 1.
    static float GetSoundTone(int i);

    engine::AudioSource* OneShotSource() const { return m_AudioSource; }
    engine::AudioSource* PitchSource() const { return m_PitchAudioSource; }
    engine::AudioSource* PoolSource(int i) const { return m_AudioSourcePool[size_t(i)]; }
    bool IsMarkedPaused(int i) const { return m_AudioPaused[size_t(i)]; }
    int PitchCount() const { return pitchCount; }

    static void Reset();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static void LogMissingClip();
    int FreeSource() const;

    void SetEffectVolumes(float volume);
    static engine::AudioSource* MusicSource();

    double timeSinceLastPitchIncrease = -1000.0;
    engine::AudioSource* m_AudioSource = nullptr;
    engine::AudioSource* m_PitchAudioSource = nullptr;
    std::array<engine::AudioSource*, MAX_AUDIO_SOURCES> m_AudioSourcePool{};
    std::array<bool, MAX_AUDIO_SOURCES> m_AudioPaused{};
    std::array<uint64_t, MAX_AUDIO_SOURCES> m_StartedFrame{};  // the engine frame PlaySound last started each
    int pitchCount = 1;
};
