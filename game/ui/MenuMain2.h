#pragma once
// The main menu between runs, over the street with the selected rider: it starts runs, opens
// the options, missions, rider, shop, daily reward, league and treasure chain screens, offers
// free gems and coins for rewarded adverts, shows the best and weekly scores and the rank
// multiplier, counts down to the next daily reward and asks before quitting (or, in a test
// play from the level editor, offers the way back to it).
//
// Template (resources/UI/Screens/MenuMain2.json), paths below the panel:
//   Normal with Settings, Play, Missions, Characters (with NotifDot), Shop, FreeGems,
//   FreeCoins, Leaderboard, TreasureChain, DailyReward (with Icon, Icon/Glyph and Countdown),
//   Scores/Best, Scores/WeekBest, Scores/Multiplier; Tutorial with Characters; Preloader with
//   Bar (a slider).
#include <string>

#include "engine/core/Routine.h"
#include "game/foundation/DateTime.h"
#include "game/screens/RewardedPress.h"
#include "game/ui/IMenu.h"
#include "game/ui/ScreenSlide.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class MenuMain2 : public MenuT<MenuMain2> {
public:
    static constexpr const char* kMenuName = "MenuMain2";
    static constexpr int FreeGems = 3;
    static constexpr int FreeCoins = 1000;
    // Once the calendar is done, the daily reward button opens the rider select on this board.
    static constexpr int FinalBoardId = 21;

    // The three pictures of the daily reward button: the first days, the later days, and the
    // finished cycle (which has no countdown).
    enum class DailyPicture { Character, Board, Final };

    engine::GameObject* freeStuffGemButton = nullptr;
    engine::GameObject* freeStuffCoinButton = nullptr;
    engine::GameObject* Preloader = nullptr;
    engine::GameObject* ridersNotifDot = nullptr;
    engine::GameObject* normalHolder = nullptr;
    engine::GameObject* tutorialHolder = nullptr;
    engine::ui::Slider* loadingBar = nullptr;
    engine::ui::Text* highscoreText = nullptr;
    engine::ui::Text* multiplierText = nullptr;
    engine::ui::Text* weekHighscoreText = nullptr;
    engine::ui::Text* dailyRewardText = nullptr;
    engine::ui::Image* dailyRewardImage = nullptr;
    engine::ui::Text* dailyRewardGlyph = nullptr;

    bool createdCharacter = false;
    DailyPicture dailyPicture = DailyPicture::Character;
    // The moment the countdown runs to (the coming midnight); meaningful while it runs.
    DateTime dailyRewardTarget;

    // "1d 2h", "3h 4m", "59m 30s" or "45s": the first unit of the time left that is not zero,
    // with the next one.
    static std::string CountdownText(TimeSpan left);

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void TapToPlayOnClick();
    void SettingsButtonOnClick();
    void DailyButtonOnClick();
    void CharactersButtonOnClick();
    void ShopButtonOnClick();
    void DailyRewardOnClick();
    void FreeStuffOnClickGem() { FreeStuff(true); }
    void FreeStuffOnClickCoins() { FreeStuff(false); }
    void ResetTransformsForAnimation();
    // The loading overlay is up: the screen takes no tap.
    bool Loading() const;

protected:
    void start() override;

private:
    engine::Routine FakeLoading();
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finish);
    engine::Routine ICountToDailyReward(DateTime target);
    void SlideOutTo(std::function<void()> open);
    void FreeStuff(bool gems);
    void ShowDailyRewardButton();

    // Loading: the overlay on and every control of the panel deaf (a tap is caught, nothing
    // answers), so nothing starts a run or opens a screen while the loading runs.
    void SetLoading(bool on);

    ScreenSlide slide_;
    engine::ui::CanvasGroup* lock_ = nullptr;
    RewardedPress freePress_{[] { return 0; }};
};
