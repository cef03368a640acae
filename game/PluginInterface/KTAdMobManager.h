#pragma once
// The advert bridge's facade: the game creates the adverts once and then only shows, hides and
// asks. The first call makes the persistent object "KTAdMobManager" holding the bridge.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/PluginInterface/KTAdMobInterface.h"

namespace PluginInterface {

class KTAdMobManager {
public:
    static KTAdMobCreationStatus CreationStatus();
    static void Create(std::vector<std::shared_ptr<KTAdMobIMediationUnit>> mediationAdapters);
    static void UpdateConsent();
    static void AddListenerBannerLabel(std::function<void(bool)> action);
    static void AddListenerAdvertOpening(std::function<void()> action);
    static void AddListenerAdvertClosing(std::function<void()> action);
    static void AddListenerRewardedEarnedReward(std::function<void(const std::string&)> action);
    static void SetAdvertBlockerAction(std::function<void(bool)> action);

    static KTAdMobInterface::KTBanner& Banner();
    static KTAdMobInterface::KTInterstitial& Interstitial();
    static KTAdMobInterface::KTRewarded& Rewarded();
    // A full-screen advert is on its way or in front: a rewarded show asked for and not yet
    // answered, or an interstitial open. Makes no bridge when there is none.
    static bool FullScreenAdvertShowing();

    static void Reset();

private:
    static KTAdMobInterface& Bridge();
};

}  // namespace PluginInterface
