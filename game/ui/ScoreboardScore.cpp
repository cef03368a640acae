#include "game/ui/ScoreboardScore.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/foundation/GameCulture.h"
#include "game/profile/GameData.h"

void ScoreboardScore::update() {
    const std::string text = "Hi-Score:  " + GameCulture::FormatN0(static_cast<int64_t>(GameData::BestScore));
    for (engine::ui::Text* t : texts)
        if (t && t->text() != text) t->setText(text);
}
