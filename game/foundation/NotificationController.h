#pragma once
// The game's local notifications: scheduled each time the game loses focus and all cancelled
// when it comes back, so reminders only arrive while the player is away. It also asks once
// more for the notification permission when the bridge's first request was not granted.
//
// "Now" and "today" are the game clock's (the phone's local time).
#include <string>

#include "engine/core/Component.h"
#include "game/foundation/DateTime.h"

class NotificationController : public engine::ComponentT<NotificationController> {
public:
    static constexpr const char* PermissionRequestedAgainKey = "NotifPermissionRequestedAgain";
    static constexpr const char* MysteryLastDateTimeKey = "MysteryLastDateTime";
    static constexpr int DailyHour = 12;

    // A rewarded advert is being shown: the focus it takes schedules nothing. Screens set it
    // just before they show one; focus coming back clears it.
    static inline bool GoneForRewarded = false;

    static bool HasAttemptedAnotherPermissionRequest();
    static void SetHasAttemptedAnotherPermissionRequest(bool value);

    // The first time of the daily midday notification: today at noon while it is still
    // morning, else tomorrow at noon.
    static DateTime NextMidday(const DateTime& now);
    // The last free mystery-card claim as the shop stores it; the earliest date when none was
    // stored (or the stored text is not a date, which is logged).
    static DateTime LastMysteryCardClaim();

    void SetUpNotifications();

    static void Reset() { GoneForRewarded = false; }

protected:
    void start() override;
    void onApplicationFocus(bool hasFocus) override;
};
