/*
 * Keeps a tile's element lists, the views that show them and the tile's JSON form in step.
 * Creating and duplicating both go through Add, and removing goes through Remove; these change the
 * list first and tell the subscribed views afterwards, so a view that looks at the tile from its
 * hook finds the new state. Writing merges the loose coins and the coin sets into one list of
 * positions, and reading separates them again, which is why the sets must be read before the
 * positions.
 */
#include "game/editor/SGTileData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/editor/SGCoinLocations.h"
#include "game/editor/SGJSONParsing.h"

// An equal value returns before anything is told, so a view that sets the same type again from its
// hook does not start another round. The new type is stored before the views hear of it.
void SGTileData::SetType(enCellType value) {
    if (value == m_Type) return;
    m_Type = value;
    SendTileTypeChanged();
    m_IsDirty = true;
}

// Tells the current type without changing it or the dirty flag, so it can also be called alone to
// bring views up to date.
void SGTileData::SendTileTypeChanged() { SubscribedTiles.Tell(&Observer::OnTileTypeChanged, m_Type); }

// The element is taken by value: the views receive this local pointer and not the list's slot, so
// it stays valid even if a hook adds to the same list and the vector moves its storage.
template <typename T, typename Hook>
typename T::element_type::Ref SGTileData::Add(std::vector<T>& list, T element, Hook hook) {
    list.push_back(element);
    SubscribedTiles.Tell(hook, element);
    m_IsDirty = true;
    return element;
}

// Finds the element by pointer, not by content, so an equal copy made by a Duplicate method is
// left alone.
template <typename T, typename Hook>
void SGTileData::Remove(std::vector<T>& list, const T& element, Hook hook) {
    auto it = std::find(list.begin(), list.end(), element);
    if (it != list.end()) {
        // The caller may pass a reference to the list's own slot. With A and B in the list and
        // slot 0 passed, that slot holds B after the erase, while this copy still names A for the
        // views.
        const T keep = *it;  // alive while the views let go of it
        list.erase(it);
        SubscribedTiles.Tell(hook, keep);
    }
    m_IsDirty = true;
}

// Each method below pairs one list with its own hook. Duplicates use the same created hooks as new
// elements, so a view must read the element's values and not assume defaults.
SGPowerupData::Ref SGTileData::CreateNewPowerup() {
    return Add(Powerups, std::make_shared<SGPowerupData>(), &Observer::OnPowerupCreated);
}
SGObstacleData::Ref SGTileData::CreateNewObstacle() {
    return Add(Obstacles, std::make_shared<SGObstacleData>(), &Observer::OnObstacleCreated);
}
SGCoinData::Ref SGTileData::CreateNewCoin() { return Add(CoinData, std::make_shared<SGCoinData>(), &Observer::OnCoinCreated); }
SGCoinSetData::Ref SGTileData::CreateNewCoinSet() {
    return Add(CoinSetData, std::make_shared<SGCoinSetData>(), &Observer::OnCoinSetCreated);
}
SGCoinCurveData::Ref SGTileData::CreateNewCoinCurve() {
    return Add(CoinCurveData, std::make_shared<SGCoinCurveData>(), &Observer::OnCoinCurveCreated);
}
SGPowerupData::Ref SGTileData::DuplicatePowerup(const SGPowerupData& source) {
    return Add(Powerups, std::make_shared<SGPowerupData>(source), &Observer::OnPowerupCreated);
}
SGObstacleData::Ref SGTileData::DuplicateObstacle(const SGObstacleData& source) {
    return Add(Obstacles, std::make_shared<SGObstacleData>(source), &Observer::OnObstacleCreated);
}
SGCoinData::Ref SGTileData::DuplicateCoin(const SGCoinData& source) {
    return Add(CoinData, std::make_shared<SGCoinData>(source), &Observer::OnCoinCreated);
}
SGCoinSetData::Ref SGTileData::DuplicateCoinSet(const SGCoinSetData& source) {
    return Add(CoinSetData, std::make_shared<SGCoinSetData>(source), &Observer::OnCoinSetCreated);
}
SGCoinCurveData::Ref SGTileData::DuplicateCoinCurve(const SGCoinCurveData& source) {
    return Add(CoinCurveData, std::make_shared<SGCoinCurveData>(source), &Observer::OnCoinCurveCreated);
}
void SGTileData::RemovePowerup(const SGPowerupData::Ref& element) { Remove(Powerups, element, &Observer::OnPowerupRemoved); }
void SGTileData::RemoveObstacle(const SGObstacleData::Ref& element) {
    Remove(Obstacles, element, &Observer::OnObstacleRemoved);
}
void SGTileData::RemoveCoin(const SGCoinData::Ref& element) { Remove(CoinData, element, &Observer::OnCoinRemoved); }
void SGTileData::RemoveCoinSet(const SGCoinSetData::Ref& element) {
    Remove(CoinSetData, element, &Observer::OnCoinSetRemoved);
}
void SGTileData::RemoveCoinCurve(const SGCoinCurveData::Ref& element) {
    Remove(CoinCurveData, element, &Observer::OnCoinCurveRemoved);
}

