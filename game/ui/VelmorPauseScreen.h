#pragma once
// What the old immediate-mode pause screen was drawn with.
#include <memory>

#include "engine/ui/Rect.h"
#include "game/foundation/SmartTexture2D.h"
#include "game/ui/GUIRectangleControl.h"
#include "game/ui/GUIStyle.h"

class VelmorPauseScreen {
public:
    GUIStyle TitleStyle;
    GUIStyle CountdownStyle;
    SmartTexture2D Background;
    engine::ui::Rect PanelRect;
    std::unique_ptr<GUIRectangleControl> Root;
};
