#pragma once
// A named, ordered run of tiles that the track's scheduler places as one piece, with the
// settings the segments document carries for it. It owns one tile view per slot (the same
// tile may fill several slots, each through its own view), lays them end to end in the
// workspace, draws its hierarchy row and inspector, and measures the triangles any six
// consecutive tiles put on screen.
//
// Sections: settings; tile slots; the scene; poly counts; hierarchy and inspector; the
// document.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Rect.h"
#include "game/editor/SGBaseInstance.h"
#include "game/editor/SGTileInstance.h"
#include "game/track/SegmentSpawnLoc.h"

namespace engine {
class GameObject;
}

class SGSegmentInstance : public SGBaseInstance {
public:
    static constexpr float TileSpacing = 39.99f;  // the track's cell length
    static constexpr float HillDrop = 10.0f;      // how much lower the tiles after a hill stand

    SGSegmentInstance();
    ~SGSegmentInstance() override;

    // --- settings ---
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
    // In the scene, the tiles are put into it again in their slots.
    void SetSegmentLocation(SegmentSpawnLoc value);
    // Seconds before the scheduler may pick the segment again. The editor has no control
    // for it; it is kept as read so a save leaves the schedule as it was (0 when new).
    float TimeUntilNextAllowed = 0.0f;

    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool value) { m_IsDirty = value; }
    bool NameChanged() const { return m_NameChanged; }
    void ClearNameChanged() { m_NameChanged = false; }
    void _SetDirty() override;

    // --- tile slots ---
    const std::vector<std::unique_ptr<SGTileInstance>>& Tiles() const { return m_Tiles; }
    // Appends the view, in the scene in its slot when asked, lays the tiles out and marks
    // the segment dirty.
    SGTileInstance* AddTileToSegment(std::unique_ptr<SGTileInstance> view, bool addToScene);
    // Swap with the neighbour before (after) unless first (last); the tiles are laid out
    // again either way. Neither marks the segment dirty.
    void MoveTileUpList(const SGTileInstance* view);
    void MoveTileDownList(const SGTileInstance* view);
    // The view leaves the segment (and the selection and the scene with it); the tiles are
    // laid out again and the segment marked dirty. Nothing when it was not there.
    void RemoveTileFromList(const SGTileInstance* view);
    bool HoldsTile(const SGTileData& tile) const;

    // --- the scene ---
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    void _SetPosition(const glm::vec3& position) override;
    void _RemoveFromScene() override;
    void _RefreshPositions() override;
    glm::vec3 _GetWorldPosition() override;
    void _Refresh() override;
    engine::GameObject* RenderParent() const;

    // --- poly counts ---
    int GetPolysAtTileIndex(int index) const;
    // The largest sum over any `n` consecutive tiles (shorter windows at the end).
    int GetMaxPolys(int n) const;
    int _GetPolyCountIncludingChildren() override;

    // --- hierarchy and inspector ---
    std::string _GetHeirarchyName() override;
    void _DrawGUIInHierarchy(int level) override;
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    void _UpdateGUIWidgets() override;
    static engine::ui::Rect m_InspectorWindowRect;
    int locationDropDownIndex = 0;

    // --- the document ---
    std::string ConstructJSONString() const;

private:
    size_t IndexOf(const SGTileInstance* view) const;
    void DrawSpawnField(const char* label, float value, std::string& edit, bool minimum);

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
    uint64_t m_RenderParentId = 0;
    // What is typed into a spawn field while it has the keyboard.
    std::string m_MinSpawnEdit;
    std::string m_MaxSpawnEdit;
};
