/*
 * Rebuilds the main menu's state at each showing and leads its buttons to the other screens. Show
 * refreshes the scores and advert buttons, chooses between the normal and the tutorial layout or
 * opens a due daily reward, then slides the controls in, after a timed loading bar if no menu was
 * shown in this process yet. Most buttons slide the controls out first and open their screen when
 * the slide is over, with animating dropping further presses in between. Beside this a countdown
 * runs to midnight and then calls Show again.
 */
#include "game/ui/MenuMain2.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/GameCulture.h"
#include "game/foundation/KTMsgBox.h"
#include "game/profile/CharacterData.h"
#include "game/profile/GameClock.h"
#include "game/profile/GameData.h"
#include "game/profile/HoverboardData.h"
#include "game/profile/LeaderboardController.h"
#include "game/profile/MissionRank.h"
#include "game/profile/PlayerData.h"
#include "game/screens/DailyRewardCalendar.h"
#include "game/screens/MenuCharacterSelect.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/StoreIcons.h"
#include "game/screens/StoreInventory.h"
#include "game/track/CutsceneCameraTransform.h"
#include "game/track/csVelmor.h"
#include "game/ui/MenuMain.h"
#include "game/ui/NMenuManager.h"
#include "game/ui/TopBar.h"

namespace {
constexpr glm::vec2 kRightOffset{100.0f, 0.0f};
constexpr glm::vec2 kUpOffset{0.0f, 200.0f};
constexpr glm::vec2 kDownOffset{0.0f, -300.0f};
// Taps are taken again for the slide-in's last 0.1 s.
constexpr float kSlideInLockSeconds = 0.3f;

// Claims made, and whether one was made today: the button's picture and target follow the
// calendar's own count.
int DaysLeftOpen() {
    return DailyRewardCalendar::CurrentDay() - (DailyRewardCalendar::ClaimedToday() ? 1 : 0);
}
}  // namespace

// Time already past counts as zero and parts of a second are cut off. 93780 seconds are 26 hours
// and 3 minutes: days is 1, hours is 26 % 24 = 2, and the text is "1d 2h" with the minutes
// dropped. Exactly 3600 seconds give "1h 0m".
std::string MenuMain2::CountdownText(TimeSpan left) {
    const int64_t total = std::max<int64_t>(left.Ticks(), 0) / TimeSpan::TicksPerSecond;
    const int64_t days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
    if (days >= 1) return std::to_string(days) + "d " + std::to_string(hours) + "h";
    if (total >= 3600) return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
    if (total >= 60) return std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
    return std::to_string(seconds) + "s";
}

void MenuMain2::start() {
    Bind("Normal/Play", [this] { TapToPlayOnClick(); });
    Bind("Normal/Settings", [this] { SettingsButtonOnClick(); });
    Bind("Normal/Missions", [this] { DailyButtonOnClick(); });
    Bind("Normal/Characters", [this] { CharactersButtonOnClick(); });
    Bind("Tutorial/Characters", [this] { CharactersButtonOnClick(); });
    Bind("Normal/Shop", [this] { ShopButtonOnClick(); });
    Bind("Normal/FreeGems", [this] { FreeStuffOnClickGem(); });
    Bind("Normal/FreeCoins", [this] { FreeStuffOnClickCoins(); });
    Bind("Normal/DailyReward", [this] { DailyRewardOnClick(); });
    // These two open at once, slide or no slide.
    Bind("Normal/Leaderboard", [] {
        if (NMenuManager::Manager) NMenuManager::Manager->DisplayLeaderboardMenu();
    });
    Bind("Normal/TreasureChain", [] {
        if (NMenuManager::Manager) NMenuManager::Manager->DisplayTreasureChainMenu();
    });
    freeStuffGemButton = ScreenParts::Object(*this, "Normal/FreeGems");
    freeStuffCoinButton = ScreenParts::Object(*this, "Normal/FreeCoins");
    Preloader = ScreenParts::Object(*this, "Preloader");
    loadingBar = Find<engine::ui::Slider>("Preloader/Bar");
    if (Panel) {
        lock_ = Panel->getComponent<engine::ui::CanvasGroup>();
        if (!lock_) lock_ = Panel->addComponent<engine::ui::CanvasGroup>();
    }
    ridersNotifDot = ScreenParts::Object(*this, "Normal/Characters/NotifDot");
    normalHolder = ScreenParts::Object(*this, "Normal");
    tutorialHolder = ScreenParts::Object(*this, "Tutorial");
    highscoreText = Find<engine::ui::Text>("Normal/Scores/Best");
    weekHighscoreText = Find<engine::ui::Text>("Normal/Scores/WeekBest");
    multiplierText = Find<engine::ui::Text>("Normal/Scores/Multiplier");
    dailyRewardText = Find<engine::ui::Text>("Normal/DailyReward/Countdown");
    dailyRewardImage = Find<engine::ui::Image>("Normal/DailyReward/Icon");
    dailyRewardGlyph = Find<engine::ui::Text>("Normal/DailyReward/Icon/Glyph");

    slide_.Add(*this, "Normal/Settings", kUpOffset);
    for (const char* path : {"Normal/Play", "Normal/Missions", "Normal/Characters", "Normal/Shop"}) slide_.Add(*this, path, kDownOffset);
    slide_.Add(freeStuffGemButton, kRightOffset);
    slide_.Add(freeStuffCoinButton, kRightOffset);
    if (normalHolder) normalHolder->setActive(true);
    if (tutorialHolder) tutorialHolder->setActive(false);
    ResetTransformsForAnimation();
}

