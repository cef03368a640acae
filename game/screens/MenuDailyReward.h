#pragma once
// The seven-day login calendar. While a claim is due the screen can only be left by claiming:
// the claim button opens the day's reward, and its collect button stamps, counts and credits
// it in one save (the calendar's rules decide what is due, the same test the main menu asks).
//
// Template (resources/UI/Screens/MenuDailyReward.json), paths below the panel:
//   Card (the calendar), Card/Close, Card/Claim, Card/Days/Day0..6 each with Back (image),
//   DayText, Icon, Icon/Glyph, Amount and Claimed; ClaimPanel with Icon, Icon/Glyph, Reward
//   and Collect.
#include <vector>

#include "game/screens/DailyRewardCalendar.h"
#include "game/ui/IMenu.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class MenuDailyReward : public MenuT<MenuDailyReward> {
public:
    static constexpr const char* kMenuName = "MenuDailyReward";

    struct DailyRewardItem {
        engine::ui::Text* dayText = nullptr;
        engine::GameObject* claimedObject = nullptr;
        engine::ui::Image* backImage = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::ui::Text* glyph = nullptr;
        engine::ui::Text* amount = nullptr;
        void SetUp(int index) const;
    };

    static inline MenuDailyReward* instance = nullptr;
    std::vector<DailyRewardItem> dailyRewardItems;
    engine::GameObject* closeButton = nullptr;
    engine::GameObject* mainClaimButton = nullptr;
    engine::GameObject* mainHolder = nullptr;
    engine::GameObject* claimHolder = nullptr;
    engine::ui::Image* rewardIcon = nullptr;
    engine::ui::Text* rewardGlyph = nullptr;
    engine::ui::Text* rewardText = nullptr;

    void Show() override;
    void OnBackButtonPressed() override;
    void MainClaimOnClick();
    void RewardClaimOnClick();

    static void Reset() { instance = nullptr; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};
