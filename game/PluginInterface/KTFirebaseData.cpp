/*
 * Reads the analytics, crash report and remote configuration switches from their asset on first
 * use and keeps them. Later calls return the same copy without touching the asset, until Reset
 * discards it.
 */
#include "game/PluginInterface/KTFirebaseData.h"

#include <optional>

#include "game/PluginInterface/SettingsAsset.h"

namespace PluginInterface {

namespace {
std::optional<KTFirebaseData> gInstance;
}

const KTFirebaseData& KTFirebaseData::Instance() {
    if (!gInstance) {
        // Filled as a local and stored only after the last read, so gInstance never holds a
        // half-read set of switches.
        KTFirebaseData d;
        const char* name = "FirebaseSettings";
        const auto a = SettingsAsset::Load(name);
        SettingsAsset::Read(a, name, "useAnalytics", d.useAnalytics);
        SettingsAsset::Read(a, name, "useCrashlytics", d.useCrashlytics);
        SettingsAsset::Read(a, name, "useRemoteConfig", d.useRemoteConfig);
        SettingsAsset::Read(a, name, "testCrashlytics", d.testCrashlytics);
        SettingsAsset::Read(a, name, "verboseLogging", d.verboseLogging);
        SettingsAsset::Read(a, name, "instantFetchConfig", d.instantFetchConfig);
        SettingsAsset::Read(a, name, "triggerHardwareEvent", d.triggerHardwareEvent);
        gInstance = d;
    }
    return *gInstance;
}

// References handed out earlier by Instance are invalid after this; callers should fetch the
// settings again.
void KTFirebaseData::Reset() { gInstance.reset(); }

}  // namespace PluginInterface