namespace {

// Joins the written elements with commas between them only: none gives [], two give [a,b].
template <typename List, typename Write>
std::string Array(const List& list, Write write) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += write(*list[i]);
    }
    return out + "]";
}

// Stops at the first element that fails and names it by its index from zero, so a bad third
// obstacle is reported as "obstacle 2". Elements read before it stay in the output list; the
// caller drops the whole tile.
template <typename T>
engine::Status ReadAll(const engine::JsonValue& node, std::string_view key, std::string_view what,
                       std::vector<typename T::Ref>& out) {
    const engine::JsonValue list = node[key];
    for (size_t i = 0; i < list.count(); ++i) {
        auto element = T::FromJSON(list[i]);
        if (!element) return engine::Status::failure(std::string(what) + " " + std::to_string(i) + ": " + element.error());
        out.push_back(*element);
    }
    return engine::success();
}

}  // namespace

// Leaves the dirty flag as it is, so whoever stores the text must clear it.
std::string SGTileData::ConstructJSONString() {
    // Loose coins have no key of their own; only their positions are written, within
    // CoinLocations.
    std::vector<glm::vec3> loose;
    loose.reserve(CoinData.size());
    for (const SGCoinData::Ref& coin : CoinData) loose.push_back(coin->Position());
    std::string out = "{";
    SGJSONParsing::AppendKeyValueJSONPair("Name", std::string_view(Name), out);
    out += ',';
    SGJSONParsing::AppendEnumPair("Type", m_Type, kEnCellTypeNames, out);
    out += ",\"Powerups\":" + Array(Powerups, [](const SGPowerupData& p) { return p.ConstructJSONString(); });
    out += ",\"Obstacles\":" + Array(Obstacles, [](SGObstacleData& o) { return o.ConstructJSONString(); });
    out += ",\"CoinLocations\":" + SGCoinLocations::Write(CoinSetData, loose);
    out += ",\"CoinSetData\":" + Array(CoinSetData, [](const SGCoinSetData& s) { return s.ConstructEditorJSONString(); });
    out += ",\"CoinCurveData\":" + Array(CoinCurveData, [](const SGCoinCurveData& c) { return c.ConstructJSONString(); });
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("CameraEffect", std::string_view(CameraEffect), out);
    return out + "}";
}

// Fills the fields and lists directly, since a tile still being built has no views to tell. A
// failing element or position list fails the tile, while an unknown type or unmatched coins only
// log a warning.
engine::Result<SGTileData::Ref> SGTileData::CreateFromJSONNode(const engine::JsonValue& node) {
    using R = engine::Result<Ref>;
    auto tile = std::make_shared<SGTileData>();
    tile->Name = node["Name"].text();
    // On an unknown name m_Type keeps its initial StartTile.
    if (auto type = SGJSONParsing::EnumFromName<enCellType>(node["Type"].text(), kEnCellTypeNames, "enCellType")) {
        tile->m_Type = *type;
    } else {
        engine::Log::warning("SGTileData: tile " + LevelDataParse::Quote(tile->Name) + ": \"Type\": " + type.error() +
                             "; it is read as StartTile");
    }
    tile->CameraEffect = node["CameraEffect"].text();
    if (auto s = ReadAll<SGPowerupData>(node, "Powerups", "power-up", tile->Powerups); !s) return R::failure(s.error());
    if (auto s = ReadAll<SGObstacleData>(node, "Obstacles", "obstacle", tile->Obstacles); !s) return R::failure(s.error());
    if (auto s = ReadAll<SGCoinSetData>(node, "CoinSetData", "coin set", tile->CoinSetData); !s)
        return R::failure(s.error());
    if (auto s = ReadAll<SGCoinCurveData>(node, "CoinCurveData", "coin curve", tile->CoinCurveData); !s)
        return R::failure(s.error());
    size_t unmatched = 0;
    // Needs the coin sets already read, because they decide which positions are loose coins and
    // which belong to a set.
    auto loose = SGCoinLocations::ReadLoose(node["CoinLocations"], tile->CoinSetData, unmatched);
    if (!loose) return R::failure(loose.error());
    for (const glm::vec3& p : *loose) tile->CoinData.push_back(std::make_shared<SGCoinData>(p));
    if (unmatched) {
        engine::Log::warning("SGTileData: tile " + LevelDataParse::Quote(tile->Name) +
                             ": its coin positions were written under other coin settings; " + std::to_string(unmatched) +
                             " that its coin sets do not lay out now are kept as loose coins (remove any a set doubles)");
    }
    // A new tile starts dirty, so the flag is cleared once everything has been read.
    tile->m_IsDirty = false;
    return tile;
}
