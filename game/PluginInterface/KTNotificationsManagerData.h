/*
 * Holds the notification settings; the initialisers apply wherever the asset gives no usable
 * value.
 */
#pragma once
// Settings asset "NotificationsSettings".
#include <vector>

#include "game/PluginInterface/KTNotificationChannel.h"

namespace PluginInterface {

struct KTNotificationsManagerData {
    bool verboseLogging = false;
    bool autoRequestPermissions = false;
    bool attemptProvisionalPermission = false;
    // Used only when the asset has no "notificationChannels" field.
    std::vector<KTNotificationChannel> notificationChannels{KTNotificationChannel::defaultChannel()};

    static const KTNotificationsManagerData& Instance();
    static void Reset();
};

}  // namespace PluginInterface
