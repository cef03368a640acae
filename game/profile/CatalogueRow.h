#pragma once
// What a rider row and a board row share: display data, price and the stored ownership.
// Ownership lives in the profile under unlockKey (1 when owned) and unlockKey + "Video"
// (adverts watched), plain or tamper-checked as saveType says. A row's saveType is frozen once
// shipped: reading an owned item with the other encoding would lock it again.
#include <string>

enum class CatalogueSaveType : int {
    Unsecure = 0,       // plain integers
    BasicScramble = 1,  // tamper-checked integers
};

struct CatalogueRow {
    std::string name;
    std::string unlockKey;
    int id = 0;
    int price = 0;  // above 0 coins, 0 or less gems (by its size); adverts when priceIsVideos
    int freeRevives = 0;
    bool priceIsVideos = false;
    CatalogueSaveType saveType = CatalogueSaveType::BasicScramble;
    std::string charSprite;         // resource paths of the pictures
    std::string rankSprite;
    std::string leaderboardSprite;  // riders only
    std::string modelTemplate;      // resource path of the model template

    // Owned only once something stored 1 for it, even at price 0: the first-play screen and
    // the onboarding claim the free rows themselves.
    bool IsUnlocked() const;
    void Unlock() const;
    int VideoProgress() const;
    // Adds one watched advert; true when the count has reached the price.
    bool AddVideoCount() const;
    std::string VideoKey() const { return unlockKey + "Video"; }
};
