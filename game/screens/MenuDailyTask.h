#pragma once
// The daily word: today's word with the letters collected so far standing out over the whole
// word, the streak's day panels, the day-complete view once the word is done, and a
// countdown to local midnight, when the next word comes. Bottom row: back, missions (this
// screen makes way for the missions screen) and this screen's own tab.
//
// Template (resources/UI/Screens/MenuDailyTask.json), paths below the panel:
//   WordPanel with Word (Back, Front, TimeLeft) and DayComplete (TimeLeftLarge);
//   Reward/Days/Day0..4 each with Tick; Back, Missions, DailyTask (the bottom buttons).
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/TimeSpan.h"
#include "game/ui/IMenu.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class MenuDailyTask : public MenuT<MenuDailyTask> {
public:
    static constexpr const char* kMenuName = "MenuDailyTask";
    static constexpr int DayPanels = 5;

    struct TaskPanel {
        engine::GameObject* completeTick = nullptr;
        engine::ui::Image* backgroundImage = nullptr;
        void UpdateInfo(int pos) const;
    };

    static inline MenuDailyTask* instance = nullptr;
    std::vector<TaskPanel> taskPanels;
    engine::GameObject* backButton = nullptr;
    engine::GameObject* missionsButton = nullptr;
    engine::GameObject* dailyTaskButton = nullptr;
    engine::GameObject* wordPanelRect = nullptr;
    engine::GameObject* rewardRect = nullptr;
    engine::GameObject* wordHolder = nullptr;
    engine::GameObject* dayCompleteHolder = nullptr;
    engine::ui::Text* timeRemainingLabel = nullptr;
    engine::ui::Text* timeRemainingLargeLabel = nullptr;
    engine::ui::Text* dailyWordFront = nullptr;
    engine::ui::Text* dailyWordBack = nullptr;
    int previousSecond = 0;

    void Show() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;
    void MissionsButtonOnClick();

    // The front label's text: the word with the letters from `collected` on made see-through
    // (the index clamped into the word, so a stored count past its end shows it all).
    static std::string FrontText(const std::string& word, int collected);
    // Hours, minutes and seconds of the time left to the next local midnight, the hours whole
    // (a 25-hour day starts at 25:00:00).
    static std::string CountdownText(TimeSpan remaining);

    static void Reset() { instance = nullptr; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);
    void PlaceOutside() const;
};
