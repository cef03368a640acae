#pragma once
// The treasure chain: the next steps of the chain as a row of cards of which only the first
// can be taken (free with a tap, or by watching an advert), a claim panel that credits the
// step when it closes, and the countdown of the 20-day period whose header it shows.
//
// Template (resources/UI/Screens/MenuTreasureChain.json), paths below the panel:
//   Card/Close, Card/Header (image), Card/Timer, Card/Chain/Item0..3, each
//   with Back (image), Step, Cells/Cell0..1 (Icon, Icon/Glyph, Amount), Free and Watch
//   (buttons); Claim (the panel's holder), Claim/Panel (the part that shrinks),
//   Claim/Panel/Cells/Cell0..1 and Claim/Panel/Collect.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Routine.h"
#include "game/screens/RewardedPress.h"
#include "game/screens/TreasureChain.h"
#include "game/ui/IMenu.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One cell of a card or of the claim panel: a reward's picture and amount.
struct ClaimHolderRewardItem {
    engine::GameObject* root = nullptr;
    engine::ui::Image* rewardImage = nullptr;
    engine::ui::Text* rewardGlyph = nullptr;
    engine::ui::Text* rewardText = nullptr;
    glm::vec2 home{0.0f};  // the template's place of the cell, in its list's rect
    void SetUp(const TreasureChain::Reward& reward) const;
};

class MenuTreasureChain : public MenuT<MenuTreasureChain> {
public:
    static constexpr const char* kMenuName = "MenuTreasureChain";
    static constexpr float kClaimShrinkRate = 2.0f;  // of the panel's scale, per second
    static constexpr float kClaimHold = 2.0f;        // seconds of the claim's flourish
    static constexpr float kOpenScale = 0.85f;       // the cards' size as they start to pop up

    struct TreasureChainItem {
        engine::GameObject* root = nullptr;
        engine::ui::Image* backImage = nullptr;
        engine::ui::Text* stepText = nullptr;
        engine::GameObject* freeButton = nullptr;
        engine::GameObject* watchButton = nullptr;
        std::vector<ClaimHolderRewardItem> rewardItems;
        bool isUnlocked = false;
        int step = 0;
    };

    MenuTreasureChain();
    MenuTreasureChain(const MenuTreasureChain& other);

    static inline MenuTreasureChain* instance = nullptr;
    std::vector<TreasureChainItem> chainItems;
    std::vector<ClaimHolderRewardItem> rewardItems;
    engine::GameObject* rewardHolder = nullptr;
    engine::GameObject* rewardTransform = nullptr;
    engine::GameObject* rewardCloseButton = nullptr;
    engine::ui::Image* headerImage = nullptr;
    engine::ui::Text* timerText = nullptr;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void UpdateChainItems();
    void OpenReward();
    void ClaimRewardOnClick();
    void FreeOnClick(int card);
    void WatchOnClick(int card);

    static void Reset() { instance = nullptr; }

protected:
    void start() override;
    void onDestroy() override;

private:
    void SetUpCard(TreasureChainItem& item, bool unlocked, int step);
    engine::Routine ISlowUpdate();
    engine::Routine IClaimRewardOnClick();
    engine::Routine OpenChain();

    RewardedPress watchPress_;
};
