#include "game/screens/MenuLeaderboard.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameClock.h"
#include "game/profile/LeaderboardController.h"
#include "game/screens/LeaderboardScrollItem.h"
#include "game/screens/ScreenParts.h"
#include "game/ui/NMenuManager.h"

namespace {

using LC = LeaderboardController;

constexpr glm::vec4 kPlayerRow{1.0f, 0.745f, 0.043f, 1.0f};
constexpr float kPopupReach = 300.0f;  // the reward popup stays this close to the middle

engine::ui::RectTransform* rectOf(engine::GameObject* o) {
    return o ? o->getComponent<engine::ui::RectTransform>() : nullptr;
}

LeaderboardScrollItem& itemOf(engine::GameObject* row) { return LeaderboardScrollItem::Of(*row); }

// The tier's header overlaps the top of its first row by this much (canvas units); kept the
// container's last child, it draws over it.
constexpr float kHeaderOverlap = 12.0f;

// Lays a tier out top down, its header at the top wherever it stands among the children, then
// the shown rows, and fits the container's height to them.
void stackTier(engine::GameObject* holder, engine::GameObject* header) {
    float y = 0, headerHeight = 0;
    if (auto* rect = rectOf(header)) {
        rect->setAnchoredPosition({0.0f, 0.0f});
        headerHeight = rect->sizeDelta().y;
        y = headerHeight - kHeaderOverlap;
    }
    for (size_t i = 0; i < holder->transform().childCount(); ++i) {
        engine::GameObject& child = holder->transform().child(i)->gameObject();
        auto* rect = child.getComponent<engine::ui::RectTransform>();
        if (!rect || !child.activeSelf() || &child == header) continue;
        rect->setAnchoredPosition({0.0f, -y});
        y += rect->sizeDelta().y;
    }
    // A tier without rows is as tall as its header.
    if (auto* rect = rectOf(holder)) rect->setSizeDelta({rect->sizeDelta().x, std::max(y, headerHeight)});
}

struct TierText {
    const char* title;
    int amount;
};
constexpr TierText kTierTexts[] = {{"Champion Reward", LC::ChampionReward},
                                   {"Gold Reward", LC::GoldReward},
                                   {"Silver Reward", LC::SilverReward},
                                   {"Bronze Reward", LC::BronzeReward}};
constexpr const char* kTiers[] = {"Champion", "Gold", "Silver", "Bronze"};
constexpr const char* kTierButtons[] = {"Scroll/Viewport/Content/Champion/ChampionHeader/Info",
                                        "Scroll/Viewport/Content/Gold/GoldHeader/Info",
                                        "Scroll/Viewport/Content/Silver/SilverHeader/Info",
                                        "Scroll/Viewport/Content/Bronze/BronzeHeader/Info"};

}  // namespace

void MenuLeaderboard::start() {
    Bind("Header/Close", [this] { OnBackButtonPressed(); });
    for (int t = 0; t < 4; ++t) Bind(kTierButtons[t], [this, t] { TierOnClick(static_cast<Tier>(t)); });
    Bind("RewardPopup/Close", [this] { RewardCloseOnClick(); });
    const std::string list = "Scroll/Viewport/Content/";
    content = ScreenParts::Object(*this, "Scroll/Viewport/Content");
    championRow = ScreenParts::Object(*this, list + "Champion/Row");
    goldTemplate = ScreenParts::Object(*this, list + "Gold/Row");
    silverTemplate = ScreenParts::Object(*this, list + "Silver/Row");
    bronzeTemplate = ScreenParts::Object(*this, list + "Bronze/Row");
    for (int t = 0; t < 4; ++t)
        headers[size_t(t)] = ScreenParts::Object(*this, list + kTiers[t] + "/" + kTiers[t] + "Header");
    rewardObject = ScreenParts::Object(*this, "RewardPopup");
    weekText = Find<engine::ui::Text>("Header/Week");
    timerText = Find<engine::ui::Text>("Header/Timer");
    rewardTitleText = Find<engine::ui::Text>("RewardPopup/Title");
    rewardPointsText = Find<engine::ui::Text>("RewardPopup/Points");
    rewardAmountText = Find<engine::ui::Text>("RewardPopup/Amount");
    if (goldTemplate) {
        playerItem = engine::GameObject::instantiate(*goldTemplate, goldTemplate->transform().parent());
        playerItem->setName("Player");
        // The player's own row stands out among the rivals'.
        engine::Transform* back = playerItem->transform().find("Back");
        if (auto* image = back ? back->gameObject().getComponent<engine::ui::Image>() : nullptr) image->setColor(kPlayerRow);
    }
}

