/*
 * Asks the phone's consent service about consent, shows its form and passes its answers to the
 * game's listeners. Queries and ShowConsentForm go through native(), which creates the service on
 * first use inside a persistent component; adding a listener creates only the component. Answers
 * come back through Callbacks, which queues work for the main thread, where the listener lists are
 * read. The showing flag sits outside the component because the service thread writes it directly.
 */
#include "game/PluginInterface/KTConsentManagement.h"

#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/PluginInterface/AgeVerification.h"
#include "game/PluginInterface/KTConsentManagementData.h"
#include "game/PluginInterface/RuntimeUtility.h"
#include "platform/consent/ConsentService.h"

namespace PluginInterface {

namespace {
std::atomic<bool> gFormShowing{false};

// Holds the service object and the listeners for the life of the process.
class KTConsentManagementBehaviour : public engine::ComponentT<KTConsentManagementBehaviour> {
public:
    static KTConsentManagementBehaviour* instance;
    std::shared_ptr<platform::ConsentService> native;
    std::vector<std::function<void()>> dismissed;
    std::vector<std::function<void(KTConsentStatus)>> loaded;

protected:
    // The comparison keeps a component that is not the current one from clearing the pointer to
    // the one that is.
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
KTConsentManagementBehaviour* KTConsentManagementBehaviour::instance = nullptr;

// The service's callbacks, on its thread: everything but the showing flag goes to the main thread.
class Callbacks final : public platform::ConsentCallbacks {
public:
    void onConsentFormClosed() override {
        // Cleared at once on the service's thread, while the listeners wait for the main thread,
        // so ConsentFormShowing can already be false before any dismissed listener has run.
        gFormShowing = false;
        RuntimeUtility::AddThreadSafeAction([] {
            engine::Log::info("KTConsentManagement:: AndroidCallback: ConsentFormClosed");
            // The component is looked up when the action runs, not when it is queued, since Reset
            // may have destroyed it in between; the notice is then dropped.
            if (auto* b = KTConsentManagementBehaviour::instance) {
                // Iterates over a copy, so a listener may add another listener without
                // invalidating the loop. The added one is first called at the next closing.
                auto listeners = b->dismissed;
                for (auto& l : listeners) l();
            }
        });
    }
    void onConsentFormLoaded(int status) override {
        RuntimeUtility::AddThreadSafeAction([status] {
            engine::Log::info("KTConsentManagement:: AndroidCallback: ConsentFormLoaded. Consent Status = " +
                              std::to_string(status));
            if (auto* b = KTConsentManagementBehaviour::instance) {
                auto listeners = b->loaded;
                for (auto& l : listeners) l(static_cast<KTConsentStatus>(status));
            }
        });
    }
    void onConsentInfoUpdated(bool required) override {
        // Stored as 1 or 0 in the preferences, so the answer outlasts the component and can be
        // read without asking the service.
        RuntimeUtility::AddThreadSafeAction([required] { engine::PlayerPrefs::setInt("IsInEU", required ? 1 : 0); });
    }
};

KTConsentManagementBehaviour& behaviour() {
    if (!KTConsentManagementBehaviour::instance) {
        engine::GameObject* o = engine::GameObject::create("KTConsentManagement");
        engine::GameObject::dontDestroyOnLoad(o);
        KTConsentManagementBehaviour::instance = o->addComponent<KTConsentManagementBehaviour>();
    }
    return *KTConsentManagementBehaviour::instance;
}

// Returns the service, creating it on the first call. The operation name is used only in the log
// line, to show which call came first. Settings and the underage answer are read just once, here,
// so a later change of either does not reach an existing service through this function.
platform::ConsentService& native(const char* operation) {
    KTConsentManagementBehaviour& b = behaviour();
    if (!b.native) {
        engine::Log::error(std::string("KTNativeUtility:: ") + operation + ": JavaClass is null! Creating now...");
        const auto& data = KTConsentManagementData::Instance();
        b.native = std::make_shared<platform::ConsentService>(std::make_shared<Callbacks>(), data.verboseLogging);
        // The debug geography and test device are passed on only in debug mode, and before
        // create(), so they are in place when the service starts its work.
        if (data.debugModeEnabled) b.native->setDebugSettings(static_cast<int>(data.debugGeography), data.testDeviceId);
        b.native->create(AgeVerification::IsUnderage(), data.adMobAndroidAppId);
    }
    return *b.native;
}
}  // namespace

bool KTConsentManagement::CanRequestAds() { return native("CanRequestAds").canRequestAds(); }
bool KTConsentManagement::ShouldShowConsentForm() { return native("ShouldShowConsentForm").shouldShowConsentForm(); }
bool KTConsentManagement::CanUpdateConsentStatus() { return native("CanUpdateConsentStatus").canUpdateConsentStatus(); }

void KTConsentManagement::ShowConsentForm() {
    if (gFormShowing) return;
    // Raised before the native call: if the service reported the closing very quickly, raising it
    // afterwards would overwrite the cleared flag, and every later call would return at the test
    // above.
    gFormShowing = true;
    native("ShowConsentForm").showConsentForm();
}

void KTConsentManagement::AddListenerOnConsentDismissed(std::function<void()> action) {
    behaviour().dismissed.push_back(std::move(action));
}

// Reaches only behaviour(), so registering a listener does not start the service; that waits for
// the first query or ShowConsentForm.
void KTConsentManagement::AddListenerOnConsentLoaded(std::function<void(KTConsentStatus)> action) {
    behaviour().loaded.push_back(std::move(action));
}

bool KTConsentManagement::ConsentFormShowing() { return gFormShowing; }

// Destroys the component with its listeners and its hold on the service, so the next call starts
// afresh. The flag is process-wide and has to be lowered separately.
void KTConsentManagement::Reset() {
    if (auto* b = KTConsentManagementBehaviour::instance) engine::GameObject::destroyImmediate(&b->gameObject());
    KTConsentManagementBehaviour::instance = nullptr;
    gFormShowing = false;
}

}  // namespace PluginInterface
