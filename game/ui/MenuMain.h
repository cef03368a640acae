#pragma once
// The first-launch screen, shown until a rider has been chosen on the device: two rider
// models stand in the street in front of the menu camera, and tapping one of the two rider
// buttons chooses that rider and starts the first run at once. Once a rider has been chosen
// the screen hands over to the main menu whenever it would be shown.
//
// Template (resources/UI/Screens/MenuMain.json), paths below the panel: Title, TapToPlay,
// Boy, Girl, Preloader with Bar (a slider).
#include <cstdint>

#include "engine/core/Routine.h"
#include "game/ui/IMenu.h"
#include "game/ui/ScreenSlide.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class Slider;
}
}  // namespace engine

class MenuMain : public MenuT<MenuMain> {
public:
    static constexpr const char* kMenuName = "MenuMain";
    // The first showing of a process continues the boot scene's bar from one half to full.
    static constexpr float FakeLoadingSeconds = 6.0f;
    static constexpr int BoyId = 0;
    static constexpr int GirlId = 1;
    static constexpr int StartingBoard = 5;
    static constexpr int GirlGlider = 2;

    // One of the two menus (this one or the main menu) has been displayed in this process.
    static inline bool ShownMenuBefore = false;

    bool createdCharacter = false;
    bool selectedChar = false;
    engine::GameObject* boyButton = nullptr;
    engine::GameObject* girlButton = nullptr;
    engine::GameObject* TapToPlayObject = nullptr;
    engine::GameObject* TitleObject = nullptr;
    engine::GameObject* Preloader = nullptr;
    engine::ui::Slider* loadingBar = nullptr;
    engine::GameObject* girlObject = nullptr;
    engine::GameObject* boyObject = nullptr;
    engine::GameObject* girlBikeObject = nullptr;
    engine::GameObject* boyBikeObject = nullptr;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void TapToPlayLeftOnClick() { TapToPlayOnClick(false); }
    void TapToPlayRightOnClick() { TapToPlayOnClick(true); }
    void TapToPlayOnClick(bool isGirl);
    void CreateCharacterModels();
    void ResetTransformsForAnimation();
    // The loading overlay is up: the screen takes no tap.
    bool Loading() const;

    // The quit question of both menus, naming the selected rider.
    static std::string QuitQuestion();
    // In a test play from the level editor the back key offers the way back instead of the
    // quit question: true when it did (both main-menu layouts ask it).
    static bool OfferReturnToEditor();
    static void Reset() { ShownMenuBefore = false; }

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::Routine FakeLoading();
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finish);
    engine::Routine PlayTap();
    void DestroyModels();

    // Loading: the overlay on and every control of the panel deaf (a tap is caught, nothing
    // answers), so nothing starts a run or opens a screen while the loading runs.
    void SetLoading(bool on);

    ScreenSlide slide_;
    engine::ui::CanvasGroup* lock_ = nullptr;
    // The riders stand as roots of their own, which a reset or a scene unload may free before
    // this screen: they are destroyed through their ids, never through the pointers above.
    uint64_t girlId_ = 0;
    uint64_t boyId_ = 0;
};
