/*
 * Chooses which overlay the services talk to: the installed one, or else a built-in one that draws
 * nothing and answers through the service thread after a delay from the settings.
 */
#include "platform/core/ServiceOverlay.h"

#include <atomic>

#include "platform/core/PlatformSettings.h"
#include "platform/core/ServiceThread.h"

namespace platform {

namespace {
class HeadlessOverlay final : public ServiceOverlay {
public:
    void presentAdvert(AdvertKind, double seconds, std::function<void(bool)> done) override {
        // Read at the request, not when the task runs, so a later settings change doesn't alter
        // this advert. A 30 s advert closed early answers false after 15 s.
        const bool early = PlatformSettings::get().ads.closeEarly;
        // Closed early: the player gave up halfway through.
        ServiceThread::post(early ? seconds / 2 : seconds, [done = std::move(done), early] { done(!early); });
    }
    void presentConsentForm(std::function<void(bool)> done) override {
        const auto& c = PlatformSettings::get().consent;
        ServiceThread::post(c.answerSeconds, [done = std::move(done), accept = c.accept] { done(accept); });
    }
};

std::atomic<ServiceOverlay*> gInstalled{nullptr};
}  // namespace

ServiceOverlay& ServiceOverlay::current() {
    static HeadlessOverlay headless;
    ServiceOverlay* o = gInstalled.load();
    return o ? *o : headless;
}

void ServiceOverlay::install(ServiceOverlay* overlay) { gInstalled = overlay; }

}  // namespace platform
