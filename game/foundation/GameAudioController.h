#pragma once
// The table of the game's sounds and the static events through which every other part plays
// them: one event per sound, the music and street ambience on the main camera's source, and
// the ride loops that follow the rider's state from frame to frame. Events hand their clip,
// or a random clip of a set, to the sound-source pool (AudioManager).
//
// Every event does nothing while this controller or the pool is missing (a scene without
// sound, a test), and a set without clips is logged and skipped.
//
// Sections: clip table | events | ride loops | music | loading.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "game/track/HXObstacleDefinition.h"
#include "game/track/PlayerState.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class GameAudioController : public engine::ComponentT<GameAudioController> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using ClipSet = std::vector<Clip>;

    enum class RideState : int { NONE = 0, NORMAL = 1, MEGA_HILL = 2, MEGA_RAMP = 3, FLYING = 4, GRINDING = 5, INAIR = 6 };

    static constexpr float TIME_BEFORE_COIN_RESET = 0.8f;  // not used; the pool has its own reset
    static constexpr float TIME_BEFORE_SKID = 1.0f;         // seconds in the air from which a landing skids

    static inline GameAudioController* Instance = nullptr;


    // --- clip table (scene content; LoadClips fills it from resources/Sounds) ---
    ClipSet MoneyChings;  // only the first is played
    Clip MenuForward, MenuBack, ShopUpgrade, FacebookOpen, MenuBongoTry, MenuAchievement, MenuMultiplierPower;
    Clip Countdown, CountdownGo, ScoreTally, ScoreTallyEnd, ScoreTallyEndLoud;
    Clip StandardUIClick, BackUIClick, UIUnlock, HighScore, HighScoreSting, Star, GameOverTimer;
    Clip RideNormal, RideFreewheel, RidePower, Flying, WoodRamp, WaterSplash;
    ClipSet Jumps, Slides, Lands, SkidLands, Dodges, Springs, Grinds;
    ClipSet BusHits, DefaultHits, SignHits, WoodHits;
    ClipSet MaleMegaRamps, FemaleMegaRamps;
    Clip MegaRamp, GliderOpen, GliderClose, HelicopterRope, HelicopterRotor, HelmetLost, HelmetEquip, CarSkid;
    ClipSet BusMovings, BusStationarys;
    Clip MagnetOn, MagnetOff, PowerupPickup, PickupLetter, DeathRocketStart, DeathRocketHitGround;
    Clip CardFlip, SpellPoof, Whoosh, FlipPop, Jackpot1, Jackpot2;
    Clip MainMusic, AmbientNoise;
    Clip runStart, displayReward, reward1, reward2, reward3, card1, card2, card3, menuMove, newReward1, newReward2,
        newReward3;

    double timeSinceLastCoinIncrease = 0.0;  // written, never read
    int currentCoin = 0;                     // never used
    RideState m_CurrentRideState = RideState::NONE;
    bool jackportFlipFlop = true;
    Clip CurrentGrind;

    // --- events ---
    static void PlayCoin(bool raisePitch);
    static void PlayDisplayReward();
    static void PlayMenuMove();
    static void PlayReward(int index);
    static void PlayCard(int index);
    static void PlayMagnetOn();
    static void PlayMagnetOff();
    static void PlayHelmetEquip();
    static void PlayHelmetLost();
    static void PlayPowerupPickup();
    static void PlayMysteryCardPickup();
    static void PlayCardFlip();
    static void PlayCardWhoosh();
    static void PlayCardFlipPop();
    static void PlayPickupLetter();
    static void PlayDeathRocketStart();
    static void PlayDeathRocketLand();
    static void PlayGameOverTimer();
    static void StopGameOverTimer();
    static void PlayScoreTally();
    static void PlayScoreTallyEnd();
    static void StopScoreTally();
    static void PlayHighScore();
    static void PlayHighScoreSting();
    static void PlayStar();
    static void PlayLoudPing();
    static void PlayUIUnlock();
    static void PlayStandardUIClick();
    static void PlayBackUIClick();
    static void PlayMenuForward() {}
    static void PlayMenuBack() {}
    static void PlayMaleDeath() {}
    static void PlayFemaleDeath() {}
    static void PlayStartRun();
    static void PlayMissionForward();
    static void PlayMissionBack();
    static void PlayShopUpgrade();
    static void PlayFacebookPopupOpen();
    static void PlayCountdown();
    static void PlayCountdownGo();
    static void PlayJump();
    static void PlaySlide();
    static void PlayDodge();
    static void PlaySpring();
    static void PlayLand(float timeInAir);
    static void PlayMegaRampStart();
    static void PlayMegaRamp();
    static void PlayGliderOpen();
    static void PlayGliderClose();
    static void PlayHelicopterRope();
    static void PlayCarSkid();
    static void PlayHitBus();
    static void PlayHitSign();
    static void PlayHitDefault();
    static void PlayHitWood();
    static void PlayObstacleHit(HXObstacleDefinition::HitSound hitSound);
    static Clip GetIdleSound(HXObstacleDefinition::IdleSound idleType);
    static void PlayJackpot();
    static void PlayRewardOne();
    static void PlayRewardTwo();
    static void PlayRewardThree();
    static void PlayGrind();

    // --- ride loops: the rider calls this every frame of a run ---
    static void PlayRiding(bool onGround, PlayerState state);
    void ResetSounds();

    // --- music, on the main camera's source ---
    static void PlayMainMusic();
    static void PlayAmbientStreet();
    static void PauseMusic();
    static void ResumeMusic();
    static void SetVolume(float vol);
    // The main camera's source (added to the camera when the scene gave it none); null
    // without a main camera.
    static engine::AudioSource* MusicSource();

    // --- loading ---
    // Fills the table from resources/Sounds. A missing file leaves its field or set entry
    // empty and is reported in the result (every missing name), not only in the log.
    engine::Status LoadClips();

    static void Reset();

protected:
    void awake() override;
    void onDestroy() override;

private:
    static void Play(const Clip& clip);
    static void PlayRandom(const ClipSet& set, const char* setName);
    static Clip RandomClip(const ClipSet& set, const char* setName);
    static void Stop(const Clip& clip);
    void SetRideState(RideState state) { m_CurrentRideState = state; }
};
