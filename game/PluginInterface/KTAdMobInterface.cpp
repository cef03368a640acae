/*
 * Connects the game's banner, interstitial and rewarded adverts to the platform's advert service.
 * Create() starts a routine that waits for the service's ready flag and then creates the enabled
 * units one after another. Unit callbacks write a few atomic flags directly and send their other
 * work through onMain(), where the bridge runs listeners and settles the show. A fullscreen show
 * turns the advert blocker on, so each way a show can end has to reach the handler that turns it
 * off again.
 */
#include "game/PluginInterface/KTAdMobInterface.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "game/PluginInterface/AgeVerification.h"
#include "game/PluginInterface/KTAdMobData.h"
#include "game/PluginInterface/RuntimeUtility.h"
#include "platform/ads/AdService.h"
#include "platform/ads/AdUnit.h"
#include "platform/core/PlatformSettings.h"

namespace PluginInterface {

KTAdMobInterface* KTAdMobInterface::Instance = nullptr;

namespace {
void verbose(const std::string& line) {
    if (KTAdMobData::Instance().verboseLogging) engine::Log::info(line);
}

// Runs `f` on the main thread with the live bridge, if there still is one then.
template <typename F>
void onMain(F f) {
    // Instance is read when the action runs, not when it is queued. If the bridge is destroyed in
    // between, the whole action is dropped, its log line included.
    RuntimeUtility::AddThreadSafeAction([f = std::move(f)] {
        if (KTAdMobInterface::Instance) f(*KTAdMobInterface::Instance);
    });
}

// With code 3 and the message "No fill" the text ends in "3", a line break and "Message: No fill".
std::string failureText(const char* prefix, int code, const std::string& message) {
    return std::string(prefix) + std::to_string(code) + "\nMessage: " + message;
}

// Holds a reference to the load flag inside the bridge's Banner, so these callbacks must not run
// once the bridge is gone.
class BannerCallbacks final : public platform::AdCallbacks {
public:
    explicit BannerCallbacks(std::atomic<bool>& loaded) : loaded_(loaded) {}
    void onAdLoaded() override { loaded_ = true; }
    void onAdFailedToLoad(int code, const std::string& message) override {
        loaded_ = false;
        onMain([code, message](KTAdMobInterface&) {
            engine::Log::error(failureText("KTAdMob:: Banner: HandleOnFailedToLoad. Error Code ", code, message));
        });
    }
    void onPaidImpression() override {
        onMain([](KTAdMobInterface& b) {
            if (b.paidAdImpressionAction) b.paidAdImpressionAction();
        });
    }

private:
    std::atomic<bool>& loaded_;
};

// Keeps no load flag, since IsReady() asks the unit itself. A failed show ends through
// InterstitialEnded() just like a close; otherwise the blocker would stay on and isOpen_ would
// refuse later shows.
class InterstitialCallbacks final : public platform::AdCallbacks {
public:
    void onAdFailedToLoad(int code, const std::string& message) override {
        onMain([code, message](KTAdMobInterface&) {
            engine::Log::error(failureText("KTAdMob:: Interstitial: handleOnFailedToLoad. Error Code ", code, message));
        });
    }
    void onAdOpened() override {
        onMain([](KTAdMobInterface& b) { b.RunOpeningListeners(); });
    }
    void onAdClosed() override {
        onMain([](KTAdMobInterface& b) { b.InterstitialEnded(); });
    }
    void onAdFailedToShow(int code, const std::string& reason) override {
        onMain([code, reason](KTAdMobInterface& b) {
            engine::Log::error(failureText("KTAdMob:: Interstitial: handleOnFailedToShow. Error Code ", code, reason));
            b.InterstitialEnded();
        });
    }
};

class RewardedCallbacks final : public platform::AdCallbacks {
public:
    explicit RewardedCallbacks(std::atomic<KTAdMobInterface::LoadingStage>& stage, std::atomic<bool>& open)
        : stage_(stage), open_(open) {}
    // Written directly, without the main-thread queue, because WaitAndShow() polls this stage once
    // per frame.
    void onAdLoaded() override { stage_ = KTAdMobInterface::LoadingStage::Loaded; }
    void onAdFailedToLoad(int code, const std::string& message) override {
        // NotStarted sends the next WaitAndShow() through its online check first, which InProgress
        // would skip.
        stage_ = KTAdMobInterface::LoadingStage::NotStarted;
        onMain([code, message](KTAdMobInterface&) {
            engine::Log::error(failureText("KTAdMob:: Rewarded: HandleOnFailedToLoad. Error Code ", code, message));
        });
    }
    void onAdOpened() override {
        onMain([](KTAdMobInterface& b) { b.RewardedOpened(); });
    }
    void onAdComplete() override {
        onMain([](KTAdMobInterface& b) { b.RewardedEarned(); });
    }
    void onAdClosed() override {
        open_ = false;
        // The next video starts loading as soon as one is closed.
        stage_ = KTAdMobInterface::LoadingStage::InProgress;
        onMain([](KTAdMobInterface& b) { b.RewardedClosed(); });
    }
    void onAdFailedToShow(int code, const std::string& reason) override {
        onMain([code, reason](KTAdMobInterface& b) {
            engine::Log::error(failureText("KTAdMob:: Rewarded: HandleFailedToShow. Error Code ", code, reason));
            b.RewardedShowFailed();
        });
    }

private:
    std::atomic<KTAdMobInterface::LoadingStage>& stage_;
    std::atomic<bool>& open_;
};
}  // namespace

KTAdMobInterface::KTAdMobInterface() {
    // The three parts start routines and switch the blocker through owner_, so it is set before
    // any of them can be used.
    Banner.owner_ = this;
    Interstitial.owner_ = this;
    Rewarded.owner_ = this;
}
// A copy is a fresh bridge whose parts point to itself. Copying the members would leave owner_
// pointing at the source object.
KTAdMobInterface::KTAdMobInterface(const KTAdMobInterface&) : KTAdMobInterface() {}
KTAdMobInterface::~KTAdMobInterface() = default;

std::string KTAdMobInterface::GetErrorCodeReason(int code) {
    static const char* const kReasons[] = {"0 - INTERNAL_ERROR", "1 - INVALID_REQUEST", "2 - NETWORK_ERROR",
                                           "3 - NO_FILL",        "4 - UNKNOWN_ERROR",   "5 - UNKNOWN_ERROR",
                                           "6 - UNKNOWN_ERROR",  "7 - UNKNOWN_ERROR",   "8 - APP_ID_MISSING",
                                           "9 - MEDIATION_NO_FILL", "10 - REQUEST_ID_MISMATCH"};
    // Guards the eleven-entry table: 3 gives "3 - NO_FILL", while 12 gives "12 - UNKNOWN_REASON".
    if (code >= 0 && code <= 10) return kReasons[code];
    return std::to_string(code) + " - UNKNOWN_REASON";
}

void KTAdMobInterface::awake() {
    Instance = this;
    // Captures no pointer, because the listener list outlives this object; after destruction the
    // call finds no Instance and does nothing.
    AgeVerification::AddListenerAgeUpdated([] {
        if (KTAdMobInterface::Instance) KTAdMobInterface::Instance->UpdateConsent();
    });
}

void KTAdMobInterface::onDestroy() {
    // If a newer bridge has already taken over Instance, destroying the older one leaves it
    // registered.
    if (Instance == this) Instance = nullptr;
}

void KTAdMobInterface::Create(std::vector<std::shared_ptr<KTAdMobIMediationUnit>> units) {
    AdsCreated = KTAdMobCreationStatus::InProgress;
    // Cleared before initialise() is called, so a ready callback that arrives at once is kept.
    // Clearing it later could leave the creation routine waiting forever.
    startStaggeredCreation = false;
    startRoutine(CreationRoutine());
    // Stored before UpdateConsent(), which passes consent on to these units.
    mediationAdapters = std::move(units);
    UpdateConsent();
    platform::AdService::initialise(KTAdMobData::Instance().verboseLogging, [] {
        // Only a flag crosses threads here; the creation routine polls it.
        if (KTAdMobInterface::Instance) KTAdMobInterface::Instance->startStaggeredCreation = true;
    });
}

engine::Routine KTAdMobInterface::CreationRoutine() {
    while (!startStaggeredCreation) co_await engine::NextFrame{};
    // This reference is held across the waits below, so the settings must not be Reset() while the
    // routine runs.
    const KTAdMobData& data = KTAdMobData::Instance();
    if (data.useRewardedAdverts) {
        Rewarded.advert_ = std::make_unique<platform::AdUnit>(
            platform::AdvertKind::Rewarded, std::make_shared<RewardedCallbacks>(Rewarded.onAdvertLoaded_, Rewarded.advertOpen_));
        Rewarded.advert_->setData(data.RewardedKey());
        // Set before create(), so that a load result coming back at once is not overwritten with
        // InProgress.
        Rewarded.onAdvertLoaded_ = LoadingStage::InProgress;
        Rewarded.advert_->create();
    }
    co_await engine::WaitSeconds{1.0f};
    if (data.useBannerAdverts) {
        Banner.advert_ = std::make_unique<platform::AdUnit>(platform::AdvertKind::Banner,
                                                            std::make_shared<BannerCallbacks>(Banner.isLoaded_));
        const int width = data.useFullWidthBanners ? -1 : data.customBannerWidthInPixels;
        Banner.advert_->setData(data.BannerKey(), data.bannerAdOrientation, width, static_cast<int>(data.bannerAdPosition));
        Banner.advert_->create();
    }
    co_await engine::WaitSeconds{1.0f};
    if (data.useInterstitialAdverts) {
        Interstitial.advert_ =
            std::make_unique<platform::AdUnit>(platform::AdvertKind::Interstitial, std::make_shared<InterstitialCallbacks>());
        Interstitial.advert_->setData(data.InterstitialKey());
        Interstitial.advert_->create();
    }
    co_await engine::WaitSeconds{0.5f};
    AdsCreated = KTAdMobCreationStatus::Created;
}

// Sends the EU flag, age and test devices together, read afresh on each call. Create() and the age
// listener call it; a change to "IsInEU" alone does not trigger it.
void KTAdMobInterface::UpdateConsent() {
    std::vector<std::string> devices;
    for (const auto& id : KTAdMobData::Instance().testDeviceIds)
        if (!id.empty()) devices.push_back(id);
    platform::AdService::setRequestConfig(engine::PlayerPrefs::getInt("IsInEU", 0) == 1, AgeVerification::SelectedAge(),
                                          devices);
    for (auto& unit : mediationAdapters)
        if (unit) unit->SetConsent();
}

void KTAdMobInterface::onApplicationFocus(bool hasFocus) {
    if (!hasFocus || !Banner.isBannerShowing_) return;
    // The banner is looked up again when the queued action runs, as the bridge may be gone by
    // then.
    RuntimeUtility::AddThreadSafeAction([] {
        if (auto* b = KTAdMobInterface::Instance)
            if (b->Banner.advert_) b->Banner.advert_->reShowBanner();
    });
}

void KTAdMobInterface::RunOpeningListeners() {
    // Runs over a copy, so a listener may change the list; the change counts from the next advert.
    auto listeners = fullscreenAdvertOpening;
    for (auto& l : listeners) l();
}

void KTAdMobInterface::RunClosingListeners() {
    auto listeners = fullscreenAdvertClosing;
    for (auto& l : listeners) l();
}

// isOpen_ is reset last, so an interstitial Show() called from a closing listener is ignored.
void KTAdMobInterface::InterstitialEnded() {
    RunClosingListeners();
    BlockAdverts(false);
    Interstitial.isOpen_ = false;
}

void KTAdMobInterface::RewardedOpened() {
    RunOpeningListeners();
    Rewarded.advertOpen_ = true;
}

void KTAdMobInterface::RewardedEarned() {
    // A reward belongs to the pending show; one that arrives with none pending (a second
    // completion of the same video) pays nothing.
    if (!Rewarded.pendingOutcome_) return;
    // These listeners run before VideoComplete(), while the show is still pending, so a rewarded
    // Show() from one of them fails at once.
    auto listeners = Rewarded.rewardedAdEarnedRewardCallback;
    for (auto& l : listeners) l(Rewarded.rewardedPlacement);
    Rewarded.VideoComplete();
}

// After an earned reward pendingOutcome_ is normally false already, so the close runs the closing
// listeners and reports no second outcome.
void KTAdMobInterface::RewardedClosed() {
    Rewarded.advertOpen_ = false;
    RunClosingListeners();
    // Closed before the reward was earned: the screen that asked hears a failure, not nothing.
    if (Rewarded.pendingOutcome_) Rewarded.VideoFailed();
}

void KTAdMobInterface::RewardedShowFailed() { Rewarded.VideoFailed(); }

// --- banner ---

void KTAdMobInterface::KTBanner::Show() {
    // A call made before the unit exists is dropped, not remembered for later.
    if (isBannerShowing_ || !advert_) return;
    // Replaces a routine that is still waiting, so repeated calls do not show the banner several
    // times.
    owner_->stopRoutine(showRoutine_);
    showRoutine_ = owner_->startRoutine(owner_->BannerShowRoutine());
}

// Waits for an open interstitial to end and then tests the load flag once. A banner that is not
// loaded at that moment is not retried; it takes another Show().
engine::Routine KTAdMobInterface::BannerShowRoutine() {
    co_await engine::NextFrame{};
    while (Interstitial.IsOpen()) co_await engine::NextFrame{};
    if (!Banner.isLoaded_) {
        verbose("KTAdMob:: Banner: Banner not loaded. Not showing.");
        co_return;
    }
    for (auto& l : std::vector(bannerLabelAction)) l(true);
    Banner.advert_->show();
    Banner.isBannerShowing_ = true;
    if (Banner.BannerShown) Banner.BannerShown();
}

void KTAdMobInterface::KTBanner::Hide() {
    for (auto& l : std::vector(owner_->bannerLabelAction)) l(false);
    if (!advert_) {
        verbose("KTAdMob:: Banner: Banner NULL. Cannot hide.");
        return;
    }
    // Also cancels a Show() that is still waiting, which would otherwise bring the banner back
    // after this call.
    owner_->stopRoutine(showRoutine_);
    advert_->hide();
    isBannerShowing_ = false;
}

float KTAdMobInterface::KTBanner::GetRawHeight() {
    // A positive height is kept for later calls; until there is one, the unit is asked again each
    // time.
    if (bannerHeight_ <= 0 && advert_) bannerHeight_ = advert_->getHeightInPixels();
    return static_cast<float>(bannerHeight_);
}

// Converts screen pixels to canvas units and adds one pixel's worth. With a canvas height of 960
// on a 1920-pixel screen r is 0.5, so a 100-pixel banner gives 50 + 0.5 = 50.5. Without a banner
// height the result is 0.
float KTAdMobInterface::KTBanner::GetNonPaddedHeight(float canvasHeight) {
    const float r = canvasHeight / static_cast<float>(engine::Screen::height());
    const float h = GetRawHeight() * r;
    return h > 0 ? r + h : 0.0f;
}

float KTAdMobInterface::KTBanner::GetPaddedHeight(float canvasHeight, float labelHeight) {
    const float r = canvasHeight / static_cast<float>(engine::Screen::height());
    const float h = GetRawHeight() * r;
    // The label counts only when the banner has a height: 50.5 from the case above becomes 70.5
    // with a label of 20, but no banner gives 0, not 20.
    return h > 0 ? r + h + labelHeight : 0.0f;
}

// --- interstitial ---

bool KTAdMobInterface::KTInterstitial::IsReady() const { return advert_ && advert_->isReady(); }

void KTAdMobInterface::KTInterstitial::Show() {
    // One at a time: a second show while one is open would present the advert twice.
    if (!IsReady() || isOpen_) return;
    owner_->startRoutine(owner_->InterstitialShowRoutine());
}

// Sets the blocker and isOpen_ before presenting, since InterstitialEnded() undoes both once the
// advert closes or fails to show.
engine::Routine KTAdMobInterface::InterstitialShowRoutine() {
    BlockAdverts(true);
    Interstitial.isOpen_ = true;
    Interstitial.advert_->show();
    co_return;
}

// --- rewarded ---

bool KTAdMobInterface::KTRewarded::IsReady() const { return advert_ && advert_->isReady(); }

void KTAdMobInterface::KTRewarded::Show(const std::string& placement, std::function<void()> onComplete,
                                         std::function<void()> onFail) {
    // One show at a time: a second show (a double tap) while one is pending must neither
    // present the advert again nor take the pending show's outcome; it fails at once and
    // leaves the pending show, and the advert blocker, as they are.
    if (pendingOutcome_) {
        if (onFail) onFail();
        return;
    }
    owner_->BlockAdverts(true);
    rewardedAdCompleteCallback = std::move(onComplete);
    rewardedAdFailedCallback = std::move(onFail);
    rewardedPlacement = placement;
    pendingOutcome_ = true;
    ++showNumber_;
    // A ready advert is shown at once and an enabled one that is not ready gets a limited wait.
    // With rewarded adverts turned off the show fails immediately, and VideoFailed() releases the
    // blocker taken above.
    if (IsReady()) {
        advert_->show();
    } else if (KTAdMobData::Instance().useRewardedAdverts) {
        owner_->startRoutine(WaitAndShow());
    } else {
        VideoFailed();
    }
}

engine::Routine KTAdMobInterface::KTRewarded::WaitAndShow() {
    // The wait belongs to one show: once that show has ended some other way, it must neither
    // present the advert nor fail a later show.
    const uint64_t show = showNumber_;
    const auto stillMine = [this, show] { return pendingOutcome_ && showNumber_ == show; };
    // A load already in progress skips the online check. Otherwise the connection is tested every
    // 0.5 seconds, and the eighth wait reaches 4.0 and fails the show.
    if (onAdvertLoaded_ != LoadingStage::InProgress) {
        float offline = 0;
        while (!platform::PlatformSettings::get().online) {
            co_await engine::WaitSeconds{0.5f};
            if (!stillMine()) co_return;
            offline += 0.5f;
            if (offline >= 4.0f) {
                VideoFailed();
                co_return;
            }
        }
    }
    // The load wait has its own 4 seconds: a device that comes online after 3.5 seconds still gets
    // the full time here.
    float waited = 0;
    while (waited < 4.0f) {
        if (onAdvertLoaded_ == LoadingStage::Loaded && advert_) {
            // The show stays pending after this; its outcome arrives through RewardedEarned(),
            // RewardedClosed() or RewardedShowFailed().
            advert_->show();
            co_return;
        }
        co_await engine::NextFrame{};
        if (!stillMine()) co_return;
        waited += engine::Time::deltaTime();
    }
    verbose("KTAdMob:: Rewarded: Couldn't wait any longer. This attempt is classified a failure");
    VideoFailed();
}

void KTAdMobInterface::KTRewarded::VideoComplete() {
    if (!pendingOutcome_) return;
    // Cleared before the callback runs, so another completion or failure of the same show returns
    // at the check above and one show reports one outcome.
    pendingOutcome_ = false;
    auto cb = std::move(rewardedAdCompleteCallback);
    rewardedAdCompleteCallback = nullptr;
    rewardedAdFailedCallback = nullptr;
    if (cb) cb();
    owner_->BlockAdverts(false);
}

void KTAdMobInterface::KTRewarded::VideoFailed() {
    if (!pendingOutcome_) return;
    pendingOutcome_ = false;
    // Moved out first, so both stored callbacks are already empty when the caller's code runs.
    auto cb = std::move(rewardedAdFailedCallback);
    rewardedAdCompleteCallback = nullptr;
    rewardedAdFailedCallback = nullptr;
    if (cb) cb();
    owner_->BlockAdverts(false);
}

}  // namespace PluginInterface
