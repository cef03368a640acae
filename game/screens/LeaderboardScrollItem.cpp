/*
 * Fills a league row with a rival's or the player's data, finding the row's children by name each
 * time. A missing child, or one without the expected component, just leaves that part out. Both
 * set-up methods write the same parts, so a row can change roles, though a portrait that cannot be
 * set leaves the earlier picture in place.
 */
#include "game/screens/LeaderboardScrollItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameCulture.h"
#include "game/profile/CharacterData.h"
#include "game/profile/PlayerData.h"

namespace {
// Returns null when the child or its component is absent, so callers must test the result.
template <typename T>
T* part(engine::GameObject& row, const char* name) {
    engine::Transform* t = row.transform().find(name);
    return t ? t->gameObject().getComponent<T>() : nullptr;
}
}  // namespace

LeaderboardScrollItem& LeaderboardScrollItem::Of(engine::GameObject& row) {
    // Looking first keeps repeated calls on one row from adding a second component.
    auto* item = row.getComponent<LeaderboardScrollItem>();
    return item ? *item : *row.addComponent<LeaderboardScrollItem>();
}

engine::ui::Text* LeaderboardScrollItem::nameText() { return part<engine::ui::Text>(gameObject(), "Name"); }
engine::ui::Text* LeaderboardScrollItem::scoreText() { return part<engine::ui::Text>(gameObject(), "Score"); }
engine::ui::Image* LeaderboardScrollItem::playerImage() { return part<engine::ui::Image>(gameObject(), "Portrait"); }
engine::GameObject* LeaderboardScrollItem::splitterObj() {
    engine::Transform* t = gameObject().transform().find("Splitter");
    return t ? &t->gameObject() : nullptr;
}

void LeaderboardScrollItem::ShowSplitter(bool shown) {
    if (engine::GameObject* s = splitterObj()) s->setActive(shown);
}

void LeaderboardScrollItem::SetPortrait(const std::string& path) {
    engine::ui::Image* image = playerImage();
    // An empty path counts as having no portrait to set and is not logged, unlike a failed load.
    if (!image || path.empty()) return;
    auto sprite = engine::ui::Sprite::load(path);
    if (sprite)
        image->setSprite(*sprite);
    else
        engine::Log::error("LeaderboardScrollItem: no portrait: " + sprite.error());
}

void LeaderboardScrollItem::SetUp(const LeaderboardController::Data& data) {
    if (auto* t = nameText()) t->setText(data.name);
    if (auto* t = scoreText()) t->setText(GameCulture::FormatN0(static_cast<int64_t>(data.CurrentScore())));
    const LeaderboardController* league = LeaderboardController::instance;
    // The empty test must come first: without sprites `last` would be -1, and std::clamp needs its
    // lower bound not above its upper. With 10 sprites, index 12 shows sprite 9.
    if (league && !league->playerSprites.empty()) {
        const int last = static_cast<int>(league->playerSprites.size()) - 1;
        SetPortrait(league->playerSprites[static_cast<size_t>(std::clamp(data.SpriteIndex(), 0, last))]);
    }
    // Switched on explicitly, because SetUpAsPlayer may have hidden it on this same row.
    ShowSplitter(true);
}

void LeaderboardScrollItem::SetUpAsPlayer() {
    if (auto* t = nameText()) t->setText("You");
    if (auto* t = scoreText()) t->setText(GameCulture::FormatN0(static_cast<int64_t>(LeaderboardController::WeekBestScore())));
    SetPortrait(CharacterData::GetDataForID(PlayerData::CharacterSelected()).leaderboardSprite);
    ShowSplitter(false);
}
