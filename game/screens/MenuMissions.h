#pragma once
// The missions screen: the mission panel over the bottom row of back, this screen's own tab
// and the daily word tab (which makes this screen give way to the daily word screen). The
// bottom row slides in from below and out downwards; nothing is left while it slides.
//
// Template (resources/UI/Screens/MenuMissions.json), paths below the panel:
//   MissionPanel (the mission panel's holder), Back, Missions, DailyTask.
#include <functional>

#include "engine/core/Routine.h"
#include "game/ui/IMenu.h"

namespace engine {
class GameObject;
}

class MenuMissions : public MenuT<MenuMissions> {
public:
    static constexpr const char* kMenuName = "MenuMissions";

    engine::GameObject* backButton = nullptr;
    engine::GameObject* missionButton = nullptr;
    engine::GameObject* dailyTaskButton = nullptr;
    engine::GameObject* missionPanel = nullptr;
    bool missionsAnimating = false;

    void Show() override;
    void OnBackButtonPressed() override;
    void DailyTaskButtonOnClick();
    void ResetMissionTabsForAnimation() const;

protected:
    void start() override;

private:
    // Whether the screen may be left now: not while its own slide runs (the mission panel's
    // renewal joins this once the panel is placed in MissionPanel).
    bool Busy() const { return missionsAnimating; }
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);
};
