/*
 * Turns tile requests into templates: a getter names an asset or a list of the New_York set, and
 * Of or RandomOf checks the theme and fetches the template. The theme and sub-theme are read from
 * GameData on each call, so the same request can give another answer after they change. Callers
 * must expect null, which also comes back when the set is not registered or the asset is not
 * loaded.
 */
#include "game/track/TrixelEnvironmentHelper.h"

#include <vector>

#include "engine/core/Random.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/track/TrixelEnvironmentAssetData.h"
#include "game/track/TrixelEnvironmentSet.h"

using NY = TrixelEnvironmentSet::New_York;
using Template = TrixelEnvironmentHelper::Template;

namespace {

bool InCity() { return GameData::CurrentTheme == enCellTheme::NewYork; }
// The Default sub-theme counts as city, so city-only pieces are given there too.
bool CitySubTheme() {
    return GameData::CurrentSubTheme == enCellSubTheme::City || GameData::CurrentSubTheme == enCellSubTheme::Default;
}

Template Of(const TrixelEnvironmentAssetData* asset) {
    // The theme is tested before ObjectData is called, because ObjectData logs an error for an
    // asset that is not loaded; outside the city the answer is a quiet null.
    if (!InCity() || asset == nullptr) return nullptr;
    return asset->ObjectData();
}

Template RandomOf(const std::vector<TrixelEnvironmentAssetData*>& list) {
    if (!InCity() || list.empty()) return nullptr;
    // With four tiles this asks for range(0, 4), and the index must land in 0 to 3.
    return Of(list[static_cast<size_t>(engine::Random::range(0, static_cast<int>(list.size())))]);
}

}  // namespace

Template TrixelEnvironmentHelper::GetStartTile(bool, const stCell&) {
    if (!InCity()) return nullptr;
    // Players who have not played before get a start tile of their own; the flag and the cell play
    // no part.
    return Of(PlayerData::PlayedBefore() ? NY::StartTile : NY::StartTileFirst);
}
Template TrixelEnvironmentHelper::GetRandomStraightTile(const stCell&, bool) { return RandomOf(NY::StraightTiles); }
// A small bridge is drawn from the ordinary straight tiles.
Template TrixelEnvironmentHelper::GetSmallBridge(const stCell&) { return RandomOf(NY::StraightTiles); }
// The lane layout in type picks the model; the road and broken bridges below ignore it.
Template TrixelEnvironmentHelper::GetCityBridge(const stCell&, enCellType type) { return Of(NY::GetBridge(type)); }
Template TrixelEnvironmentHelper::GetRoadBridge(const stCell&, enCellType) { return Of(NY::RoadBridge); }
Template TrixelEnvironmentHelper::GetBrokenBridge(const stCell&, enCellType) { return Of(NY::BrokenBridge); }
Template TrixelEnvironmentHelper::GetBrokenBridgeCenter(const stCell&, enCellType) { return Of(NY::BrokenBridgeCenter); }
Template TrixelEnvironmentHelper::GetBrokenBridgeLeft(const stCell&, enCellType) { return Of(NY::BrokenBridgeLeft); }
Template TrixelEnvironmentHelper::GetBrokenBridgeRight(const stCell&, enCellType) { return Of(NY::BrokenBridgeRight); }
// Tunnel pieces and the park gate use the first straight tile, with no random draw.
Template TrixelEnvironmentHelper::GetTunnelStart(const stCell&) { return Of(NY::Straight1); }
Template TrixelEnvironmentHelper::GetTunnelSection(const stCell&) { return Of(NY::Straight1); }
Template TrixelEnvironmentHelper::GetParkGate(const stCell&) { return Of(NY::Straight1); }
Template TrixelEnvironmentHelper::GetRandomHillTile(const stCell&) {
    // The sub-theme is tested first, so a refused request does not use up a random number.
    return CitySubTheme() ? RandomOf(NY::HillTiles) : nullptr;
}
Template TrixelEnvironmentHelper::GetRandomMegaRampTile(const stCell&) {
    return CitySubTheme() ? RandomOf(NY::MegaRampTiles) : nullptr;
}
Template TrixelEnvironmentHelper::GetRandomMegaRampStartTile(const stCell&) {
    return CitySubTheme() ? RandomOf(NY::MegaRampStartTiles) : nullptr;
}
Template TrixelEnvironmentHelper::GetRandomGliderTile(const stCell&) {
    return CitySubTheme() ? RandomOf(NY::GliderTiles) : nullptr;
}
Template TrixelEnvironmentHelper::GetCityBridgeStart(const stCell&) { return CitySubTheme() ? Of(NY::CityBridgeStart) : nullptr; }
Template TrixelEnvironmentHelper::GetCityBridgeEnd(const stCell&) { return CitySubTheme() ? Of(NY::CityBridgeEnd) : nullptr; }
Template TrixelEnvironmentHelper::GetUnderpassStart(const stCell&) {
    return CitySubTheme() ? Of(NY::CityUnderPassStart) : nullptr;
}
Template TrixelEnvironmentHelper::GetUnderpassSection(const stCell&) {
    return CitySubTheme() ? Of(NY::CityUnderpassTile) : nullptr;
}
Template TrixelEnvironmentHelper::GetCityUnderpassEnd(const stCell&) { return Of(NY::CityUnderpassEnd); }
