#pragma once
// The track's calls out to the menus and the sound events. The menu manager and the audio
// controller set these when they come up; until then (headless tools, tests that leave
// them unset) a call does nothing, which is what a scene without a HUD or sound should do.
#include <functional>

class RunHooks {
public:
    static inline std::function<void()> UpdateCoinDisplay;    // the HUD's coin counter
    static inline std::function<void()> ResetPlay;            // the HUD's per-run flags
    static inline std::function<void()> HideDeathRocketTilt;  // the HUD's tilt hint
    static inline std::function<void(bool rising)> PlayCoin;
    static inline std::function<void()> PlayMainMusic;
    static inline std::function<void()> PlayAmbientStreet;

    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
    static void Reset() {
        UpdateCoinDisplay = nullptr;
        ResetPlay = nullptr;
        HideDeathRocketTilt = nullptr;
        PlayCoin = nullptr;
        PlayMainMusic = nullptr;
        PlayAmbientStreet = nullptr;
    }
};
