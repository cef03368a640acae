/*
 * Freezes the run while it is shown and offers the ways out of it. Show sets the game state to
 * Pause and silences the audio, and nothing here sets either back: resuming pops this screen and
 * asks NMenuManager for the countdown. Every way out goes through AnimatedHide, which slides the
 * buttons off and then runs the callback it was given, so the change of screen comes after the
 * animation. The animating flag keeps two exits from overlapping.
 */
#include "game/ui/MenuPause.h"

#include "engine/ui/RectTransform.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/rider/GamePlayer.h"
#include "game/screens/MissionUI.h"
#include "game/screens/ScreenParts.h"
#include "game/track/csVelmor.h"
#include "game/ui/NMenuManager.h"

void MenuPause::start() {
    Bind("Card/Resume", [this] { OnBackButtonPressed(); });
    Bind("Card/Home", [this] { MainMenuButtonOnClick(); });
    Bind("Card/Settings", [this] { SettingsButtonOnClick(); });
    if (engine::GameObject* holder = ScreenParts::Object(*this, "Card/Missions")) missionUi = MissionUI::Create(*holder);
}

void MenuPause::Show() {
    IMenu::Show();
    // Code that tests for GameState::Playing, such as the HUD's timers and boost meter, stands
    // still from here on.
    GameData::GameState = GameState::Pause;
    if (AudioManager::Manager) AudioManager::Manager->PauseAll();
    if (csVelmor::Instance) csVelmor::Instance->PauseObstacleAudio(true);
    AnimatedShow();
    if (missionUi) missionUi->Show(false);
    // Set on each showing, so both buttons appear on the first pause after the tutorial is
    // completed.
    const bool full = PlayerData::CompletedTutorial();
    for (const char* path : {"Card/Home", "Card/Settings"})
        if (engine::GameObject* button = ScreenParts::Object(*this, path)) button->setActive(full);
}

void MenuPause::Hide() {
    IMenu::Hide();
    if (missionUi) missionUi->Hide();
}

void MenuPause::ResetTransformsForAnimation() {
    for (const char* path : kButtons)
        if (engine::GameObject* button = ScreenParts::Object(*this, path))
            if (auto* rect = engine::ui::RectTransform::of(*button)) rect->setAnchoredPosition(leftOffset);
}

// The slide-in leaves the buttons working: a player may resume before they have arrived.
void MenuPause::AnimatedShow() {
    // Buttons may still stand off screen or midway from an earlier slide; each showing starts them
    // from leftOffset.
    ResetTransformsForAnimation();
    for (const char* path : kButtons)
        if (engine::GameObject* button = ScreenParts::Object(*this, path))
            KTUtility::TweenAnchoredPositionEaseInOut(button, TweenPositionTime, {0.0f, 0.0f});
}

engine::Routine MenuPause::AnimatedHide(std::function<void()> finish) {
    animating = true;
    for (const char* path : kButtons)
        if (engine::GameObject* button = ScreenParts::Object(*this, path))
            KTUtility::TweenAnchoredPositionEaseInOut(button, TweenPositionTime, leftOffset);
    co_await GameData::waitForPointFour;
    // Lowered before finish runs, because finish may hide this menu, and a flag left up would
    // block the buttons at the next showing.
    animating = false;
    if (finish) finish();
}

void MenuPause::OnBackButtonPressed() {
    if (animating) return;
    GameAudioController::PlayMenuBack();
    // The pause screen is popped first, so the countdown is asked for with this screen already off
    // the stack.
    startRoutine(AnimatedHide([] {
        if (!NMenuManager::Manager) return;
        NMenuManager::Manager->PopMenu();
        NMenuManager::Manager->SetPlayResumeCountdown();
    }));
}

void MenuPause::SettingsButtonOnClick() {
    if (animating) return;
    startRoutine(AnimatedHide([] {
        if (NMenuManager::Manager) NMenuManager::Manager->DisplaySettingsMenu();
        GameAudioController::PlayMenuForward();
    }));
}

void MenuPause::MainMenuButtonOnClick() {
    KTMsgBox::Show("Main Menu", "Are you sure you want to go back to the menu?", KTMsgBoxType::YesNo,
                   [this](KTMsgBoxResponse answer) {
                       // The answer arrives later than the click, so animating is tested now:
                       // another exit may have begun while the question was open.
                       if (answer != KTMsgBoxResponse::Yes || animating) return;
                       startRoutine(AnimatedHide([this] { GoHome(); }));
                   },
                   false);
}

// The run is abandoned without its death or its result screens; the main menu is then the
// only screen on the stack.
void MenuPause::GoHome() {
    NMenuManager* menus = NMenuManager::Manager;
    if (!menus) return;
    menus->CloseResurrectionWhiteBack();
    // The rider is ended before EndGame and the main menu, so the run is over by the time the
    // screens change.
    if (GamePlayer::instance) GamePlayer::instance->KillPlayer(true, nullptr, false);
    menus->EndGame();
    menus->DisplayMainMenu();
}
