/*
 * Holds the advert settings with their defaults and chooses between configured and test keys. The
 * shared copy comes from Instance().
 */
#pragma once
// Settings asset "AdMobSettings".
#include <string>
#include <vector>

namespace PluginInterface {

// The settings asset stores these numbers and the advert bridge hands them to the banner unit as
// ints, so existing values must keep their meaning. A new one also needs the loader's range check
// of -1 to 6 widened.
enum class BannerAdPosition { Custom = -1, Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

struct KTAdMobData {
    std::string androidAppId;
    std::string androidBannerKey, androidInterstitialKey, androidRewardedKey;
    bool useBannerAdverts = true;
    bool useInterstitialAdverts = true;
    bool useRewardedAdverts = true;
    bool verboseLogging = false;
    bool useFullWidthBanners = true;
    bool useTestAds = false;
    // Counts only with useFullWidthBanners off; with it on, the bridge passes -1 as the width.
    int customBannerWidthInPixels = 0;
    BannerAdPosition bannerAdPosition = BannerAdPosition::Bottom;
    int bannerAdOrientation = 0;
    int editorAdShowSetting = 0;
    std::vector<std::string> testDeviceIds;

    // Test keys of the advert service, used in place of the configured ones with useTestAds.
    static constexpr const char* kTestBannerKey = "test/banner";
    static constexpr const char* kTestInterstitialKey = "test/interstitial";
    static constexpr const char* kTestRewardedKey = "test/rewarded";

    // With useTestAds on, a configured key is ignored even when it is filled in.
    std::string BannerKey() const { return useTestAds ? kTestBannerKey : androidBannerKey; }
    std::string InterstitialKey() const { return useTestAds ? kTestInterstitialKey : androidInterstitialKey; }
    std::string RewardedKey() const { return useTestAds ? kTestRewardedKey : androidRewardedKey; }

    static const KTAdMobData& Instance();
    // Tests tune the settings without an asset.
    static void Set(const KTAdMobData& data);
    static void Reset();
};

}  // namespace PluginInterface
