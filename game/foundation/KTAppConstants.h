#pragma once
// Identifiers of outside accounts and store editions. This build talks to no outside
// account, so the texts are empty; nothing in the game reads them.
class KTAppConstants {
public:
    enum class VideoRewardKind { CoinDoubler = 0, EndOfLevel = 1, MainMenuGem = 2, MysteryCard = 3 };

    static constexpr int AdNetworkPrimary = 0;
    static constexpr int AdNetworkSecondary = 1;
    static constexpr int PreferredPictureSize = 64;
    static constexpr bool UseSecondAndroidStore = false;
    static constexpr const char* BackendAddress = "";
    static constexpr const char* SocialAppId = "";
    static constexpr const char* StoreLink = "";

    KTAppConstants() = default;
};
