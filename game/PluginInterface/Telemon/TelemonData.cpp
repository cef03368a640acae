/*
 * Reads the metrics and recording settings from their JSON asset on first use and serves the
 * cached copy until Reset. Each read starts from the default in the class, so a partial asset is
 * enough.
 */
#include "game/PluginInterface/Telemon/TelemonData.h"

#include <optional>

#include "game/PluginInterface/SettingsAsset.h"

namespace Telemon::Data {

namespace {
std::optional<TelemonData> gInstance;
}

// Callers get a reference into the cache; it dangles after Reset, so fetch it anew instead of
// storing it.
const TelemonData& TelemonData::Instance() {
    if (!gInstance) {
        TelemonData d;
        using PluginInterface::SettingsAsset;
        const char* name = "TelemonSettings";
        const auto a = SettingsAsset::Load(name);
        SettingsAsset::Read(a, name, "verboseLogging", d.verboseLogging_);
        SettingsAsset::Read(a, name, "enableConsentForm", d.enableConsentForm_);
        SettingsAsset::Read(a, name, "developerKey", d.developerKey_);
        SettingsAsset::Read(a, name, "projectKey", d.projectKey_);
        SettingsAsset::Read(a, name, "privacyPolicyUrl", d.privacyPolicyUrl_);
        SettingsAsset::Read(a, name, "bitRate", d.bitRate);
        SettingsAsset::Read(a, name, "frameRate", d.frameRate);
        SettingsAsset::Read(a, name, "maxRecordingLength", d.maxRecordingLength);
        SettingsAsset::Read(a, name, "chunkTime", d.chunkTime);
        // The enum is read through an int that starts at the default. An asset value of 2 selects
        // OnFocusLost, while 5 fails the range check and leaves OnSurfaceDestroyed.
        int mode = static_cast<int>(d.recordingStopMode_);
        SettingsAsset::Read(a, name, "recordingStopMode", mode);
        if (mode >= 0 && mode <= 2) d.recordingStopMode_ = static_cast<RecordingStopMode>(mode);
        gInstance = d;
    }
    return *gInstance;
}

void TelemonData::Reset() { gInstance.reset(); }

}  // namespace Telemon::Data
