#pragma once
// The new-high-score screen, shown first after a run that beat the best score: the best score,
// the rider and board of the run drawn in the UI growing in from the left, the sting, and the
// music brought back from silence after two seconds. Its continue button (and the back key)
// shows the next result screen.
//
// Template (resources/UI/Screens/MenuHighScore.json), paths below the panel:
//   Card/Score, Card/Character (the model's holder), Card/Close.
#include <glm/vec2.hpp>

#include "engine/core/Routine.h"
#include "game/ui/IMenu.h"

namespace engine {
class GameObject;
}

class MenuHighScore : public MenuT<MenuHighScore> {
public:
    static constexpr const char* kMenuName = "MenuHighScore";
    static constexpr float kMusicWait = 2.0f;   // seconds of unpaused time before the fade
    static constexpr float kFadeRate = 0.5f;    // volume per second
    static constexpr float kStartScale = 0.1f;
    static constexpr float kTargetScale = 1.1f;

    void Show() override;
    void Hide() override;

    engine::GameObject* playerObject = nullptr;
    engine::GameObject* playerBikeObject = nullptr;
    bool Fading() const { return fading_; }
    float ModelScale() const { return scale_; }

protected:
    void start() override;

private:
    engine::Routine ScaleForward();
    engine::Routine FadeInMusic();
    void Place();
    engine::GameObject* model_ = nullptr;  // the UI's drawing of rider and board: what grows
    glm::vec2 rest_{0.0f};
    glm::vec2 offset_{0.0f};
    float scale_ = kStartScale;
    bool fading_ = false;
};
