/*
 * Carries a notification channel's three texts: registering a channel passes them on, while
 * scheduling uses just the id.
 */
#pragma once
#include <string>

namespace PluginInterface {

struct KTNotificationChannel {
    std::string channelId;
    std::string channelName;
    std::string channelDescription;

    static KTNotificationChannel defaultChannel() { return {"Default", "Default", "Default Channel"}; }
};

}  // namespace PluginInterface
