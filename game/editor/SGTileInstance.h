#pragma once
// The editor's view of one tile: one per segment slot or workspace entry that shows the
// tile. It shows the tile's model (chosen by the cell type) in the 3D view with one child
// view per element on it, draws the tile's hierarchy row and inspector, and the grid over
// the tile while selected. It subscribes to its tile data for as long as it lives, so every
// view of a tile hears of each element made or removed and of a new cell type, and a view
// that is dropped never hears of the tile again.
//
// Sections: construction and element views; the scene; poly counts; hierarchy and
// inspector; the tile data's callbacks; the element views' requests.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/ui/Rect.h"
#include "game/editor/SGBaseInstance.h"
#include "game/editor/SGTileData.h"

namespace engine {
class GameObject;
}
class SGSegmentInstance;

class SGTileInstance : public SGBaseInstance, public SGTileData::Observer {
public:
    // The element views are made through these, so the tile view needs none of their
    // classes; a kind without a maker has no view (its data is still shown in the counts,
    // edited through the tile and saved).
    struct ElementViewMakers {
        std::function<std::unique_ptr<SGBaseInstance>(SGTileInstance&, const SGPowerupData::Ref&)> powerup;
        std::function<std::unique_ptr<SGBaseInstance>(SGTileInstance&, const SGObstacleData::Ref&)> obstacle;
        std::function<std::unique_ptr<SGBaseInstance>(SGTileInstance&, const SGCoinData::Ref&)> coin;
        std::function<std::unique_ptr<SGBaseInstance>(SGTileInstance&, const SGCoinSetData::Ref&)> coinSet;
        std::function<std::unique_ptr<SGBaseInstance>(SGTileInstance&, const SGCoinCurveData::Ref&)> coinCurve;
    };
    static ElementViewMakers Makers;

    // One element and its view (none without a maker).
    template <typename T>
    struct Child {
        typename T::Ref element;
        std::unique_ptr<SGBaseInstance> view;
    };

    // The tile model by cell type; StartTile and anything unknown show the start tile.
    static const char* ModelPath(enCellType type);
    static constexpr float TileSize = 39.99f;

    explicit SGTileInstance(SGTileData::Ref tileData);
    ~SGTileInstance() override;

    const SGTileData::Ref data;
    std::vector<Child<SGPowerupData>> editorPowerups;
    std::vector<Child<SGObstacleData>> editorObstacles;
    std::vector<Child<SGCoinData>> editorCoins;
    std::vector<Child<SGCoinSetData>> editorCoinSets;
    std::vector<Child<SGCoinCurveData>> editorCoinCurves;
    // Per-kind triangle counts in the order each kind first appeared; rebuilt whenever the
    // view is put into the scene.
    std::vector<std::pair<std::string, int>> polyCounts;
    // The segment through which the view was last drawn; none in the workspace. The
    // inspector's move and remove buttons act on it.
    SGSegmentInstance* currentParent = nullptr;
    bool selectNextCreatedObject = false;

    // --- the scene ---
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    void _SetPosition(const glm::vec3& position) override;
    void _RemoveFromScene() override;
    glm::vec3 _GetWorldPosition() override;
    engine::Transform* GetCurrentTransform() override;
    engine::GameObject* Model() const;
    const glm::vec3& Position() const { return position_; }
    void _OnPostRender() override;

    // --- poly counts ---
    int _GetPolyCountIncludingChildren() override;

    // --- hierarchy and inspector ---
    std::string _GetHeirarchyName() override { return data->Name; }
    void _DrawGUIInHierarchy(int level) override;
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    void _UpdateGUIWidgets() override;
    void _SetDirty() override;
    static engine::ui::Rect inspectorWindowRect;

    // --- the tile data's callbacks ---
    void OnPowerupCreated(const SGPowerupData::Ref& element) override;
    void OnObstacleCreated(const SGObstacleData::Ref& element) override;
    void OnCoinCreated(const SGCoinData::Ref& element) override;
    void OnCoinSetCreated(const SGCoinSetData::Ref& element) override;
    void OnCoinCurveCreated(const SGCoinCurveData::Ref& element) override;
    void OnPowerupRemoved(const SGPowerupData::Ref& element) override;
    void OnObstacleRemoved(const SGObstacleData::Ref& element) override;
    void OnCoinRemoved(const SGCoinData::Ref& element) override;
    void OnCoinSetRemoved(const SGCoinSetData::Ref& element) override;
    void OnCoinCurveRemoved(const SGCoinCurveData::Ref& element) override;
    void OnTileTypeChanged(enCellType type) override;

    // --- the element views' requests ---
    // Queues the removal of the child's element from the tile (every view loses its child).
    void RemoveFromTile(SGBaseInstance* child);
    void RemoveChild(SGBaseInstance* child) override { RemoveFromTile(child); }
    // A copy of the element at the end of its list, expanded here and selected while Left
    // Shift is held.
    void Duplicate(const SGObstacleData& element);
    void Duplicate(const SGCoinData& element);
    void Duplicate(const SGPowerupData& element);
    void Duplicate(SGCoinSetData* element) override;
    void Duplicate(SGCoinCurveData* element) override;
    void SelectChildObject(SGBaseInstance* child);

    // The pending type choice of the inspector's drop-down.
    int typeDropDownIndex = 0;

private:
    template <typename T>
    void Created(std::vector<Child<T>>& list, const typename T::Ref& element,
                 const std::function<std::unique_ptr<SGBaseInstance>(SGTileInstance&, const typename T::Ref&)>& make);
    template <typename T>
    void Removed(std::vector<Child<T>>& list, const typename T::Ref& element);
    void PlaceChildren();
    void RebuildPolyCounts();
    void QueueTileEdit(std::function<void(SGTileInstance&)> edit);

    engine::Transform* parent_ = nullptr;
    glm::vec3 position_{0.0f};
    uint64_t modelId_ = 0;
};
