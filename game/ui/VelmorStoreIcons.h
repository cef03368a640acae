#pragma once
// The item icons of the old immediate-mode store.
#include "game/foundation/SmartTexture2D.h"

class VelmorStoreIcons {
public:
    SmartTexture2D Magnet;
    SmartTexture2D Multiplier;
    SmartTexture2D Hoverboard;
    SmartTexture2D DoubleJump;
    SmartTexture2D MysteryBox;
    SmartTexture2D HeadStart;
};