int MenuLeaderboard::BuildList() {
    for (auto* items : {&goldItems, &silverItems, &bronzeItems}) {
        for (engine::GameObject* row : *items) engine::GameObject::destroyImmediate(row);
        items->clear();
    }
    const std::vector<LC::Data>* rivals = LC::instance ? &LC::instance->dataList : nullptr;
    if (!rivals || rivals->empty() || !championRow || !goldTemplate || !silverTemplate || !bronzeTemplate || !playerItem)
        return -1;
    for (engine::GameObject* t : {goldTemplate, silverTemplate, bronzeTemplate}) t->setActive(true);

    const int best = LC::WeekBestScore();
    const int top = rivals->front().CurrentScore();
    bool placed = false;
    int playerIndex = -1;  // the player's child index in its tier's container
    const auto placePlayer = [&](engine::GameObject* sibling, int index) {
        playerItem->transform().setParent(sibling->transform().parent(), false);
        playerItem->transform().setSiblingIndex(index);
        playerIndex = index;
        placed = true;
    };
    if (best < top) {
        itemOf(championRow).SetUp(rivals->front());
        itemOf(championRow).ShowSplitter(false);
        championRow->setActive(true);
    } else {
        championRow->setActive(false);
        placePlayer(championRow, 0);
    }

    int threshold = LC::GoldScoreBoundary;
    engine::GameObject* current = goldTemplate;
    int tierNumber = 0;
    std::vector<engine::GameObject*>* lists[] = {&goldItems, &silverItems, &bronzeItems};
    const auto stepDown = [&] {
        current = threshold == LC::GoldScoreBoundary ? silverTemplate : bronzeTemplate;
        ++tierNumber;
        threshold = threshold == LC::GoldScoreBoundary ? LC::SilverScoreBoundary : 0;
    };
    for (size_t i = 0; i < rivals->size(); ++i) {
        const LC::Data& rival = (*rivals)[i];
        const int score = rival.CurrentScore();
        if (!placed && best >= score) {
            if (best < threshold) stepDown();
            // After the template and the header, behind the tier's rows so far. Those are the
            // rows cloned into it: the champion row, counted too, would put the player below
            // the first gold rival it outscores.
            placePlayer(current, static_cast<int>(lists[std::min(tierNumber, 2)]->size()) + 2);
        }
        if (score < threshold) stepDown();
        if (rival.inRunOnly) continue;
        if (i == 0 && best < top) continue;  // already in the champion row
        engine::GameObject* row = engine::GameObject::instantiate(*current, current->transform().parent());
        itemOf(row).SetUp(rival);
        lists[std::min(tierNumber, 2)]->push_back(row);
    }
    for (auto* items : {&goldItems, &silverItems})
        if (!items->empty()) itemOf(items->back()).ShowSplitter(false);
    if (placed) {
        if (!bronzeItems.empty()) itemOf(bronzeItems.back()).ShowSplitter(false);
        playerItem->transform().setSiblingIndex(playerIndex);
    } else {
        // Below every rival: last of the bronze tier, under its last rival's divider.
        playerItem->transform().setParent(bronzeTemplate->transform().parent(), false);
        playerItem->transform().setAsLastSibling();
        playerIndex = -1;
    }
    for (engine::GameObject* t : {goldTemplate, silverTemplate, bronzeTemplate}) t->setActive(false);
    // Each header last, so it draws over the top of its tier's first row; the player's row
    // moves up one place with it.
    for (engine::GameObject* header : headers)
        if (header) header->transform().setAsLastSibling();
    playerItem->setActive(true);
    itemOf(playerItem).SetUpAsPlayer();
    if (weekText) weekText->setText("Week " + std::to_string(LC::CurrentWeek() + 1));
    Layout();
    return playerIndex;
}

