/*
 * Starts the analytics client and owns the two parts built on it, analytics and remote
 * configuration. Create builds the persistent holder, installs the remote configuration as the
 * current value source and asks the client to check its dependencies. The answer is moved to the
 * main thread, where completeSetUp tags the install with its id and starts the enabled parts. If
 * the check fails, an error is logged and both parts stay in their state before set-up.
 */
#include "game/PluginInterface/KTFirebaseManager.h"

#include <memory>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/PluginInterface/KTFirebaseData.h"
#include "game/PluginInterface/KTRemoteConfigDataBase.h"
#include "game/PluginInterface/RuntimeUtility.h"
#include "platform/analytics/AnalyticsClient.h"

namespace PluginInterface {

namespace {
constexpr const char* kUniqueId = "KTFirebaseUniqueRefId";

// The persistent holder: owns the parts for the life of the process.
class KTFirebaseManagerBehaviour : public engine::ComponentT<KTFirebaseManagerBehaviour> {
public:
    static KTFirebaseManagerBehaviour* instance;
    std::unique_ptr<KTFirebaseAnalytics> analytics = std::make_unique<KTFirebaseAnalytics>();
    // Null until Create fills it, which happens before the dependency check starts, so
    // completeSetUp can use it without a test.
    std::unique_ptr<KTFirebaseRemoteConfig> remoteConfig;
    bool setUp = false;

    KTFirebaseManagerBehaviour() = default;
    // The unique_ptr members rule out a default copy, so a copy starts with its own empty
    // analytics, no remote configuration and setUp false.
    KTFirebaseManagerBehaviour(const KTFirebaseManagerBehaviour&) : KTFirebaseManagerBehaviour() {}

protected:
    void onDestroy() override {
        if (instance != this) return;
        // The global value source may point at this holder's part, which is freed with the holder.
        // Unhooking it here keeps later reads off freed memory; a source set by someone else is
        // left alone.
        if (&RemoteConfigValueSource::Current() == remoteConfig.get()) RemoteConfigValueSource::SetCurrent(nullptr);
        instance = nullptr;
    }
};
KTFirebaseManagerBehaviour* KTFirebaseManagerBehaviour::instance = nullptr;

// Returns the stored id, or makes and stores one when none is there, so later launches get the
// same text.
std::string uniqueId() {
    std::string id = engine::PlayerPrefs::getString(kUniqueId, "");
    if (!id.empty()) return id;
    // An install's id, not gameplay: drawn from the system, never from the game's seeded source.
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // Both ends are included, which matches the 36 characters of the alphabet and leaves out the
    // string's closing null.
    std::uniform_int_distribution<int> pick(0, 35);
    for (int i = 0; i < 32; ++i) id += kAlphabet[pick(device)];
    engine::PlayerPrefs::setString(kUniqueId, id);
    return id;
}

void completeSetUp() {
    auto* b = KTFirebaseManagerBehaviour::instance;
    // The holder may have been destroyed while the check ran, and a repeated answer must not start
    // the parts twice.
    if (!b || b->setUp) return;
    b->setUp = true;
    const auto& settings = KTFirebaseData::Instance();
    const std::string id = uniqueId();
    // The id is set before the parts start, so events waiting in the analytics queue are sent with
    // the property already in place.
    platform::AnalyticsClient::setUserProperty("Reference", id);
    if (settings.useCrashlytics) platform::AnalyticsClient::setCrashReportKey("Reference", id);
    // A part that is switched off never gets OnSetUp: remote configuration then goes on answering
    // with the database's default values.
    if (settings.useRemoteConfig) b->remoteConfig->OnSetUp();
    if (settings.useAnalytics) b->analytics->OnSetUp();
}
}  // namespace

void KTFirebaseManager::Create(KTRemoteConfigDataBase* data) {
    if (!KTFirebaseManagerBehaviour::instance) {
        engine::GameObject* o = engine::GameObject::create("KTFirebaseManager");
        engine::GameObject::dontDestroyOnLoad(o);
        KTFirebaseManagerBehaviour::instance = o->addComponent<KTFirebaseManagerBehaviour>();
    }
    auto* b = KTFirebaseManagerBehaviour::instance;
    b->remoteConfig = std::make_unique<KTFirebaseRemoteConfig>(data);
    // From here on, readers of the current value source get this object, which answers with
    // defaults until set-up completes.
    RemoteConfigValueSource::SetCurrent(b->remoteConfig.get());
    if (KTFirebaseData::Instance().verboseLogging) engine::Log::info("KTFirebaseManager:: Manager: log level debug");
    platform::AnalyticsClient::checkDependencies([](bool available, const std::string& status) {
        // The status text is captured by copy, because the reference is only sure to be valid
        // during the client's call while the action runs later.
        RuntimeUtility::AddThreadSafeAction([available, status] {
            if (available)
                completeSetUp();
            else
                engine::Log::error("KTFirebaseManager:: Manager: Could not resolve all Firebase dependencies: " + status);
        });
    });
}

KTFirebaseAnalytics* KTFirebaseManager::Analytics() {
    auto* b = KTFirebaseManagerBehaviour::instance;
    return b ? b->analytics.get() : nullptr;
}

KTFirebaseRemoteConfig* KTFirebaseManager::RemoteConfig() {
    auto* b = KTFirebaseManagerBehaviour::instance;
    return b ? b->remoteConfig.get() : nullptr;
}

bool KTFirebaseManager::IsSetUp() {
    auto* b = KTFirebaseManagerBehaviour::instance;
    return b && b->setUp;
}

void KTFirebaseManager::Reset() {
    // onDestroy unhooks the value source and clears the pointer during this call. An answer still
    // on its way then finds no holder and does nothing.
    if (auto* b = KTFirebaseManagerBehaviour::instance) engine::GameObject::destroyImmediate(&b->gameObject());
    KTFirebaseManagerBehaviour::instance = nullptr;
}

}  // namespace PluginInterface
