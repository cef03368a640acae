/*
 * Forwards the static facade's calls to one bridge component, which holds the listeners, the
 * advert handles and the creation state. Most calls go through Bridge(), which builds the
 * component on demand, so listeners can be added before Create. FullScreenAdvertShowing and Reset
 * read the Instance pointer directly and so never build a bridge.
 */
#include "game/PluginInterface/KTAdMobManager.h"

#include "engine/core/GameObject.h"

namespace PluginInterface {

KTAdMobInterface& KTAdMobManager::Bridge() {
    // The dereference at the end relies on addComponent waking the component before it returns,
    // because Instance is not assigned here.
    if (!KTAdMobInterface::Instance) {
        engine::GameObject* o = engine::GameObject::create("KTAdMobManager");
        engine::GameObject::dontDestroyOnLoad(o);
        o->addComponent<KTAdMobInterface>();  // sets Instance when it wakes
    }
    return *KTAdMobInterface::Instance;
}

KTAdMobCreationStatus KTAdMobManager::CreationStatus() { return Bridge().AdsCreated; }
void KTAdMobManager::Create(std::vector<std::shared_ptr<KTAdMobIMediationUnit>> units) { Bridge().Create(std::move(units)); }
void KTAdMobManager::UpdateConsent() { Bridge().UpdateConsent(); }
// Listeners are appended without a check for duplicates, and they live in the component, so Reset
// drops them with it.
void KTAdMobManager::AddListenerBannerLabel(std::function<void(bool)> action) {
    Bridge().bannerLabelAction.push_back(std::move(action));
}
void KTAdMobManager::AddListenerAdvertOpening(std::function<void()> action) {
    Bridge().fullscreenAdvertOpening.push_back(std::move(action));
}
void KTAdMobManager::AddListenerAdvertClosing(std::function<void()> action) {
    Bridge().fullscreenAdvertClosing.push_back(std::move(action));
}
void KTAdMobManager::AddListenerRewardedEarnedReward(std::function<void(const std::string&)> action) {
    Bridge().Rewarded.rewardedAdEarnedRewardCallback.push_back(std::move(action));
}
// A single slot, unlike the listener lists: a second call replaces the first action, and an empty
// function turns blocking off because BlockAdverts tests it before calling.
void KTAdMobManager::SetAdvertBlockerAction(std::function<void(bool)> action) {
    Bridge().advertBlockerAction = std::move(action);
}

KTAdMobInterface::KTBanner& KTAdMobManager::Banner() { return Bridge().Banner; }
KTAdMobInterface::KTInterstitial& KTAdMobManager::Interstitial() { return Bridge().Interstitial; }
KTAdMobInterface::KTRewarded& KTAdMobManager::Rewarded() { return Bridge().Rewarded; }

bool KTAdMobManager::FullScreenAdvertShowing() {
    const KTAdMobInterface* b = KTAdMobInterface::Instance;
    return b && (b->Rewarded.Pending() || b->Rewarded.AdvertOpen() || b->Interstitial.IsOpen());
}

void KTAdMobManager::Reset() {
    if (auto* b = KTAdMobInterface::Instance) engine::GameObject::destroyImmediate(&b->gameObject());
    KTAdMobInterface::Instance = nullptr;
}

}  // namespace PluginInterface
