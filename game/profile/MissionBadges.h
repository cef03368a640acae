#pragma once
// The rank badges of the missions panel: which badge picture shows at which rank level.
// Authored in "Missions/MissionBadges"; sprites are texture paths under resources/.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Result.h"

class MissionBadges : public engine::ComponentT<MissionBadges> {
public:
    struct Badge {
        std::vector<int> LevelsShownAt;
        std::string badgeSprite;
    };

    static constexpr const char* DefaultBadgesPath = "Missions/MissionBadges";

    // Loads DefaultBadgesPath (a load error is logged and leaves no badges).
    MissionBadges();
    MissionBadges(std::vector<Badge> badges, std::string moreComingSoonSprite);

    static MissionBadges* Instance;

    std::string moreComingSoon;
    std::vector<Badge> AllBadges;
    std::map<int, std::string> badgeToLevel;  // built at start

    // The badge of that level, or moreComingSoon when none lists it (or before start).
    const std::string& GetBadgeAtLevel(int level) const;

    struct BadgeTable {
        std::vector<Badge> badges;
        std::string moreComingSoon;
    };
    // {"version": 1, "moreComingSoon": path, "badges": [{"sprite": path, "levels": [ints]}]}
    static engine::Result<BadgeTable> ParseBadges(std::string_view text, std::string_view source);

    static void Reset() { Instance = nullptr; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};
