#pragma once
#include "game/PluginInterface/KTAdMobIMediationUnit.h"

namespace PluginInterface {

// The video network's mediation unit. The simulated advert service has no second network, so
// it only records what it was told.
class VideoAdsMediation final : public KTAdMobIMediationUnit {
public:
    VideoAdsMediation();
    void SetConsent() override;
    int ConsentUpdates() const { return consentUpdates_; }

private:
    int consentUpdates_ = 0;
};

}  // namespace PluginInterface
