#pragma once
// The weekly league: the rivals in four tiers (Champion, Gold, Silver, Bronze) with the
// player's row placed by the week's best score, the week number, a countdown to the week's
// end and a reward popup per tier. A finished week's result waiting opens the end popup.
//
// The rivals are taken in list order, rival 0 being the week's champion, and each steps the
// tier down at most once: a rival scoring below both remaining boundaries is listed one tier
// lower only, and the next rival steps down again (the in-run targets and the end-of-run
// card count the tiers the same way).
//
// Template (resources/UI/Screens/MenuLeaderboard.json), paths below the panel:
//   Header/Close, Header/Week, Header/Timer; Scroll/Viewport/Content holding, in order, the
//   tier containers Champion, Gold, Silver, Bronze, each with its template Row (Back,
//   Portrait, Name, Score, Splitter: a LeaderboardScrollItem) and then its header
//   (GoldHeader, ...) with its Info button; RewardPopup with Title, Amount, Points, Close.
//   A header is kept its container's last child (it draws over the top of the first row)
//   and laid out at the container's top.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/foundation/TimeSpan.h"
#include "game/ui/IMenu.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class MenuLeaderboard : public MenuT<MenuLeaderboard> {
public:
    static constexpr const char* kMenuName = "MenuLeaderboard";
    enum class Tier { Champion, Gold, Silver, Bronze };

    engine::GameObject* championRow = nullptr;
    engine::GameObject* goldTemplate = nullptr;
    engine::GameObject* silverTemplate = nullptr;
    engine::GameObject* bronzeTemplate = nullptr;
    engine::GameObject* playerItem = nullptr;
    engine::GameObject* content = nullptr;
    engine::GameObject* rewardObject = nullptr;
    engine::ui::Text* weekText = nullptr;
    engine::ui::Text* timerText = nullptr;
    engine::ui::Text* rewardTitleText = nullptr;
    engine::ui::Text* rewardPointsText = nullptr;
    engine::ui::Text* rewardAmountText = nullptr;
    std::vector<engine::GameObject*> goldItems, silverItems, bronzeItems;
    std::array<engine::GameObject*, 4> headers{};  // champion, gold, silver, bronze

    void Show() override;
    void OnBackButtonPressed() override;
    void TierOnClick(Tier tier);
    void RewardCloseOnClick();

    // "1d 3h Left", "59m 10s", ... "Ending Soon!" for the time left in the week.
    static std::string TimerText(TimeSpan remaining);

protected:
    void start() override;

private:
    // The player's child index in its tier's container as placed (before the header moved
    // last): 0 as the champion, -1 below every rival.
    int BuildList();
    void Layout() const;
    engine::Routine IEnsureLayout(int truePlayerIndex);
    engine::Routine ISlowUpdate();
    engine::RoutineHandle countdown_;
};
