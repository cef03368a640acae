#pragma once
namespace PluginInterface {

// A video-network mediation unit that the advert bridge passes consent to.
class KTAdMobIMediationUnit {
public:
    virtual ~KTAdMobIMediationUnit() = default;
    virtual void SetConsent() = 0;
};

}  // namespace PluginInterface
