#pragma once
// What the old immediate-mode tutorial hints were drawn with; a hint starts fully shown.
#include "engine/ui/Rect.h"
#include "game/foundation/SmartTexture2D.h"
#include "game/ui/GUIStyle.h"

class VelmorTutorialScreen {
public:
    GUIStyle HintStyle;
    SmartTexture2D SwipeHint;
    SmartTexture2D TapHint;
    engine::ui::Rect HintRect;
    float TutorialAlpha = 1.0f;
};
