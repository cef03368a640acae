#pragma once
// The editor's view of a coin set on a tile or on an obstacle: its coins, its row and its
// inspector (position, curved, offsets). It follows the data's reports, so every view of
// one set shows the same coins.
#include "game/editor/SGCoinRowInstance.h"
#include "game/editor/SGCoinSetData.h"
#include "game/editor/SGGUIFloatWidget.h"
#include "game/editor/SGGUIVector3Widget.h"
#include "engine/ui/Rect.h"

class SGCoinSetInstance : public SGCoinRowInstance, public SGCoinSetData::Observer {
public:
    SGCoinSetInstance(SGBaseInstance& parent, SGCoinSetData::Ref data);
    ~SGCoinSetInstance() override;

    const SGCoinSetData::Ref Data;

    std::string _GetHeirarchyName() override { return LabelWith("Coin Set"); }
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    void _UpdateGUIWidgets() override;
    static engine::ui::Rect m_InspectorWindowRect;

    void OnCoinSetDataPositionChanged(const glm::vec3&) override { FollowData(); }
    void OnCoinSetDataCurveChanged(bool) override { FollowData(); }
    void OnCoinSetDataLaneOffsetChanged(float) override { FollowData(); }
    void OnCoinSetDataYOffsetChanged(float) override { FollowData(); }
    void OnCoinSetDataZOffsetChanged(float) override { FollowData(); }
    void RebuildCoinMeshes() override { Rebuild(); }

protected:
    const std::vector<glm::vec3>& Positions() override { return Data->CoinPositions(); }
    glm::vec3 DataPosition() const override { return Data->Position(); }
    void SetDataPosition(const glm::vec3& p) override { Data->SetPosition(p); }
    void DuplicateInParent() override { Parent.Duplicate(Data.get()); }

private:
    SGGUIFloatWidget m_XOffsetArea{"X Offset:", 0}, m_YOffsetArea{"Y Offset:", 0}, m_ZOffsetArea{"Z Offset:", 0};
    SGGUIFloatWidget m_CoinNumOffset{"Coin Num Offset:", 0};
    SGGUIVector3Widget m_PositionWidget;
};
