#pragma once
// The simulated local-notification service and the phone's permission prompt. Scheduled
// notifications are recorded in notifications.json in the data folder (and logged); the
// prompt's answer follows platform.json's "notifications.answer" and is remembered there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class NotificationService {
public:
    enum PermissionResult { Granted = 0, Denied = 1, DeniedDontAskAgain = 2 };
    struct Scheduled {
        int id = 0;
        std::string channel, title, text;
        int64_t secondsFromNow = 0;
        double repeatDays = 0;
    };

    static int apiLevel();
    static bool checkPermission(const std::string& permission);
    // The answer comes on the service thread.
    static void requestPermission(const std::string& permission,
                                  std::function<void(const std::string& permission, PermissionResult)> done);

    static void create();
    static void createNotificationChannel(const std::string& id, const std::string& name, const std::string& description);
    static void scheduleBasicNotification(const std::string& channel, int id, const std::string& title,
                                          const std::string& contents, int64_t secondsFromNow);
    static void scheduleBasicNotificationRepeating(const std::string& channel, int id, const std::string& title,
                                                   const std::string& contents, int64_t secondsFromNow, double intervalDays);
    static void removeAllNotifications();

    static std::vector<Scheduled> scheduled();
    static std::vector<std::string> channels();
    static void reset();
};

}  // namespace platform
