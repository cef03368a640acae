// The sound table as the game scene loads it from resources/Sounds: every clip and every set
// entry is there, effects are short and peak near -6 dBFS, loops sit lower and wrap without
// a click.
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
    const std::vector<Clip> loops = {g->Flying, g->WoodRamp, g->GameOverTimer, g->Grinds[0], g->Grinds[1],
                                     g->BusMovings[0], g->BusStationarys[0]};
    for (const Clip& c : loops) {
        ASSERT_TRUE(c);
        const auto& s = c->samples();
        int widest = 0;
        for (size_t i = 2; i < s.size(); i += 2) widest = std::max(widest, std::abs(int(s[i]) - int(s[i - 2])));
        EXPECT_LE(std::abs(int(s.front()) - int(s[s.size() - 2])), widest) << c->name() << " clicks where it wraps";
        EXPECT_LT(peakDb(*c), -6.0) << c->name();
    }
    for (const Clip& c : {g->MainMusic, g->AmbientNoise}) {
        EXPECT_GE(c->length(), 20.0 - 1e-3) << c->name();
        EXPECT_LE(peakDb(*c), -5.5) << c->name();
        EXPECT_GE(rmsDb(*c), -22.0) << c->name();  // about -18 LUFS in the file, played at half volume
        EXPECT_LE(rmsDb(*c), -16.0) << c->name();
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
        EXPECT_LE(peakDb(*c), -2.5) << c->name();
        EXPECT_GE(peakDb(*c), -12.5) << c->name();
    }
    // The tally's ticks run under the whole count; the loud ping is the one effect above -6 dB.
    EXPECT_GE(g->ScoreTally->length(), 1.0);
    EXPECT_GT(peakDb(*g->ScoreTallyEndLoud), peakDb(*g->ScoreTallyEnd));
    engine::Engine::reset();
    engine::Resources::reset();
    engine::AudioClip::clearCache();
}
