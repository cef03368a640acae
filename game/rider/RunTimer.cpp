/*
 * Coroutine waits that add up run time frame by frame and report through `ended` whether the run
 * stopped first.
 */
#include "game/rider/RunTimer.h"

#include "game/profile/GameData.h"

bool RunTimer::RunGoing() {
    return GameData::GameState == GameState::Playing || GameData::GameState == GameState::Pause;
}

engine::Routine RunTimer::Wait(float seconds, bool& ended) {
    float timer = 0.0f;
    co_await Wait(seconds, timer, ended);
}

engine::Routine RunTimer::Wait(float seconds, float& timer, bool& ended, HoldCondition holdWhile) {
    timer = 0.0f;
    ended = false;
    // With 0 seconds and no hold the loop is skipped, so no frame passes.
    while (timer < seconds || (holdWhile && holdWhile())) {
        co_await engine::NextFrame{};
        if (!RunGoing()) {
            ended = true;
            co_return;
        }
        if (GameData::GameState != GameState::Pause) timer += GameData::deltaTime;
    }
}
