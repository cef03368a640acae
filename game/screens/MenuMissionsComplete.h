#pragma once
// Shown after a run that completed the mission set, before the end-of-run screen: the mission
// panel renewing the finished set, and a continue button. The panel's frame slides in from the
// left and the button from below; continue (or the back key) is ignored while that slide or
// the panel's renewal runs, then both slide away and the screen pops, which shows the next
// screen of the end-of-run queue.
//
// Template (resources/UI/Screens/MenuMissionsComplete.json), paths below the panel:
//   MissionPanel (the frame; the mission panel is copied into it), Continue.
#include <functional>

#include "engine/core/Routine.h"
#include "game/ui/IMenu.h"

class MissionUI;
namespace engine {
class GameObject;
}

class MenuMissionsComplete : public MenuT<MenuMissionsComplete> {
public:
    static constexpr const char* kMenuName = "MenuMissionsComplete";
    static constexpr const char* kContinuePath = "Continue";

    engine::GameObject* missionPanel = nullptr;
    engine::GameObject* continueButton = nullptr;
    MissionUI* missionUi = nullptr;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void ResetMissionTabsForAnimation() const;
    // Continue would be taken now: neither the slide nor the panel's renewal is running.
    bool CanContinue() const;

protected:
    void start() override;

private:
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);
};