void MenuMain2::Show() {
    // Readiness is read once per showing, so an advert that loads later brings the buttons out at
    // the next Show. FreeStuff asks again at the press, as the advert may be gone by then.
    const bool advertReady = PluginInterface::KTAdMobManager::Rewarded().IsReady();
    if (freeStuffGemButton) freeStuffGemButton->setActive(advertReady);
    if (freeStuffCoinButton) freeStuffCoinButton->setActive(advertReady);
    // Hide clears the flag, so a Show that follows another without a Hide, as at the end of the
    // countdown, does not create the rider again.
    if (!createdCharacter && csVelmor::Instance) csVelmor::Instance->CreateCharacter(false, true);
    createdCharacter = true;
    if (highscoreText) highscoreText->setText(GameCulture::FormatN0(static_cast<double>(PlayerData::BestScore())));
    // The multiplier shown is one above the rank's own: a rank value of 0 reads as 1.
    if (multiplierText) multiplierText->setText(GameCulture::FormatN0(static_cast<int64_t>(MissionRank::CurrentRankMultiplier()) + 1));
    if (weekHighscoreText) weekHighscoreText->setText(GameCulture::FormatN0(static_cast<int64_t>(LeaderboardController::WeekBestScore())));
    if (ridersNotifDot) ridersNotifDot->setActive(MenuCharacterSelect::ShowNotifDot());
    IMenu::Show();
    // Comes after IMenu::Show because the countdown it starts loops only while the panel is
    // showing.
    ShowDailyRewardButton();
    if (normalHolder) normalHolder->setActive(true);
    if (tutorialHolder) tutorialHolder->setActive(false);

    // Two unlocked riders count as having seen the rider select. The flag is written before the
    // test below reads it, so such a player gets the normal layout in this same showing.
    if (!PlayerData::OnboardingSeenCharSelect()) {
        const auto& riders = CharacterData::characterDataList;
        if (std::count_if(riders.begin(), riders.end(), [](const auto& r) { return r.IsUnlocked(); }) >= 2)
            PlayerData::SetOnboardingSeenCharSelect(true);
    }
    // The tutorial layout goes first: while it is up, a due daily reward is not opened.
    if (PlayerData::HasBeenForcedToMainMenu() && !PlayerData::OnboardingSeenCharSelect()) {
        if (normalHolder) normalHolder->setActive(false);
        if (tutorialHolder) tutorialHolder->setActive(true);
    } else if (PlayerData::CompletedTutorial() && DailyRewardCalendar::ClaimDue() && NMenuManager::Manager) {
        // The reward screen covers this one until it closes and shows it again.
        NMenuManager::Manager->DisplayDailyRewardMenu();
    }

    // The flag is shared with MenuMain, so whichever of the two is shown first in the process
    // plays the loading and the other goes straight to the slide.
    if (MenuMain::ShownMenuBefore) {
        SetLoading(false);
        StartCameraTransition();
        startRoutine(AnimatedShow());
    } else {
        SetLoading(true);
        MenuMain::ShownMenuBefore = true;
        startRoutine(FakeLoading());
    }
}

