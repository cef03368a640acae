#pragma once
// The rider's state. The track reads it (no hill drop and only empty straights while the
// death rocket flies, glider tiles while flying); the numbers are compared by the HUD and
// the sound events, so never renumber.
enum class PlayerState : int {
    Dead = 0,
    Running = 1,
    Flying = 2,
    Halfpipe = 3,
    OnHill = 4,
    MegaRamp = 5,
    DeathRocket = 6,
    BoostHelicopter = 7,
    BoostHelicopterStart = 8,
    Grinding = 9,
};
