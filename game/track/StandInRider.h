#pragma once
// A rider that only rides: it goes down the middle lane at the run speed of the remote
// values, through the cells the run controller builds, with no steering, jumps or
// collisions. It lets the track run headless (tests, soak runs, the benchmark) before the
// real rider exists, and is replaced by it.
#include "engine/core/Component.h"
#include "game/track/RunRider.h"

class StandInRider : public engine::ComponentT<StandInRider>, public RunRider {
public:
    static constexpr float kStartTimer = 0.348f;  // where a new rider stands in its first cell

    PlayerState state = PlayerState::Running;
    float timeRunning = 0.0f;  // seconds of play that set the run speed
    float boostMult = 1.0f;
    float playerUpdateTimeMultiplier = 1.0f;
    bool created = false;
    int modelBuilds = 0;  // CreateCharacterModel calls, for tests
    bool rocketMuted = false;

    void CreatePlayer() override;
    void OnUpdate() override;
    void CreateCharacterModel(bool) override { ++modelBuilds; }
    void MuteRocket(bool mute) override { rocketMuted = mute; }
    PlayerState CurrentState() const override { return state; }
    float BoostMult() const override { return boostMult; }
    float PlayerUpdateTimeMultiplier() const override { return playerUpdateTimeMultiplier; }
    float TimeRunning() const override { return timeRunning; }
};
