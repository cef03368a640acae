/*
 * Drives the login calendar screen from the state DailyRewardCalendar holds; the screen keeps no
 * claim state besides which buttons and panels are active. start() looks the template's parts up
 * by path, and Show() repaints them from the calendar. Claiming takes two presses:
 * MainClaimOnClick() only displays the reward, then RewardClaimOnClick() makes the claim and calls
 * Show() again to redraw the result.
 */
#include "game/screens/MenuDailyReward.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/GameCulture.h"
#include "game/profile/CharacterData.h"
#include "game/profile/HoverboardData.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/StoreIcons.h"
#include "game/ui/NMenuManager.h"
#include "game/ui/TopBar.h"

namespace {

using T = DailyRewardCalendar::RewardType;

constexpr glm::vec4 kPastOrToday{0.024f, 0.839f, 0.627f, 1.0f};
constexpr glm::vec4 kAhead{0.106f, 0.424f, 0.659f, 1.0f};

// Both gem sizes share one picture. Board leaves the switch for the final return, so a value
// outside the enumerators also ends up with the board icon.
StoreIcons::Kind iconOf(T type) {
    switch (type) {
        case T::Coins: return StoreIcons::Kind::Coins;
        case T::GemsSmall:
        case T::GmesLarge: return StoreIcons::Kind::Gems;
        case T::Character: return StoreIcons::Kind::Character;
        case T::Superboost: return StoreIcons::Kind::SuperBoost;
        case T::DeathRocket: return StoreIcons::Kind::BonusBlast;
        case T::Board: break;
    }
    return StoreIcons::Kind::Board;
}

// The rider's and the board's days show their own pictures.
void ShowIcon(const DailyRewardCalendar::RewardData& day, engine::ui::Image* icon, engine::ui::Text* glyph) {
    if (day.type == T::Character)
        StoreIcons::ApplyPicture(CharacterData::GetDataForID(DailyRewardCalendar::CharacterRewardId), true, icon, glyph);
    else if (day.type == T::Board)
        StoreIcons::ApplyPicture(HoverboardData::GetDataForId(DailyRewardCalendar::BoardRewardId), false, icon, glyph);
    else
        StoreIcons::Apply(iconOf(day.type), icon, glyph);
}

}  // namespace

// index must lie within 0 to DayCount - 1, as it goes straight into Days(). With seven days,
// indexes 0 to 5 have their background tinted and 6 is left alone.
void MenuDailyReward::DailyRewardItem::SetUp(int index) const {
    const auto& day = DailyRewardCalendar::Days()[static_cast<size_t>(index)];
    if (dayText) dayText->setText(DailyRewardCalendar::DayText(index));
    if (claimedObject) claimedObject->setActive(DailyRewardCalendar::IsClaimed(index));
    // The last day keeps the background of its own.
    if (backImage && index < DailyRewardCalendar::DayCount - 1)
        backImage->setColor(DailyRewardCalendar::IsPastOrToday(index) ? kPastOrToday : kAhead);
    ShowIcon(day, icon, glyph);
    if (amount) amount->setText(DailyRewardCalendar::RewardText(day));
}

void MenuDailyReward::awake() {
    IMenu::awake();
    instance = this;
}

void MenuDailyReward::onDestroy() {
    // Clears the pointer only if it still refers to this screen, so a newer one that has
    // registered itself in awake() stays reachable.
    if (instance == this) instance = nullptr;
}

void MenuDailyReward::start() {
    Bind("Card/Close", [this] { OnBackButtonPressed(); });
    Bind("Card/Claim", [this] { MainClaimOnClick(); });
    Bind("ClaimPanel/Collect", [this] { RewardClaimOnClick(); });
    closeButton = ScreenParts::Object(*this, "Card/Close");
    mainClaimButton = ScreenParts::Object(*this, "Card/Claim");
    mainHolder = ScreenParts::Object(*this, "Card");
    claimHolder = ScreenParts::Object(*this, "ClaimPanel");
    rewardIcon = Find<engine::ui::Image>("ClaimPanel/Icon");
    rewardGlyph = Find<engine::ui::Text>("ClaimPanel/Icon/Glyph");
    rewardText = Find<engine::ui::Text>("ClaimPanel/Reward");
    // Emptied first so that a repeated start() does not append a second set of days.
    dailyRewardItems.clear();
    for (int i = 0; i < DailyRewardCalendar::DayCount; ++i) {
        const std::string day = "Card/Days/Day" + std::to_string(i);
        // The values follow the field order of DailyRewardItem. Several fields share a type, so
        // swapping two of them would still compile and fill the wrong widgets. An entry's position
        // in the vector is its day index, which Show() relies on.
        dailyRewardItems.push_back({Find<engine::ui::Text>(day + "/DayText"), ScreenParts::Object(*this, day + "/Claimed"),
                                    Find<engine::ui::Image>(day + "/Back"), Find<engine::ui::Image>(day + "/Icon"),
                                    Find<engine::ui::Text>(day + "/Icon/Glyph"), Find<engine::ui::Text>(day + "/Amount")});
    }
}

void MenuDailyReward::Show() {
    for (size_t i = 0; i < dailyRewardItems.size(); ++i) dailyRewardItems[i].SetUp(static_cast<int>(i));
    // Claim and close are never offered together: the one flag turns exactly one of them on.
    const bool due = DailyRewardCalendar::ClaimDue();
    if (mainClaimButton) mainClaimButton->setActive(due);
    if (closeButton) closeButton->setActive(!due);
    if (mainHolder) mainHolder->setActive(true);
    if (claimHolder) claimHolder->setActive(false);
    IMenu::Show();
}

// Nothing is claimed here. The close button stays hidden, so the back action remains blocked until
// the reward is collected.
void MenuDailyReward::MainClaimOnClick() {
    const auto& day = DailyRewardCalendar::NextReward();
    ShowIcon(day, rewardIcon, rewardGlyph);
    if (rewardText) rewardText->setText(DailyRewardCalendar::RewardText(day));
    if (mainClaimButton) mainClaimButton->setActive(false);
    if (claimHolder) claimHolder->setActive(true);
    GameAudioController::PlayDisplayReward();
}

void MenuDailyReward::RewardClaimOnClick() {
    // Read before Claim(), which counts the day; asked afterwards, NextReward() could already
    // describe another one.
    const bool coins = DailyRewardCalendar::NextReward().type == T::Coins;
    if (DailyRewardCalendar::Claim().done()) {
        GameAudioController::PlayReward(0);
        // The coins take off from the icon in the claim panel, so this comes before Show() hides
        // that panel.
        if (coins && rewardIcon) TopBar::FlyPaidCoins(&rewardIcon->transform());
    }
    // Runs after a failed claim too: if the claim is still due, the claim button comes back for
    // another try.
    Show();
}

// The close button's active flag, set in Show(), decides whether leaving is allowed. A missing
// button blocks leaving as well.
void MenuDailyReward::OnBackButtonPressed() {
    if (closeButton && closeButton->activeSelf()) IMenu::OnBackButtonPressed();
}
