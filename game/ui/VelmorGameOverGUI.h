/*
 * Plain storage for the score, coin and best-score looks, with no behaviour of its own.
 */
#pragma once
// What the old immediate-mode game-over screen was drawn with.
#include <memory>

#include "engine/ui/Rect.h"
#include "game/foundation/SmartTexture2D.h"
#include "game/ui/GUIRectangleControl.h"
#include "game/ui/GUIStyle.h"

class VelmorGameOverGUI {
public:
    GUIStyle ScoreStyle;
    GUIStyle CoinStyle;
    GUIStyle BestStyle;
    SmartTexture2D Background;
    SmartTexture2D CoinIcon;
    engine::ui::Rect ScoreRect;
    engine::ui::Rect CoinRect;
    // Starts null and is deleted with this object, which therefore cannot be copied.
    std::unique_ptr<GUIRectangleControl> Root;
};
