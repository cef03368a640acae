#pragma once
// A named, ordered run of tiles that the track's scheduler places as one piece, with the
// settings the segments document carries for it. It owns one tile view per slot; the
// same tile may fill several slots, each through its own view.
#include <memory>
#include <string>
#include <vector>

#include "game/editor/SGTileInstance.h"
#include "game/track/SegmentSpawnLoc.h"

class SGSegmentInstance {
public:
    SGSegmentInstance() = default;
    SGSegmentInstance(const SGSegmentInstance&) = delete;
    SGSegmentInstance& operator=(const SGSegmentInstance&) = delete;

    const std::string& Name() const { return m_Name; }
    // Renaming is the catalogue's business (it checks the name); it marks nothing dirty.
    void SetName(const std::string& value);
    // Changes of these mark the segment dirty; equal values and numbers that are not
    // finite are ignored.
    float MinSpawn() const { return m_MinSpawn; }
    float MaxSpawn() const { return m_MaxSpawn; }
    int MaxPolyCount() const { return m_MaxPolyCount; }
    bool ShouldTest() const { return m_ShouldTest; }
    bool IsEditorDevVersion() const { return m_IsEditorDevVersion; }
    SegmentSpawnLoc SegmentLocation() const { return m_SegmentLocation; }
    void SetMinSpawn(float value);
    void SetMaxSpawn(float value);
    void SetMaxPolyCount(int value);
    void SetShouldTest(bool value);
    void SetIsEditorDevVersion(bool value);
    void SetSegmentLocation(SegmentSpawnLoc value);
    // Seconds before the scheduler may pick the segment again. The editor has no control
    // for it; it is kept as read so a save leaves the schedule as it was (0 when new).
    float TimeUntilNextAllowed = 0.0f;

    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool value) { m_IsDirty = value; }
    bool NameChanged() const { return m_NameChanged; }
    void ClearNameChanged() { m_NameChanged = false; }

    const std::vector<std::unique_ptr<SGTileInstance>>& Tiles() const { return m_Tiles; }
    SGTileInstance* AddTileToSegment(std::unique_ptr<SGTileInstance> view, bool addToScene);
    void MoveTileUpList(const SGTileInstance* view);
    void MoveTileDownList(const SGTileInstance* view);
    // The view, out of the segment; none when it was not there.
    std::unique_ptr<SGTileInstance> RemoveTileFromList(const SGTileInstance* view);
    bool HoldsTile(const SGTileData& tile) const;

    // The segment object of the segments document.
    std::string ConstructJSONString() const;

private:
    size_t IndexOf(const SGTileInstance* view) const;

    std::string m_Name;
    float m_MinSpawn = 0.0f;
    float m_MaxSpawn = 0.0f;
    std::vector<std::unique_ptr<SGTileInstance>> m_Tiles;
    int m_MaxPolyCount = 0;
    bool m_ShouldTest = false;
    bool m_NameChanged = false;
    bool m_IsDirty = true;
    bool m_IsEditorDevVersion = false;
    SegmentSpawnLoc m_SegmentLocation = SegmentSpawnLoc::Anywhere;
};
