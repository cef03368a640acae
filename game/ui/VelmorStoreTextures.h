#pragma once
// The panels and bars of the old immediate-mode store.
#include "game/foundation/SmartTexture2D.h"

class VelmorStoreTextures {
public:
    SmartTexture2D Background;
    SmartTexture2D ItemPanel;
    SmartTexture2D UpgradeBarEmpty;
    SmartTexture2D UpgradeBarFull;
    SmartTexture2D CoinIcon;
};
