#pragma once
// The rider's calls out to the HUD, the sound events and the power-up gear. Those parts set
// these when they come up; until then (headless runs, tests) a call does nothing, which is
// what a scene without a HUD, sound or gear should do.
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
    // sound
    static inline std::function<void()> StopAllSounds;
    static inline std::function<void(bool onGround, PlayerState)> PlayRiding;
    static inline std::function<void()> PlaySlide;
    static inline std::function<void()> PlayMegaRampStart;
    static inline std::function<void()> PlayMegaRamp;
    // power-up gear: the glider's opening and its glide to the end, the free hoverboard on
    // the mega ramp's run-up, the rider's coin rings
    static inline std::function<void()> OpenGlider;
    static inline std::function<void()> StopFlying;
    static inline std::function<void()> ShowHelmetForMegaRamp;
    static inline std::function<void(bool fromRocket)> CreateCoinRings;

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
        StopAllSounds = nullptr;
        PlayRiding = nullptr;
        PlaySlide = nullptr;
        PlayMegaRampStart = nullptr;
        PlayMegaRamp = nullptr;
        OpenGlider = nullptr;
        StopFlying = nullptr;
        ShowHelmetForMegaRamp = nullptr;
        CreateCoinRings = nullptr;
    }
};
