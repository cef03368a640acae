/*
 * Loads the plug-in's base settings from their asset on first use and keeps them for later calls.
 * Reset drops the copy, so the next Instance call reads the asset again.
 */
#include "game/PluginInterface/KTBaseDefaults.h"

#include <optional>

#include "game/PluginInterface/SettingsAsset.h"

namespace PluginInterface {

namespace {
std::optional<KTBaseDefaults> gInstance;
}

const KTBaseDefaults& KTBaseDefaults::Instance() {
    if (!gInstance) {
        KTBaseDefaults d;
        const auto asset = SettingsAsset::Load("BaseDefaults");
        SettingsAsset::Read(asset, "BaseDefaults", "defaultUserAge", d.defaultUserAge);
        gInstance = d;
    }
    return *gInstance;
}

void KTBaseDefaults::Reset() { gInstance.reset(); }

}  // namespace PluginInterface
