#include "game/ui/NMenuManager.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplates.h"
#include "game/PluginInterface/AgeVerification.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "game/PluginInterface/KTConsentManagement.h"
#include "game/PluginInterface/VideoAdsMediation.h"
#include "game/foundation/AdAdjuster.h"
#include "game/foundation/BannerLabelAdjuster.h"
#include "game/foundation/DrawingSettings.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTMsgBox.h"
#include "game/profile/AchievementType.h"
#include "game/profile/Achievements.h"
#include "game/profile/GameData.h"
#include "game/profile/Mission.h"
#include "game/profile/PlayerData.h"
#include "game/profile/Saturating.h"
#include "game/screens/MenuBuyBoost.h"
#include "game/screens/MenuCharacterSelect.h"
#include "game/screens/MenuDailyReward.h"
#include "game/screens/MenuDailyTask.h"
#include "game/screens/MenuLeaderboard.h"
#include "game/screens/MenuLeaderboardEnd.h"
#include "game/screens/MenuMissions.h"
#include "game/screens/MenuMissionsComplete.h"
#include "game/screens/MenuMysteryCard.h"
#include "game/screens/MenuNotEnoughCoinsGems.h"
#include "game/screens/MenuShop.h"
#include "game/screens/MenuTreasureChain.h"
#include "game/track/TrixelEnvironmentManager.h"
#include "game/track/csVelmor.h"
#include "game/ui/IMenu.h"
#include "game/ui/MenuDeath.h"
#include "game/ui/MenuFlags.h"
#include "game/ui/MenuHighScore.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMain2.h"
#include "game/ui/MenuOptions.h"
#include "game/ui/MenuPause.h"
#include "game/ui/MenuPlay.h"
#include "game/ui/MenuResurrection.h"
#include "game/ui/ScrollWidgetTemplates.h"
#include "game/ui/SmallWidgetTemplates.h"
#include "game/ui/TopBar.h"

using engine::GameObject;
using engine::ui::RectTransform;

