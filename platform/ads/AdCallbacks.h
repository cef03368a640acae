#pragma once
// What an advert object tells its owner, on the service thread, as the phone's advert classes
// do. Every method has a do-nothing default.
#include <string>

namespace platform {

class AdCallbacks {
public:
    virtual ~AdCallbacks() = default;
    virtual void onAdLoaded() {}
    virtual void onAdFailedToLoad(int /*code*/, const std::string& /*message*/) {}
    virtual void onAdOpened() {}
    virtual void onAdClosed() {}
    virtual void onAdImpression() {}
    virtual void onPaidImpression() {}
    // Full-screen adverts: an interstitial seen to its end, a rewarded video's reward earned.
    virtual void onAdComplete() {}
    virtual void onAdFailedToShow(int /*code*/, const std::string& /*reason*/) {}
};

}  // namespace platform
