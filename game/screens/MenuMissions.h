#pragma once
// The missions screen: the mission panel, renewing a finished set as it shows, over the
// bottom row of back, this screen's own tab and the daily word tab (which makes this screen
// give way to the daily word screen). The bottom row slides in from below and out
// downwards; nothing is left while it slides or while the panel renews its set.
//
// Template (resources/UI/Screens/MenuMissions.json), paths below the panel:
//   MissionPanel (the mission panel is copied into it), Back, Missions, DailyTask.
#include <functional>

#include "engine/core/Routine.h"
#include "game/ui/IMenu.h"

class MissionUI;
namespace engine {
class GameObject;
}

class MenuMissions : public MenuT<MenuMissions> {
public:
    static constexpr const char* kMenuName = "MenuMissions";

    engine::GameObject* backButton = nullptr;
    engine::GameObject* missionButton = nullptr;
    engine::GameObject* dailyTaskButton = nullptr;
    MissionUI* missionUi = nullptr;
    bool missionsAnimating = false;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void DailyTaskButtonOnClick();
    void ResetMissionTabsForAnimation() const;

protected:
    void start() override;

private:
    // Not left while its slide or the mission panel's renewal of a finished set runs.
    bool Busy() const;
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);
};
