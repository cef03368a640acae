#pragma once
// One mission tab of the mission panel: the mission's text, its progress and either a skip
// button (coins or an advert) or the complete mark. When a set is renewed the tab bounces,
// slides off to the right, changes to its new mission and slides back in from the left; the
// routines run on the run controller, so they outlive the screen that shows the panel.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Routine.h"

class Mission;
namespace engine {
class Component;
class GameObject;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class MissionTabObject {
public:
    static constexpr float kBounceScale = 1.2f;
    static constexpr float kBounceSeconds = 0.7f;
    static constexpr float kScrollSeconds = 1.0f;
    static constexpr float kOffRight = 1000.0f;
    static constexpr float kOffLeft = -1000.0f;

    // The tab's parts below its root in the panel (Body, Body/Description ...).
    void Find(engine::GameObject& root);

    void UpdateWithMission(Mission& mission, bool resetPos);
    void ResetToStartPos();
    // Bounces, then (after `onFinishedBounce`) slides out and back in as `next`.
    void AnimateComplete(Mission& next, std::function<void()> onFinishedBounce);
    // Ends the tab's routines where they are; the caller puts the tab right.
    void Stop();

    // Told when a routine ends before its end (the run came back), so the panel can finish.
    std::function<void()> onStoppedEarly;

    engine::GameObject* parentObject = nullptr;
    engine::GameObject* skipMission = nullptr;
    engine::GameObject* skipVideoMission = nullptr;
    engine::GameObject* completeMission = nullptr;
    engine::ui::Text* description = nullptr;
    engine::ui::Text* skipText = nullptr;
    engine::ui::Text* progressText = nullptr;
    engine::ui::Slider* progressSlider = nullptr;
    engine::ui::Button* skipMissionButton = nullptr;
    engine::ui::Button* skipMissionVideoButton = nullptr;
    Mission* currentMission = nullptr;
    Mission* nextMission = nullptr;
    glm::vec3 startPos{0.0f, 1000.0f, 0.0f};  // (0, 1000, 0): not captured yet
    bool isAnimating = false;

private:
    static engine::Component* Host();
    bool EndedByRun();
    engine::Routine ScaleUpDown(glm::vec3 scaleTo, float scaleTime, std::function<void()> onFinishedBounce);
    engine::Routine ScrollOffThenOnScreen(float posOffScreenRight, float posOffScreenLeft, float scaleTime);
    engine::Component* host_ = nullptr;
    engine::RoutineHandle routine_{};
};
