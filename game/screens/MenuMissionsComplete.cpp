/*
 * Slides the mission panel and the continue button in when shown and out when the player
 * continues. Show starts the panel and AnimatedShow together, and CanContinue joins the slide's
 * flag with the panel's own, so a press counts only when both are idle. An accepted press runs
 * AnimatedHide, whose last step is the base class's back handling.
 */
#include "game/screens/MenuMissionsComplete.h"

#include "engine/core/GameObject.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTUtility.h"
#include "game/screens/MissionUI.h"
#include "game/screens/ScreenParts.h"

namespace {
// Off-screen resting places: the frame beyond the left edge, the button below the bottom.
constexpr glm::vec2 kLeftOffset{-800.0f, 0.0f};
constexpr glm::vec2 kDownOffset{0.0f, -200.0f};
}  // namespace

void MenuMissionsComplete::start() {
    Bind(kContinuePath, [this] { OnBackButtonPressed(); });
    continueButton = ScreenParts::Object(*this, kContinuePath);
    missionPanel = ScreenParts::Object(*this, "MissionPanel");
    if (missionPanel) missionUi = MissionUI::Create(*missionPanel);
}

void MenuMissionsComplete::Show() {
    IMenu::Show();
    if (missionUi) missionUi->Show(true);
    startRoutine(AnimatedShow());
}

void MenuMissionsComplete::Hide() {
    IMenu::Hide();
    if (missionUi) missionUi->Hide();
}

bool MenuMissionsComplete::CanContinue() const { return !animating && !(missionUi && missionUi->animating); }

// Both parts must be off screen before AnimatedShow starts its tweens, because those all end at
// zero and would otherwise show no movement.
void MenuMissionsComplete::ResetMissionTabsForAnimation() const {
    ScreenParts::Place(continueButton, kDownOffset);
    ScreenParts::Place(missionPanel, kLeftOffset);
}

engine::Routine MenuMissionsComplete::AnimatedShow() {
    animating = true;
    ResetMissionTabsForAnimation();
    for (engine::GameObject* part : {continueButton, missionPanel})
        if (part) KTUtility::TweenAnchoredPositionEaseInOut(part, TweenPositionTime, glm::vec2(0));
    // The wait equals the tween time, so the flag clears as the parts arrive; a longer tween needs
    // the same change here.
    co_await engine::WaitSeconds{TweenPositionTime};
    animating = false;
}

engine::Routine MenuMissionsComplete::AnimatedHide(std::function<void()> finishAction) {
    animating = true;
    if (continueButton) KTUtility::TweenAnchoredPositionEaseInOut(continueButton, TweenPositionTime, kDownOffset);
    if (missionPanel) KTUtility::TweenAnchoredPositionEaseInOut(missionPanel, TweenPositionTime, kLeftOffset);
    co_await engine::WaitSeconds{TweenPositionTime};
    animating = false;
    // The action must not be empty, since calling an empty std::function throws; the one caller
    // passes a lambda. Nothing touches the screen after this call, which pops it.
    finishAction();
}

void MenuMissionsComplete::OnBackButtonPressed() {
    if (!CanContinue()) return;
    GameAudioController::PlayMenuBack();
    // The base pop shows the next screen of the end-of-run queue.
    startRoutine(AnimatedHide([this] { IMenu::OnBackButtonPressed(); }));
}
