#pragma once
// What the run controller needs of the rider: build it for a run, advance it one frame
// (which moves GameData::PlayerCurrentCell and PlayerTimer along the cells), rebuild its
// model, silence its rocket, and the few values the track builder reads. The rider
// controller implements it; until it exists a stand-in does (StandInRider).
#include "game/track/PlayerState.h"

class RunRider {
public:
    virtual ~RunRider() = default;

    virtual void CreatePlayer() = 0;
    virtual void OnUpdate() = 0;
    virtual void CreateCharacterModel(bool fromMenu) = 0;
    virtual void MuteRocket(bool mute) = 0;

    virtual PlayerState CurrentState() const = 0;
    virtual float BoostMult() const = 0;                   // multiplier of the run speed
    virtual float PlayerUpdateTimeMultiplier() const = 0;  // time factor on the rider's clocks
    virtual float TimeRunning() const = 0;                 // seconds the rider has run this run
};
