/*
 * Reads the consent settings from their asset on first use and serves the same copy until Reset.
 * The consent service takes its app id, logging and debug options from here when it is created.
 */
#include "game/PluginInterface/KTConsentManagementData.h"

#include <optional>

#include "game/PluginInterface/SettingsAsset.h"

namespace PluginInterface {

namespace {
std::optional<KTConsentManagementData> gInstance;
}

const KTConsentManagementData& KTConsentManagementData::Instance() {
    if (!gInstance) {
        KTConsentManagementData d;
        const char* name = "ConsentManagementSettings";
        const auto a = SettingsAsset::Load(name);
        SettingsAsset::Read(a, name, "adMobAndroidAppId", d.adMobAndroidAppId);
        SettingsAsset::Read(a, name, "debugModeEnabled", d.debugModeEnabled);
        SettingsAsset::Read(a, name, "verboseLogging", d.verboseLogging);
        SettingsAsset::Read(a, name, "testDeviceId", d.testDeviceId);
        int geography = 0;
        SettingsAsset::Read(a, name, "debugGeography", geography);
        // The number is checked before the cast, so the enum only ever holds a named value: 1
        // gives EEA, while 3 or -1 leaves Disabled.
        if (geography >= 0 && geography <= 2) d.debugGeography = static_cast<KTConsentDebugGeography>(geography);
        gInstance = d;
    }
    return *gInstance;
}

// Ends the life of the stored object, so a reference from an earlier Instance call must not be
// used afterwards.
void KTConsentManagementData::Reset() { gInstance.reset(); }

}  // namespace PluginInterface
