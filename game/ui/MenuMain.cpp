/*
 * Takes a new player from the first showing to the first run. Showing the screen either hands over
 * to the main menu, when a rider was chosen before, or stands two riders in the street and slides
 * the controls in, after a timed loading bar if no menu was shown in this process yet. A tap
 * stores the choice, and one frame later a routine frees the riders and starts the run. The riders
 * live outside the panel, so the screen must free them itself.
 */
#include "game/ui/MenuMain.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/editor/EditorScene.h"
#include "game/editor/SGMain.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTMsgBox.h"
#include "game/profile/CharacterData.h"
#include "game/profile/GameData.h"
#include "game/profile/HoverboardData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/ScreenParts.h"
#include "game/track/CutsceneCameraTransform.h"
#include "game/track/csVelmor.h"
#include "game/ui/NMenuManager.h"
#include "game/ui/TopBar.h"

namespace {
// How far the title and caption, and the rider buttons, wait off their places.
constexpr glm::vec2 kTitleOff{0.0f, 300.0f};
constexpr glm::vec2 kButtonsOff{0.0f, -100.0f};

struct Pose {
    glm::vec3 position;
    glm::vec3 euler;
};
// Where the two riders stand in front of the first-launch camera, which looks down the street's
// x axis: 0.82 m apart along z, its left to right, so neither rider's bike is drawn over the
// other's.
constexpr Pose kGirlPose{{0.0f, 0.02f, -5.48f}, {0.0f, 90.0f, 0.0f}};
constexpr Pose kBoyPose{{0.0f, 0.02f, -6.3f}, {0.0f, 50.0f, 0.0f}};

// Gives null for an empty path or a template that did not load, so callers check the result. With
// a null parent the copy becomes a root.
engine::GameObject* spawn(const std::string& templatePath, engine::Transform* parent) {
    engine::GameObject* model = templatePath.empty() ? nullptr : engine::Resources::loadTemplate(templatePath);
    return model ? engine::GameObject::instantiate(*model, parent) : nullptr;  // the loader logged a missing one
}
}  // namespace

void MenuMain::start() {
    Bind("Boy", [this] { TapToPlayLeftOnClick(); });
    Bind("Girl", [this] { TapToPlayRightOnClick(); });
    boyButton = ScreenParts::Object(*this, "Boy");
    girlButton = ScreenParts::Object(*this, "Girl");
    TitleObject = ScreenParts::Object(*this, "Title");
    TapToPlayObject = ScreenParts::Object(*this, "TapToPlay");
    Preloader = ScreenParts::Object(*this, "Preloader");
    loadingBar = Find<engine::ui::Slider>("Preloader/Bar");
    if (Panel) {
        lock_ = Panel->getComponent<engine::ui::CanvasGroup>();
        if (!lock_) lock_ = Panel->addComponent<engine::ui::CanvasGroup>();
    }
    slide_.Add(TitleObject, kTitleOff);
    slide_.Add(TapToPlayObject, kTitleOff);
    slide_.Add(boyButton, kButtonsOff);
    slide_.Add(girlButton, kButtonsOff);
    ResetTransformsForAnimation();
}

void MenuMain::onDestroy() { DestroyModels(); }

void MenuMain::Show() {
    IMenu::Show();
    // A rider was chosen before, so this screen leaves the stack first and the main menu takes its
    // place. The early return skips the riders, the camera and the loading.
    if (PlayerData::PlayedBefore()) {
        if (NMenuManager::Manager) {
            NMenuManager::Manager->PopMenu(false);
            NMenuManager::Manager->DisplayMainMenu();
        }
        selectedChar = false;
        return;
    }
    // Hide clears the flag, so riders are rebuilt at the first Show after a Hide and kept when
    // Show runs twice in a row.
    if (!createdCharacter) CreateCharacterModels();
    createdCharacter = true;
    if (ShownMenuBefore) {
        SetLoading(false);
        StartCameraTransition();
        startRoutine(AnimatedShow());
    } else {
        SetLoading(true);
        ShownMenuBefore = true;
        startRoutine(FakeLoading());
    }
    selectedChar = false;
}

void MenuMain::Hide() {
    createdCharacter = false;
    IMenu::Hide();
}

// Each id is zeroed once used, so a second call, or one before riders were made, finds nothing to
// destroy.
void MenuMain::DestroyModels() {
    for (uint64_t* id : {&girlId_, &boyId_}) {
        if (*id) engine::GameObject::destroy(engine::GameObject::fromId(*id));
        *id = 0;
    }
    // The boards are children of the riders and went with them.
    girlObject = boyObject = girlBikeObject = boyBikeObject = nullptr;
}

// Missing templates are tolerated step by step: a null rider gets no pose and no board, and its id
// stays 0, which DestroyModels skips.
void MenuMain::CreateCharacterModels() {
    DestroyModels();
    auto stand = [](int characterId, const Pose& pose) {
        engine::GameObject* rider = spawn(CharacterData::GetDataForID(characterId).characterObject, nullptr);
        if (!rider) return rider;
        rider->transform().setPosition(pose.position);
        rider->transform().setEulerAngles(pose.euler);
        return rider;
    };
    auto board = [](engine::GameObject* rider, int boardId) {
        engine::GameObject* b = rider ? spawn(HoverboardData::GetDataForId(boardId).boardObject, &rider->transform()) : nullptr;
        if (!b) return b;
        b->transform().setLocalPosition(glm::vec3(0.0f));
        b->setActive(false);
        return b;
    };
    girlObject = stand(GirlId, kGirlPose);
    boyObject = stand(BoyId, kBoyPose);
    girlId_ = girlObject ? girlObject->id() : 0;
    boyId_ = boyObject ? boyObject->id() : 0;
    girlBikeObject = board(girlObject, 2);
    boyBikeObject = board(boyObject, 0);
}

