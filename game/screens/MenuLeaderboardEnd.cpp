/*
 * Turns the finished week's stored score into a tier and presents it on two pages: Show fills the
 * score page, then ContinueOnClick swaps in the claim page, which IContinue scales up. The coins
 * are credited in Show through PayLastWeek, so neither button pays anything. Show leaves its
 * outcome in coinsToFly_, which OnBackButtonPressed reads to decide whether the coin flight plays.
 */
#include "game/screens/MenuLeaderboardEnd.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/GameCulture.h"
#include "game/profile/LeaderboardController.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/StoreInventory.h"
#include "game/ui/TopBar.h"

namespace {

using LC = LeaderboardController;

struct LastWeekTier {
    const char* finished;
    const char* glyph;
    glm::vec4 badge;
    int reward;
};

// Tiers are tested from the top down and the first match wins, so the order of the tests matters.
// For whole numbers, "greater than the boundary minus one" means at or above it: a boundary of 500
// would take 500 (500 > 499) and turn away 499. The last return has no lower limit, so it also
// catches zero and negative scores.
LastWeekTier tierOf(int old) {
    if (old >= LC::OldChampionBest())
        return {"You finished as Champion last week!", "C", {0.514f, 0.220f, 0.925f, 1.0f}, LC::ChampionReward};
    if (old > LC::GoldScoreBoundary - 1)
        return {"You finished in Gold last week!", "G", {1.0f, 0.745f, 0.043f, 1.0f}, LC::GoldReward};
    if (old > LC::SilverScoreBoundary - 1)
        return {"You finished in Silver last week!", "S", {0.725f, 0.769f, 0.816f, 1.0f}, LC::SilverReward};
    return {"You finished in Bronze last week!", "B", {0.804f, 0.498f, 0.196f, 1.0f}, LC::BronzeReward};
}

}  // namespace

void MenuLeaderboardEnd::start() {
    Bind("ScoreHolder/Continue", [this] { ContinueOnClick(); });
    Bind("ClaimHolder/Claim", [this] { OnBackButtonPressed(); });
    scoreHolder = ScreenParts::Object(*this, "ScoreHolder");
    claimHolder = ScreenParts::Object(*this, "ClaimHolder");
    scalerTransform = ScreenParts::Object(*this, "ClaimHolder/Scaler");
    claimButton = ScreenParts::Object(*this, "ClaimHolder/Claim");
    scoreText = Find<engine::ui::Text>("ScoreHolder/Score");
    finishedText = Find<engine::ui::Text>("ScoreHolder/Finished");
    claimPriceText = Find<engine::ui::Text>("ClaimHolder/Scaler/ClaimPrice");
    badgeImage = Find<engine::ui::Image>("ScoreHolder/Badge");
    badgeGlyph = Find<engine::ui::Text>("ScoreHolder/Badge/Glyph");
}

int MenuLeaderboardEnd::PayLastWeek() {
    const int old = LC::OldWeekBestScore();
    // Zero or less means no result is waiting. The -1 stored with the payment lands here, so a
    // second call returns 0 and pays nothing.
    if (old <= 0) return 0;
    const int reward = tierOf(old).reward;
    StoreInventory::Change pay;
    pay.coins = reward;
    pay.alsoStore = [] { LC::SetOldWeekBestScore(-1); };
    return StoreInventory::Apply(pay).done() ? reward : 0;
}

void MenuLeaderboardEnd::Show() {
    // Read before PayLastWeek runs, because that resets the stored score to -1 and the popup would
    // then show 0.
    const int old = LC::OldWeekBestScore();
    const LastWeekTier tier = tierOf(old);
    if (scoreText) scoreText->setText(GameCulture::FormatN0(static_cast<int64_t>(std::max(old, 0))));
    if (finishedText) finishedText->setText(tier.finished);
    if (badgeImage) badgeImage->setColor(tier.badge);
    if (badgeGlyph) badgeGlyph->setText(tier.glyph);
    rewardAmount = tier.reward;
    if (claimPriceText) claimPriceText->setText(GameCulture::FormatN0(static_cast<int64_t>(rewardAmount)));
    // Paid as the popup shows: the claim button only closes it.
    coinsToFly_ = PayLastWeek() > 0;
    if (claimHolder) claimHolder->setActive(false);
    if (scoreHolder) scoreHolder->setActive(true);
    IMenu::Show();
}

void MenuLeaderboardEnd::ContinueOnClick() {
    if (claimHolder) claimHolder->setActive(true);
    if (scoreHolder) scoreHolder->setActive(false);
    GameAudioController::PlayDisplayReward();
    startRoutine(IContinue());
}

// The second page grows from nothing to full size in half a second of real time.
engine::Routine MenuLeaderboardEnd::IContinue() {
    if (claimButton) claimButton->setActive(false);
    float t = 0;
    // Progress gains twice the frame time, so it reaches 1 after half a second. A long frame may
    // overshoot: two frames of 0.3 s give 0.6 and then 1.2, which the clamp turns into a final
    // scale of exactly 1.
    while (t < 1) {
        t += 2.0f * engine::Time::unscaledDeltaTime();
        const float s = std::clamp(t, 0.0f, 1.0f);
        if (scalerTransform) scalerTransform->transform().setLocalScale(glm::vec3(s, s, 1.0f));
        co_await engine::NextFrame{};
    }
    if (claimButton) claimButton->setActive(true);
}

void MenuLeaderboardEnd::OnBackButtonPressed() {
    GameAudioController::PlayReward(0);
    IMenu::OnBackButtonPressed();
    // This popup hides the coins-and-gems bar; the league under it brings the bar back as the
    // popup closes, and the coins claimed fly from their price into its counter.
    if (coinsToFly_ && claimPriceText) TopBar::FlyPaidCoins(&claimPriceText->transform());
    // Cleared so that another press cannot fly the same coins twice.
    coinsToFly_ = false;
}
