/*
 * Static entry points for asking permission and scheduling. Create comes first, because it settles
 * the stored permission state that the schedule calls depend on.
 */
#pragma once
// Local notifications through the phone's notification service, and the notification
// permission. The permission state is kept under "KTNotificationsPermission".
#include <string>

#include "game/PluginInterface/KTNotificationChannel.h"
#include "game/foundation/DateTime.h"

namespace PluginInterface {

// The numbers differ from PermissionStatus below: Denied is 1 here and 3 there. Convert through
// GetNotificationsPermissionStatus, never by a cast.
enum class KTNotificationsPermissionStatus { Unknown = 0, Denied = 1, Authorised = 2, Provisional = 3, InProgress = 4 };

class KTNotificationsManager {
public:
    // Stored permission state.
    enum class PermissionStatus { NotAsked = 0, InProgress = 1, Granted = 2, Denied = 3, DeniedAndDontAskAgain = 4 };

    static void Create();
    static void RequestNotificationPermission();
    static KTNotificationsPermissionStatus GetNotificationsPermissionStatus();
    static void CancelAllNotifications();
    // The time is turned into a delay from now at the moment of the call. Nothing is scheduled or
    // reported to the caller when permission is lacking.
    static void ScheduleBasicNotification(int id, const KTNotificationChannel& channel, const DateTime& when,
                                          const std::string& title, const std::string& contents);
    static void ScheduleBasicNotificationRepeating(int id, const KTNotificationChannel& channel, const DateTime& when,
                                                   TimeSpan repeatInterval, const std::string& title,
                                                   const std::string& contents);

    static PermissionStatus StoredPermission();
    static void Reset();
};

}  // namespace PluginInterface