namespace {

constexpr const char* kScreenFolder = "UI/Screens/";

void Stretch(RectTransform& rt) {
    rt.setAnchors({0, 0}, {1, 1});
    rt.setPivot({0.5f, 0.5f});
    rt.setSizeDelta({0, 0});
    rt.setAnchoredPosition({0, 0});
}

// A screen: its own object across the canvas, its flags from the table, and its panel copied
// from the screen's template, hidden until the stack shows it.
template <typename T>
T* MakeScreen(GameObject& canvas, T*& field) {
    RectTransform* host = RectTransform::createChild(canvas, T::kMenuName, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Stretch(*host);
    T* menu = host->gameObject().template addComponent<T>();
    const MenuFlags& flags = MenuFlags::For(T::kMenuName);
    menu->requiresTopBar = flags.requiresTopBar;
    menu->ShowsBannerAd = flags.ShowsBannerAd;
    menu->ShouldPlayMusic = flags.ShouldPlayMusic;
    // A screen whose template is missing (the loader names the file) still takes part in the
    // stack with an empty panel, so the game goes on round it.
    GameObject* proto = engine::Resources::loadTemplate(std::string(kScreenFolder) + T::kMenuName);
    GameObject* panel = proto ? GameObject::instantiate(*proto, &host->gameObject().transform())
                              : GameObject::create("Panel", &host->gameObject().transform());
    panel->setName("Panel");
    menu->Panel = panel;
    panel->setActive(false);
    field = menu;
    return menu;
}

engine::ui::Text* SmallLabel(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                             const char* text) {
    RectTransform* rt = RectTransform::createChild(parent, name, anchor, pos, size);
    rt->setPivot(anchor);
    auto* label = rt->gameObject().addComponent<engine::ui::Text>();
    label->setFontSize(20);
    label->setColor(glm::vec4(1, 1, 1, 0.6f));
    label->setAlignment(engine::ui::TextAnchor::MiddleCenter);
    label->setRaycastTarget(false);
    label->setText(text);
    return label;
}

}  // namespace

// --- building ---

NMenuManager* NMenuManager::Build() {
    engine::ui::UiTemplates::registerTypes();
    SmallWidgetTemplates::RegisterTypes();
    ScrollWidgetTemplates::RegisterTypes();
    GameObject* canvas = GameObject::create(kCanvasName);
    // The screens are laid out for a 9:16 phone (640 x 1136 units, the top bar above and the
    // banner advert below): a taller phone gets extra height, a tablet's wider screen extra
    // width, and none of them less of either.
    auto* ui = canvas->addComponent<engine::ui::Canvas>();
    ui->setScaleMode(engine::ui::Canvas::ScaleMode::Expand);
    ui->setReferenceResolution({640.0f, kLayoutHeight});
    RectTransform* canvasRect = RectTransform::of(*canvas);

    // The screens before the manager, so each screen has started (bound its buttons, put its
    // parts in place) before the manager's start shows the first one. Their references wait
    // in a holder that is not in the scene until the manager takes them.
    NMenuManager fields;
    MakeScreen(*canvas, fields.dailyTaskMenu);
    MakeScreen(*canvas, fields.deathMenu);
    MakeScreen(*canvas, fields.mainMenu);
    MakeScreen(*canvas, fields.mainMenu2);
    MakeScreen(*canvas, fields.characterSelectMenu);
    MakeScreen(*canvas, fields.missionsMenu);
    MakeScreen(*canvas, fields.settingsMenu);
    MakeScreen(*canvas, fields.playMenu);
    MakeScreen(*canvas, fields.pauseMenu);
    MakeScreen(*canvas, fields.shopMenu);
    MakeScreen(*canvas, fields.resurrectionMenu);
    MakeScreen(*canvas, fields.mysteryCarMenu);
    MakeScreen(*canvas, fields.missionCompleteMenu);
    MakeScreen(*canvas, fields.highscoreMenu);
    MakeScreen(*canvas, fields.leaderboardMenu);
    MakeScreen(*canvas, fields.leaderboardEndMenu);
    MakeScreen(*canvas, fields.buyBoostMenu);
    MakeScreen(*canvas, fields.dailyRewardMenu);
    MakeScreen(*canvas, fields.treasureChainMenu);
    // Overlays last among the screens, so they draw over the screen they leave visible.
    MakeScreen(*canvas, fields.notEnoughCoinsGemsMenu);

    // Over every screen.
    TopBar* bar = TopBar::Build(*canvas);
    engine::ui::Text* banner = SmallLabel(*canvas, "BannerLabel", {0.5f, 0}, {0, 0}, {640, 28}, "ADVERTISEMENT");
    // It sits on the banner whatever the banner's height (measured when it shows).
    banner->gameObject().setActive(false);
    banner->gameObject().addComponent<BannerLabelAdjuster>();
    RectTransform* bannerLabelRect = RectTransform::of(banner->gameObject());
    // Every screen that shows the banner sits above it and its label while it shows.
    auto liftAboveBanner = [&](GameObject& holder) {
        auto* adjuster = holder.addComponent<AdAdjuster>();
        adjuster->rectHolder = RectTransform::of(holder);
        adjuster->uiCanvasRect = canvasRect;
        adjuster->bannerLabelRect = bannerLabelRect;
    };
    for (IMenu* menu : fields.AllMenus())
        if (menu->ShowsBannerAd) liftAboveBanner(menu->gameObject());
    engine::ui::Text* session = SmallLabel(*canvas, "Session", {0, 0}, {8, 4}, {120, 24}, "");
    session->setAlignment(engine::ui::TextAnchor::LowerLeft);

    auto* manager = GameObject::create("NMenuManager")->addComponent<NMenuManager>();
    manager->dailyTaskMenu = fields.dailyTaskMenu;
    manager->deathMenu = fields.deathMenu;
    manager->mainMenu = fields.mainMenu;
    manager->mainMenu2 = fields.mainMenu2;
    manager->characterSelectMenu = fields.characterSelectMenu;
    manager->missionsMenu = fields.missionsMenu;
    manager->settingsMenu = fields.settingsMenu;
    manager->pauseMenu = fields.pauseMenu;
    manager->playMenu = fields.playMenu;
    manager->shopMenu = fields.shopMenu;
    manager->resurrectionMenu = fields.resurrectionMenu;
    manager->mysteryCarMenu = fields.mysteryCarMenu;
    manager->missionCompleteMenu = fields.missionCompleteMenu;
    manager->highscoreMenu = fields.highscoreMenu;
    manager->leaderboardMenu = fields.leaderboardMenu;
    manager->leaderboardEndMenu = fields.leaderboardEndMenu;
    manager->notEnoughCoinsGemsMenu = fields.notEnoughCoinsGemsMenu;
    manager->buyBoostMenu = fields.buyBoostMenu;
    manager->dailyRewardMenu = fields.dailyRewardMenu;
    manager->treasureChainMenu = fields.treasureChainMenu;
    manager->topBar = bar;
    manager->uiCanvasRect = canvasRect;
    manager->bannerLabelRect = bannerLabelRect;
    manager->bannerAdLabel = &banner->gameObject();
    manager->sessionText = session;
    return manager;
}

std::vector<IMenu*> NMenuManager::AllMenus() const {
    return {dailyTaskMenu,       deathMenu,          mainMenu,         mainMenu2,          characterSelectMenu,
            missionsMenu,        settingsMenu,       pauseMenu,        playMenu,           shopMenu,
            resurrectionMenu,    mysteryCarMenu,     missionCompleteMenu, highscoreMenu,   leaderboardMenu,
            leaderboardEndMenu,  notEnoughCoinsGemsMenu, buyBoostMenu, dailyRewardMenu,    treasureChainMenu};
}

void NMenuManager::Reset() {
    Manager = nullptr;
    MenuResurrection::Reset();
    RunMenus::Reset();
    MenuMain::Reset();
}

void NMenuManager::awake() {
    Manager = this;
    // Before any other component of the scene starts: the swipe thresholds read the scale
    // factors, and the run controller's first track needs the city's tile models.
    DrawingSettings::DetectDimensions();
    TrixelEnvironmentManager::Instance().Initialise();
    menuStack.reserve(8);
    WireHooks();
}

void NMenuManager::onDestroy() {
    if (Manager != this) return;
    UnwireHooks();
    Manager = nullptr;
}

void NMenuManager::start() {
    PlayerData::SetNumTimesPlayed(Saturating::Add(PlayerData::NumTimesPlayed(), 1));
    if (sessionText) sessionText->setText(std::to_string(PlayerData::NumTimesPlayed()));
    LoadGameData();
    if (!PluginInterface::AgeVerification::HasSelectedAge()) {
        PluginInterface::AgeVerification::SetHasSelectedAge(true);
        PluginInterface::AgeVerification::SetSelectedAge(13);
    }
    DisplayMainMenu();
}

// --- stack ---

void NMenuManager::PushMenu(IMenu* menu) {
    if (!menu) return;
    if (!menuStack.empty()) {
        if (menuStack.back() == menu) return;
        menuStack.back()->Hide();
    }
    menuStack.push_back(menu);
    ShowMenu(menu);
}

void NMenuManager::PushMenuNoHide(IMenu* menu) {
    if (!menu) return;
    if (!menuStack.empty() && menuStack.back() == menu) return;
    menuStack.push_back(menu);
    ShowMenu(menu);
}

void NMenuManager::PushDontShowMenu(IMenu* menu) {
    if (!menu) return;
    if (menuStack.empty() || menuStack.back() != menu) menuStack.push_back(menu);
}

void NMenuManager::PopMenu(bool showNextMenu) {
    if (menuStack.empty()) return;
    IMenu* top = menuStack.back();
    menuStack.pop_back();
    top->Hide();
    if (!showNextMenu) return;
    if (menuStack.empty()) {
        // The engine's orderly quit: the runner's loop ends, tests and the autoplay only see
        // the request.
        engine::Log::info("NMenuManager: last screen closed, quitting");
        engine::Engine::get().quit();
        return;
    }
    ShowMenu(menuStack.back());
}

void NMenuManager::ShowMenu(IMenu* menu) {
    if (menu->ShouldPlayMusic)
        GameAudioController::ResumeMusic();
    else
        GameAudioController::PauseMusic();
    engine::Log::info(std::string("NMenuManager: ") + menu->MenuName() + " shown");
    menu->Show();
}

void NMenuManager::CheckShop() {
    if (menuStack.size() < 2) return;
    IMenu* top = menuStack.back();
    IMenu* below = menuStack[menuStack.size() - 2];
    if (below == shopMenu)
        below->Show();
    else if (below == characterSelectMenu && top == shopMenu)
        below->Show();
}

void NMenuManager::DisplayMainMenu() {
    if (!menuStack.empty()) {
        menuStack.back()->Hide();
        menuStack.clear();
    }
    if (!shownMainMenu) {
        shownMainMenu = true;
        PushMenu(mainMenu);
    } else {
        PushMenu(mainMenu2);
    }
}

void NMenuManager::ClearToMainMenu() {
    if (!menuStack.empty()) {
        menuStack.back()->Hide();
        menuStack.clear();
    }
    PushMenu(mainMenu2);
}

// --- openers ---

void NMenuManager::DisplayCharacterSelect() { PushMenu(characterSelectMenu); }
void NMenuManager::DisplayCharacterSelect(int boardId) {
    PushMenu(characterSelectMenu);
    if (characterSelectMenu) characterSelectMenu->ForceShowBoard(boardId);
}
void NMenuManager::DisplaySettingsMenu() { PushMenu(settingsMenu); }
void NMenuManager::DisplayDailyTaskMenu() { PushMenu(dailyTaskMenu); }
void NMenuManager::DisplayMissionsMenu() { PushMenu(missionsMenu); }
void NMenuManager::DisplayPlayMenu() { PushMenu(playMenu); }
void NMenuManager::DisplayLeaderboardMenu() { PushMenu(leaderboardMenu); }
void NMenuManager::DisplayLeaderboardEndMenu() { PushMenuNoHide(leaderboardEndMenu); }
void NMenuManager::DisplayDailyRewardMenu() { PushMenu(dailyRewardMenu); }
void NMenuManager::DisplayTreasureChainMenu() { PushMenu(treasureChainMenu); }
void NMenuManager::DisplayShopMenu() { PushMenu(shopMenu); }
void NMenuManager::DisplayShopMenu(const std::string&) { PushMenu(shopMenu); }

void NMenuManager::DisplayBuyBoostMenu(BuyBoostType type) {
    if (buyBoostMenu) buyBoostMenu->boostType = type;
    PushMenuNoHide(buyBoostMenu);
}

void NMenuManager::DisplayNotEnoughCoinsGemsMenu(bool needsCoins, int currencyNeeded) {
    if (!notEnoughCoinsGemsMenu) return;
    notEnoughCoinsGemsMenu->needsCoins = needsCoins;
    notEnoughCoinsGemsMenu->currencyNeeded = currencyNeeded;
    // The bar stays as the covered screen had it.
    notEnoughCoinsGemsMenu->requiresTopBar = menuStack.empty() ? false : menuStack.back()->requiresTopBar;
    PushMenuNoHide(notEnoughCoinsGemsMenu);
}

void NMenuManager::DisplayPauseMenu() {
    if ((notEnoughCoinsGemsMenu && notEnoughCoinsGemsMenu->IsPanelShowing()) ||
        (resurrectionMenu && resurrectionMenu->IsPanelShowing()))
        return;
    PushMenu(pauseMenu);
}

void NMenuManager::OpenResurrectionMenu() { PushMenu(resurrectionMenu); }

void NMenuManager::DisplayMenuMysteryCard() { DisplayMenuMysteryCard(false); }

void NMenuManager::DisplayMenuMysteryCard(bool gotSanta) {
    if (shopMenu) shopMenu->Hide();
    if (characterSelectMenu) characterSelectMenu->Hide();
    if (gotSanta)
        PushDontShowMenu(mysteryCarMenu);
    else
        PushMenu(mysteryCarMenu);
}

namespace {
void PopThenQueueOrPush(NMenuManager& m, IMenu* menu, bool queue) {
    m.PopMenu(false);
    if (queue)
        m.PushDontShowMenu(menu);
    else
        m.PushMenu(menu);
}
}  // namespace

void NMenuManager::OnDeathMenuShow(bool gotMysteryBox) { PopThenQueueOrPush(*this, deathMenu, gotMysteryBox); }
void NMenuManager::DisplayMissionCompleteMenu(bool gotMysteryBox) {
    PopThenQueueOrPush(*this, missionCompleteMenu, gotMysteryBox);
}
void NMenuManager::DisplayMenuHighScore(bool gotMysteryBox) { PopThenQueueOrPush(*this, highscoreMenu, gotMysteryBox); }
void NMenuManager::DisplayLevelEndMenu() { PushMenu(deathMenu); }

// --- run control ---

void NMenuManager::LoadGameData() {
    GameData::LoadSavedData();
    GameData::OptionSensitivity = PlayerData::Sensitivity();
    GameData::OptionSoundVolume = PlayerData::Sound();
    GameData::OptionMusicVolume = PlayerData::Music();
}

void NMenuManager::PlayGame() {
    GameAudioController::PlayStartRun();
    LoadGameData();
    if (csVelmor::Instance) csVelmor::Instance->StartNewGame();
    PushMenu(playMenu);
}

void NMenuManager::RestartGame() {
    GameAudioController::PlayStartRun();
    LoadGameData();
    if (csVelmor::Instance) csVelmor::Instance->RunAgain();
}

void NMenuManager::EndGame() {
    if (csVelmor::Instance) csVelmor::Instance->EndGame();
    GameData::GameState = GameState::MainMenu;
}

void NMenuManager::SetPlayResumeCountdown() {
    if (playMenu) playMenu->StartResumeCountdown();
}

void NMenuManager::ResumeGame() {
    if (!GameData::IsPaused) return;
    PopMenu();
    SetPlayResumeCountdown();
}

// --- adverts ---

void NMenuManager::CreateAdverts() {
    using namespace PluginInterface;
    if (KTAdMobManager::CreationStatus() != KTAdMobCreationStatus::NotCreated) {
        KTAdMobManager::UpdateConsent();
        return;
    }
    KTAdMobManager::Create({std::make_shared<VideoAdsMediation>()});
    KTAdMobManager::AddListenerAdvertOpening([] { GameAudioController::PauseMusic(); });
    KTAdMobManager::AddListenerAdvertClosing([] { GameAudioController::ResumeMusic(); });
    KTAdMobManager::AddListenerBannerLabel([](bool showing) {
        // The adverts outlive the game scene; a change while no menus exist has no label.
        if (Manager && Manager->bannerAdLabel) Manager->bannerAdLabel->setActive(showing);
    });
    KTAdMobManager::AddListenerRewardedEarnedReward([](const std::string&) { GameAudioController::PlayRewardOne(); });
}

// --- per frame and focus ---

void NMenuManager::update() {
    if (!menuStack.empty()) menuStack.back()->OnUpdate();
    // The phone's back button arrives as Escape; one back action a frame, to the screen in
    // front as the update above left it. While a full-screen advert is coming or in front, or
    // the consent form is up, the key is theirs (the phone hands it to their own window) and
    // the screen under them stays: an advert's reward must find its screen, and the form,
    // which has no close of its own, waits for its answer.
    if ((engine::Input::getKeyDown(engine::KeyCode::Escape) || engine::Input::getKeyDown(engine::KeyCode::P)) &&
        !menuStack.empty() && !PluginInterface::KTAdMobManager::FullScreenAdvertShowing() &&
        !PluginInterface::KTConsentManagement::ConsentFormShowing())
        menuStack.back()->OnBackButtonPressed();
}

void NMenuManager::onApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        paused = false;
        return;
    }
    if (GameData::GameState != GameState::Playing || KTMsgBox::IsShowingDialog() || paused) return;
    if (notEnoughCoinsGemsMenu && notEnoughCoinsGemsMenu->IsPanelShowing()) return;
    if (resurrectionMenu && resurrectionMenu->IsPanelShowing()) return;
    paused = true;
    DisplayPauseMenu();
}

// --- what the rider asks of the menus ---

void NMenuManager::OpenResurrectionMenu(ResurrectionAnswer& rider) {
    if (resurrectionMenu) resurrectionMenu->rider = &rider;
    OpenResurrectionMenu();
}

void NMenuManager::OnResurrectionUsed() {
    Mission::AddProgressToMissions(Mission::Type::ReviveTimes, 1);
    Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1);
}

void NMenuManager::PushDontShowMenu(Screen screen) {
    switch (screen) {
        case Screen::Death: PushDontShowMenu(deathMenu); break;
        case Screen::MissionComplete: PushDontShowMenu(missionCompleteMenu); break;
        case Screen::MysteryCard: PushDontShowMenu(mysteryCarMenu); break;
        case Screen::Highscore: PushDontShowMenu(highscoreMenu); break;
    }
}

void NMenuManager::ShowTopMenu() {
    // Straight to the screen, past the music rule: the run's music plays on under the results.
    if (!menuStack.empty()) menuStack.back()->Show();
}
