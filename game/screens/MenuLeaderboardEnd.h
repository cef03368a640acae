#pragma once
// Last week's league result over the league screen: the tier reached and its coins, paid
// as the popup shows, together with the clearing of the waiting result in one save, so a
// kill pays either nothing yet (the popup comes again) or once.
//
// Template (resources/UI/Screens/MenuLeaderboardEnd.json), paths below the panel:
//   ScoreHolder with Badge, Badge/Glyph, Finished, Score, Continue; ClaimHolder with Scaler,
//   Scaler/ClaimPrice and Claim.
#include "engine/core/Routine.h"
#include "game/ui/IMenu.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class MenuLeaderboardEnd : public MenuT<MenuLeaderboardEnd> {
public:
    static constexpr const char* kMenuName = "MenuLeaderboardEnd";

    engine::GameObject* scoreHolder = nullptr;
    engine::GameObject* claimHolder = nullptr;
    engine::GameObject* scalerTransform = nullptr;
    engine::GameObject* claimButton = nullptr;
    engine::ui::Text* scoreText = nullptr;
    engine::ui::Text* finishedText = nullptr;
    engine::ui::Text* claimPriceText = nullptr;
    engine::ui::Image* badgeImage = nullptr;
    engine::ui::Text* badgeGlyph = nullptr;
    int rewardAmount = 0;

    void Show() override;
    void OnBackButtonPressed() override;
    void ContinueOnClick();

    // Pays last week's tier and clears the waiting result in one save; nothing when no
    // result waits. The coins paid (0 for none).
    static int PayLastWeek();

protected:
    void start() override;

private:
    engine::Routine IContinue();

    bool coinsToFly_ = false;  // paid at this showing, still to fly to the counter
};
