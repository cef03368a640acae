#pragma once
// The editor's view of one obstacle of a tile: its model at the start node and, while the
// obstacle is selected and its two nodes differ, a see-through copy at the end node joined
// by a path line; its hierarchy row and inspector; and, while selected, the keys that move,
// turn, lane-snap and duplicate it. It edits the obstacle only through the data's setters
// and follows the data's change reports, so every view of the same obstacle agrees.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/ui/Rect.h"
#include "game/editor/SGBaseInstance.h"
#include "game/editor/SGGUIFloatWidget.h"
#include "game/editor/SGGUIVector3Widget.h"
#include "game/editor/SGObstacleData.h"

namespace engine {
class GameObject;
}
class SGTileInstance;
class SGCoinSetInstance;

class SGObstacleInstance : public SGBaseInstance, public SGObstacleData::Observer {
public:
    SGObstacleInstance(SGTileInstance& tile, SGObstacleData::Ref data);
    ~SGObstacleInstance() override;

    // The obstacle model of a kind, from the track's own template table (the plain-coloured
    // one for buses); kinds beyond the table show the bendy bus.
    static std::string GetMeshResourcePathFromType(int type);

    const SGObstacleData::Ref Data;
    SGTileInstance& TileParent;

    engine::GameObject* ObstacleMesh() const;
    engine::GameObject* ObstacleEndMesh() const;
    void SetMeshFromType(HXObstacleType type);

    // --- SGBaseInstance ---
    void _DrawGUIInHierarchy(int level) override;
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    std::string _GetHeirarchyName() override;
    void _UpdateGUIWidgets() override;
    void _OnLostFocusInHeirarchy() override;
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    void _SetPosition(const glm::vec3&) override {}
    void _RemoveFromScene() override;
    void _RefreshPositions() override {}
    glm::vec3 _GetWorldPosition() override;
    void _OnPostRender() override;
    engine::Transform* GetCurrentTransform() override;
    void _Update(float dt) override;
    void _DrawExpandedGUI(int level) override;
    // Edits of the obstacle's coin sets are edits of the tile.
    void _SetDirty() override;
    void RemoveChild(SGBaseInstance* child) override;
    // Ctrl+D on one of the obstacle's coin sets: a copy on the same obstacle.
    void Duplicate(SGCoinSetData* data) override;
    using SGBaseInstance::Duplicate;
    // Views of the obstacle's own coin sets, in the data's order.
    std::vector<std::unique_ptr<SGCoinSetInstance>> EditorCoinSets;
    static engine::ui::Rect m_InspectorWindowRect;

    // --- the data's reports ---
    void OnTypeChanged(HXObstacleType type) override;
    void OnScaleChanged(float scale) override;
    void OnSpeedChanged(float) override { Changed(); }
    void OnRotationSpeedChanged(float) override { Changed(); }
    void OnActivationDistanceChanged(float) override { Changed(); }
    void OnRotationActivationDistanceChanged(float) override { Changed(); }
    void OnPositionsChanged(const glm::vec3& start, const glm::vec3& end) override;
    void OnRotationsChanged(const glm::vec3& start, const glm::vec3& end) override;
    void OnAnimationOverrideChanged(HXObstacleDefinition::AnimationType) override { Changed(); }
    void OnHitSoundChanged(HXObstacleDefinition::HitSound) override { Changed(); }
    void OnIdleSoundChanged(HXObstacleDefinition::IdleSound) override { Changed(); }
    void OnCoinSetCreated(const SGCoinSetData::Ref& set) override;
    void OnCoinSetRemoved(const SGCoinSetData::Ref& set) override;

    glm::vec3 m_BoundsMin{0}, m_BoundsMax{0};

private:
    void Changed();
    void PlaceMainMesh();
    void UpdateEndMesh();
    void DestroyEndMesh();
    void PlaceCoinSets();
    engine::GameObject* MakeMesh(bool endNode);

    SGGUIVector3Widget m_StartPositionWidget, m_EndPositionWidget, m_StartRotationWidget, m_EndRotationWidget;
    SGGUIFloatWidget m_ActivationDistanceWidget{"Activation Distance", 0};
    SGGUIFloatWidget m_RotationActivationDistanceWidget{"Rotation Activation Distance", 0};
    SGGUIFloatWidget m_SpeedWidget{"Speed", 0};
    SGGUIFloatWidget m_RotationSpeedWidget{"Rotation Speed", 0};
    int typeIndex_ = 0, hitSoundIndex_ = 0, idleSoundIndex_ = 0, animationIndex_ = 0;
    uint64_t meshId_ = 0, endMeshId_ = 0;
};
