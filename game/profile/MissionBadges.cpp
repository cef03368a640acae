/*
 * Turns a JSON badge table into a lookup from rank level to sprite path. The constructor fills
 * AllBadges and moreComingSoon, either from the parsed resource or from its arguments, and start
 * then flattens the badges into badgeToLevel, which is what GetBadgeAtLevel reads. ParseBadges is
 * all or nothing: the first bad row fails the whole table, so a half-read one never reaches the
 * component.
 */
#include "game/profile/MissionBadges.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

MissionBadges* MissionBadges::Instance = nullptr;

MissionBadges::MissionBadges() {
    auto text = engine::Resources::loadText(DefaultBadgesPath);
    // A failed load is turned into a failed table, so one check below covers both load and parse
    // errors.
    auto table = text ? ParseBadges(*text, DefaultBadgesPath) : engine::Result<BadgeTable>::failure(text.error());
    if (!table) {
        engine::Log::error("MissionBadges: " + table.error());
        return;
    }
    AllBadges = std::move(table->badges);
    moreComingSoon = std::move(table->moreComingSoon);
}

MissionBadges::MissionBadges(std::vector<Badge> badges, std::string moreComingSoonSprite)
    : moreComingSoon(std::move(moreComingSoonSprite)), AllBadges(std::move(badges)) {}

void MissionBadges::awake() { Instance = this; }

void MissionBadges::onDestroy() {
    // If a later component has already taken over Instance in awake, destroying this one must
    // leave that pointer alone.
    if (Instance == this) Instance = nullptr;
}

void MissionBadges::start() {
    badgeToLevel.clear();
    for (const Badge& badge : AllBadges) {
        for (int level : badge.LevelsShownAt) {
            // emplace does not overwrite, so the earlier badge wins: with levels {3, 5} and then
            // {5, 7}, level 5 keeps the first sprite.
            auto [at, added] = badgeToLevel.emplace(level, badge.badgeSprite);
            if (!added) {
                engine::Log::error("MissionBadges: level " + std::to_string(level) + " is listed by both " +
                                   at->second + " and " + badge.badgeSprite + "; keeping " + at->second);
            }
        }
    }
}

const std::string& MissionBadges::GetBadgeAtLevel(int level) const {
    auto it = badgeToLevel.find(level);
    return it == badgeToLevel.end() ? moreComingSoon : it->second;
}

engine::Result<MissionBadges::BadgeTable> MissionBadges::ParseBadges(std::string_view text, std::string_view source) {
    using R = engine::Result<BadgeTable>;
    const std::string where(source);
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return R::failure(where + ": not a JSON object");
    if (!doc.contains("version") || doc["version"] != 1) return R::failure(where + ": \"version\" must be 1");
    BadgeTable table;
    if (!doc.contains("moreComingSoon") || !doc["moreComingSoon"].is_string()) {
        return R::failure(where + ": \"moreComingSoon\" must be a texture path");
    }
    table.moreComingSoon = doc["moreComingSoon"].get<std::string>();
    if (!doc.contains("badges") || !doc["badges"].is_array()) return R::failure(where + ": \"badges\" array missing");
    size_t row = 0;
    for (const auto& b : doc["badges"]) {
        const std::string at = where + ": badges[" + std::to_string(row++) + "]";
        // The contains test must come first, because operator[] on a const json object requires
        // the key to exist.
        if (!b.is_object() || !b.contains("sprite") || !b["sprite"].is_string()) {
            return R::failure(at + ": \"sprite\" must be a texture path");
        }
        Badge badge;
        badge.badgeSprite = b["sprite"].get<std::string>();
        if (!b.contains("levels") || !b["levels"].is_array()) return R::failure(at + ": \"levels\" must be an array of ints");
        for (const auto& l : b["levels"]) {
            // A level written as 3.0 or "3" is rejected too.
            if (!l.is_number_integer()) return R::failure(at + ": \"levels\" must be an array of ints");
            badge.LevelsShownAt.push_back(l.get<int>());
        }
        table.badges.push_back(std::move(badge));
    }
    return table;
}