void MenuMain::ResetTransformsForAnimation() { slide_.PutAway(); }

// The top bar belongs to the menu manager, outside this panel's group, so it is locked and
// released separately.
void MenuMain::SetLoading(bool on) {
    if (Preloader) Preloader->setActive(on);
    if (lock_) lock_->setInteractable(!on);
    if (NMenuManager::Manager && NMenuManager::Manager->topBar) NMenuManager::Manager->topBar->SetInteractable(!on);
}

bool MenuMain::Loading() const { return Preloader && Preloader->activeSelf(); }

void MenuMain::StartCameraTransition() {
    if (csVelmor::Instance) csVelmor::Instance->ApplyInstantCameraTransform(CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY, true);
}

// Runs only while the panel is shown: hiding stops it with every other routine of the
// screen, so a screen hidden mid-loading picks the slide-in up at its next showing instead.
engine::Routine MenuMain::FakeLoading() {
    float t = 0.0f;
    while (t < FakeLoadingSeconds && IsPanelShowing()) {
        t += GameData::deltaTime;
        // The bar covers its second half over the loading: at 3 of 6 seconds it stands at 0.5 +
        // 0.5 * 0.5 = 0.75. The min stops a long last frame from pushing it past 1.
        if (loadingBar) loadingBar->setValue(0.5f + 0.5f * std::min(t / FakeLoadingSeconds, 1.0f));
        co_await engine::NextFrame{};
    }
    StartCameraTransition();
    SetLoading(false);
    co_await AnimatedShow();
}

// Puts the parts away first so the slide starts from the same place each time. It does not set
// animating, so a rider can be tapped while the buttons are still moving.
engine::Routine MenuMain::AnimatedShow() {
    ResetTransformsForAnimation();
    slide_.SlideHome(TweenPositionTime);
    co_return;
}

// The coroutine holds finish by value, so it is still there after the wait. An empty one just
// slides the parts away.
engine::Routine MenuMain::AnimatedHide(std::function<void()> finish) {
    animating = true;
    slide_.SlideAway(TweenPositionTime);
    co_await engine::WaitSeconds{TweenPositionTime};
    if (finish) finish();
    animating = false;
}

void MenuMain::TapToPlayOnClick(bool isGirl) {
    // The first tap wins: another one, on either rider, is dropped until Show clears the flag.
    if (selectedChar) return;
    selectedChar = true;
    const int character = isGirl ? GirlId : BoyId;
    PlayerData::SetCharacterSelected(character);
    PlayerData::SetBikeSelected(StartingBoard);
    // Only the girl comes with a glider of her own; for the boy the stored selection is left as it
    // is.
    if (isGirl) PlayerData::SetGliderSelected(GirlGlider);
    GameData::currentBikeCostume = 0;
    CharacterData::GetDataForID(character).UnlockAndSelect();
    HoverboardData::GetDataForId(StartingBoard).UnlockAndSelect();
    // PlayTap yields a frame before doing anything, so the played flag below is stored before
    // PlayGame is called although the routine is started first.
    startRoutine(PlayTap());
    // Stored (and flushed) before the run starts, so a crash during the first run still
    // leads to the main menu at the next launch.
    PlayerData::SetPlayedBefore(true);
}

engine::Routine MenuMain::PlayTap() {
    co_await engine::NextFrame{};
    DestroyModels();
    if (!NMenuManager::Manager) co_return;
    NMenuManager::Manager->PlayGame();
    if (!animating) startRoutine(AnimatedHide({}));
    if (AudioManager::Manager && GameAudioController::Instance)
        AudioManager::Manager->PlaySound(GameAudioController::Instance->MenuBongoTry);
}

std::string MenuMain::QuitQuestion() {
    return CharacterData::GetDataForID(PlayerData::CharacterSelected()).name +
           " still needs your help!\nAre you sure you want to quit?";
}

// Returns as soon as the question is up, not when it is answered, so true means the caller must
// not ask its own.
bool MenuMain::OfferReturnToEditor() {
    if (!SGMain::isInTestingMode) return false;
    KTMsgBox::Show("Return to Editor?", "You want to return to the Level Editor?", KTMsgBoxType::YesNo,
                   [](KTMsgBoxResponse answer) {
                       if (answer != KTMsgBoxResponse::Yes) return;
                       SGMain::isInTestingMode = false;
                       if (engine::Status s = engine::SceneManager::loadScene(EditorScene::kName); !s)
                           engine::Log::error("MenuMain: could not return to the level editor: " + s.error());
                   },
                   false);
    return true;
}

void MenuMain::OnBackButtonPressed() {
    if (KTMsgBox::IsShowingDialog()) return;
    (void)PlayerData::SaveAll();
    if (OfferReturnToEditor()) return;
    KTMsgBox::Show("Are You Sure?", QuitQuestion(), KTMsgBoxType::YesNo,
                   [this](KTMsgBoxResponse answer) {
                       if (answer != KTMsgBoxResponse::Yes || animating) return;
                       // If the process outlives the quit, the next menu shown plays the loading
                       // again.
                       ShownMenuBefore = false;
                       // The only screen on the stack: popping it quits.
                       startRoutine(AnimatedHide([] {
                           if (NMenuManager::Manager) NMenuManager::Manager->PopMenu();
                       }));
                   },
                   false);
}
