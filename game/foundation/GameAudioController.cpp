/*
 * Turns game events into sounds. The static event methods read clips from Instance, the controller
 * that woke last, and hand them to the AudioManager pool; without a controller or a pool they do
 * nothing. PlayRiding manages the ride loops by comparing the player's state with
 * m_CurrentRideState, so a loop starts only when that state changes. Music bypasses the pool and
 * plays on an AudioSource of the main camera. LoadClips fills the clip fields, and awake installs
 * the hooks through which the track asks for coin, music and street sounds.
 */
#include "game/foundation/GameAudioController.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/foundation/AudioManager.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/track/RunHooks.h"
#include "game/track/enCellType.h"
#include "game/track/stCell.h"

using engine::AudioSource;

namespace {
// The gate for pooled sounds: with no live controller it returns null even if the AudioManager
// exists, so a caller that gets a pool may also dereference Instance.
AudioManager* Pool() { return GameAudioController::Instance ? AudioManager::Manager : nullptr; }
}  // namespace

void GameAudioController::Reset() { Instance = nullptr; }

void GameAudioController::awake() {
    // The last controller to wake takes over. The hooks below call static methods and capture
    // nothing, so they follow Instance and not this object.
    Instance = this;
    // The track calls its sounds through these hooks; it is built on top of this class.
    RunHooks::PlayCoin = [](bool rising) { PlayCoin(rising); };
    RunHooks::PlayMainMusic = [] { PlayMainMusic(); };
    RunHooks::PlayAmbientStreet = [] { PlayAmbientStreet(); };
}

void GameAudioController::onDestroy() {
    // A controller that has already been replaced must not clear the hooks its successor
    // installed.
    if (Instance != this) return;
    Instance = nullptr;
    RunHooks::PlayCoin = nullptr;
    RunHooks::PlayMainMusic = nullptr;
    RunHooks::PlayAmbientStreet = nullptr;
}

// ---------------------------------------------------------------------------------------
// helpers

void GameAudioController::Play(const Clip& clip) {
    if (AudioManager* pool = Pool()) pool->PlaySound(clip);
}

void GameAudioController::Stop(const Clip& clip) {
    if (AudioManager* pool = Pool()) pool->StopSound(clip);
}

GameAudioController::Clip GameAudioController::RandomClip(const ClipSet& set, const char* setName) {
    if (set.empty()) {
        engine::Log::warning(std::string("GameAudioController: the clip set ") + setName +
                             " is empty; nothing played");
        return nullptr;
    }
    // Relies on range leaving out its upper bound: a set of two gives index 0 or 1. A set of one
    // still makes the draw, an empty set does not.
    return set[size_t(engine::Random::range(0, int(set.size())))];
}

void GameAudioController::PlayRandom(const ClipSet& set, const char* setName) {
    AudioManager* pool = Pool();
    if (!pool) return;
    // Asked twice in a frame (a jump asks twice), a set's sound plays once: two of its clips
    // together would stand 6 dB over every other sound. The pick is made either way, so the
    // run's random numbers do not depend on what sounds.
    Clip pick = RandomClip(set, setName);
    // Tests the whole set and not just the pick: if Jump started this frame, a second request that
    // picks Jump2 is dropped too.
    for (const Clip& c : set)
        if (pool->StartedThisFrame(c)) return;
    Play(pick);
}

// ---------------------------------------------------------------------------------------
// events

void GameAudioController::PlayCoin(bool raisePitch) {
    AudioManager* pool = Pool();
    if (!pool) return;
    Clip coin = Instance->MoneyChings.empty() ? nullptr : Instance->MoneyChings.front();
    if (!coin) engine::Log::warning("GameAudioController: the clip set MoneyChings is empty; nothing played");
    if (raisePitch)
        pool->PlaySoundWithIncreasingPitch(coin);
    else
        pool->PlaySound(coin);
    // Holds the moment of the latest coin, not an elapsed time, and is set for coins of either
    // pitch.
    Instance->timeSinceLastCoinIncrease = engine::Time::time();
}

// Defines one event method. Pool() is tested before Instance->field is read, because the argument
// is evaluated before Play can make its own test.
#define KT_PLAY(event, field) \
    void GameAudioController::event() {                  \
        if (Pool()) Play(Instance->field);               \
    }
