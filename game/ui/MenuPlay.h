#pragma once
// The in-run HUD: score, coins and multiplier, the next weekly rival to overtake, drop-down
// notifications, the start-of-run missions, tutorial prompts and the hoverboard hint, the
// boost meter, the power-up bars, the three boost buttons and the resume countdown. The menu
// manager's forwarders land on the operations below; the rider and the track reach them only
// through the manager.
//
// Two clocks: the game's (GameData::deltaTime, and the scaled waits of routines) runs the
// tutorial's last cell and the drop-downs; the engine's frame time runs the rival panel's
// slides and the start-of-run sequence, which counts only frames in which the run plays.
//
// A steady frame allocates nothing: the numbers are rewritten only when they change, the
// rivals' scores are read from the profile once per showing, and the bars sort in place.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/track/PlayerState.h"
#include "game/track/PowerUpType.h"
#include "game/ui/IMenu.h"
#include "game/screens/StartRunMissionTab.h"
#include "game/ui/PowerupFill.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class MenuPlay : public MenuT<MenuPlay> {
public:
    static constexpr const char* kMenuName = "MenuPlay";
    static constexpr float kCountdownDigitSeconds = 0.7f;
    static constexpr float kStartOfRunSeconds = 3.2f;     // missions overlay
    static constexpr float kStartingBoostsSeconds = 2.0f;  // boost buttons before the pause button returns
    static constexpr float kHoverboardSeconds = 30.0f;     // a hoverboard's length
    static constexpr float InitGliderY = -775.0f;          // meter's fire at empty; 0 at full
    static constexpr float kGliderTap = 0.0625f;            // sixteen taps fill the meter
    static constexpr int kRivalSlide = 200;                 // units the rival panel slides out
    static constexpr int kBars = 4;

    struct Notification {
        std::string title;
        std::string wordOfTheDayBack;
        std::string wordOfTheDayFront;
    };
    struct PowerupFills {
        PowerUpType type = PowerUpType::Magnet;
        float value = 0.0f;
    };
    // One boost button: its object, and the label with the count or "BUY".
    struct Powerup {
        engine::GameObject* powerupButtonObject = nullptr;
        engine::ui::Text* powerupAmount = nullptr;
    };

    void Show() override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;

    // --- what the run, the rider, the missions and the daily task call (through the manager) ---
    void Reset();
    void UpdateCoinDisplay();
    void UpdateMultiplier();
    void UpdateGliderBar(PlayerState currentState, float timeRemaining);
    void ShowGliderMeter();
    void HideGliderMeter();
    void TapGlider(PlayerState currentState);
    void ShowHillTutorial();
    void HideHillTutorial();
    // The tilt hint is not shown: steering in the air needs no prompt of its own.
    void ShowGliderTutorial() {}
    void HideGliderTutorial();
    void ShowDeathRocketTilt() { HideDeathRocketTilt(); }
    void HideDeathRocketTilt();
    void ShowNotification(const std::string& title, const std::string& description);
    void DisplayLetterNotification();
    void HidePauseButton();
    void UpdateHoverboardCount(int count);

    // --- boosts and the countdown ---
    void ShowPowerups();
    void ShowPause();
    void SuperBoostButtonOnClick();
    void DeathRocketButtonOnClick();
    void HoverboardButtonOnClick();
    // The 3-2-1 countdown after a pause or a closed boost popup; the only way back to
    // Playing. A second request while one runs is dropped: two countdowns would resume twice.
    void StartResumeCountdown();
    bool CountingDown() const { return countingDown_; }

    // --- read by tests and the bench ---
    const std::array<PowerupFills, kBars>& powerupvalues() const { return powerupvalues_; }
    bool StartOfRunPlaying() const { return startofRunPlaying_; }
    engine::GameObject* StartOfRunHolder() const { return startOfRunHolder_; }
    float GliderFill() const { return gliderFillAmount_; }

protected:
    void start() override;

