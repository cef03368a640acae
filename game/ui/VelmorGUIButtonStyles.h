#pragma once
// The button faces of the old immediate-mode screens.
#include "game/ui/GUIStyle.h"

class VelmorGUIButtonStyles {
public:
    GUIStyle Play;
    GUIStyle Back;
    GUIStyle Large;
    GUIStyle Small;
    GUIStyle Toggle;
};
