#pragma once
// One simulated advert object: a banner, an interstitial or a rewarded video, as the phone's
// advert classes offer them. It loads when created and again after each full-screen show;
// whether a load fills, and how a show ends, follow platform.json's "ads" object. Callbacks
// come on the service thread; every call may be made from any thread.
#include <memory>
#include <string>

#include "platform/ads/AdCallbacks.h"
#include "platform/core/ServiceOverlay.h"

namespace platform {

class AdUnit {
public:
    AdUnit(AdvertKind kind, std::shared_ptr<AdCallbacks> callbacks);
    ~AdUnit();
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    void setData(const std::string& unitKey, int orientation = 0, int width = 0, int position = 0);
    void create();
    bool isReady() const;
    void show();
    // Banners only.
    void hide();
    int getHeightInPixels() const;
    void reShowBanner();
    void setPosition(int position);
    bool isVisible() const;
    void destroy();

    const std::string& unitKey() const;
    int position() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace platform
