#pragma once
// What the simulated services put in front of the player: a full-screen advert and the consent
// form. Headless runs use the built-in stand-in, which "watches" an advert for
// ads.showSeconds and answers the form after consent.answerSeconds; the windowed game installs
// an overlay that draws them and lets the player close them.
#include <functional>

namespace platform {

enum class AdvertKind { Banner, Interstitial, Rewarded };

class ServiceOverlay {
public:
    virtual ~ServiceOverlay() = default;
    // `done(watchedToEnd)` is called once, on any thread, when the advert is gone.
    virtual void presentAdvert(AdvertKind kind, double seconds, std::function<void(bool watchedToEnd)> done) = 0;
    // `done(accepted)` is called once, on any thread, when the player has answered.
    virtual void presentConsentForm(std::function<void(bool accepted)> done) = 0;

    // The installed overlay (not owned), or the headless stand-in when none is.
    static ServiceOverlay& current();
    static void install(ServiceOverlay* overlay);
};

}  // namespace platform
