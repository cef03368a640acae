/*
 * Runs one revive offer from opening to a single decision: the rider rides on, or the run goes to
 * the death menu. Show picks the buttons for the kind of offer, draws the bonus and starts the
 * countdown routine, which shares timeInCountdown with the skip button. The gem, free and advert
 * buttons lead through waiting routines to Revive, while a lapsed clock, the back key or an advert
 * without reward leads to OnBackButtonPressed. Both endings clear showing and rider, and every
 * routine that waits tests showing again before it acts.
 */
#include "game/ui/MenuResurrection.h"

#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/GameCulture.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/NotificationController.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/HelmetController.h"
#include "game/rider/ResurrectionAnswer.h"
#include "game/screens/MenuNotEnoughCoinsGems.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/StoreIcons.h"
#include "game/screens/StoreInventory.h"
#include "game/ui/NMenuManager.h"

namespace {
void SetActive(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

// An advert answer counts only for the offer it was pressed in, while that offer is open.
MenuResurrection::MenuResurrection() : advert_([this] { return showing ? offer_ : -1; }) {}
// The callback captures this, so a copy builds its own advert_ that asks the copy and not the
// source. The rider, the offer number and the pending flags are not copied either; they start from
// their defaults.
MenuResurrection::MenuResurrection(const MenuResurrection& other)
    : MenuT<MenuResurrection>(other), advert_([this] { return showing ? offer_ : -1; }) {}

// Worked in 64 bits so the last doubling cannot overflow: 0 bought gives 2, 1 gives 4, 3 gives 16,
// and 30 reaches 2147483648, which is cut to INT_MAX.
int MenuResurrection::PriceFor(int boughtThisRun) {
    int64_t price = kFirstPrice;
    for (int i = 0; i < boughtThisRun && price < INT_MAX; ++i) price *= 2;
    return static_cast<int>(std::min<int64_t>(price, INT_MAX));
}

void MenuResurrection::start() {
    Bind("Card/SaveMe", [this] { ButtonSaveMeOnClick(); });
    Bind("Card/Skip", [this] { TapToSkipOnClick(); });
    Bind("Card/Video", [this] { ButtonVideoOnClick(); });
    Bind("Card/Free", [this] { ButtonTutorialOnClick(); });
}

void MenuResurrection::Show() {
    IMenu::Show();
    canPlayAudio = true;
    GameAudioController::PlayGameOverTimer();

    resurrectionCost = PriceFor(GameData::BoughtResurrectionsThisRun);
    if (auto* cost = Find<engine::ui::Text>("Card/SaveMe/Cost")) cost->setText(GameCulture::FormatN0(int64_t{resurrectionCost}));

    // Three cases follow. A first offer shows only the free button; a later one with free revives
    // left adds Skip; a paid one shows the advert and Skip, with the gem button only if the gems
    // cover the price.
    const bool firstOffer = !PlayerData::Revived();
    const bool paidOffer = !firstOffer && GameData::freeRevivesLeft <= 0;
    SetActive(ScreenParts::Object(*this, "Card/Free"), !paidOffer);
    SetActive(ScreenParts::Object(*this, "Card/SaveMe"), paidOffer && PlayerData::Gems() >= resurrectionCost);
    SetActive(ScreenParts::Object(*this, "Card/Video"), paidOffer);
    if (paidOffer) startRoutine(IAdBadgeLerp());
    SetActive(ScreenParts::Object(*this, "Card/Skip"), !firstOffer);

    // The decision state is reset before the countdown starts, as that routine reads showing and
    // paused. The new offer number makes an answer to an earlier offer's advert stale.
    showing = true;
    paused = false;
    freeRevivePending_ = false;
    gemsPending_ = false;
    ++offer_;

    rewardType = static_cast<ResRewardType>(engine::Random::range(0, 3));
    // Indexed by the value of rewardType, so the order here must follow ResRewardType.
    static constexpr StoreIcons::Kind kIcons[] = {StoreIcons::Kind::Hoverboard, StoreIcons::Kind::Magnet,
                                                  StoreIcons::Kind::ScoreDoubler};
    StoreIcons::Apply(kIcons[static_cast<int>(rewardType)], Find<engine::ui::Image>("Card/Video/RewardIcon"),
                      Find<engine::ui::Text>("Card/Video/RewardIcon/Glyph"));

    timeInCountdown = 0.0f;
    SetCountdown();
    startRoutine(CountdownMenu(!firstOffer));
}

// Hiding decides nothing: showing and rider keep their values, and only Revive and
// OnBackButtonPressed settle the offer.
void MenuResurrection::Hide() {
    IMenu::Hide();
    canPlayAudio = false;
    GameAudioController::StopGameOverTimer();
}

bool MenuResurrection::ShortfallShowing() const {
    NMenuManager* m = NMenuManager::Manager;
    return m && m->notEnoughCoinsGemsMenu && m->notEnoughCoinsGemsMenu->IsPanelShowing();
}

void MenuResurrection::SetCountdown() {
    if (auto* fill = Find<engine::ui::Image>("Card/Timer/Fill")) fill->setFillAmount(1.0f - timeInCountdown / kOfferSeconds);
    const double left = std::max(0.0, std::ceil(static_cast<double>(kOfferSeconds - timeInCountdown)));
    if (auto* count = Find<engine::ui::Text>("Card/Timer/Count")) count->setText(GameCulture::FormatN0(left));
}

// The first offer's clock runs down and waits for the free revive; only the message box does
// not hold it, as nothing on that offer raises one.
engine::Routine MenuResurrection::CountdownMenu(bool endsTheRun) {
    bool soundStopped = false;
    while (true) {
        // Tested before the holds below, so a skip, which pushes the clock past the limit, takes
        // effect even while the clock stands still.
        if (timeInCountdown >= kOfferSeconds) {
            if (endsTheRun && showing) OnBackButtonPressed();
            co_return;
        }
        const bool boxUp = endsTheRun && KTMsgBox::IsShowingDialog();
        if (paused || ShortfallShowing() || boxUp) {
            if ((ShortfallShowing() || boxUp) && endsTheRun) {
                GameAudioController::StopGameOverTimer();
                soundStopped = true;
            }
        } else {
            // Restarts only a sound this routine stopped itself; the advert button stops the timer
            // sound without setting soundStopped.
            if (soundStopped && IsPanelShowing() && canPlayAudio) {
                GameAudioController::PlayGameOverTimer();
                soundStopped = false;
            }
            timeInCountdown += GameData::deltaTime;
        }
        SetCountdown();
        co_await engine::NextFrame{};
    }
}

// Shrinks the badge from double to normal size in half a second after the delay. With frames of
// 0.05 seconds t grows by 0.1 each, so the first step gives scale 1.9; the min makes the last step
// land exactly on 1.
engine::Routine MenuResurrection::IAdBadgeLerp() {
    engine::GameObject* badge = ScreenParts::Object(*this, "Card/Video/Badge");
    if (!badge) co_return;
    badge->transform().setLocalScale(glm::vec3(2.0f));
    co_await engine::WaitSeconds{kBadgeDelay};
    for (float t = 0.0f; t < 1.0f;) {
        t = std::min(1.0f, t + 2.0f * engine::Time::deltaTime());
        badge->transform().setLocalScale(glm::mix(glm::vec3(2.0f), glm::vec3(1.0f), t));
        co_await engine::NextFrame{};
    }
}

void MenuResurrection::ButtonSaveMeOnClick() {
    if (!showing || gemsPending_) return;
    gemsPending_ = true;
    startRoutine(WaitOnGemsPurchased());
}

// The price is read once, so the check, the shortfall and the payment use the same figure. With a
// price of 8 and 5 gems the popup is asked for 3.
engine::Routine MenuResurrection::WaitOnGemsPurchased() {
    const int price = resurrectionCost;
    if (PlayerData::Gems() < price) {
        if (NMenuManager::Manager) NMenuManager::Manager->DisplayNotEnoughCoinsGemsMenu(false, price - PlayerData::Gems());
        while (ShortfallShowing()) co_await engine::NextFrame{};
        if (PlayerData::Gems() < price) {
            gemsPending_ = false;
            co_return;
        }
    }
    while (KTMsgBox::IsShowingDialog()) co_await engine::NextFrame{};
    // The offer may have ended during the waits, and no gems may be taken for a closed one.
    if (!showing) co_return;
    // The gems leave the profile in one save with nothing else half-written: a kill before
    // it keeps the gems (and the run is lost anyway), a kill after it has paid once.
    if (!StoreInventory::Apply({.gems = -price}).done()) {
        gemsPending_ = false;
        co_return;
    }
    // Counted only after the payment went through; it doubles the price of the next offer in this
    // run. Advert and free revives leave it alone.
    GameData::BoughtResurrectionsThisRun += 1;
    Revive();
}

void MenuResurrection::ButtonVideoOnClick() {
    if (!showing) return;
    if (!PluginInterface::KTAdMobManager::Rewarded().IsReady()) {
        KTMsgBox::Show("AD UNAVAILABLE", "Try again later", KTMsgBoxType::Ok);
        return;
    }
    if (advert_.Waiting()) return;
    GameAudioController::StopGameOverTimer();
    // Holds the countdown while the advert runs. Nothing here clears it again before the next
    // Show, as either answer to the advert settles the offer.
    paused = true;
    advert_.Show(
        kPlacement, offer_,
        [this] {
            startRoutine(FreeRevive());
            // Stores the engine clock's reading at the reward, not a span that counts up from
            // zero.
            GameData::TimeSinceLastAd = static_cast<float>(engine::Time::time());
            GiveAdvertBonus();
        },
        [this] { OnBackButtonPressed(); });
}

void MenuResurrection::GiveAdvertBonus() {
    GamePlayer* player = GamePlayer::instance;
    switch (rewardType) {
        case ResRewardType::Hoverboard:
            if (player) player->ShowHelmetForMegaRamp();
            break;
        case ResRewardType::Magnet:
            // A level beyond the table takes its last length. The table needs at least one entry,
            // since size() - 1 is unsigned.
            GameData::MagnetTimeRemaining = PlayerData::MagnetLengths.at(
                std::clamp<size_t>(GameData::MagnetLevel, 0, PlayerData::MagnetLengths.size() - 1));
            if (player && player->helmetController) player->helmetController->ShowMagnetHelmet();
            GameAudioController::PlayMagnetOn();
            break;
        case ResRewardType::ScoreDoubler:
            GameData::ScoreMultiplierTimeRemaining = PlayerData::ScoreDoublerLengths.at(
                std::clamp<size_t>(GameData::ScoreDoublerLevel, 0, PlayerData::ScoreDoublerLengths.size() - 1));
            GameData::PickupMultipier = 2;
            if (NMenuManager::Manager) NMenuManager::Manager->UpdateMultiplier();
            break;
    }
}

void MenuResurrection::ButtonTutorialOnClick() {
    // A second tap while the first waits behind a message box would spend a second revive.
    if (!showing || freeRevivePending_) return;
    freeRevivePending_ = true;
    // Taken on a first offer too, even with none left, so the count can drop below zero; Show
    // therefore tests for <= 0.
    GameData::freeRevivesLeft -= 1;
    startRoutine(FreeRevive());
}

// Does not end the run itself: 1.2 seconds gone becomes 4.2, and the countdown routine sees that
// on its next pass.
void MenuResurrection::TapToSkipOnClick() { timeInCountdown += kOfferSeconds; }

// Shared by the free button and the advert's reward. It waits for message boxes to close, so the
// rider does not set off behind one.
engine::Routine MenuResurrection::FreeRevive() {
    while (KTMsgBox::IsShowingDialog()) co_await engine::NextFrame{};
    if (!showing) co_return;
    if (!PlayerData::Revived()) {
        // Written with its own save: a restart after this offer does not offer a free one again.
        StoreInventory::Apply({.alsoStore = [] { PlayerData::SetRevived(true); }});
    }
    Revive();
}

// Clearing showing first turns away further taps, waiting routines and late advert answers. The
// rider pointer is taken and cleared before the call, so the same rider cannot be answered twice.
// PopMenu removes whatever is on top of the stack, so this screen must be in front.
void MenuResurrection::Revive() {
    showing = false;
    ResurrectionAnswer* answer = rider;
    rider = nullptr;
    if (answer) answer->OnMenuResurrect();
    if (NMenuManager::Manager) NMenuManager::Manager->PopMenu();
    canPlayAudio = false;
    GameAudioController::StopGameOverTimer();
}

void MenuResurrection::OnBackButtonPressed() {
    NotificationController::GoneForRewarded = false;
    if (!PlayerData::Revived()) return;  // the first offer cannot be declined
    if (!showing) return;
    // Also drops a gem purchase or free revive still waiting behind a message box, so nothing is
    // paid for a declined offer.
    stopAllRoutines();
    showing = false;
    advert_.Cancel();
    GameAudioController::PlayMenuBack();
    canPlayAudio = false;
    GameAudioController::StopGameOverTimer();
    ResurrectionAnswer* answer = rider;
    rider = nullptr;
    if (NMenuManager::Manager) NMenuManager::Manager->PopMenu();
    // Told after the pop, so that a screen the rider's answer puts on the stack is not the one
    // removed.
    if (answer) answer->SendToDeathMenu();
}
