#pragma once
// Reads a rider or board catalogue (resources/Profile/*.json) and checks it where it enters:
// rows present, row 0 free (the fallback for an unknown id), ids and unlock keys unique and
// clear of the profile's own keys. A price above 0 is coins, 0 or less gems.
// Errors name the file, the row and the field.
//
// Format: { "version": 1, "rows": [ { "name", "<idField>", "unlockKey", "price",
//   "priceIsVideos", "freeRevives", "saveType": "Unsecure"|"BasicScramble", "charSprite",
//   "rankSprite", ["leaderboardSprite"], "<modelField>" }, ... ] }
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/profile/CatalogueRow.h"

struct CatalogueFormat {
    std::string_view idField;     // "characterId" or "boardId"
    std::string_view modelField;  // "characterObject" or "boardObject"
};

class CatalogueLoader {
public:
    static constexpr int kVersion = 1;

    static engine::Result<std::vector<CatalogueRow>> Parse(std::string_view text, std::string_view source,
                                                           const CatalogueFormat& format);
    // Loads the resource at path (relative to resources/, with or without ".json").
    static engine::Result<std::vector<CatalogueRow>> Load(std::string_view path, const CatalogueFormat& format);
};
