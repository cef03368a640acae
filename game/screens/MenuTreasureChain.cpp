/*
 * Draws the current stretch of the chain as cards and pays the first one through a claim panel;
 * the current index and the opened mark live in TreasureChain, so the cards are refilled from it
 * after each change. Show rolls the period, fills the cards and starts the pop-up and countdown
 * routines. A tap on the first card, or a finished advert once MarkOpened has succeeded, leads to
 * OpenReward, which credits nothing. ClaimRewardOnClick then calls Claim and starts the closing
 * animation, and while animating is set further claim and back presses are ignored.
 */
#include "game/screens/MenuTreasureChain.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/GameCulture.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/GameClock.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/StoreIcons.h"
#include "game/ui/NMenuManager.h"
#include "game/ui/TopBar.h"

namespace {

using R = TreasureChain::RewardType;

constexpr glm::vec4 kRed{0.843f, 0.149f, 0.239f, 1.0f};    // even steps
constexpr glm::vec4 kBlue{0.106f, 0.424f, 0.659f, 1.0f};   // odd steps
// One colour per header index (the period's picture); any other index shows the last.
constexpr glm::vec4 kHeaderColours[] = {{0.961f, 0.773f, 0.094f, 1.0f}, {0.024f, 0.839f, 0.627f, 1.0f},
                                        {0.514f, 0.220f, 0.925f, 1.0f}};
// Cells looked up under each card and under the claim panel; setUpCells draws no more rewards than
// there are cells.
constexpr int kCellsPerStep = 2;

// Coins leaves the switch by break, so it shares the final return with any value the cases do not
// name.
StoreIcons::Kind iconOf(R type) {
    switch (type) {
        case R::Gems: return StoreIcons::Kind::Gems;
        case R::BonusBlast: return StoreIcons::Kind::BonusBlast;
        case R::SuperBoost: return StoreIcons::Kind::SuperBoost;
        case R::Hoverboards: return StoreIcons::Kind::Hoverboard;
        case R::Coins: break;
    }
    return StoreIcons::Kind::Coins;
}

// The cells of one reward list, shown for the rewards it has and hidden after them; the shown
// ones are centred where the whole row of cells is, so a single reward sits in the middle.
void setUpCells(const std::vector<ClaimHolderRewardItem>& cells, const std::vector<TreasureChain::Reward>& rewards) {
    const size_t used = std::min(cells.size(), rewards.size());
    // Mean positions: all over the full row, shown over the cells in use. Shifting by their
    // difference centres the used ones: with homes at x -60 and 60 and one reward, all is 0 and
    // shown is -60, so the first cell lands at -60 + 0 + 60 = 0.
    glm::vec2 all{0.0f}, shown{0.0f};
    for (size_t i = 0; i < cells.size(); ++i) {
        all += cells[i].home / float(cells.size());
        // An empty reward list makes used 0, but then this test fails and the division is not
        // reached.
        if (i < used) shown += cells[i].home / float(used);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].root) cells[i].root->setActive(i < used);
        if (i >= used) continue;
        cells[i].SetUp(rewards[i]);
        // Worked out from home rather than the present position, so refilling the same cells does
        // not make them drift.
        if (auto* rect = engine::ui::RectTransform::of(*cells[i].root)) rect->setAnchoredPosition(cells[i].home + all - shown);
    }
}

}  // namespace

void ClaimHolderRewardItem::SetUp(const TreasureChain::Reward& reward) const {
    StoreIcons::Apply(iconOf(reward.type), rewardImage, rewardGlyph);
    if (rewardText) rewardText->setText(GameCulture::FormatN0(static_cast<int64_t>(reward.amount)));
}

// The lambda tells the press which step the screen stands at, or -1, which is no step's index,
// while the panel is not showing.
MenuTreasureChain::MenuTreasureChain()
    : watchPress_([this] { return IsPanelShowing() ? TreasureChain::CurrentIndex() : -1; }) {}

// The lambda captures this, so the copy builds its own; one taken from other would keep asking
// about the other menu.
MenuTreasureChain::MenuTreasureChain(const MenuTreasureChain& other)
    : MenuT<MenuTreasureChain>(other),
      watchPress_([this] { return IsPanelShowing() ? TreasureChain::CurrentIndex() : -1; }) {}

