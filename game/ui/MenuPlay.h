#pragma once
// The in-run HUD. The menu manager's forwarders land on the operations below; the rider and
// the track reach them only through the manager.
// For now the HUD shows its pause button, the run's coins and the resume countdown; the
// other operations are the HUD's to fill.
#include <string>

#include "engine/core/Routine.h"
#include "game/track/PlayerState.h"
#include "game/ui/IMenu.h"

namespace engine::ui {
class Text;
}

class MenuPlay : public MenuT<MenuPlay> {
public:
    static constexpr const char* kMenuName = "MenuPlay";
    static constexpr float kCountdownDigitSeconds = 0.7f;

    void UpdateCoinDisplay();
    void UpdateMultiplier() {}
    void UpdateGliderBar(PlayerState, float) {}
    void ShowGliderMeter() {}
    void HideGliderMeter() {}
    void ShowHillTutorial() {}
    void HideHillTutorial() {}
    void ShowGliderTutorial() {}
    void HideGliderTutorial() {}
    void ShowDeathRocketTilt() {}
    void HideDeathRocketTilt() {}
    void TapGlider(PlayerState) {}
    void ShowNotification(const std::string&, const std::string&) {}
    void DisplayLetterNotification() {}
    void ShowPause() {}
    void HidePauseButton() {}
    void Reset() {}
    void UpdateHoverboardCount(int) {}

    // "3", "2", "1", a digit every 0.7 s, then the run goes on.
    engine::Routine WaitForPauseResume();

protected:
    void start() override;

private:
    engine::ui::Text* coinsText_ = nullptr;
    engine::ui::Text* countdownText_ = nullptr;
};
