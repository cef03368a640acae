#pragma once
// The editor's view of one power-up slot of a tile: the pickup model at the slot, its row,
// its inspector (type, spawn chance, global-chance flag, position) and the keys while
// selected.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Rect.h"
#include "game/editor/SGBaseInstance.h"
#include "game/editor/SGGUIVector3Widget.h"
#include "game/editor/SGPowerupData.h"

namespace engine {
class GameObject;
}
class SGTileInstance;

class SGPowerupInstance : public SGBaseInstance, public SGPowerupData::Observer {
public:
    SGPowerupInstance(SGTileInstance& tile, SGPowerupData::Ref data);
    ~SGPowerupInstance() override;

    // The shipped pickup model of a type; types without one show the mystery box.
    static const char* GetPowerupPrefabStringFromType(PowerUpType type);
    // A spawn chance as typed: a plain decimal percentage, finite and within 0 to 100.
    static std::optional<float> ParseSpawnChance(std::string_view text);

    const SGPowerupData::Ref Data;
    SGTileInstance& TileParent;
    std::string m_SpawnChanceStr = "0";
    engine::GameObject* PowerupMesh() const;
    void SetMeshFromType(PowerUpType type);

    void _DrawGUIInHierarchy(int level) override;
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    std::string _GetHeirarchyName() override;
    void _UpdateGUIWidgets() override;
    void _OnClickedInHeirarchy() override;
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    void _SetPosition(const glm::vec3& position) override;
    void _RemoveFromScene() override;
    glm::vec3 _GetWorldPosition() override;
    void _OnPostRender() override;
    void _Update(float dt) override;
    static engine::ui::Rect m_InspectorWindowRect;

    void OnTypeChanged(PowerUpType type) override;
    void OnSpawnChanceChanged(float) override { Changed(); }
    void OnUseGlobalSpawnChanged(bool) override { Changed(); }
    void OnPositionChanged(const glm::vec3& position) override;

private:
    void Changed();
    SGGUIVector3Widget m_PositionWidget;
    int typeIndex_ = 0;
    uint64_t meshId_ = 0;
};