void MenuTreasureChain::start() {
    instance = this;
    Bind("Card/Close", [this] { OnBackButtonPressed(); });
    Bind("Claim/Panel/Collect", [this] { ClaimRewardOnClick(); });
    headerImage = Find<engine::ui::Image>("Card/Header");
    timerText = Find<engine::ui::Text>("Card/Timer");
    rewardHolder = ScreenParts::Object(*this, "Claim");
    rewardTransform = ScreenParts::Object(*this, "Claim/Panel");
    rewardCloseButton = ScreenParts::Object(*this, "Claim/Panel/Collect");
    auto cellsAt = [this](const std::string& path) {
        std::vector<ClaimHolderRewardItem> cells;
        for (int c = 0; c < kCellsPerStep; ++c) {
            const std::string cell = path + "/Cell" + std::to_string(c);
            engine::GameObject* root = ScreenParts::Object(*this, cell);
            auto* rect = root ? engine::ui::RectTransform::of(*root) : nullptr;
            // The anchored position is read here, before setUpCells first moves the cell, and kept
            // as its home.
            cells.push_back({root, Find<engine::ui::Image>(cell + "/Icon"), Find<engine::ui::Text>(cell + "/Icon/Glyph"),
                             Find<engine::ui::Text>(cell + "/Amount"), rect ? rect->anchoredPosition() : glm::vec2(0.0f)});
        }
        return cells;
    };
    rewardItems = cellsAt("Claim/Panel/Cells");
    chainItems.clear();
    // The template decides how many cards there are: the count stops at the first missing ItemN,
    // so the names must run on from Item0 without a gap.
    for (int i = 0; engine::GameObject* root = ScreenParts::Optional(*this, "Card/Chain/Item" + std::to_string(i)); ++i) {
        const std::string item = "Card/Chain/Item" + std::to_string(i);
        TreasureChainItem card;
        card.root = root;
        card.backImage = Find<engine::ui::Image>(item + "/Back");
        card.stepText = Find<engine::ui::Text>(item + "/StepBadge/Step");
        card.freeButton = ScreenParts::Object(*this, item + "/Free");
        card.watchButton = ScreenParts::Object(*this, item + "/Watch");
        card.rewardItems = cellsAt(item + "/Cells");
        // The handlers keep the index, not a pointer to the card, because chainItems may move its
        // elements as it grows.
        Bind(item + "/Free", [this, i] { FreeOnClick(i); });
        Bind(item + "/Watch", [this, i] { WatchOnClick(i); });
        chainItems.push_back(std::move(card));
    }
}

// Clears the pointer only if it still names this menu, so a later one that has taken it over keeps
// it.
void MenuTreasureChain::onDestroy() {
    if (instance == this) instance = nullptr;
}

void MenuTreasureChain::Show() {
    // Comes first because the header and the cards below are read from the period it settles.
    TreasureChain::RollPeriod(GameClock::Now());
    const int header = std::clamp(TreasureChain::CurrentHeaderIndex(), 0, TreasureChain::HeaderCount - 1);
    if (headerImage) headerImage->setColor(kHeaderColours[header]);
    UpdateChainItems();
    IMenu::Show();
    if (rewardHolder) rewardHolder->setActive(false);
    startRoutine(OpenChain());
    startRoutine(ISlowUpdate());
    PlayerData::SetOnboardingSeenTreasureChain(true);
}

void MenuTreasureChain::Hide() {
    // Drops a pending advert press, so that its reward does not open the claim panel on a closed
    // screen.
    watchPress_.Cancel();
    IMenu::Hide();
}

// The cards pop up one after the other, first card first.
engine::Routine MenuTreasureChain::OpenChain() {
    // Every card is shrunk before the first one grows; otherwise later cards would stand at full
    // size while waiting. With four cards the tweens start at 0, 0.08, 0.16 and 0.24 seconds.
    for (const TreasureChainItem& item : chainItems)
        if (item.root) item.root->transform().setLocalScale(glm::vec3(kOpenScale, kOpenScale, 1.0f));
    for (const TreasureChainItem& item : chainItems) {
        if (item.root) KTUtility::TweenScaleEaseInOut(item.root, TweenScaleTime, glm::vec3(1.0f));
        co_await engine::WaitSeconds{0.08f};
    }
}

// Expects step to be a valid index into Steps(). Steps count from 0 but are shown from 1: step 0
// is red and reads "1", step 1 is blue and reads "2".
void MenuTreasureChain::SetUpCard(TreasureChainItem& item, bool unlocked, int step) {
    item.isUnlocked = unlocked;
    item.step = step;
    const auto& reward = TreasureChain::Steps()[static_cast<size_t>(step)];
    if (item.backImage) item.backImage->setColor(step % 2 == 0 ? kRed : kBlue);
    if (item.stepText) item.stepText->setText(std::to_string(step + 1));
    // A watched advert not yet claimed (a kill in between) makes its step free to open.
    const bool free = reward.free || (unlocked && TreasureChain::CurrentStepOpened());
    if (item.freeButton) item.freeButton->setActive(free);
    if (item.watchButton) item.watchButton->setActive(!free);
    // A locked card's button does nothing yet: it shows so, greyed.
    for (engine::GameObject* button : {item.freeButton, item.watchButton})
        if (auto* control = button ? button->getComponent<engine::ui::Button>() : nullptr) control->setInteractable(unlocked);
    setUpCells(item.rewardItems, reward.rewards);
}

// Walks on from the current step with NextStep, which decides what follows the last one. Only card
// 0 is unlocked, so the card objects stay in place and the steps move through them.
void MenuTreasureChain::UpdateChainItems() {
    int step = TreasureChain::CurrentIndex();
    for (size_t i = 0; i < chainItems.size(); ++i) {
        SetUpCard(chainItems[i], i == 0, step);
        step = TreasureChain::NextStep(step);
    }
}

