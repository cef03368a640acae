// The sound table as the game scene loads it from resources/Sounds: every clip and every set
// entry is there; effects are short; effects and loops sit within 6 dB of each other around
// -18 dBFS (their loudest tenth of a second) with 6 dB of headroom, music a few dB under them
// at the half volume it plays at; loops wrap without a click.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "BuildInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/GameAudioController.h"

namespace {
double rmsDb(const engine::AudioClip& c) {
    double sum = 0;
    for (int16_t s : c.samples()) sum += double(s) * double(s);
    return 10.0 * std::log10(std::max(1.0, sum / double(c.samples().size())) / (32767.0 * 32767.0));
}
// RMS of the loudest 100 ms.
double bodyDb(const engine::AudioClip& c) {
    const auto& s = c.samples();
    const size_t window = std::min(s.size(), size_t(engine::AudioClip::kSampleRate / 10) * 2);
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * double(s[i]);
        if (i >= window) sum -= double(s[i - window]) * double(s[i - window]);
        if (i + 1 >= window) loudest = std::max(loudest, sum / double(window));
    }
    return 10.0 * std::log10(std::max(1.0, loudest) / (32767.0 * 32767.0));
}
double peakDb(const engine::AudioClip& c) {
    int peak = 0;
    for (int16_t s : c.samples()) peak = std::max(peak, std::abs(int(s)));
    return 20.0 * std::log10(std::max(1, peak) / 32767.0);
}
}  // namespace

TEST(SoundTableTest, EveryClipLoadsAndEffectsAndLoopsHaveTheirLevels) {
    engine::Engine::reset();
    engine::Resources::setRoot(build_info::kResourceDir);
    engine::AudioClip::clearCache();
    auto* g = engine::GameObject::create("GameAudioController")->addComponent<GameAudioController>();
    engine::Status loaded = g->LoadClips();
    ASSERT_TRUE(loaded) << loaded.error();

    using Clip = GameAudioController::Clip;
    const std::vector<Clip> loops = {g->Flying,          g->WoodRamp,           g->GameOverTimer,  g->Grinds[0],
                                     g->Grinds[1],        g->BusMovings[0],      g->BusStationarys[0], g->HelicopterRotor};
    double quietest = 0, loudest = -100;
    auto level = [&](const Clip& c) {
        quietest = std::min(quietest, bodyDb(*c));
        loudest = std::max(loudest, bodyDb(*c));
        EXPECT_LE(peakDb(*c), -5.5) << c->name();
    };
    for (const Clip& c : loops) {
        ASSERT_TRUE(c);
        const auto& s = c->samples();
        int widest = 0;
        for (size_t i = 2; i < s.size(); i += 2) widest = std::max(widest, std::abs(int(s[i]) - int(s[i - 2])));
        EXPECT_LE(std::abs(int(s.front()) - int(s[s.size() - 2])), widest) << c->name() << " clicks where it wraps";
        level(c);
    }
    for (const Clip& c : {g->MainMusic, g->AmbientNoise}) {
        EXPECT_GE(c->length(), 20.0 - 1e-3) << c->name();
        EXPECT_LE(peakDb(*c), -2.9) << c->name();
        // At the half volume the camera's source plays it: 2 to 8 dB under the effects.
        const double played = rmsDb(*c) + 20 * std::log10(0.5);
        EXPECT_GE(played, -18.0 - 8.0) << c->name();
        EXPECT_LE(played, -18.0 - 2.0) << c->name();
    }

    const std::vector<Clip> effects = {
        g->MoneyChings[0], g->Jumps[1], g->Slides[1], g->Lands[1], g->Dodges[1], g->DefaultHits[1], g->BusHits[0],
        g->SignHits[0], g->WoodHits[0], g->MaleMegaRamps[0], g->FemaleMegaRamps[0], g->MegaRamp, g->GliderOpen,
        g->GliderClose, g->HelicopterRope, g->HelmetLost, g->HelmetEquip, g->CarSkid, g->MagnetOn, g->MagnetOff,
        g->PowerupPickup, g->PickupLetter, g->DeathRocketStart, g->DeathRocketHitGround, g->CardFlip, g->SpellPoof,
        g->Whoosh, g->FlipPop, g->Jackpot1, g->Jackpot2, g->ShopUpgrade, g->FacebookOpen, g->MenuBongoTry,
        g->UIUnlock, g->ScoreTallyEnd, g->HighScore, g->HighScoreSting, g->Star, g->WaterSplash, g->runStart,
        g->reward1, g->reward2, g->reward3, g->card1, g->card2, g->card3, g->menuMove, g->newReward1, g->newReward2,
        g->newReward3, g->Countdown, g->CountdownGo, g->StandardUIClick, g->BackUIClick};
    for (const Clip& c : effects) {
        ASSERT_TRUE(c);
        EXPECT_LE(c->length(), 0.5 + 1e-3) << c->name();
        level(c);
    }
    EXPECT_GE(quietest, -23.0);
    EXPECT_LE(loudest, -15.5);
    EXPECT_LE(loudest - quietest, 6.0) << "no sound stands more than 6 dB over another";
    // The tally's ticks run under the whole count; the loud ping stands over the plain one.
    EXPECT_GE(g->ScoreTally->length(), 1.0);
    EXPECT_GT(bodyDb(*g->ScoreTallyEndLoud), bodyDb(*g->ScoreTallyEnd));
    engine::Engine::reset();
    engine::Resources::reset();
    engine::AudioClip::clearCache();
}
