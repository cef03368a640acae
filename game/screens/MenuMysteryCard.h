#pragma once
// The mystery card reveal: three face-down cards are dealt 0.3 s apart, the player taps one,
// it turns over and shows a prize drawn by weight, and a second later a tap-to-continue button
// closes the screen. The prize is credited at the pick, in the same save that pays off the
// card owed, so a card paid for and not yet picked is dealt again after a restart.
//
// Template (resources/UI/Screens/MenuMysteryCard.json), paths below the panel:
//   Cards (the holder), Cards/Slot0..2 (each card's parent, the part that moves), each with
//   Card (the button and the part that turns), Card/Back, Card/Face, Card/Face/Icon,
//   Card/Face/Glyph, Card/Face/Amount; Pick (shown while a card may be picked), Prize,
//   TapToContinue.
#include <array>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Routine.h"
#include "game/profile/CardRewards.h"
#include "game/ui/IMenu.h"

class CardRewardsManager;
namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class MenuMysteryCard : public MenuT<MenuMysteryCard> {
public:
    static constexpr const char* kMenuName = "MenuMysteryCard";
    static constexpr float kDealSeconds = 0.3f;   // between two cards, and each card's grow
    static constexpr float kTurnSeconds = 0.3f;   // the picked card turning over
    static constexpr float kMoveSeconds = 0.4f;   // a side card to the centre
    static constexpr float kExitDelay = 1.0f;     // the prize on show before the exit button

    struct MysteryCard {
        engine::GameObject* slot = nullptr;  // moves
        engine::GameObject* card = nullptr;  // turns and grows
        engine::GameObject* back = nullptr;
        engine::GameObject* face = nullptr;
        engine::ui::Image* rewardImage = nullptr;
        engine::ui::Text* glyph = nullptr;
        engine::ui::Text* amount = nullptr;
        // Shows the prize on this card and in `reward`.
        void SetSpriteAndTextForReward(CardRewards::RewardType prize, engine::ui::Text* reward) const;
    };

    MenuMysteryCard();
    MenuMysteryCard(const MenuMysteryCard& other);
    ~MenuMysteryCard() override;

    std::array<MysteryCard, 3> cards{};
    engine::GameObject* cardsHolder = nullptr;
    engine::GameObject* buyHolder = nullptr;
    engine::GameObject* tapToContinue = nullptr;
    engine::ui::Text* prizeText = nullptr;
    bool isAnimating = false;
    bool canClick = false;
    // Set by the shop before it opens the screen for a card already paid for and owed; any
    // other opening is a card the run earned.
    bool cardPaidFor = false;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void CardButtonOnClick(int index);

protected:
    void start() override;

private:
    void ResetForAnimation();
    engine::Routine AnimatedShow();
    engine::Routine ShowCards();
    engine::Routine TurnCard(int index, bool coinsWon);
    engine::Routine DelayedExit();
    engine::Routine AnimatedHide();

    std::unique_ptr<CardRewardsManager> cardRewardsManager_;
    std::array<glm::vec2, 3> initialPositions_{};
};
