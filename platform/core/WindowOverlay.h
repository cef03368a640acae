#pragma once
// The services' screens in the game's window: a full-screen advert that the player closes (a
// rewarded one pays only when its countdown has run out) and the consent form. Built on the
// UI canvas above everything else; the service's request arrives on its thread and the panel
// is made on the main thread.
#include "platform/core/ServiceOverlay.h"

namespace platform {

class WindowOverlay final : public ServiceOverlay {
public:
    void presentAdvert(AdvertKind kind, double seconds, std::function<void(bool watchedToEnd)> done) override;
    void presentConsentForm(std::function<void(bool accepted)> done) override;

    static constexpr int kSortingOrder = 1000;
    static constexpr const char* kObjectName = "ServiceOverlay";
};

}  // namespace platform
