/*
 * Schedules local notifications behind a permission state kept in the player preferences. Create
 * settles that state against the system, optionally asks the user, then registers the channels
 * once per holder object. The schedule calls read the stored state and not the system's, so Create
 * has to run before they can pass. The answer to a permission request comes back through
 * RuntimeUtility's queue, so RuntimeUtility::Create must have run before a request is made.
 */
#include "game/PluginInterface/KTNotificationsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/PluginInterface/KTNotificationsManagerData.h"
#include "game/PluginInterface/RuntimeUtility.h"
#include "platform/notifications/NotificationService.h"

namespace PluginInterface {

namespace {
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kKey = "KTNotificationsPermission";

// The persistent holder object the facade makes on first use.
class KTNotificationsManagerBehaviour : public engine::ComponentT<KTNotificationsManagerBehaviour> {
public:
    // Points at the live holder without owning it; the game object owns the component, and
    // onDestroy clears the pointer.
    static KTNotificationsManagerBehaviour* instance;
    // Set once the service and its channels exist. It lives on the holder, so a new holder after
    // Reset registers them again.
    bool created = false;

protected:
    void onDestroy() override {
        // The comparison keeps a late-destroyed holder from clearing the pointer to a newer one.
        if (instance == this) instance = nullptr;
    }
};
KTNotificationsManagerBehaviour* KTNotificationsManagerBehaviour::instance = nullptr;

// Makes the holder on first use and returns the same one afterwards; dontDestroyOnLoad keeps it,
// and its created flag, across scene changes.
KTNotificationsManagerBehaviour& behaviour() {
    if (!KTNotificationsManagerBehaviour::instance) {
        engine::GameObject* o = engine::GameObject::create("KTNotificationsManager");
        engine::GameObject::dontDestroyOnLoad(o);
        KTNotificationsManagerBehaviour::instance = o->addComponent<KTNotificationsManagerBehaviour>();
    }
    return *KTNotificationsManagerBehaviour::instance;
}

// The enum's number is what gets saved, so renumbering PermissionStatus would change the meaning
// of states already on players' devices.
void store(KTNotificationsManager::PermissionStatus s) { engine::PlayerPrefs::setInt(kKey, static_cast<int>(s)); }

// Whole seconds from now, with the fraction cut off: a time 90.7 seconds ahead gives 90.
int64_t secondsUntil(const DateTime& when) {
    return (when - DateTime::Now()).Ticks() / TimeSpan::TicksPerSecond;
}

// Gate for the schedule calls. Just Granted passes; a request still in progress counts as a
// refusal, and the reason is logged only with verboseLogging on.
bool permitted() {
    if (KTNotificationsManager::StoredPermission() == KTNotificationsManager::PermissionStatus::Granted) return true;
    if (KTNotificationsManagerData::Instance().verboseLogging)
        engine::Log::info("KTNotificationsManager:: Could not set up notification as the user hasn't granted permission!");
    return false;
}
}  // namespace

KTNotificationsManager::PermissionStatus KTNotificationsManager::StoredPermission() {
    const int v = engine::PlayerPrefs::getInt(kKey, 0);
    // A number outside the enum reads as NotAsked: 3 gives Denied, 7 gives NotAsked. The upper
    // bound must grow with the enum, or a new state would be lost on reading.
    return v >= 0 && v <= 4 ? static_cast<PermissionStatus>(v) : PermissionStatus::NotAsked;
}

void KTNotificationsManager::Create() {
    auto& b = behaviour();
    // From Android API level 33 on, posting notifications needs a permission granted at run time;
    // below it there is nothing to ask, so the state goes straight to Granted.
    if (platform::NotificationService::apiLevel() >= 33) {
        if (platform::NotificationService::checkPermission(kPermission))
            store(PermissionStatus::Granted);
        else if (StoredPermission() == PermissionStatus::InProgress)
            store(PermissionStatus::NotAsked);  // a request the last launch didn't see answered
    } else {
        store(PermissionStatus::Granted);
    }
    const auto& data = KTNotificationsManagerData::Instance();
    // Must follow the block above: RequestNotificationPermission does nothing while the state is
    // InProgress, so a stale request has to be set back to NotAsked first.
    if (data.autoRequestPermissions) RequestNotificationPermission();
    // A repeated Create refreshes the permission state but skips the service and channel set-up.
    if (!b.created) {
        platform::NotificationService::create();
        for (const auto& c : data.notificationChannels)
            platform::NotificationService::createNotificationChannel(c.channelId, c.channelName, c.channelDescription);
        b.created = true;
    }
}

void KTNotificationsManager::RequestNotificationPermission() {
    const PermissionStatus s = StoredPermission();
    // A plain denial may be asked again. InProgress, Granted and DeniedAndDontAskAgain end here,
    // so a second call can't start a parallel request.
    if (s != PermissionStatus::NotAsked && s != PermissionStatus::Denied) return;
    // Stored before the request goes out, so that the answer is written last and isn't
    // overwritten.
    store(PermissionStatus::InProgress);
    platform::NotificationService::requestPermission(
        kPermission, [](const std::string& permission, platform::NotificationService::PermissionResult result) {
            // The callback may run on a service thread, so it only queues the work; the
            // preferences are written on the main thread in a later update. Both arguments are
            // copied into the action because it outlives the callback.
            RuntimeUtility::AddThreadSafeAction([permission, result] {
                if (permission != kPermission) return;
                // Any result other than Granted or Denied is stored as DeniedAndDontAskAgain,
                // which stops further requests.
                store(result == platform::NotificationService::Granted  ? PermissionStatus::Granted
                      : result == platform::NotificationService::Denied ? PermissionStatus::Denied
                                                                        : PermissionStatus::DeniedAndDontAskAgain);
            });
        });
}

// Translates the stored state into the public enum. Both kinds of denial become Denied, so a
// caller can't tell from this whether asking again is possible; NotAsked becomes Unknown.
KTNotificationsPermissionStatus KTNotificationsManager::GetNotificationsPermissionStatus() {
    switch (StoredPermission()) {
        case PermissionStatus::InProgress: return KTNotificationsPermissionStatus::InProgress;
        case PermissionStatus::Granted: return KTNotificationsPermissionStatus::Authorised;
        case PermissionStatus::Denied:
        case PermissionStatus::DeniedAndDontAskAgain: return KTNotificationsPermissionStatus::Denied;
        case PermissionStatus::NotAsked: break;
    }
    return KTNotificationsPermissionStatus::Unknown;
}

void KTNotificationsManager::CancelAllNotifications() { platform::NotificationService::removeAllNotifications(); }

void KTNotificationsManager::ScheduleBasicNotification(int id, const KTNotificationChannel& channel,
                                                       const DateTime& when, const std::string& title,
                                                       const std::string& contents) {
    // Without permission the notification is dropped, not kept for later; the caller has to
    // schedule it again once permission is granted.
    if (!permitted()) return;
    platform::NotificationService::scheduleBasicNotification(channel.channelId, id, title, contents, secondsUntil(when));
}

void KTNotificationsManager::ScheduleBasicNotificationRepeating(int id, const KTNotificationChannel& channel,
                                                                const DateTime& when, TimeSpan repeatInterval,
                                                                const std::string& title, const std::string& contents) {
    if (!permitted()) return;
    // The service is given the repeat interval in days, as a fraction: 12 hours gives 0.5.
    // Dividing as doubles matters, since whole-number division would turn any interval under a day
    // into 0.
    platform::NotificationService::scheduleBasicNotificationRepeating(
        channel.channelId, id, title, contents, secondsUntil(when),
        static_cast<double>(repeatInterval.Ticks()) / static_cast<double>(TimeSpan::TicksPerDay));
}

// Destroys the holder, and with it the created flag. The stored permission state and any scheduled
// notifications are left alone.
void KTNotificationsManager::Reset() {
    if (auto* b = KTNotificationsManagerBehaviour::instance) engine::GameObject::destroyImmediate(&b->gameObject());
    KTNotificationsManagerBehaviour::instance = nullptr;
}

}  // namespace PluginInterface
