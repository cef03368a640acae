/*
 * Decides whether adverts may be requested by combining what consent.json remembers with what the
 * service answers. The constructor loads the remembered answer, create works out whether consent
 * is required and saves that, and showConsentForm records the player's choice. Both delayed steps
 * reach the State through a weak pointer and do nothing once the ConsentService is gone. File and
 * memory are updated before the callbacks run, with the lock released, so a handler can query the
 * service straight away.
 */
#include "platform/consent/ConsentService.h"

#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/DataFolder.h"
#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/ServiceFile.h"
#include "platform/core/ServiceOverlay.h"
#include "platform/core/ServiceThread.h"

namespace platform {

struct ConsentService::State {
    std::mutex mutex;
    std::shared_ptr<ConsentCallbacks> callbacks;
    bool verbose = false;
    int geography = 0;
    bool infoUpdated = false;
    bool required = false;
    bool formLoaded = false;
    // Set by a refusal as well as by an acceptance.
    bool answered = false;
    bool formOpen = false;
    bool knownNotRequired = false;  // a previous launch heard that no consent is needed
};

namespace {
std::filesystem::path answerFile() { return engine::DataFolder::path() / "consent.json"; }

// What the service remembers between launches, as the phone's consent library does.
struct Stored {
    bool answered = false;
    // The choice itself is kept only in the file; State knows just that one was made.
    bool personalised = false;
    bool notRequired = false;
};

Stored readStored() {
    Stored s;
    const auto file = answerFile();
    // A missing file comes back as an empty object, so a first launch reads as all false without a
    // warning.
    auto doc = ServiceFile::readObject(file);
    if (!doc) {
        engine::Log::warning("ConsentService: " + doc.error() + "; the form will be asked again");
        return s;
    }
    // A wrong-typed answer reads as no answer: asked again, never a start that cannot go on.
    s.answered = ServiceFile::flag(*doc, "answered", file, "ConsentService").value_or(false);
    s.personalised = ServiceFile::flag(*doc, "personalised", file, "ConsentService").value_or(false);
    s.notRequired = ServiceFile::flag(*doc, "notRequired", file, "ConsentService").value_or(false);
    return s;
}

void writeStored(const Stored& s) {
    const std::string text = nlohmann::json{{"version", 1}, {"answered", s.answered}, {"personalised", s.personalised},
                                            {"notRequired", s.notRequired}}
                                 .dump(2) +
                             "\n";
    // A failed write doesn't disturb this run, which goes on with the flags in State.
    if (engine::Status written = engine::FileWrite::replaceInFolder(answerFile(), text); !written)
        engine::Log::error("ConsentService: " + written.error() + "; the answer is not kept for the next start");
}
}  // namespace

ConsentService::ConsentService(std::shared_ptr<ConsentCallbacks> callbacks, bool verbose)
    : state_(std::make_shared<State>()) {
    state_->callbacks = callbacks ? std::move(callbacks) : std::make_shared<ConsentCallbacks>();
    state_->verbose = verbose;
    // No lock is needed here: nothing else holds state_ yet.
    const Stored stored = readStored();
    state_->answered = stored.answered;
    state_->knownNotRequired = stored.notRequired;
}

ConsentService::~ConsentService() = default;

void ConsentService::setDebugSettings(int geography, const std::string&) {
    std::lock_guard lock(state_->mutex);
    state_->geography = geography;
}

void ConsentService::create(bool, const std::string&) {
    std::weak_ptr<State> weak = state_;
    ServiceThread::post(PlatformSettings::get().callbackDelaySeconds, [weak] {
        auto s = weak.lock();
        if (!s) return;
        bool required, formDue;
        {
            std::lock_guard lock(s->mutex);
            // Geography 1 forces consent on and 2 forces it off, even when consent.required is
            // true; any other value leaves the decision to that setting.
            required = s->geography == 1 || (s->geography != 2 && PlatformSettings::get().consent.required);
            s->required = required;
            s->infoUpdated = true;
            // An answer from an earlier launch suppresses the form although consent is still
            // required.
            formDue = required && !s->answered;
            s->formLoaded = formDue;
            s->knownNotRequired = !required;
        }
        // Read again before writing so that answered and personalised survive; only notRequired
        // changes here.
        Stored stored = readStored();
        stored.notRequired = !required;
        writeStored(stored);
        s->callbacks->onConsentInfoUpdated(required);
        if (formDue) s->callbacks->onConsentFormLoaded(Required);
    });
}

bool ConsentService::canRequestAds() const {
    std::lock_guard lock(state_->mutex);
    // An answer of either kind is enough. Without one, the service's reply decides once it is in,
    // and until then the memory of a previous launch does: a player known not to need consent can
    // get adverts before create has answered, a new player can't.
    return state_->answered || (state_->infoUpdated ? !state_->required : state_->knownNotRequired);
}

bool ConsentService::shouldShowConsentForm() const {
    std::lock_guard lock(state_->mutex);
    return state_->formLoaded && !state_->answered && !state_->formOpen;
}

bool ConsentService::canUpdateConsentStatus() const {
    std::lock_guard lock(state_->mutex);
    // Until the service has answered, the status may still change; after, only where
    // consent is required can the player revisit it.
    return !state_->infoUpdated || state_->required;
}

void ConsentService::showConsentForm() {
    {
        std::lock_guard lock(state_->mutex);
        // Only a form that is already open is refused. formLoaded isn't checked, so a player who
        // has answered can open the form again and change the choice.
        if (state_->formOpen) return;
        state_->formOpen = true;
    }
    if (state_->verbose) engine::Log::info("ConsentService: showing the consent form");
    std::weak_ptr<State> weak = state_;
    ServiceOverlay::current().presentConsentForm([weak](bool accepted) {
        auto s = weak.lock();
        if (!s) return;
        Stored stored = readStored();
        stored.answered = true;
        stored.personalised = accepted;
        writeStored(stored);
        {
            std::lock_guard lock(s->mutex);
            s->answered = true;
            s->formOpen = false;
            s->formLoaded = false;
        }
        s->callbacks->onConsentFormClosed();
    });
}

}  // namespace platform
