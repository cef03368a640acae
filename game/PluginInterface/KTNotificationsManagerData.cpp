/*
 * Builds the notification settings from their JSON asset on first use and caches them until Reset.
 * Fields that are absent or of the wrong type keep the defaults from the struct.
 */
#include "game/PluginInterface/KTNotificationsManagerData.h"

#include <optional>

#include "engine/core/Log.h"
#include "game/PluginInterface/SettingsAsset.h"

namespace PluginInterface {

namespace {
std::optional<KTNotificationsManagerData> gInstance;
}

// The returned reference points into the cache, so it must not be kept across Reset.
const KTNotificationsManagerData& KTNotificationsManagerData::Instance() {
    if (!gInstance) {
        KTNotificationsManagerData d;
        const char* name = "NotificationsSettings";
        const auto a = SettingsAsset::Load(name);
        SettingsAsset::Read(a, name, "verboseLogging", d.verboseLogging);
        SettingsAsset::Read(a, name, "autoRequestPermissions", d.autoRequestPermissions);
        SettingsAsset::Read(a, name, "attemptProvisionalPermission", d.attemptProvisionalPermission);
        if (auto it = a.find("notificationChannels"); it != a.end()) {
            // A list in the asset replaces the built-in channel, so an empty list leaves no
            // channels at all.
            d.notificationChannels.clear();
            for (const auto& c : *it) {
                // A channel without a text id is logged and skipped while the others still load.
                // Its name and description are optional and read as empty text.
                if (!c.is_object() || !c.contains("channelId") || !c["channelId"].is_string()) {
                    engine::Log::error("Settings asset 'NotificationsSettings': a channel has no 'channelId'");
                    continue;
                }
                d.notificationChannels.push_back({c["channelId"].get<std::string>(), c.value("channelName", ""),
                                                  c.value("channelDescription", "")});
            }
        }
        gInstance = d;
    }
    return *gInstance;
}

void KTNotificationsManagerData::Reset() { gInstance.reset(); }

}  // namespace PluginInterface