// The field name doubles as the warning text through #set: PlayJump passes Instance->Jumps and
// "Jumps".
#define KT_PLAY_RANDOM(event, set) \
    void GameAudioController::event() {                  \
        if (Pool()) PlayRandom(Instance->set, #set);     \
    }

// Go by the second argument for the clip, as the names can differ: PlayLoudPing plays
// ScoreTallyEndLoud and PlayMysteryCardPickup plays SpellPoof.
KT_PLAY(PlayDisplayReward, displayReward)
KT_PLAY(PlayMenuMove, menuMove)
KT_PLAY(PlayMagnetOn, MagnetOn)
KT_PLAY(PlayMagnetOff, MagnetOff)
KT_PLAY(PlayHelmetEquip, HelmetEquip)
KT_PLAY(PlayHelmetLost, HelmetLost)
KT_PLAY(PlayPowerupPickup, PowerupPickup)
KT_PLAY(PlayMysteryCardPickup, SpellPoof)
KT_PLAY(PlayCardFlip, CardFlip)
KT_PLAY(PlayCardWhoosh, Whoosh)
KT_PLAY(PlayCardFlipPop, FlipPop)
KT_PLAY(PlayPickupLetter, PickupLetter)
KT_PLAY(PlayDeathRocketStart, DeathRocketStart)
KT_PLAY(PlayDeathRocketLand, DeathRocketHitGround)
KT_PLAY(PlayScoreTally, ScoreTally)
KT_PLAY(PlayScoreTallyEnd, ScoreTallyEnd)
KT_PLAY(PlayHighScore, HighScore)
KT_PLAY(PlayHighScoreSting, HighScoreSting)
KT_PLAY(PlayStar, Star)
KT_PLAY(PlayLoudPing, ScoreTallyEndLoud)
KT_PLAY(PlayUIUnlock, UIUnlock)
KT_PLAY(PlayStandardUIClick, StandardUIClick)
KT_PLAY(PlayBackUIClick, BackUIClick)
KT_PLAY(PlayMissionForward, MenuForward)
KT_PLAY(PlayMissionBack, MenuBack)
KT_PLAY(PlayShopUpgrade, ShopUpgrade)
KT_PLAY(PlayFacebookPopupOpen, FacebookOpen)
// Each countdown event plays its own clip: played crossed, every tick of the resume
// countdown sounded like its "go" and the "go" like a tick.
KT_PLAY(PlayCountdown, Countdown)
KT_PLAY(PlayCountdownGo, CountdownGo)
KT_PLAY(PlayMegaRamp, MegaRamp)
KT_PLAY(PlayGliderOpen, GliderOpen)
KT_PLAY(PlayGliderClose, GliderClose)
KT_PLAY(PlayHelicopterRope, HelicopterRope)
KT_PLAY(PlayCarSkid, CarSkid)
KT_PLAY_RANDOM(PlayJump, Jumps)
KT_PLAY_RANDOM(PlaySlide, Slides)
KT_PLAY_RANDOM(PlayDodge, Dodges)
KT_PLAY_RANDOM(PlaySpring, Springs)
KT_PLAY_RANDOM(PlayHitBus, BusHits)
KT_PLAY_RANDOM(PlayHitSign, SignHits)
KT_PLAY_RANDOM(PlayHitDefault, DefaultHits)
KT_PLAY_RANDOM(PlayHitWood, WoodHits)
#undef KT_PLAY
#undef KT_PLAY_RANDOM

void GameAudioController::PlayReward(int index) {
    if (!Pool()) return;
    // Indexes 0 and 1 pick the first two clips; any other value, negative ones included, gets the
    // third. PlayRewardOne to PlayRewardThree use the separate newReward clips.
    Play(index == 0 ? Instance->reward1 : index == 1 ? Instance->reward2 : Instance->reward3);
}

void GameAudioController::PlayCard(int index) {
    if (!Pool()) return;
    Play(index == 0 ? Instance->card1 : index == 1 ? Instance->card2 : Instance->card3);
}

void GameAudioController::PlayGameOverTimer() {
    if (AudioManager* pool = Pool()) pool->PlaySoundLooping(Instance->GameOverTimer);
}

void GameAudioController::StopGameOverTimer() {
    if (Pool()) Stop(Instance->GameOverTimer);
}

void GameAudioController::StopScoreTally() {
    if (Pool()) Stop(Instance->ScoreTally);
}

void GameAudioController::PlayStartRun() {
    if (AudioManager* pool = Pool()) pool->PlayOneShot(Instance->runStart);
}

void GameAudioController::PlayLand(float timeInAir) {
    if (!Pool()) return;
    if (timeInAir >= TIME_BEFORE_SKID)
        PlayRandom(Instance->SkidLands, "SkidLands");
    else
        PlayRandom(Instance->Lands, "Lands");
}

void GameAudioController::PlayMegaRampStart() {
    if (!Pool()) return;
    const int character = PlayerData::CharacterSelected();
    // Characters 1, 3 and 5 use the FemaleMegaRamps set; every other number falls to
    // MaleMegaRamps, so adding a character means checking this list.
    if (character == 1 || character == 3 || character == 5)
        PlayRandom(Instance->FemaleMegaRamps, "FemaleMegaRamps");
    else
        PlayRandom(Instance->MaleMegaRamps, "MaleMegaRamps");
}

void GameAudioController::PlayObstacleHit(HXObstacleDefinition::HitSound hitSound) {
    if (!Pool()) return;
    using H = HXObstacleDefinition::HitSound;
    switch (hitSound) {
        case H::DEFAULT: PlayRandom(Instance->DefaultHits, "DefaultHits"); break;
        case H::HIT_BUS: PlayRandom(Instance->BusHits, "BusHits"); break;
        case H::HIT_WOOD: PlayRandom(Instance->WoodHits, "WoodHits"); break;
        case H::HIT_SIGN: PlayRandom(Instance->SignHits, "SignHits"); break;
        default: break;
    }
}

// Picks a clip and leaves playing it to the caller, so it needs Instance but no pool. Null comes
// back without a controller, for other idle types and for an empty set.
GameAudioController::Clip GameAudioController::GetIdleSound(HXObstacleDefinition::IdleSound idleType) {
    if (!Instance) return nullptr;
    using I = HXObstacleDefinition::IdleSound;
    if (idleType == I::BUS_STATIONARY) return RandomClip(Instance->BusStationarys, "BusStationarys");
    if (idleType == I::BUS_MOVING) return RandomClip(Instance->BusMovings, "BusMovings");
    return nullptr;
}

void GameAudioController::PlayJackpot() {
    if (!Pool()) return;
    Play(Instance->jackportFlipFlop ? Instance->Jackpot1 : Instance->Jackpot2);
}

void GameAudioController::PlayRewardOne() {
    if (AudioManager* pool = Pool()) pool->PlayOneShot(Instance->newReward1);
}

void GameAudioController::PlayRewardTwo() {
    if (AudioManager* pool = Pool()) pool->PlayOneShot(Instance->newReward2);
}

void GameAudioController::PlayRewardThree() {
    if (AudioManager* pool = Pool()) pool->PlayOneShot(Instance->newReward3);
}

void GameAudioController::PlayGrind() {
    AudioManager* pool = Pool();
    if (!pool) return;
    // CurrentGrind remembers which clip was picked, since Stop needs that same clip to end the
    // loop. With an empty set it becomes null and nothing starts.
    Instance->CurrentGrind = RandomClip(Instance->Grinds, "Grinds");
    if (Instance->CurrentGrind) pool->PlaySoundLooping(Instance->CurrentGrind);
}

// ---------------------------------------------------------------------------------------
// ride loops

void GameAudioController::PlayRiding(bool onGround, PlayerState state) {
    if (!Pool()) return;
    GameAudioController& g = *Instance;
    // Returns true only on a change of state, so PlayRiding can be called every frame: repeated
    // calls in one state return early and do not start the loop again.
    auto enter = [&g](RideState s) {
        if (g.m_CurrentRideState == s) return false;
        g.m_CurrentRideState = s;
        return true;
    };

    // Death skips enter and stops the loops on each call. Going back to NONE makes the next ride
    // state count as a change.
    if (state == PlayerState::Dead || state == PlayerState::DeathRocket) {
        g.m_CurrentRideState = RideState::NONE;
        for (const Clip* c : {&g.RideFreewheel, &g.RideNormal, &g.RidePower, &g.Flying, &g.WoodRamp, &g.CurrentGrind})
            Stop(*c);
        return;
    }
    // Being off the ground is tested before the ramp, hill and grind states: an airborne player
    // whose state is MegaRamp or Grinding counts as INAIR.
    if (!onGround) {
        if (state == PlayerState::Flying) {
            if (!enter(RideState::FLYING)) return;
            AudioManager::Manager->PlaySoundLooping(g.Flying);
            for (const Clip* c : {&g.RidePower, &g.RideNormal, &g.RideFreewheel, &g.WoodRamp, &g.CurrentGrind}) Stop(*c);
        } else {
            if (!enter(RideState::INAIR)) return;
            for (const Clip* c : {&g.RideNormal, &g.RidePower, &g.Flying, &g.WoodRamp, &g.CurrentGrind}) Stop(*c);
        }
        return;
    }
    bool megaRampAhead = false;
    // Looks one cell ahead so that the ramp loop can start before the ramp is reached. With
    // PlayerTimer at 0.2 a ramp in the next cell is ignored, at 0.4 it counts, and then it wins
    // over OnHill and Grinding below. Without a current or next cell the flag stays false.
    if (const std::shared_ptr<stCell>& cell = GameData::PlayerCurrentCell) {
        if (std::shared_ptr<stCell> next = cell->Next())
            megaRampAhead = next->cellType == enCellType::Mega_Ramp && GameData::PlayerTimer > 0.3f;
    }
    if (state == PlayerState::MegaRamp || megaRampAhead) {
        if (!enter(RideState::MEGA_RAMP)) return;
        AudioManager::Manager->PlaySoundLooping(g.WoodRamp);
        for (const Clip* c : {&g.RideFreewheel, &g.RideNormal, &g.Flying, &g.CurrentGrind}) Stop(*c);
    } else if (state == PlayerState::OnHill) {
        if (!enter(RideState::MEGA_HILL)) return;
        for (const Clip* c : {&g.RideFreewheel, &g.RideNormal, &g.Flying, &g.WoodRamp, &g.CurrentGrind}) Stop(*c);
    } else if (state == PlayerState::Grinding) {
        if (!enter(RideState::GRINDING)) return;
        // Stopped first because PlayGrind overwrites CurrentGrind: if Grind were looping and
        // Grind2 were picked, CurrentGrind could no longer be used to stop Grind.
        Stop(g.CurrentGrind);
        PlayGrind();
        for (const Clip* c : {&g.RideFreewheel, &g.RideNormal, &g.Flying, &g.WoodRamp, &g.RidePower}) Stop(*c);
    } else {
        if (!enter(RideState::NORMAL)) return;
        for (const Clip* c : {&g.RideFreewheel, &g.RidePower, &g.Flying, &g.WoodRamp, &g.CurrentGrind}) Stop(*c);
    }
}

void GameAudioController::ResetSounds() {
    // Without this, a restart in the state already recorded would return early from enter and
    // start no loop.
    m_CurrentRideState = RideState::NONE;
    for (const Clip* c : {&RideFreewheel, &RideNormal, &RidePower, &Flying, &WoodRamp, &CurrentGrind}) Stop(*c);
}

// ---------------------------------------------------------------------------------------
// music

AudioSource* GameAudioController::MusicSource() {
    // A main camera without an AudioSource gets a looping one on the first request, even when the
    // caller only wants to mute it or set its volume. Null means there is no main camera.
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    engine::GameObject& o = camera->gameObject();
    if (AudioSource* s = o.getComponent<AudioSource>()) return s;
    AudioSource* s = o.addComponent<AudioSource>();
    s->setLoop(true);
    return s;
}

void GameAudioController::PlayMainMusic() {
    if (!Instance) return;
    AudioSource* music = MusicSource();
    if (!music || !Instance->MainMusic) return;
    // Asking again leaves the running track alone. The test compares clips only, so it also
    // returns when the source holds this clip but is not playing.
    if (music->clip() == Instance->MainMusic) return;
    music->setClip(Instance->MainMusic);
    music->setLoop(true);
    music->play();
}

void GameAudioController::PlayAmbientStreet() {
    if (!Instance) return;
    AudioSource* music = MusicSource();
    if (!music || !Instance->AmbientNoise) return;
    // There is no check for the same clip here, so each call starts playback anew. It replaces the
    // main music on the shared source, so a later PlayMainMusic sees a different clip and starts.
    music->setClip(Instance->AmbientNoise);
    music->setLoop(true);
    music->play();
}

void GameAudioController::PauseMusic() {
    // Mutes the source and leaves its clip in place, so ResumeMusic only has to unmute.
    if (AudioSource* music = Instance ? MusicSource() : nullptr) music->setMute(true);
}

void GameAudioController::ResumeMusic() {
    if (AudioSource* music = Instance ? MusicSource() : nullptr) music->setMute(false);
}

void GameAudioController::SetVolume(float vol) {
    // While music is muted the new volume is dropped, not stored for later, so it has to be set
    // again after unmuting.
    if (AudioManager::MusicMuted) return;
    if (AudioSource* music = Instance ? MusicSource() : nullptr) music->setVolume(vol);
}

// ---------------------------------------------------------------------------------------
// loading

engine::Status GameAudioController::LoadClips() {
    std::string missing;
    // A clip that fails to load gives null and joins the list while loading goes on, so one run
    // reports them all, as in "Jump2, Slide".
    auto load = [&missing](const char* name) -> Clip {
        auto clip = engine::AudioClip::fromResource(std::string("Sounds/") + name);
        if (clip) {
            engine::Audio::device().prepare(*clip);
            return *clip;
        }
        engine::Log::error("GameAudioController: " + clip.error());
        missing += missing.empty() ? name : std::string(", ") + name;
        return nullptr;
    };
    auto loadSet = [&load](std::initializer_list<const char*> names) {
        ClipSet set;
        // Nulls are left out, so a set with one bad file still works: without Jump2, Jumps holds
        // only Jump.
        for (const char* n : names)
            if (Clip c = load(n)) set.push_back(std::move(c));
        return set;
    };

    // Order matters in this set, as PlayCoin takes the first clip. Field and resource names can
    // differ below, as in FacebookOpen and "PopupOpen"; the string is what selects the sound.
    MoneyChings = loadSet({"Coin"});
    MenuForward = load("MenuForward");
    MenuBack = load("MenuBack");
    ShopUpgrade = load("ShopUpgrade");
    FacebookOpen = load("PopupOpen");
    MenuBongoTry = load("MenuTry");
    Countdown = load("Countdown");
    CountdownGo = load("CountdownGo");
    ScoreTally = load("ScoreTally");
    ScoreTallyEnd = load("ScoreTallyEnd");
    ScoreTallyEndLoud = load("ScoreTallyEndLoud");
    StandardUIClick = load("ClickStandard");
    BackUIClick = load("ClickBack");
    UIUnlock = load("Unlock");
    HighScore = load("HighScore");
    HighScoreSting = load("HighScoreSting");
    Star = load("Star");
    GameOverTimer = load("GameOverTick");
    Flying = load("Flying");
    WoodRamp = load("WoodRamp");
    WaterSplash = load("WaterSplash");
    Jumps = loadSet({"Jump", "Jump2"});
    Slides = loadSet({"Slide", "Slide2"});
    Lands = loadSet({"Land", "Land2"});
    SkidLands = loadSet({"SkidLand"});
    Dodges = loadSet({"Dodge", "Dodge2"});
    Springs = loadSet({"Spring"});
    Grinds = loadSet({"Grind", "Grind2"});
    BusHits = loadSet({"HitBus"});
    DefaultHits = loadSet({"Crash", "HitDefault2"});
    SignHits = loadSet({"HitSign"});
    WoodHits = loadSet({"HitWood"});
    MaleMegaRamps = loadSet({"MegaRampShoutLow"});
    FemaleMegaRamps = loadSet({"MegaRampShoutHigh"});
    MegaRamp = load("MegaRamp");
    GliderOpen = load("GliderOpen");
    GliderClose = load("GliderClose");
    HelicopterRope = load("HelicopterRope");
    // The helicopter's own source plays it (its template names the clip); listed here so a
    // missing file is reported with the others.
    HelicopterRotor = load("HelicopterRotor");
    HelmetLost = load("HelmetLost");
    HelmetEquip = load("HelmetEquip");
    CarSkid = load("CarSkid");
    BusMovings = loadSet({"BusMoving"});
    BusStationarys = loadSet({"BusIdle"});
    MagnetOn = load("MagnetOn");
    MagnetOff = load("MagnetOff");
    PowerupPickup = load("PowerUp");
    PickupLetter = load("PickupLetter");
    DeathRocketStart = load("RocketStart");
    DeathRocketHitGround = load("RocketLand");
    CardFlip = load("CardFlip");
    SpellPoof = load("SpellPoof");
    Whoosh = load("Whoosh");
    FlipPop = load("FlipPop");
    Jackpot1 = load("Jackpot1");
    Jackpot2 = load("Jackpot2");
    MainMusic = load("MainMusic");
    AmbientNoise = load("AmbientStreet");
    runStart = load("RunStart");
    displayReward = load("Reward");
    reward1 = load("Reward1");
    reward2 = load("Reward2");
    reward3 = load("Reward3");
    card1 = load("Card1");
    card2 = load("Card2");
    card3 = load("Card3");
    menuMove = load("MenuMove");
    newReward1 = load("NewReward1");
    newReward2 = load("NewReward2");
    newReward3 = load("NewReward3");

    // A failure still leaves the clips that did load in their fields, so the caller can go on with
    // some sounds missing.
    if (!missing.empty()) return engine::Status::failure("GameAudioController: missing sounds: " + missing);
    return engine::success();
}
