/*
 * Keeps the simulated notifications, their channels and the permission answer in one state guarded
 * by a mutex. Scheduling only records and logs; nothing here fires when the time comes. Calls that
 * change the schedule or the permission load the record file first and then write it back whole,
 * and of that file only the permission is read back. A permission request is answered later, on
 * the service thread, with the answer given in the settings.
 */
#include "platform/notifications/NotificationService.h"

#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/DataFolder.h"
#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "platform/core/ServiceFile.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/ServiceThread.h"

namespace platform {

namespace {
constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

struct State {
    std::mutex mutex;
    bool loaded = false;
    bool granted = false;
    std::vector<NotificationService::Scheduled> scheduled;
    std::vector<std::string> channels;
};
State& state() {
    // Never freed, so a task still running on the service thread at exit finds the state intact.
    static State* s = new State();
    return *s;
}
std::filesystem::path recordFile() { return engine::DataFolder::path() / "notifications.json"; }

// The caller must hold the mutex, here and in saveLocked().
void loadLocked(State& s) {
    if (s.loaded) return;
    // Set before reading, so a file that can't be read is warned about once and the permission
    // then stays not granted.
    s.loaded = true;
    const auto file = recordFile();
    auto doc = ServiceFile::readObject(file);
    if (!doc) {
        engine::Log::warning("NotificationService: " + doc.error() + "; starting afresh");
        return;
    }
    s.granted = ServiceFile::flag(*doc, "permissionGranted", file, "NotificationService").value_or(false);
}

// Writes the whole file from memory, so loadLocked() must have run before; otherwise the default
// false would overwrite a permission granted in an earlier run.
void saveLocked(const State& s) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : s.scheduled)
        list.push_back({{"id", n.id}, {"channel", n.channel}, {"title", n.title}, {"text", n.text},
                        {"secondsFromNow", n.secondsFromNow}, {"repeatDays", n.repeatDays}});
    const std::string text =
        nlohmann::json{{"version", 1}, {"permissionGranted", s.granted}, {"scheduled", list}}.dump(2) + "\n";
    // A failed write is only logged; the change still holds in memory for the rest of this run.
    if (engine::Status written = engine::FileWrite::replaceInFolder(recordFile(), text); !written)
        engine::Log::error("NotificationService: " + written.error() + "; the notifications are not kept");
}

void schedule(NotificationService::Scheduled n) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    loadLocked(s);
    engine::Log::info("NotificationService: scheduled " + std::to_string(n.id) + " \"" + n.title + "\" in " +
                      std::to_string(n.secondsFromNow) + " s");
    // A new notification with an id already in use replaces the old one, as on the phone.
    std::erase_if(s.scheduled, [&](const auto& old) { return old.id == n.id; });
    // Moved only now, because the log line and the id comparison above still read `n`. Scheduling
    // id 7 twice leaves one entry, at the end of the list.
    s.scheduled.push_back(std::move(n));
    saveLocked(s);
}
}  // namespace

int NotificationService::apiLevel() { return PlatformSettings::get().notifications.apiLevel; }

bool NotificationService::checkPermission(const std::string& permission) {
    // Any other permission is answered as not granted, without touching the file.
    if (permission != kPostNotifications) return false;
    State& s = state();
    std::lock_guard lock(s.mutex);
    loadLocked(s);
    return s.granted;
}

void NotificationService::requestPermission(const std::string& permission,
                                            std::function<void(const std::string&, PermissionResult)> done) {
    const auto& settings = PlatformSettings::get();
    ServiceThread::post(settings.callbackDelaySeconds, [permission, done = std::move(done)] {
        // The delay was fixed at the request, but the answer is looked up when the task runs, so a
        // setting changed in between still counts.
        const std::string& answer = PlatformSettings::get().notifications.answer;
        // Any text but "granted" and "denied" falls through to the last case.
        const PermissionResult result = answer == "granted" ? Granted
                                        : answer == "denied" ? Denied
                                                             : DeniedDontAskAgain;
        {
            // The lock ends with this block, before `done` is called: `done` may call back into
            // this service, and locking the same mutex again on this thread would deadlock.
            State& s = state();
            std::lock_guard lock(s.mutex);
            loadLocked(s);
            // A denial also takes back an earlier grant. For another permission the caller gets
            // the answer, but the stored grant stays as it was.
            if (permission == kPostNotifications) s.granted = result == Granted;
            saveLocked(s);
        }
        done(permission, result);
    });
}

void NotificationService::create() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    loadLocked(s);
}

void NotificationService::createNotificationChannel(const std::string& id, const std::string& name, const std::string&) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Registering an id again adds no second entry. Channels live in memory only and are not
    // written to the file.
    if (std::find(s.channels.begin(), s.channels.end(), id) == s.channels.end()) s.channels.push_back(id);
    engine::Log::info("NotificationService: channel " + id + " (" + name + ")");
}

void NotificationService::scheduleBasicNotification(const std::string& channel, int id, const std::string& title,
                                                    const std::string& contents, int64_t secondsFromNow) {
    // The values follow the field order of Scheduled, with the id before the channel, unlike the
    // parameters. The final 0 is the interval of a notification that doesn't repeat.
    schedule({id, channel, title, contents, secondsFromNow, 0});
}

void NotificationService::scheduleBasicNotificationRepeating(const std::string& channel, int id,
                                                             const std::string& title, const std::string& contents,
                                                             int64_t secondsFromNow, double intervalDays) {
    // The delay is in seconds but the interval in days: 3600 and 1.0 mean in an hour, then daily.
    schedule({id, channel, title, contents, secondsFromNow, intervalDays});
}

void NotificationService::removeAllNotifications() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Needed although the list is emptied next: the save also writes the permission, which has to
    // come from the file first.
    loadLocked(s);
    s.scheduled.clear();
    saveLocked(s);
    engine::Log::info("NotificationService: all notifications cancelled");
}

std::vector<NotificationService::Scheduled> NotificationService::scheduled() {
    // The result is a copy made under the lock, so the caller can walk it while another thread
    // schedules.
    std::lock_guard lock(state().mutex);
    return state().scheduled;
}

std::vector<std::string> NotificationService::channels() {
    std::lock_guard lock(state().mutex);
    return state().channels;
}

void NotificationService::reset() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Only memory is cleared. The file stays, so the next call that loads it finds the last saved
    // permission again.
    s.loaded = false;
    s.granted = false;
    s.scheduled.clear();
    s.channels.clear();
}

}  // namespace platform
