#pragma once
// Labels that always show the best score, "Hi-Score:  1,234".
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

class ScoreboardScore : public engine::ComponentT<ScoreboardScore> {
public:
    std::vector<engine::ui::Text*> texts;

protected:
    void update() override;
};