void MenuMain2::ShowDailyRewardButton() {
    // With 0 to 2 claims the button shows the rider, and the third claim changes it to the board
    // at once. The sixth claim keeps the board for the rest of its day, as DaysLeftOpen gives 6 -
    // 1 = 5; from the next day it gives 6 and the final picture.
    const int day = DailyRewardCalendar::CurrentDay();
    if (day < 3)
        dailyPicture = DailyPicture::Character;
    else if (DaysLeftOpen() <= 5)
        dailyPicture = DailyPicture::Board;
    else
        dailyPicture = DailyPicture::Final;
    // The rider of the first days and the board of the last show their own pictures, as on the calendar.
    if (dailyPicture == DailyPicture::Character)
        StoreIcons::ApplyPicture(CharacterData::GetDataForID(DailyRewardCalendar::CharacterRewardId), true, dailyRewardImage,
                                 dailyRewardGlyph);
    else if (dailyPicture == DailyPicture::Board)
        StoreIcons::ApplyPicture(HoverboardData::GetDataForId(DailyRewardCalendar::BoardRewardId), false, dailyRewardImage,
                                 dailyRewardGlyph);
    else
        StoreIcons::Apply(StoreIcons::Kind::Hoverboard, dailyRewardImage, dailyRewardGlyph);
    // The finished calendar has nothing to count down to: the text is hidden and no routine is
    // started. ICountToDailyReward turns the text on again for the other pictures.
    if (dailyPicture == DailyPicture::Final) {
        if (dailyRewardText) dailyRewardText->gameObject().setActive(false);
        return;
    }
    dailyRewardTarget = GameClock::Today().AddDays(1);
    startRoutine(ICountToDailyReward(dailyRewardTarget));
}

void MenuMain2::Hide() {
    createdCharacter = false;
    IMenu::Hide();
}

void MenuMain2::StartCameraTransition() {
    if (csVelmor::Instance) csVelmor::Instance->ApplyInstantCameraTransform(CutsceneCameraTransform::HXR2_MAINMENU, true);
}

void MenuMain2::ResetTransformsForAnimation() { slide_.PutAway(); }

void MenuMain2::SetLoading(bool on) {
    if (Preloader) Preloader->setActive(on);
    if (lock_) lock_->setInteractable(!on);
    if (NMenuManager::Manager && NMenuManager::Manager->topBar) NMenuManager::Manager->topBar->SetInteractable(!on);
}

bool MenuMain2::Loading() const { return Preloader && Preloader->activeSelf(); }

engine::Routine MenuMain2::FakeLoading() {
    float t = 0.0f;
    while (IsPanelShowing()) {
        // Here t is the share of the loading done, not seconds: after 3 of 6 seconds it is 0.5 and
        // the bar stands at 0.75.
        t += GameData::deltaTime / MenuMain::FakeLoadingSeconds;
        if (loadingBar) loadingBar->setValue(std::min(0.5f + 0.5f * t, 1.0f));
        co_await engine::NextFrame{};
        // Tested after the yield, so the full bar is up for a frame before the overlay goes.
        if (t >= 1.0f) break;
    }
    SetLoading(false);
    StartCameraTransition();
    co_await AnimatedShow();
}

engine::Routine MenuMain2::AnimatedShow() {
    animating = true;
    ResetTransformsForAnimation();
    slide_.SlideHome(TweenPositionTime);
    co_await engine::WaitSeconds{kSlideInLockSeconds};
    animating = false;
}

// The coroutine holds finish by value, so it is still there after the wait. animating is cleared
// only after finish has run, so SlideOutTo takes no press before the next screen is open.
engine::Routine MenuMain2::AnimatedHide(std::function<void()> finish) {
    animating = true;
    slide_.SlideAway(TweenPositionTime);
    co_await engine::WaitSeconds{TweenPositionTime};
    if (finish) finish();
    animating = false;
}

engine::Routine MenuMain2::ICountToDailyReward(DateTime target) {
    if (dailyRewardText) dailyRewardText->gameObject().setActive(true);
    while (IsPanelShowing()) {
        // Taken from the clock at each pass rather than counted down, so slow or missed passes do
        // not make the text drift.
        const TimeSpan left = target - GameClock::Now();
        if (dailyRewardText) dailyRewardText->setText(CountdownText(left));
        if (left.TotalMinutes() <= 0.0) {
            // A new day: the menu looks at the calendar again, and may open the reward itself.
                    Show();
            // Show has started a countdown of its own to the next midnight, unless the calendar is
            // finished, so this one must end.
            co_return;
        }
        co_await GameData::waitForOne;
    }
}

