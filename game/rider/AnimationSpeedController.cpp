/*
 * Tells the registered AnimationSpeed objects about pause, resume, slow motion and tutorial speed
 * through one if-else chain, so a frame sends one kind of message at most. A multiplier that
 * changed during a pause is therefore sent on the frame after the resume, not together with it.
 */
#include "game/rider/AnimationSpeedController.h"

#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/rider/AnimationSpeed.h"

void AnimationSpeedController::update() {
    auto& list = AnimationPauseList;
    if (GameData::GameState == GameState::Pause) {
        if (!paused) {
            paused = true;
            for (size_t i = 0; i < list.size(); ++i) list[i]->PauseAnimations();
        }
    } else if (paused) {
        paused = false;
        for (size_t i = 0; i < list.size(); ++i) list[i]->ResumeAnimations();
    } else if (currentSpeed != GameData::UpdateTimeMultiplier) {
        // Remembered so that the multiplier is sent once per change and not on every frame.
        currentSpeed = GameData::UpdateTimeMultiplier;
        for (size_t i = 0; i < list.size(); ++i) list[i]->SlowMoAnimations(currentSpeed);
    } else if (!PlayerData::CompletedTutorial()) {
        if (GameData::TutorialSpeed == 1.0f) {
            for (size_t i = 0; i < list.size(); ++i) list[i]->UpdateNormalSpeed();
        } else {
            for (size_t i = 0; i < list.size(); ++i) list[i]->UpdateTutorialSpeed();
        }
    }
}
