#pragma once
// The small settings window over the main menu or the pause screen: one sound switch for
// music, effects and obstacle sounds together, the consent form again when the consent
// service allows a change, the privacy-policy page, and the version. The window slides in
// from the right and the close button from below.
//
// Template (resources/UI/Screens/MenuOptions.json), paths below the panel: Window with
// Sound (a FastToggle), Consent, Privacy and Version; Close.
#include "engine/core/Routine.h"
#include "game/ui/IMenu.h"
#include "game/ui/ScreenSlide.h"

class FastToggle;
namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class MenuOptions : public MenuT<MenuOptions> {
public:
    static constexpr const char* kMenuName = "MenuOptions";
    static constexpr const char* PrivacyPolicyUrl = "https://kerbside-rush.example/privacy";
    // How far the window and the close button wait off their places.
    static constexpr glm::vec2 offscreenStartPos{500.0f, 0.0f};
    static constexpr glm::vec2 closeOffscreenPos{0.0f, -250.0f};

    engine::GameObject* windowTrans = nullptr;
    engine::GameObject* closeButton = nullptr;
    engine::GameObject* consentButton = nullptr;
    engine::GameObject* privacyButton = nullptr;
    FastToggle* soundToggle = nullptr;
    engine::ui::Text* versionNumberText = nullptr;

    // "v" and the version, with no space between.
    static std::string VersionText();

    void Show() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void SoundOnToggle(bool isOn);
    void UpdateConsentOnClick();
    void PrivacyOnClick();
    // For a music slider a scene may add: the volume, 0 to 1 (clamped); a value that is not
    // a number is refused with a log line and leaves the volume as it was.
    void OnMusicSliderChanged(float value);

protected:
    void start() override;

private:
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide();

    ScreenSlide slide_;
};
