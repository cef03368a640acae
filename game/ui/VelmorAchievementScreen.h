/*
 * Holds styles, pictures, a rectangle and a control, with no drawing code of its own.
 */
#pragma once
// What the old immediate-mode achievements screen was drawn with.
#include <memory>

#include "engine/ui/Rect.h"
#include "game/foundation/SmartTexture2D.h"
#include "game/ui/GUIRectangleControl.h"
#include "game/ui/GUIStyle.h"

class VelmorAchievementScreen {
public:
    GUIStyle TitleStyle;
    GUIStyle DescriptionStyle;
    SmartTexture2D Background;
    SmartTexture2D LockedIcon;
    SmartTexture2D UnlockedIcon;
    engine::ui::Rect PanelRect;
    // Null until assigned; sole ownership makes the class impossible to copy.
    std::unique_ptr<GUIRectangleControl> Root;
};
