#pragma once
// What the old immediate-mode "more coins" screen was drawn with.
#include <memory>

#include "engine/ui/Rect.h"
#include "game/foundation/SmartTexture2D.h"
#include "game/ui/GUIRectangleControl.h"
#include "game/ui/GUIStyle.h"

class VelmorGUIMoreCoins {
public:
    GUIStyle TitleStyle;
    GUIStyle PriceStyle;
    SmartTexture2D Background;
    SmartTexture2D CoinPackIcon;
    engine::ui::Rect PanelRect;
    std::unique_ptr<GUIRectangleControl> Root;
};
