#pragma once
// The one controller of every screen of the game scene: a stack of screens whose top is the
// screen in front, the run's start, restart and end, the advert creation, the back key and
// focus loss, and the forwarders through which the rider and the track reach the HUD.
//
// How a screen plugs in (every screen has a stub from the start; its own work replaces it):
//   1. The class: game/ui/MenuX.{h,cpp} (run and main screens) or game/screens/ (store,
//      reward and progress screens), derived from MenuT<MenuX> with
//      `static constexpr const char* kMenuName = "MenuX";`. Override the IMenu virtuals you
//      need and call the base Show/Hide from yours. Bind buttons in start() with
//      Bind("Path/In/Template", handler); a close button binds to OnBackButtonPressed.
//   2. The look: resources/UI/Screens/MenuX.json, the panel's object tree laid out at the
//      640 x 960 reference (see the existing screens for the palette and the button shape).
//      The manager copies it under the screen's object; paths in Bind/Find are below it.
//   3. The flags: the screen's row in MenuFlags.cpp (top bar, banner, music). Nowhere else.
//   4. The tests: tests/support/ScreenDriver.h builds the game scene as the runner does and
//      taps controls by their template path through the real input; see its header.
// The screens are made in Build, in the order of the fields below; Build is called from the
// game scene's inventory.
//
// Frame: OnUpdate of the top screen, then the back key (Escape or P, one per frame) to the
// top screen as it stands after that update.
//
// Sections of the source: building | stack | openers | run control | adverts | per frame
// and focus | HUD forwarders (NMenuManagerHud.cpp) | what the rider asks (RunMenus).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/rider/RunMenus.h"
#include "game/screens/BuyBoostType.h"
#include "game/track/PlayerState.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

class IMenu;
class TopBar;
class MenuDailyTask;
class MenuDeath;
class MenuMain;
class MenuMain2;
class MenuCharacterSelect;
class MenuMissions;
class MenuOptions;
class MenuPause;
class MenuPlay;
class MenuShop;
class MenuResurrection;
class MenuMysteryCard;
class MenuMissionsComplete;
class MenuHighScore;
class MenuLeaderboard;
class MenuLeaderboardEnd;
class MenuNotEnoughCoinsGems;
class MenuBuyBoost;
class MenuDailyReward;
class MenuTreasureChain;

class NMenuManager : public engine::ComponentT<NMenuManager>, public RunMenus {
public:
    static inline NMenuManager* Manager = nullptr;
    static constexpr const char* kCanvasName = "UI Canvas";
    // The least canvas height in units any screen gets (the canvas is at least 640 wide too).
    static constexpr float kLayoutHeight = 1136.0f;

    bool paused = false;
    bool shownMainMenu = false;
    std::vector<IMenu*> menuStack;  // bottom first; back() is the screen in front

    MenuDailyTask* dailyTaskMenu = nullptr;
    MenuDeath* deathMenu = nullptr;
    MenuMain* mainMenu = nullptr;
    MenuMain2* mainMenu2 = nullptr;
    MenuCharacterSelect* characterSelectMenu = nullptr;
    MenuMissions* missionsMenu = nullptr;
    MenuOptions* settingsMenu = nullptr;
    MenuPause* pauseMenu = nullptr;
    MenuPlay* playMenu = nullptr;
    MenuShop* shopMenu = nullptr;
    MenuResurrection* resurrectionMenu = nullptr;
    MenuMysteryCard* mysteryCarMenu = nullptr;
    MenuMissionsComplete* missionCompleteMenu = nullptr;
    MenuHighScore* highscoreMenu = nullptr;
    MenuLeaderboard* leaderboardMenu = nullptr;
    MenuLeaderboardEnd* leaderboardEndMenu = nullptr;
    MenuNotEnoughCoinsGems* notEnoughCoinsGemsMenu = nullptr;
    MenuBuyBoost* buyBoostMenu = nullptr;
    MenuDailyReward* dailyRewardMenu = nullptr;
    MenuTreasureChain* treasureChainMenu = nullptr;
    TopBar* topBar = nullptr;
    engine::ui::RectTransform* uiCanvasRect = nullptr;
    engine::ui::RectTransform* bannerLabelRect = nullptr;
    engine::ui::Text* sessionText = nullptr;
    engine::GameObject* bannerAdLabel = nullptr;

