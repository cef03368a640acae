// The committed sounds under resources/Sounds: each decodes, effects stay short, and every
// loop wraps with no bigger step than the clip makes anywhere inside itself (no click).
#include <gtest/gtest.h>

#include <cstdlib>

#include "BuildInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

using namespace engine;

// Both lists go the same way: load by name, stop on a failed load since the next lines dereference
// the clip, then measure it.
TEST(SoundResources, EffectsAreShortAndLoopsWrapWithoutAClick) {
    Resources::setRoot(build_info::kResourceDir);
    // Cleared before loading and again at the end, so clips are not carried between tests that use
    // different roots.
    AudioClip::clearCache();
    const char* effects[] = {"Coin", "Jump", "Dodge", "Slide", "Land", "SkidLand", "Spring", "Crash",
                             "ClickStandard", "ClickBack", "MenuForward", "MenuBack", "Countdown",
                             "CountdownGo", "PowerUp", "Reward", "GameOverTick"};
    for (const char* name : effects) {
        auto clip = AudioClip::fromResource(std::string("Sounds/") + name);
        ASSERT_TRUE(clip) << clip.error();
        EXPECT_GT((*clip)->length(), 0.02) << name;
        EXPECT_LE((*clip)->length(), 0.5) << name;
    }
    struct Loop {
        const char* name;
        double minSeconds;
    };
    for (Loop loop : {Loop{"Grind", 0.5}, Loop{"Flying", 1}, Loop{"WoodRamp", 0.5}, Loop{"MainMusic", 20},
                      Loop{"AmbientStreet", 20}}) {
        auto clip = AudioClip::fromResource(std::string("Sounds/") + loop.name);
        ASSERT_TRUE(clip) << clip.error();
        // The slack forgives rounding: a 0.5 second minimum accepts 0.499.
        EXPECT_GE((*clip)->length(), loop.minSeconds - 1e-3) << loop.name;
        const auto& s = (*clip)->samples();  // interleaved stereo: left channel
        int widest = 0;
        // Stepping by two stays on the left channel: i = 2 compares s[2] with s[0].
        for (size_t i = 2; i < s.size(); i += 2) widest = std::max(widest, std::abs(int(s[i]) - int(s[i - 2])));
        // The last left sample is at size - 2, so eight values give index 6; playback steps from
        // it to the first.
        int seam = std::abs(int(s.front()) - int(s[s.size() - 2]));
        EXPECT_LE(seam, widest) << loop.name << " clicks where it wraps";
    }
    Resources::reset();
    AudioClip::clearCache();
}
