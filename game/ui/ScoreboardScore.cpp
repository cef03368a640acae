/*
 * Finds the labels once at start, then on each update compares the shared best score with the last
 * one written and rewrites the texts only on a difference.
 */
#include "game/ui/ScoreboardScore.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameCulture.h"
#include "game/profile/GameData.h"

void ScoreboardScore::start() {
    for (const std::string& path : textPaths) {
        // An empty path means this object itself; a label without a Text is left out.
        engine::Transform* t = path.empty() ? &transform() : transform().find(path);
        if (auto* text = t ? t->gameObject().getComponent<engine::ui::Text>() : nullptr) texts.push_back(text);
    }
}

void ScoreboardScore::update() {
    if (GameData::BestScore == shown_) return;
    shown_ = GameData::BestScore;
    const std::string text = "Hi-Score:  " + GameCulture::FormatN0(static_cast<int64_t>(GameData::BestScore));
    for (engine::ui::Text* t : texts)
        if (t) t->setText(text);
}
