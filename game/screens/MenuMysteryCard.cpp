/*
 * Deals three cards, lets one be picked and reveals a prize on it. Show makes sure a card is owed,
 * AnimatedShow and ShowCards deal, and canClick opens the pick once the last card is out.
 * CardButtonOnClick draws and redeems the prize before any of it is displayed, then runs the turn
 * and the exit delay side by side. The way out stays shut until TapToContinue is active, and
 * AnimatedHide then pops the screen and calls CheckShop.
 */
#include "game/screens/MenuMysteryCard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/CardRewardsManager.h"
#include "game/screens/MysteryCardLedger.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/StoreIcons.h"
#include "game/ui/NMenuManager.h"
#include "game/ui/TopBar.h"

namespace {

using RT = CardRewards::RewardType;

// Works by ranges over the enum's order: each test covers everything after the previous limit up
// to and including its own, and whatever lies past bonusBlast1 gets the hoverboard icon. A new
// prize must therefore be placed inside its own group in the enum, or it will show another group's
// icon.
StoreIcons::Kind iconOf(RT prize) {
    const int v = static_cast<int>(prize);
    if (v <= static_cast<int>(RT::coins200)) return StoreIcons::Kind::Coins;
    if (v <= static_cast<int>(RT::gems1)) return StoreIcons::Kind::Gems;
    if (v <= static_cast<int>(RT::headStart1)) return StoreIcons::Kind::SuperBoost;
    if (v <= static_cast<int>(RT::bonusBlast1)) return StoreIcons::Kind::BonusBlast;
    return StoreIcons::Kind::Hoverboard;
}

engine::ui::RectTransform* rectOf(engine::GameObject* object) {
    return object ? object->getComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

// These are defined here because the header only forward-declares CardRewardsManager, and the
// unique_ptr member needs the complete type to destroy it.
MenuMysteryCard::MenuMysteryCard() = default;
// Only the base is copied. The manager is held by a unique_ptr and cannot be copied, and the other
// members begin at their defaults until start fills them for the new screen.
MenuMysteryCard::MenuMysteryCard(const MenuMysteryCard& other) : MenuT<MenuMysteryCard>(other) {}
MenuMysteryCard::~MenuMysteryCard() = default;

void MenuMysteryCard::MysteryCard::SetSpriteAndTextForReward(CardRewards::RewardType prize,
                                                             engine::ui::Text* reward) const {
    auto shown = MysteryCardLedger::PrizeFor(prize);
    if (!shown) return;  // the token: the card keeps its face
    StoreIcons::Apply(iconOf(prize), rewardImage, glyph);
    if (amount) amount->setText(shown->amountText);
    if (reward) reward->setText(MysteryCardLedger::PrizeText(*shown));
}

void MenuMysteryCard::start() {
    Bind("TapToContinue", [this] { OnBackButtonPressed(); });
    cardsHolder = ScreenParts::Object(*this, "Cards");
    buyHolder = ScreenParts::Object(*this, "Pick");
    tapToContinue = ScreenParts::Object(*this, "TapToContinue");
    prizeText = Find<engine::ui::Text>("Prize");
    for (int i = 0; i < 3; ++i) {
        const std::string slot = "Cards/Slot" + std::to_string(i);
        MysteryCard& c = cards[static_cast<size_t>(i)];
        c.slot = ScreenParts::Object(*this, slot);
        c.card = ScreenParts::Object(*this, slot + "/Card");
        c.back = ScreenParts::Object(*this, slot + "/Card/Back");
        c.face = ScreenParts::Object(*this, slot + "/Card/Face");
        c.rewardImage = Find<engine::ui::Image>(slot + "/Card/Face/Icon");
        c.glyph = Find<engine::ui::Text>(slot + "/Card/Face/Icon/Glyph");
        c.amount = Find<engine::ui::Text>(slot + "/Card/Face/Amount");
        Bind(slot + "/Card", [this, i] { CardButtonOnClick(i); });
        // Remembers the layout's own slot positions before a pick can move one. ResetForAnimation
        // puts the slots back there, and entry 1 is also the centre that a picked side card
        // travels to.
        if (auto* rect = rectOf(c.slot)) initialPositions_[static_cast<size_t>(i)] = rect->anchoredPosition();
    }
    cardRewardsManager_ = std::make_unique<CardRewardsManager>();
}

void MenuMysteryCard::Show() {
    // The card on the table is always one owed: the shop's are owed from their payment, a
    // card the run earned from here on. One owed from before a kill is dealt by the shop.
    if (!cardPaidFor) MysteryCardLedger::OweEarnedCard();
    // The flag counts for one opening only. Cleared here, it makes the next opening owe a new card
    // unless the shop sets it again.
    cardPaidFor = false;
    if (buyHolder) buyHolder->setActive(false);
    if (cardsHolder) cardsHolder->setActive(true);
    IMenu::Show();
    if (tapToContinue) tapToContinue->setActive(false);
    if (prizeText) prizeText->setText("");
    ResetForAnimation();
    canClick = false;
    for (const MysteryCard& c : cards) {
        if (!c.card) continue;
        // Width and height start at zero so that ShowCards can grow each card from nothing. The
        // faces are reset as well, because the last showing left one card turned over.
        c.card->transform().setLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
        if (c.back) c.back->setActive(true);
        if (c.face) c.face->setActive(false);
        c.card->setActive(false);
    }
    startRoutine(AnimatedShow());
}

void MenuMysteryCard::Hide() {
    if (cardsHolder) cardsHolder->setActive(false);
    isAnimating = false;
    IMenu::Hide();
}

void MenuMysteryCard::ResetForAnimation() {
    for (int i = 0; i < 3; ++i)
        if (auto* rect = rectOf(cards[static_cast<size_t>(i)].slot))
            rect->setAnchoredPosition(initialPositions_[static_cast<size_t>(i)]);
}

engine::Routine MenuMysteryCard::AnimatedShow() {
    isAnimating = true;
    ResetForAnimation();
    co_await engine::NextFrame{};
    co_await engine::WaitSeconds{kDealSeconds};
    // The flag drops before the deal begins; from here until the pick, canClick and the inactive
    // TapToContinue are what hold back input.
    isAnimating = false;
    co_await ShowCards();
}

// Cards start growing at 0, 0.3 and 0.6 s, and the wait after the last one lets it finish, so
// picking opens at 0.9 s.
engine::Routine MenuMysteryCard::ShowCards() {
    for (int i = 0; i < 3; ++i) {
        const MysteryCard& c = cards[static_cast<size_t>(i)];
        if (i > 0) GameAudioController::PlayCard(i);
        if (c.card) {
            c.card->setActive(true);
            KTUtility::TweenScaleEaseInOut(c.card, kDealSeconds, glm::vec3(1.0f));
        }
        if (i == 0) GameAudioController::PlayCard(0);
        co_await engine::WaitSeconds{kDealSeconds};
    }
    if (buyHolder) buyHolder->setActive(true);
    canClick = true;
}

void MenuMysteryCard::CardButtonOnClick(int index) {
    if (!canClick || index < 0 || index > 2) return;
    // Closed before anything else so that a quick second tap on any card cannot redeem another
    // prize.
    canClick = false;
    if (buyHolder) buyHolder->setActive(false);
    // The draw does not depend on the index: the tapped card only decides where the prize appears.
    const CardRewards& prize = cardRewardsManager_->GetRandomCardReward();
    if (!MysteryCardLedger::Redeem(prize.Reward).done()) {
        engine::Log::error("MenuMysteryCard: a card was picked with none owed; no prize given");
        // Without a redeemed prize DelayedExit is not started, so the exit button is shown here or
        // the player could not leave.
        if (tapToContinue) tapToContinue->setActive(true);
        return;
    }
    cards[static_cast<size_t>(index)].SetSpriteAndTextForReward(prize.Reward, prizeText);
    GameAudioController::PlayDisplayReward();
    startRoutine(DelayedExit());
    startRoutine(TurnCard(index, iconOf(prize.Reward) == StoreIcons::Kind::Coins));
    for (int i = 0; i < 3; ++i)
        if (i != index && cards[static_cast<size_t>(i)].card)
            KTUtility::TweenScaleEaseInOut(cards[static_cast<size_t>(i)].card, kDealSeconds, glm::vec3(0.0f, 0.0f, 1.0f));
    // Picking card 2, for example, shrinks cards 0 and 1 while slot 2 slides to the centre in 0.4
    // s. Card 1 is already there. The slot moves while its child card scales, so the slide and the
    // turn act on different objects.
    if (index != 1 && cards[static_cast<size_t>(index)].slot)
        KTUtility::TweenAnchoredPositionEaseInOut(cards[static_cast<size_t>(index)].slot, kMoveSeconds, initialPositions_[1]);
}

// The turn: the card narrows to its edge, shows its face and widens again.
engine::Routine MenuMysteryCard::TurnCard(int index, bool coinsWon) {
    const MysteryCard& c = cards[static_cast<size_t>(index)];
    if (!c.card) co_return;
    KTUtility::TweenScaleEaseInOut(c.card, kTurnSeconds / 2, glm::vec3(0.0f, 1.0f, 1.0f));
    co_await engine::WaitSeconds{kTurnSeconds / 2};
    // The sides are swapped while the card has no width, halfway through at 0.15 s, so the change
    // is not seen. The second half widens it to 1.15, a little larger than it was dealt.
    if (c.back) c.back->setActive(false);
    if (c.face) c.face->setActive(true);
    // Coins won come out of the face as it shows.
    if (coinsWon && c.rewardImage) TopBar::FlyPaidCoins(&c.rewardImage->transform());
    KTUtility::TweenScaleEaseInOut(c.card, kTurnSeconds / 2, glm::vec3(1.15f, 1.15f, 1.0f));
}

engine::Routine MenuMysteryCard::DelayedExit() {
    co_await engine::WaitSeconds{kExitDelay};
    if (tapToContinue) tapToContinue->setActive(true);
}

void MenuMysteryCard::OnBackButtonPressed() {
    // An active TapToContinue means the pick is over, so the back key cannot abandon a card still
    // to be picked. The isAnimating test drops repeated presses while AnimatedHide waits, which
    // would otherwise pop more than one screen.
    if (!tapToContinue || !tapToContinue->activeInHierarchy() || isAnimating || !IsPanelShowing()) return;
    startRoutine(AnimatedHide());
}

engine::Routine MenuMysteryCard::AnimatedHide() {
    isAnimating = true;
    co_await engine::WaitSeconds{kDealSeconds};
    isAnimating = false;
    if (!NMenuManager::Manager) co_return;
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->CheckShop();
}