private:
    struct Rival {
        int score = 0;
        int index = 0;  // into the league's list
    };

    void FindParts();
    void UpdatePowerups();
    void UpdateTutorial();
    void ShowTutorialPanel(const char* text, engine::GameObject* arrow, bool finger);
    void ShowTutorialHoverboardButton();
    void SetBoostCount(const Powerup& button, int stock, bool buyWhenEmpty);
    void ShowPowerupButtons();
    void ReadRivals();
    void StartDropDown();

    engine::Routine IUpdateNextScore();
    engine::Routine DropDownNotification();
    engine::Routine IAnimateStartOfRunMissions();
    engine::Routine IWaitToDisableHoverTut();
    engine::Routine HidePowerupButtons();
    engine::Routine WaitForPauseResume();

    // Parts of the panel (the start-of-run overlay is lifted out of it: it shows while the
    // rest of the HUD waits).
    bool found_ = false;
    engine::ui::RectTransform* fireEffect_ = nullptr;
    engine::GameObject* MaxBoostText_ = nullptr;
    engine::GameObject* tutorial_ = nullptr;
    engine::GameObject* TutorialLeftArrow_ = nullptr;
    engine::GameObject* TutorialRightArrow_ = nullptr;
    engine::GameObject* TutorialDownArrow_ = nullptr;
    engine::GameObject* TutorialUpArrow_ = nullptr;
    engine::GameObject* FingerTap_ = nullptr;
    engine::ui::RectTransform* NotificationObject_ = nullptr;
    engine::GameObject* GliderBarObject_ = nullptr;
    engine::GameObject* TapGliderCenter_ = nullptr;
    engine::GameObject* TiltGliderCenter_ = nullptr;
    engine::ui::RectTransform* nextScoreHolder_ = nullptr;
    engine::GameObject* startOfRunHolder_ = nullptr;
    engine::ui::Text* tutorialText_ = nullptr;
    engine::ui::Text* wordBack_ = nullptr;
    engine::ui::Text* wordFront_ = nullptr;
    engine::ui::Text* notificationTitle_ = nullptr;
    engine::ui::Text* resumeLabel_ = nullptr;
    engine::ui::Text* resumeCountdownLabel_ = nullptr;
    engine::ui::Text* scoreText_ = nullptr;
    engine::ui::Text* coinText_ = nullptr;
    engine::ui::Text* scoreMultiplierText_ = nullptr;
    engine::ui::Text* nextScoreNameText_ = nullptr;
    engine::ui::Text* nextScoreText_ = nullptr;
    engine::ui::Image* nextScoreImage_ = nullptr;
    engine::GameObject* pauseButton_ = nullptr;
    std::array<StartRunMissionTab, 3> startRunMissionTabs_{};
    std::array<PowerupFill, kBars> powerupFills_{};
    Powerup superboostPowerup_, deathRocketPowerup_, hoverboardPowerup_;

    std::vector<Notification> notificationQueue_;
    std::array<PowerupFills, kBars> powerupvalues_{{{PowerUpType::DoubleJump, 0},
                                                    {PowerUpType::Magnet, 0},
                                                    {PowerUpType::Helmet, 0},
                                                    {PowerUpType::ScoreMultiplier, 0}}};
    std::vector<Rival> rivals_;
    glm::vec2 origNotificationPos_{0.0f, 194.0f};

    float gliderFillAmount_ = 0.0f;
    float timeTick_ = 0.0f;
    float gliderTopFillAmount_ = 0.0f;
    float endTutorialTime_ = 2.0f;
    bool currentlyShowingNotification_ = false;
    bool showingHoverTut_ = false;
    bool startofRunPlaying_ = false;
    // The overlay shows once a run: a pause in its middle ends it, and the showing after the
    // pause goes straight to the HUD.
    bool startOfRunDone_ = false;
    bool countingDown_ = false;

    // What the labels show, so a steady frame writes nothing.
    int64_t shownScore_ = -1;
    int shownCoins_ = -1;
    int shownMultiplier_ = -1;
};
