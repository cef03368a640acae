#pragma once
// The pause screen over a run: the run, its sounds and the obstacles' sounds stand still, the
// current missions show (never renewed from here), and three buttons slide in: resume (the
// HUD's 3-2-1 countdown), settings, and home (after a question, the run is abandoned to the
// main menu). Before the tutorial is completed only resume is offered.
#include <glm/vec2.hpp>

#include "engine/core/Routine.h"
#include "game/ui/IMenu.h"

class MissionUI;

class MenuPause : public MenuT<MenuPause> {
public:
    static constexpr const char* kMenuName = "MenuPause";
    static constexpr glm::vec2 leftOffset{-300.0f, 0.0f};
    static constexpr const char* kButtons[] = {"Card/Settings", "Card/Home", "Card/Resume"};

    MissionUI* missionUi = nullptr;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void MainMenuButtonOnClick();
    void SettingsButtonOnClick();

protected:
    void start() override;

private:
    void AnimatedShow();
    void ResetTransformsForAnimation();
    engine::Routine AnimatedHide(std::function<void()> finish);
    void GoHome();
};
