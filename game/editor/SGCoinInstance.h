#pragma once
// The editor's view of one loose coin of a tile: its coin mesh on the tile, its row
// ("Coin (x, y, z)") and its inspector (position, remove). It moves, lane-steps and
// duplicates with the same keys as a coin row, and follows its data, so every view of
// the tile shows the coin where it is.
#include "engine/ui/Rect.h"
#include "game/editor/SGCoinData.h"
#include "game/editor/SGCoinRowInstance.h"
#include "game/editor/SGGUIVector3Widget.h"

class SGTileInstance;

class SGCoinInstance : public SGCoinRowInstance, public SGCoinData::Observer {
public:
    SGCoinInstance(SGTileInstance& tile, SGCoinData::Ref data);
    ~SGCoinInstance() override;

    SGTileInstance& TileParent;
    const SGCoinData::Ref Data;

    // One coin costs its own mesh's triangles, not a row's fixed budget.
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    std::string _GetHeirarchyName() override { return LabelWith("Coin"); }
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    void _UpdateGUIWidgets() override;
    static engine::ui::Rect m_InspectorWindowRect;

    void OnCoinDataPositionChanged(const glm::vec3& position) override;

protected:
    const std::vector<glm::vec3>& Positions() override { return position_; }
    glm::vec3 DataPosition() const override { return Data->Position(); }
    void SetDataPosition(const glm::vec3& p) override { Data->SetPosition(p); }
    void DuplicateInParent() override;

private:
    std::vector<glm::vec3> position_;  // the coin's one position, as a row of one
    SGGUIVector3Widget m_PositionWidget;
};
