/*
 * Edits the shared coin settings through three number fields. Each draw starts from the stored
 * values, overlays what a field reports, and applies all three together only if one differs.
 */
#include "game/editor/GlobalCoinSettingsWindow.h"

#include "engine/core/Log.h"
#include "game/editor/SGCoinSettings.h"
#include "game/editor/SGUtility.h"

namespace Segwright {

GlobalCoinSettingsWindow::GlobalCoinSettingsWindow()
    : m_CoinHeightCurve("Curve Height", SGCoinSettings::CoinHeightCurve),
      m_CoinLength("Length", SGCoinSettings::CoinLength),
      m_CoinsPerSet("Coins Per Set", float(SGCoinSettings::CoinNumberPerSpawn)) {
    windowName = "Global Coin Settings";
    PlaceCentred({200, 150});
}

void GlobalCoinSettingsWindow::Open() {
    PlaceCentred({200, 150});
    BaseWindow::Open();
}

void GlobalCoinSettingsWindow::DrawWindow(int index) {
    BaseWindow::DrawWindow(index);
    // A field that reports nothing leaves its stored value here, so changing the length alone
    // applies the new length with the old height and count.
    float height = SGCoinSettings::CoinHeightCurve, length = SGCoinSettings::CoinLength;
    int count = SGCoinSettings::CoinNumberPerSpawn;
    if (m_CoinHeightCurve.Draw()) height = m_CoinHeightCurve.value;
    if (m_CoinLength.Draw()) length = m_CoinLength.value;
    if (m_CoinsPerSet.Draw()) count = SGUtility::TruncatedCount(m_CoinsPerSet.value);
    if (height == SGCoinSettings::CoinHeightCurve && length == SGCoinSettings::CoinLength &&
        count == SGCoinSettings::CoinNumberPerSpawn)
        return;
    // Apply tells every coin row only when the values are acceptable.
    if (engine::Status s = SGCoinSettings::Apply(height, length, count); !s) {
        engine::Log::warning("Global Coin Settings: " + s.error());
        // After a refusal the stored settings are still the valid ones, so all three fields go
        // back to them and not just the one that was edited.
        m_CoinHeightCurve.SetValue(SGCoinSettings::CoinHeightCurve);
        m_CoinLength.SetValue(SGCoinSettings::CoinLength);
        m_CoinsPerSet.SetValue(float(SGCoinSettings::CoinNumberPerSpawn));
    }
}

}  // namespace Segwright
