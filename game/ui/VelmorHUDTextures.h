#pragma once
// The pictures of the old immediate-mode in-run HUD.
#include "game/foundation/SmartTexture2D.h"

class VelmorHUDTextures {
public:
    SmartTexture2D CoinIcon;
    SmartTexture2D PauseButton;
    SmartTexture2D MagnetIcon;
    SmartTexture2D MultiplierIcon;
    SmartTexture2D HoverboardIcon;
    SmartTexture2D PowerupBar;
};