void MenuTreasureChain::FreeOnClick(int card) {
    if (card < 0 || card >= static_cast<int>(chainItems.size()) || !chainItems[static_cast<size_t>(card)].isUnlocked)
        return;
    OpenReward();
}

void MenuTreasureChain::WatchOnClick(int card) {
    if (card < 0 || card >= static_cast<int>(chainItems.size()) || !chainItems[static_cast<size_t>(card)].isUnlocked)
        return;
    // Copied now, because the advert ends later and the mark must go to the step that was pressed.
    const int step = chainItems[static_cast<size_t>(card)].step;
    watchPress_.Show(
        "TreasureChain", step,
        [this, step] {
            // Saved before the panel opens: the advert is not watched twice for one step.
            if (!TreasureChain::MarkOpened(step).done()) return;
            // With the step marked as opened, the first card is redrawn before the panel covers
            // it.
            UpdateChainItems();
            OpenReward();
        },
        [] { KTMsgBox::Show("An Error Occurred", "Something went wrong with the advert, please try again later."); });
}

void MenuTreasureChain::OpenReward() {
    setUpCells(rewardItems, TreasureChain::Steps()[static_cast<size_t>(TreasureChain::CurrentIndex())].rewards);
    // The previous claim left the panel shrunk to 0, so its scale is put back before it is shown.
    if (rewardTransform) rewardTransform->transform().setLocalScale(glm::vec3(1.0f));
    if (rewardCloseButton) rewardCloseButton->setActive(true);
    if (rewardHolder) rewardHolder->setActive(true);
}

void MenuTreasureChain::ClaimRewardOnClick() {
    if (animating) return;
    // Set before Claim, so a second tap during the animation cannot claim the next step as well.
    // The failure path below has to clear it again, or the screen would stop answering.
    animating = true;
    // The claim moves the chain on: the cells still show the step being paid.
    const std::vector<TreasureChain::Reward>& paid =
        TreasureChain::Steps()[static_cast<size_t>(TreasureChain::CurrentIndex())].rewards;
    if (!TreasureChain::Claim().done()) {
        animating = false;
        if (rewardHolder) rewardHolder->setActive(false);
        return;
    }
    // The coins take off from the cell's picture, so this runs before the panel starts to shrink.
    for (size_t i = 0; i < paid.size() && i < rewardItems.size(); ++i)
        if (paid[i].type == R::Coins && rewardItems[i].rewardImage)
            TopBar::FlyPaidCoins(&rewardItems[i].rewardImage->transform());
    if (rewardCloseButton) rewardCloseButton->setActive(false);
    startRoutine(IClaimRewardOnClick());
    GameAudioController::PlayRewardOne();
}

// At a rate of 2 per second the shrink takes about half a second, and the hold adds 2 more, so
// input is ignored for about 2.5 seconds in total.
engine::Routine MenuTreasureChain::IClaimRewardOnClick() {
    float t = 0.0f;
    while (t < 1.0f) {
        t += kClaimShrinkRate * GameData::deltaTime;
        // A long frame can carry t past 1; the clamp keeps the scale from turning negative.
        if (rewardTransform) rewardTransform->transform().setLocalScale(glm::vec3(1.0f - std::clamp(t, 0.0f, 1.0f)));
        co_await engine::NextFrame{};
    }
    if (rewardHolder) rewardHolder->setActive(false);
    // The taken card goes; the chain moves up under it.
    if (!chainItems.empty() && chainItems[0].root)
        KTUtility::TweenScaleEaseInOut(chainItems[0].root, TweenScaleTime, glm::vec3(0.0f, 0.0f, 1.0f));
    co_await engine::WaitSeconds{kClaimHold};
    // The same object now serves as the card of the next step, so it needs its full size back.
    if (!chainItems.empty() && chainItems[0].root) chainItems[0].root->transform().setLocalScale(glm::vec3(1.0f));
    UpdateChainItems();
    if (rewardCloseButton) rewardCloseButton->setActive(true);
    animating = false;
}

// Refreshes the countdown once a second. If the player closes the screen first, both loops end by
// themselves.
engine::Routine MenuTreasureChain::ISlowUpdate() {
    while (IsPanelShowing()) {
        const TimeSpan remaining = TreasureChain::EndDate() - GameClock::Now();
        if (remaining <= TimeSpan()) break;
        if (timerText) timerText->setText(TreasureChain::TimerText(remaining));
        co_await engine::WaitSeconds{1.0f};
    }
    // The period is over: the screen closes (finishing an open claim first), and the next
    // show starts the new period.
    while (IsPanelShowing()) {
        // Repeated each frame because one press may not close the screen: with the claim panel
        // open the first press claims, the next ones are ignored while animating, and a later one
        // closes.
        OnBackButtonPressed();
        co_await engine::NextFrame{};
    }
}

void MenuTreasureChain::OnBackButtonPressed() {
    if (animating) return;
    // Leaving with the claim panel open takes the reward instead of dropping it; a further press
    // is needed to close the screen.
    if (rewardHolder && rewardHolder->activeSelf()) {
        ClaimRewardOnClick();
        return;
    }
    IMenu::OnBackButtonPressed();
}