// A press during a slide is dropped along with its sound. open runs after the slide, so the
// controls are away before the next screen comes.
void MenuMain2::SlideOutTo(std::function<void()> open) {
    if (animating) return;
    startRoutine(AnimatedHide(std::move(open)));
    GameAudioController::PlayMenuForward();
}

// Unlike the other sliding buttons, this one acts at once: the run starts first and the slide-out
// follows with nothing to open at its end.
void MenuMain2::TapToPlayOnClick() {
    if (animating || !NMenuManager::Manager) return;
    NMenuManager::Manager->PlayGame();
    startRoutine(AnimatedHide({}));
    if (AudioManager::Manager && GameAudioController::Instance)
        AudioManager::Manager->PlaySound(GameAudioController::Instance->MenuBongoTry);
}

void MenuMain2::SettingsButtonOnClick() {
    SlideOutTo([] {
        if (NMenuManager::Manager) NMenuManager::Manager->DisplaySettingsMenu();
    });
}

void MenuMain2::DailyButtonOnClick() {
    SlideOutTo([] {
        if (NMenuManager::Manager) NMenuManager::Manager->DisplayMissionsMenu();
    });
}

void MenuMain2::CharactersButtonOnClick() {
    SlideOutTo([] {
        if (NMenuManager::Manager) NMenuManager::Manager->DisplayCharacterSelect();
    });
}

void MenuMain2::ShopButtonOnClick() {
    SlideOutTo([] {
        if (NMenuManager::Manager) NMenuManager::Manager->DisplayShopMenu();
    });
}

void MenuMain2::DailyRewardOnClick() {
    // The same count that picks the picture picks the target: the calendar up to 5, the rider
    // select on the final board from 6.
    if (DaysLeftOpen() <= 5) {
        SlideOutTo([] {
            if (NMenuManager::Manager) NMenuManager::Manager->DisplayDailyRewardMenu();
        });
    } else {
        SlideOutTo([] {
            if (NMenuManager::Manager) NMenuManager::Manager->DisplayCharacterSelect(FinalBoardId);
        });
    }
}

// Paid through the store's one save, so the reward and the completion that earned it reach
// the disk together; the press drops a late or repeated answer from the advert service.
void MenuMain2::FreeStuff(bool gems) {
    if (!PluginInterface::KTAdMobManager::Rewarded().IsReady()) {
        KTMsgBox::Show("AD UNAVAILABLE", "Try again later");
        return;
    }
    freePress_.Show(
        gems ? "FreeGems" : "FreeCoins", 0,
        [gems] {
            // Only the field for the pressed button is set. The message below has 3 and 1000
            // written out, so it must be edited together with FreeGems and FreeCoins.
            StoreInventory::Change change;
            (gems ? change.gems : change.coins) = gems ? FreeGems : FreeCoins;
            (void)StoreInventory::Apply(change);
            // Despite its name this takes the engine time at which the advert was paid, not a
            // span; a failed advert leaves it alone.
            GameData::TimeSinceLastAd = static_cast<float>(engine::Time::time());
            KTMsgBox::Show("CONGRATULATIONS", gems ? "You earned 3 Gems!" : "You earned 1000 Coins!");
        },
        [] { KTMsgBox::Show("Advert Failed", "Something went wrong with the advert, please try again later."); });
}

void MenuMain2::OnBackButtonPressed() {
    if (KTMsgBox::IsShowingDialog()) return;
    (void)PlayerData::SaveAll();
    if (MenuMain::OfferReturnToEditor()) return;
    KTMsgBox::Show("Are You Sure?", MenuMain::QuitQuestion(), KTMsgBoxType::YesNo,
                   [this](KTMsgBoxResponse answer) {
                       // animating is checked when the answer arrives, so a yes that comes during
                       // a slide is dropped.
                       if (answer != KTMsgBoxResponse::Yes || animating) return;
                       MenuMain::ShownMenuBefore = false;
                       startRoutine(AnimatedHide([] {
                           if (NMenuManager::Manager) NMenuManager::Manager->PopMenu();
                       }));
                   },
                   false);
}
