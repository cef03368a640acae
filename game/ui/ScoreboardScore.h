#pragma once
// Labels that always show the best score, "Hi-Score:  1,234".
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

class ScoreboardScore : public engine::ComponentT<ScoreboardScore> {
public:
    std::vector<engine::ui::Text*> texts;
    std::vector<std::string> textPaths;  // a template's way to name them: found below it at start

protected:
    void start() override;
    void update() override;

private:
    int shown_ = -1;  // the best score the labels show; a new text only when it changes
};
