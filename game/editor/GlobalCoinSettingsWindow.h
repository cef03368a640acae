#pragma once
// "Global Coin Settings": the coin height curve, length and coins per set every coin set
// and curve is laid out with. A committed change relays every row at once.
#include "game/editor/BaseWindow.h"
#include "game/editor/SGGUIFloatWidget.h"

namespace Segwright {

class GlobalCoinSettingsWindow : public BaseWindow {
public:
    GlobalCoinSettingsWindow();
    void Open() override;
    void DrawWindow(int index) override;

    SGGUIFloatWidget m_CoinHeightCurve, m_CoinLength, m_CoinsPerSet;
};

}  // namespace Segwright