void MenuLeaderboard::Layout() const {
    if (!content) return;
    engine::GameObject* rows[] = {championRow, goldTemplate, silverTemplate, bronzeTemplate};
    for (int t = 0; t < 4; ++t)
        if (rows[t]) stackTier(&rows[t]->transform().parent()->gameObject(), headers[size_t(t)]);
    stackTier(content, nullptr);
}

void MenuLeaderboard::Show() {
    const int playerIndex = BuildList();
    IMenu::Show();
    if (rewardObject) rewardObject->setActive(false);
    startRoutine(IEnsureLayout(playerIndex - 1));
    // One countdown however often the screen is shown again (the end popup closing shows it).
    if (!isRoutineRunning(countdown_)) countdown_ = startRoutine(ISlowUpdate());
    if (LC::OldWeekBestScore() > 0) NMenuManager::Manager->DisplayLeaderboardEndMenu();
}

// The player's row is put back in its place and the list laid out again over the frames after
// a show, so that whatever the first frames change in the list, the player's row ends up
// behind the rivals that outscore it.
engine::Routine MenuLeaderboard::IEnsureLayout(int truePlayerIndex) {
    co_await engine::NextFrame{};
    for (int frame = 0; frame < 3; ++frame) {
        if (truePlayerIndex >= 0 && playerItem) playerItem->transform().setSiblingIndex(truePlayerIndex);
        Layout();
        co_await engine::NextFrame{};
    }
}

std::string MenuLeaderboard::TimerText(TimeSpan remaining) {
    const int64_t s = remaining.Ticks() / TimeSpan::TicksPerSecond;
    char text[48];
    if (s >= 86400)
        std::snprintf(text, sizeof text, "%lldd %lldh Left", static_cast<long long>(s / 86400),
                      static_cast<long long>(s / 3600 % 24));
    else if (s >= 3600)
        std::snprintf(text, sizeof text, "%lldh %lldm", static_cast<long long>(s / 3600), static_cast<long long>(s / 60 % 60));
    else if (s >= 60)
        std::snprintf(text, sizeof text, "%lldm %llds", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    else
        return "Ending Soon!";
    return text;
}

engine::Routine MenuLeaderboard::ISlowUpdate() {
    while (IsPanelShowing()) {
        const TimeSpan remaining = LC::StartDate().AddDays(7) - GameClock::Now();
        if (timerText) timerText->setText(TimerText(remaining));
        if (remaining <= TimeSpan()) {
            LC::TryResetLeaderboard();
            co_await engine::NextFrame{};
            // The new week, rebuilt in place: this routine goes on counting it down.
            if (IsPanelShowing()) Show();
            continue;
        }
        co_await engine::WaitSeconds{1.0f};
    }
}

void MenuLeaderboard::TierOnClick(Tier tier) {
    const int t = static_cast<int>(tier);
    const int top = LC::instance && !LC::instance->dataList.empty() ? LC::instance->dataList.front().CurrentScore() : 0;
    const int points[] = {top + 1, LC::GoldScoreBoundary, LC::SilverScoreBoundary, 0};
    if (rewardTitleText) rewardTitleText->setText(kTierTexts[t].title);
    if (rewardAmountText) rewardAmountText->setText("+" + std::to_string(kTierTexts[t].amount));
    if (rewardPointsText)
        rewardPointsText->setText("<color=\"yellow\">" + std::to_string(points[t]) + "</color> Points to Qualify");
    engine::GameObject* button = ScreenParts::Object(*this, kTierButtons[t]);
    auto* rect = rectOf(rewardObject);
    if (button && rect) {
        rewardObject->transform().setPosition(button->transform().position());
        rect->setAnchoredPosition({0.0f, std::clamp(rect->anchoredPosition().y, -kPopupReach, kPopupReach)});
    }
    if (rewardObject) rewardObject->setActive(true);
}

void MenuLeaderboard::RewardCloseOnClick() {
    if (rewardObject) rewardObject->setActive(false);
}

void MenuLeaderboard::OnBackButtonPressed() {
    if (rewardObject && rewardObject->activeSelf()) {
        RewardCloseOnClick();
        return;
    }
    IMenu::OnBackButtonPressed();
}
