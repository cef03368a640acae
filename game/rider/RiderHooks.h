#pragma once
// The rider's calls out to the HUD and the power-up gear. Those parts set these when they
// come up; until then (headless runs, tests) a call does nothing, which is what a scene
// without a HUD or gear should do.
#include <functional>

#include "game/track/PlayerState.h"

class RiderHooks {
public:
    // HUD
    static inline std::function<void()> OnHideStartingConsumables;
    static inline std::function<void(PlayerState, float gliderTimeRemaining)> UpdateGliderDisplay;
    static inline std::function<void()> ShowGliderDisplay;
    static inline std::function<void()> ShowTapGlider;
    static inline std::function<void()> HideTapGlider;
    static inline std::function<void()> ShowTiltGlider;
    // power-up gear: the glider's opening and its glide to the end (tests stand in for them)
    static inline std::function<void()> OpenGlider;
    static inline std::function<void()> StopFlying;
    // the glider's power from a tap, while the HUD's boost bar shows
    static inline std::function<void(PlayerState)> TapGlider;

    template <class... A>
    static void Call(const std::function<void(A...)>& hook, A... args) {
        if (hook) hook(args...);
    }
    static void Reset() {
        OnHideStartingConsumables = nullptr;
        UpdateGliderDisplay = nullptr;
        ShowGliderDisplay = nullptr;
        ShowTapGlider = nullptr;
        HideTapGlider = nullptr;
        ShowTiltGlider = nullptr;
        OpenGlider = nullptr;
        StopFlying = nullptr;
        TapGlider = nullptr;
    }
};
