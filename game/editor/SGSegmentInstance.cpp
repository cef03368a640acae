#include "game/editor/SGSegmentInstance.h"

#include <cmath>
#include <utility>

#include "game/editor/SGJSONParsing.h"

void SGSegmentInstance::SetName(const std::string& value) {
    if (value == m_Name) return;
    m_Name = value;
    m_NameChanged = true;
}

void SGSegmentInstance::SetMinSpawn(float value) {
    if (!std::isfinite(value) || value == m_MinSpawn) return;
    m_MinSpawn = value;
    m_IsDirty = true;
}

void SGSegmentInstance::SetMaxSpawn(float value) {
    if (!std::isfinite(value) || value == m_MaxSpawn) return;
    m_MaxSpawn = value;
    m_IsDirty = true;
}

void SGSegmentInstance::SetMaxPolyCount(int value) {
    if (value == m_MaxPolyCount) return;
    m_MaxPolyCount = value;
    m_IsDirty = true;
}

void SGSegmentInstance::SetShouldTest(bool value) {
    if (value == m_ShouldTest) return;
    m_ShouldTest = value;
    m_IsDirty = true;
}

void SGSegmentInstance::SetIsEditorDevVersion(bool value) {
    if (value == m_IsEditorDevVersion) return;
    m_IsEditorDevVersion = value;
    m_IsDirty = true;
}

void SGSegmentInstance::SetSegmentLocation(SegmentSpawnLoc value) {
    if (value == m_SegmentLocation) return;
    m_SegmentLocation = value;
    m_IsDirty = true;
}

size_t SGSegmentInstance::IndexOf(const SGTileInstance* view) const {
    for (size_t i = 0; i < m_Tiles.size(); ++i) {
        if (m_Tiles[i].get() == view) return i;
    }
    return m_Tiles.size();
}

SGTileInstance* SGSegmentInstance::AddTileToSegment(std::unique_ptr<SGTileInstance> view, bool addToScene) {
    (void)addToScene;  // the scene placement comes with the segment's scene objects
    view->currentParent = this;
    m_Tiles.push_back(std::move(view));
    m_IsDirty = true;
    return m_Tiles.back().get();
}

void SGSegmentInstance::MoveTileUpList(const SGTileInstance* view) {
    const size_t i = IndexOf(view);
    if (i < m_Tiles.size() && i > 0) std::swap(m_Tiles[i], m_Tiles[i - 1]);
}

void SGSegmentInstance::MoveTileDownList(const SGTileInstance* view) {
    const size_t i = IndexOf(view);
    if (i + 1 < m_Tiles.size()) std::swap(m_Tiles[i], m_Tiles[i + 1]);
}

std::unique_ptr<SGTileInstance> SGSegmentInstance::RemoveTileFromList(const SGTileInstance* view) {
    const size_t i = IndexOf(view);
    if (i == m_Tiles.size()) return nullptr;
    std::unique_ptr<SGTileInstance> removed = std::move(m_Tiles[i]);
    m_Tiles.erase(m_Tiles.begin() + std::ptrdiff_t(i));
    m_IsDirty = true;
    return removed;
}

bool SGSegmentInstance::HoldsTile(const SGTileData& tile) const {
    for (const auto& view : m_Tiles) {
        if (view->data.get() == &tile) return true;
    }
    return false;
}

std::string SGSegmentInstance::ConstructJSONString() const {
    auto quoted = [](float v) { return "\"" + SGJSONParsing::FloatText(v) + "\""; };
    std::string out = "{";
    SGJSONParsing::AppendKeyValueJSONPair("Name", std::string_view(m_Name), out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("ShouldTest", m_ShouldTest, out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("EditorDev", m_IsEditorDevVersion, out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("MaxPolyCount", m_MaxPolyCount, out);
    out += ',';
    SGJSONParsing::AppendEnumPair("location", m_SegmentLocation, kSegmentSpawnLocNames, out);
    out += ",\"Tiles\":[";
    for (size_t i = 0; i < m_Tiles.size(); ++i) {
        if (i) out += ',';
        out += SGJSONParsing::QuotedText(m_Tiles[i]->data->Name);
    }
    out += "],\"MinSpawnDistance\":" + quoted(m_MinSpawn);
    out += ",\"MaxSpawnDistance\":" + quoted(m_MaxSpawn);
    out += ",\"TimeUntilNextAllowed\":" + quoted(TimeUntilNextAllowed);
    return out + "}";
}