    NMenuManager() = default;
    NMenuManager(const NMenuManager&) : engine::ComponentT<NMenuManager>(), RunMenus() {}

    // The menus' canvas with every screen, the top bar, the banner label and the manager.
    static NMenuManager* Build();
    // Every screen the manager holds, in field order (tests walk them).
    std::vector<IMenu*> AllMenus() const;
    static void Reset();

    // --- stack ---
    void PushMenu(IMenu* menu);
    void PushMenuNoHide(IMenu* menu);
    void PushDontShowMenu(IMenu* menu);
    void PopMenu() { PopMenu(true); }
    void PopMenu(bool showNextMenu) override;
    void CheckShop();
    void DisplayMainMenu();
    void ClearToMainMenu();
    IMenu* Top() const { return menuStack.empty() ? nullptr : menuStack.back(); }

    // --- openers ---
    void DisplayCharacterSelect();
    void DisplayCharacterSelect(int boardId);
    void DisplaySettingsMenu();
    void DisplayDailyTaskMenu();
    void DisplayMissionsMenu();
    void DisplayPlayMenu();
    void DisplayLeaderboardMenu();
    void DisplayLeaderboardEndMenu();
    void DisplayDailyRewardMenu();
    void DisplayTreasureChainMenu();
    void DisplayShopMenu();
    void DisplayShopMenu(const std::string& screenFrom);
    void DisplayBuyBoostMenu(BuyBoostType type);
    void DisplayNotEnoughCoinsGemsMenu(bool needsCoins, int currencyNeeded);
    void DisplayPauseMenu();
    void OpenResurrectionMenu();
    void DisplayMenuMysteryCard();
    void DisplayMenuMysteryCard(bool gotSanta);
    void OnDeathMenuShow(bool gotMysteryBox);
    void DisplayMissionCompleteMenu(bool gotMysteryBox);
    void DisplayMenuHighScore(bool gotMysteryBox);
    void DisplayLevelEndMenu();

    // --- run control ---
    void PlayGame();
    void RestartGame();
    void EndGame();
    void SetPlayResumeCountdown();
    void ResumeGame();

    // --- adverts: the boot scene calls this once consent allows, and on every later answer ---
    static void CreateAdverts();

    // --- HUD forwarders (NMenuManagerHud.cpp) ---
    void UpdateCoinDisplay();
    void UpdateMultiplier() override;
    void UpdateGliderDisplay(PlayerState currentState, float timeRemaining);
    void ShowGliderDisplay();
    void HideGliderMeter() override;
    void ShowTapGlider();
    void HideTapGlider() override;
    void ShowTiltGlider();
    void HiderTiltGlider();
    void HideTiltGlider() override { HiderTiltGlider(); }
    void ShowDeathRocketTilt() override;
    void HideDeathRocketTilt() override;
    void TapGlider(PlayerState currentState);
    void SendNotification(const std::string& title, const std::string& message);
    void SendLetterNotification();
    void OnHideStartingConsumables();
    void OnDeathOccurred();
    void ResetPlay();
    void UpdateHoverboardCount(int count) override;

    // --- what the rider asks of the menus ---
    void OpenResurrectionMenu(ResurrectionAnswer& rider) override;
    void OnResurrectionUsed() override;
    void OpenResurrectionWhiteBack() override {}
    void CloseResurrectionWhiteBack() override {}
    void PushDontShowMenu(Screen screen) override;
    void ShowTopMenu() override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationFocus(bool hasFocus) override;

private:
    void ShowMenu(IMenu* menu);
    void LoadGameData();
    // The track's and the rider's calls out to the HUD go through this manager.
    void WireHooks();
    void UnwireHooks();
};
