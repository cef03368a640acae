/*
 * Holds the starting values of the editor's changeable settings, guards the grid step and builds
 * the label styles on request.
 */
#include "game/editor/SGSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/gui/GuiSystem.h"
#include "game/foundation/GameCulture.h"

engine::KeyCode SGSettings::CreateAndSelectModifier = engine::KeyCode::LeftShift;
glm::vec4 SGSettings::GridColor{0.9f, 0.9f, 0.9f, 0.7f};
glm::vec4 SGSettings::LineObstaclePositionColor{1, 1, 0.5f, 1};
glm::vec4 SGSettings::BoundsColor{0, 1, 0.5f, 1};
float SGSettings::s_Gridstep = SGSettings::GridStepDefault;

bool SGSettings::SetGridstep(float step) {
    // The finite test is needed as well as the comparison: NaN <= 0 is false, and std::max would
    // then return the NaN.
    if (!std::isfinite(step) || step <= 0) {
        engine::Log::warning("SGSettings: the grid step must be a number above zero, not " +
                             GameCulture::FormatDouble(double(step)));
        return false;
    }
    // A valid but tiny step is raised, not refused: 0.05 is stored as 0.1 and the call still
    // returns true.
    s_Gridstep = std::max(step, GridStepMinimum);
    return true;
}

SGSettings::GuiStyle SGSettings::LabelSelectedStyle() { return {engine::gui::GuiSystem::get().boldFont(), {1, 1, 1, 1}}; }

SGSettings::GuiStyle SGSettings::ButtonRedStyle() { return {nullptr, {1, 0, 0, 1}}; }

// Repeats the initial values above, so a changed default must be changed in both places.
void SGSettings::Reset() {
    CreateAndSelectModifier = engine::KeyCode::LeftShift;
    GridColor = {0.9f, 0.9f, 0.9f, 0.7f};
    LineObstaclePositionColor = {1, 1, 0.5f, 1};
    BoundsColor = {0, 1, 0.5f, 1};
    s_Gridstep = GridStepDefault;
}
