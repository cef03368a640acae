/*
 * Loads the advert settings from their asset on first use and hands out the same cached object
 * afterwards. Set() puts ready-made settings in the cache, and Reset() empties it, so that the
 * next Instance() reads the asset again.
 */
#include "game/PluginInterface/KTAdMobData.h"

#include <optional>

#include "game/PluginInterface/SettingsAsset.h"

namespace PluginInterface {

namespace {
std::optional<KTAdMobData> gInstance;
}

const KTAdMobData& KTAdMobData::Instance() {
    if (!gInstance) {
        // Starts from the struct's defaults and reaches the cache only after the last field has
        // been read.
        KTAdMobData d;
        const char* name = "AdMobSettings";
        const auto a = SettingsAsset::Load(name);
        SettingsAsset::Read(a, name, "androidAppId", d.androidAppId);
        SettingsAsset::Read(a, name, "androidBannerKey", d.androidBannerKey);
        SettingsAsset::Read(a, name, "androidInterstitialKey", d.androidInterstitialKey);
        SettingsAsset::Read(a, name, "androidRewardedKey", d.androidRewardedKey);
        SettingsAsset::Read(a, name, "useBannerAdverts", d.useBannerAdverts);
        SettingsAsset::Read(a, name, "useInterstitialAdverts", d.useInterstitialAdverts);
        SettingsAsset::Read(a, name, "useRewardedAdverts", d.useRewardedAdverts);
        SettingsAsset::Read(a, name, "verboseLogging", d.verboseLogging);
        SettingsAsset::Read(a, name, "useFullWidthBanners", d.useFullWidthBanners);
        SettingsAsset::Read(a, name, "useTestAds", d.useTestAds);
        SettingsAsset::Read(a, name, "customBannerWidthInPixels", d.customBannerWidthInPixels);
        // The enum is read as an int that starts at its default. Only -1 to 6 is taken over: 6
        // gives Center, while 7 leaves Bottom.
        int position = static_cast<int>(d.bannerAdPosition);
        SettingsAsset::Read(a, name, "bannerAdPosition", position);
        if (position >= -1 && position <= 6) d.bannerAdPosition = static_cast<BannerAdPosition>(position);
        SettingsAsset::Read(a, name, "bannerAdOrientation", d.bannerAdOrientation);
        SettingsAsset::Read(a, name, "editorAdShowSetting", d.editorAdShowSetting);
        SettingsAsset::Read(a, name, "testDeviceIds", d.testDeviceIds);
        gInstance = d;
    }
    return *gInstance;
}

void KTAdMobData::Set(const KTAdMobData& data) { gInstance = data; }
// Destroys the cached object, so a reference from Instance() must not be used after this call.
void KTAdMobData::Reset() { gInstance.reset(); }

}  // namespace PluginInterface
