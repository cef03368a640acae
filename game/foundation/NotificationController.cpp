/*
 * Turns focus changes into a set of pending local notifications. Losing focus reads the permission
 * status and either schedules the set or, when permission is not granted, may spend the single
 * repeat request; regaining focus cancels everything and clears GoneForRewarded. The repeat
 * request is recorded in the player preferences, as is the claim date that decides on the mystery
 * card reminder, while GoneForRewarded lives in memory only.
 */
#include "game/foundation/NotificationController.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "game/PluginInterface/KTNotificationChannel.h"
#include "game/PluginInterface/KTNotificationsManager.h"
#include "game/profile/GameClock.h"

using PluginInterface::KTAdMobManager;
using PluginInterface::KTNotificationChannel;
using PluginInterface::KTNotificationsManager;
using PluginInterface::KTNotificationsPermissionStatus;

namespace {
// The texts are the game's own, emoji and all: U+1F4E2, U+1F680, U+1F525, U+1F3C5, and the
// runner U+1F3C3 joined (U+200D) to the male sign U+2642 with the emoji selector U+FE0F.
constexpr const char* kRunner = "\U0001F3C3\u200D\u2642\uFE0F";

// Works in opposite directions for its two callers: an open interstitial permits the repeat
// permission request but blocks scheduling.
bool InterstitialOpen() { return KTAdMobManager::Interstitial().IsOpen(); }
}  // namespace

bool NotificationController::HasAttemptedAnotherPermissionRequest() {
    return engine::PlayerPrefs::getInt(PermissionRequestedAgainKey, 0) == 1;
}

void NotificationController::SetHasAttemptedAnotherPermissionRequest(bool value) {
    engine::PlayerPrefs::setInt(PermissionRequestedAgainKey, value ? 1 : 0);
}

DateTime NotificationController::NextMidday(const DateTime& now) {
    DateTime noon = now.Date() + TimeSpan::FromHours(DailyHour);
    // Noon itself already counts as past, so the result is later than now: 11:59 gives today at
    // 12:00, while 12:00 gives tomorrow at 12:00.
    if (now.Hour() >= DailyHour) noon = noon.AddDays(1);
    return noon;
}

DateTime NotificationController::LastMysteryCardClaim() {
    // The default "0" is parsed as a tick count like a stored value, so a player who never claimed
    // takes the normal path without a warning.
    const std::string text = engine::PlayerPrefs::getString(MysteryLastDateTimeKey, "0");
    auto date = GameClock::ParseTicksText(text);
    if (date) return *date;
    engine::Log::warning("NotificationController: " + date.error() + " under \"" + MysteryLastDateTimeKey +
                         "\"; the free mystery card counts as not claimed");
    // The date of this value differs from today's, so SetUpNotifications still offers the card.
    return DateTime::MinValue();
}

void NotificationController::start() { KTNotificationsManager::Create(); }

void NotificationController::onApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        KTNotificationsManager::CancelAllNotifications();
        GoneForRewarded = false;
        return;
    }
    switch (KTNotificationsManager::GetNotificationsPermissionStatus()) {
        case KTNotificationsPermissionStatus::Authorised:
        case KTNotificationsPermissionStatus::Provisional: SetUpNotifications(); break;
        case KTNotificationsPermissionStatus::Unknown:
        case KTNotificationsPermissionStatus::Denied:
            // Asked again only while an interstitial has the screen: the player is not
            // leaving the game then, so the prompt is seen when they come back.
            if (!HasAttemptedAnotherPermissionRequest() && InterstitialOpen()) {
                // Recorded before the request is made, so another focus loss while the prompt is
                // up cannot ask a second time.
                SetHasAttemptedAnotherPermissionRequest(true);
                KTNotificationsManager::RequestNotificationPermission();
            }
            break;
        // Nothing is scheduled or asked while a request is pending; the next focus loss reads the
        // status afresh.
        case KTNotificationsPermissionStatus::InProgress: break;
    }
}

void NotificationController::SetUpNotifications() {
    // Focus lost to an advert is not the player leaving, so no reminders are set for it.
    if (InterstitialOpen() || GoneForRewarded) return;
    // Read once, so every delay below counts from the same moment.
    const DateTime now = GameClock::Now();
    const KTNotificationChannel channel = KTNotificationChannel::defaultChannel();
    // Compares calendar days, not elapsed hours: a claim at 23:50 followed by leaving at 00:05
    // schedules the reminder. When it is skipped, the others keep their ids 1 to 3.
    if (LastMysteryCardClaim().Date() != now.Date())
        KTNotificationsManager::ScheduleBasicNotification(0, channel, now + TimeSpan::FromSeconds(30),
                                                          "Free Mystery Card!", "You have a free mystery card to claim!");
    KTNotificationsManager::ScheduleBasicNotification(
        1, channel, now + TimeSpan::FromMinutes(2), "New High Score!",
        "Your rival just hit 1 million points! Think you\u2019ve got what it takes to beat them?");
    KTNotificationsManager::ScheduleBasicNotification(
        2, channel, now + TimeSpan::FromHours(2), "\U0001F4E2 Super Boost Activated!",
        "Ready to smash your high score? Jump in now and tear up the track with your Super Boost! \U0001F680\U0001F525");
    // Unlike the delays above, this one is tied to the clock: leaving at 15:00 on a Tuesday gives
    // a first showing on Wednesday at noon, then one every day until the game regains focus.
    KTNotificationsManager::ScheduleBasicNotificationRepeating(
        3, channel, NextMidday(now), TimeSpan::FromDays(1), std::string(kRunner) + "Midday flash challenge " + kRunner,
        "Play now and race against the clock to crush high scores and dominate the competition! \U0001F3C5");
}
