/*
 * Settings window logic: start wires the buttons and the sound switch and hands the window and
 * close button to slide_, which holds their off-screen offsets. Show brings the controls in line
 * with the current state and slides everything in; the back button plays a sound, slides
 * everything out and then pops the menu. Both slides hold the animating flag for
 * TweenPositionTime, and closing is refused while it is up. The click handlers act at once and
 * ignore that flag.
 */
#include "game/ui/MenuOptions.h"

#include <cmath>

#include "BuildInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/PluginInterface/KTConsentManagement.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/profile/PlayerData.h"
#include "game/screens/ScreenParts.h"
#include "game/track/CutsceneCameraTransform.h"
#include "game/track/csVelmor.h"
#include "game/ui/FastToggle.h"
#include "game/ui/NMenuManager.h"
#include "platform/device/AppStore.h"

std::string MenuOptions::VersionText() { return std::string("v") + build_info::kVersion; }

void MenuOptions::start() {
    if (engine::AudioSource* music = GameAudioController::MusicSource()) music->setVolume(PlayerData::Music());
    Bind("Close", [this] { OnBackButtonPressed(); });
    Bind("Window/Consent", [this] { UpdateConsentOnClick(); });
    Bind("Window/Privacy", [this] { PrivacyOnClick(); });
    windowTrans = ScreenParts::Object(*this, "Window");
    closeButton = ScreenParts::Object(*this, "Close");
    consentButton = ScreenParts::Object(*this, "Window/Consent");
    privacyButton = ScreenParts::Object(*this, "Window/Privacy");
    soundToggle = Find<FastToggle>("Window/Sound");
    if (soundToggle) soundToggle->onValueChanged.addListener([this](bool isOn) { SoundOnToggle(isOn); });
    versionNumberText = Find<engine::ui::Text>("Window/Version");
    slide_.Add(windowTrans, offscreenStartPos);
    slide_.Add(closeButton, closeOffscreenPos);
    if (versionNumberText) versionNumberText->setText(VersionText());
}

void MenuOptions::Show() {
    IMenu::Show();
    // Set without notifying, or opening the window would run SoundOnToggle and save the profile.
    // Only the music flag is read, because SoundOnToggle mutes music and effects together.
    if (soundToggle) soundToggle->SetValueWithoutNotify(!AudioManager::MusicMuted);
    if (consentButton) consentButton->setActive(PluginInterface::KTConsentManagement::CanUpdateConsentStatus());
    // Parts are put off screen before the routine starts, so the slide begins from outside.
    slide_.PutAway();
    startRoutine(AnimatedShow());
    if (versionNumberText) versionNumberText->setText(VersionText());
}

engine::Routine MenuOptions::AnimatedShow() {
    animating = true;
    slide_.SlideHome(TweenPositionTime);
    co_await engine::WaitSeconds{TweenPositionTime};
    animating = false;
}

void MenuOptions::OnBackButtonPressed() {
    // A second press during a slide would start another hide and pop one more menu.
    if (animating) return;
    GameAudioController::PlayMenuBack();
    startRoutine(AnimatedHide());
}

engine::Routine MenuOptions::AnimatedHide() {
    animating = true;
    slide_.SlideAway(TweenPositionTime);
    co_await engine::WaitSeconds{TweenPositionTime};
    // The pop waits out the slide; popping sooner would cut it short.
    if (NMenuManager::Manager) NMenuManager::Manager->PopMenu();
    animating = false;
}

void MenuOptions::SoundOnToggle(bool isOn) {
    if (AudioManager* audio = AudioManager::Manager) {
        // The switch says "on" and the manager takes "mute", hence the inversion.
        audio->MuteSFX(!isOn);
        audio->MuteMusic(!isOn);
    }
    // The obstacles' own sources follow the effects through the audio manager's hook.
    // The switch is a setting the player expects to find again after a crash or a kill.
    if (engine::Status s = PlayerData::SaveAll(); !s) engine::Log::error("MenuOptions: the sound setting was not saved: " + s.error());
}

void MenuOptions::UpdateConsentOnClick() {
    // Asked again here, since the answer may have changed since Show decided on the button.
    if (PluginInterface::KTConsentManagement::CanUpdateConsentStatus()) PluginInterface::KTConsentManagement::ShowConsentForm();
}

void MenuOptions::PrivacyOnClick() { platform::AppStore::openWebPage(PrivacyPolicyUrl); }

void MenuOptions::OnMusicSliderChanged(float value) {
    // This check must come before the clamp, which lets a NaN through; 1.5 is finite and simply
    // becomes 1.
    if (!std::isfinite(value)) {
        engine::Log::error("MenuOptions: the music slider sent a value that is not a number; the volume stays");
        return;
    }
    if (engine::AudioSource* music = GameAudioController::MusicSource()) music->setVolume(std::clamp(value, 0.0f, 1.0f));
}

void MenuOptions::StartCameraTransition() {
    if (csVelmor::Instance) csVelmor::Instance->ApplyCameraTransform(CutsceneCameraTransform::HXR2_OPTIONS);
}
