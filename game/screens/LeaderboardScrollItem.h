#pragma once
// One row of the weekly league: portrait, name, score and the divider under it. Rows are
// copies of a template row; a copy finds its parts below itself at each SetUp, so a row
// cloned from a template never writes into the template's labels.
//
// Parts below the row's object: Name, Score (texts), Portrait (image), Splitter.
#include "engine/core/Component.h"
#include "game/profile/LeaderboardController.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class LeaderboardScrollItem : public engine::ComponentT<LeaderboardScrollItem> {
public:
    // The row's component, added when the row has none yet.
    static LeaderboardScrollItem& Of(engine::GameObject& row);

    // A rival: its name, its score ("882,991"), its portrait (the last one when its index is
    // past the list), divider shown.
    void SetUp(const LeaderboardController::Data& data);
    // The player: "You", the week's best score, the selected rider's league portrait, no divider.
    void SetUpAsPlayer();
    void ShowSplitter(bool shown);

    engine::ui::Text* nameText();
    engine::ui::Text* scoreText();
    engine::ui::Image* playerImage();
    engine::GameObject* splitterObj();

private:
    void SetPortrait(const std::string& path);
};
