/*
 * Runs the missions screen as a pair of slides around the mission panel: Show starts AnimatedShow,
 * and both ways out go through AnimatedHide, which changes screens only once the row has slid
 * away. The missionsAnimating flag, set by both slides, is combined with the panel's own flag in
 * Busy, and the two button handlers check that before doing anything.
 */
#include "game/screens/MenuMissions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTUtility.h"
#include "game/screens/MissionUI.h"
#include "game/screens/ScreenParts.h"
#include "game/ui/NMenuManager.h"

namespace {
constexpr glm::vec2 kDownOffset{0.0f, -200.0f};  // the bottom row's place off screen
}

void MenuMissions::start() {
    Bind("Back", [this] { OnBackButtonPressed(); });
    Bind("DailyTask", [this] { DailyTaskButtonOnClick(); });
    backButton = ScreenParts::Object(*this, "Back");
    missionButton = ScreenParts::Object(*this, "Missions");
    dailyTaskButton = ScreenParts::Object(*this, "DailyTask");
    if (engine::GameObject* holder = ScreenParts::Object(*this, "MissionPanel")) missionUi = MissionUI::Create(*holder);
}

void MenuMissions::Show() {
    IMenu::Show();
    startRoutine(AnimatedShow());
    if (missionUi) missionUi->Show(true);
}

void MenuMissions::Hide() {
    IMenu::Hide();
    if (missionUi) missionUi->Hide();
}

bool MenuMissions::Busy() const { return missionsAnimating || (missionUi && missionUi->animating); }

// Puts the row at its starting place without a tween. AnimatedShow needs this before its tweens to
// zero, or a row already at rest would have no distance to slide.
void MenuMissions::ResetMissionTabsForAnimation() const {
    for (engine::GameObject* b : {backButton, missionButton, dailyTaskButton})
        if (auto* rect = b ? b->getComponent<engine::ui::RectTransform>() : nullptr) rect->setAnchoredPosition(kDownOffset);
}

engine::Routine MenuMissions::AnimatedShow() {
    missionsAnimating = true;
    ResetMissionTabsForAnimation();
    for (engine::GameObject* b : {backButton, missionButton, dailyTaskButton})
        if (b) KTUtility::TweenAnchoredPositionEaseInOut(b, TweenPositionTime, glm::vec2(0));
    co_await engine::WaitSeconds{TweenPositionTime};
    missionsAnimating = false;
}

// The action is taken by value so that the routine keeps its own copy across the wait; a reference
// to the caller's temporary would be dead by then. The flag drops before the action runs, since
// the action may take the screen down.
engine::Routine MenuMissions::AnimatedHide(std::function<void()> finishAction) {
    missionsAnimating = true;
    for (engine::GameObject* b : {backButton, missionButton, dailyTaskButton})
        if (b) KTUtility::TweenAnchoredPositionEaseInOut(b, TweenPositionTime, kDownOffset);
    co_await engine::WaitSeconds{TweenPositionTime};
    missionsAnimating = false;
    if (finishAction) finishAction();
}

void MenuMissions::OnBackButtonPressed() {
    if (Busy()) return;
    GameAudioController::PlayMenuBack();
    startRoutine(AnimatedHide([] { NMenuManager::Manager->PopMenu(); }));
}

void MenuMissions::DailyTaskButtonOnClick() {
    if (Busy()) return;
    startRoutine(AnimatedHide([] {
        // The pop comes first so that the daily screen replaces this one instead of being stacked
        // above it.
        NMenuManager::Manager->PopMenu();
        NMenuManager::Manager->DisplayDailyTaskMenu();
    }));
}
