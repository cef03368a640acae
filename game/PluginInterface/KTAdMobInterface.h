#pragma once
// The advert bridge's working component, on the persistent object "KTAdMobManager": the
// banner, interstitial and rewarded handles over the phone's advert objects. Service callbacks
// arrive on the service thread; the loaded/open flags they touch are atomics, everything else
// is handed to the main thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/PluginInterface/KTAdMobIMediationUnit.h"

namespace platform {
class AdUnit;
}

namespace PluginInterface {

enum class KTAdMobCreationStatus { NotCreated = 0, InProgress = 1, Created = 2 };

class KTAdMobInterface : public engine::ComponentT<KTAdMobInterface> {
public:
    enum class LoadingStage { NotStarted = 0, InProgress = 1, Loaded = 2 };

    class KTBanner {
    public:
        void Show();
        void Hide();
        bool IsBannerShowing() const { return isBannerShowing_; }
        bool IsLoaded() const { return isLoaded_; }
        float GetRawHeight();
        // With r = canvas height / screen height: r + height x r once a banner height is known, else 0.
        float GetNonPaddedHeight(float canvasHeight);
        float GetPaddedHeight(float canvasHeight, float labelHeight);
        std::function<void()> BannerShown;

    private:
        friend class KTAdMobInterface;
        KTAdMobInterface* owner_ = nullptr;
        std::unique_ptr<platform::AdUnit> advert_;
        engine::RoutineHandle showRoutine_;
        std::atomic<bool> isLoaded_{false};
        bool isBannerShowing_ = false;
        int bannerHeight_ = 0;
    };

    class KTInterstitial {
    public:
        bool IsReady() const;
        void Show();
        bool IsOpen() const { return isOpen_; }

    private:
        friend class KTAdMobInterface;
        KTAdMobInterface* owner_ = nullptr;
        std::unique_ptr<platform::AdUnit> advert_;
        std::atomic<bool> isOpen_{false};
    };

    class KTRewarded {
    public:
        bool IsReady() const;
        // Every call ends in exactly one of onComplete (reward earned) or onFail; a call while
        // another show is pending fails at once.
        void Show(const std::string& placement, std::function<void()> onComplete, std::function<void()> onFail);
        bool AdvertOpen() const { return advertOpen_; }
        // A show was asked for and has not been answered yet (loading, in front, or closing).
        bool Pending() const { return pendingOutcome_; }
        LoadingStage Stage() const { return onAdvertLoaded_; }

    private:
        friend class KTAdMobInterface;
        friend class KTAdMobManager;
        void VideoComplete();
        void VideoFailed();
        engine::Routine WaitAndShow();
        KTAdMobInterface* owner_ = nullptr;
        std::unique_ptr<platform::AdUnit> advert_;
        std::function<void()> rewardedAdCompleteCallback, rewardedAdFailedCallback;
        std::vector<std::function<void(const std::string&)>> rewardedAdEarnedRewardCallback;
        std::atomic<bool> advertOpen_{false};
        std::atomic<LoadingStage> onAdvertLoaded_{LoadingStage::NotStarted};
        std::string rewardedPlacement;
        bool pendingOutcome_ = false;
        uint64_t showNumber_ = 0;  // which show a wait routine serves
    };

    KTAdMobInterface();
    KTAdMobInterface(const KTAdMobInterface&);
    ~KTAdMobInterface() override;

    static KTAdMobInterface* Instance;
    static std::string GetErrorCodeReason(int code);

    KTAdMobCreationStatus AdsCreated = KTAdMobCreationStatus::NotCreated;
    KTBanner Banner;
    KTInterstitial Interstitial;
    KTRewarded Rewarded;
    std::function<void(bool)> advertBlockerAction;
    std::vector<std::function<void(bool)>> bannerLabelAction;
    std::vector<std::function<void()>> fullscreenAdvertOpening, fullscreenAdvertClosing;
    std::function<void()> paidAdImpressionAction;
    std::atomic<bool> startStaggeredCreation{false};
    std::vector<std::shared_ptr<KTAdMobIMediationUnit>> mediationAdapters;

    void Create(std::vector<std::shared_ptr<KTAdMobIMediationUnit>> units);
    void UpdateConsent();

protected:
    void awake() override;
    void onDestroy() override;
    void onApplicationFocus(bool hasFocus) override;

private:
    engine::Routine CreationRoutine();
    engine::Routine BannerShowRoutine();
    engine::Routine InterstitialShowRoutine();
    void BlockAdverts(bool block) {
        if (advertBlockerAction) advertBlockerAction(block);
    }

public:
    // Service callbacks, on the main thread.
    void RunOpeningListeners();
    void RunClosingListeners();
    void InterstitialEnded();
    void RewardedOpened();
    void RewardedEarned();
    void RewardedClosed();
    void RewardedShowFailed();
};

}  // namespace PluginInterface
