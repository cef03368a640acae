/*
 * Joins the generic coin row to SGCoinCurveData: the row reaches the curve through a few protected
 * overrides, and the curve reports changes back through the observer hooks.
 */
#pragma once
// The editor's view of a coin curve of a tile: the arc's coins, its row and its inspector
// (position, speed, coin limits, jump type, from centre).
#include "game/editor/SGCoinCurveData.h"
#include "game/editor/SGCoinRowInstance.h"
#include "game/editor/SGGUIFloatWidget.h"
#include "game/editor/SGGUIVector3Widget.h"
#include "engine/ui/Rect.h"

class SGCoinCurveInstance : public SGCoinRowInstance, public SGCoinCurveData::Observer {
public:
    SGCoinCurveInstance(SGBaseInstance& parent, SGCoinCurveData::Ref data);
    ~SGCoinCurveInstance() override;

    // Const, so the view stays subscribed to the same object from constructor to destructor.
    const SGCoinCurveData::Ref Data;

    std::string _GetHeirarchyName() override { return LabelWith("Coin Curve"); }
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    void _UpdateGUIWidgets() override;
    static engine::ui::Rect m_InspectorWindowRect;

    // The passed values are ignored in these three hooks, because FollowData serves whichever
    // parameter changed.
    void OnCoinSetDataPositionChanged(const glm::vec3&) override { FollowData(); }
    void OnJumpTypeChanged(CoinCurveJumpType) override { FollowData(); }
    void OnFromCenterChanged(bool) override { FollowData(); }
    void RebuildCoinMeshes() override { Rebuild(); }

protected:
    // Returns the data's own list by reference, so its contents change with the next
    // recalculation.
    const std::vector<glm::vec3>& Positions() override { return Data->CoinPositions(); }
    glm::vec3 DataPosition() const override { return Data->Position(); }
    void SetDataPosition(const glm::vec3& p) override { Data->SetPosition(p); }
    void DuplicateInParent() override { Parent.Duplicate(Data.get()); }

private:
    // The counts are edited as floats and converted to whole numbers before they are stored.
    SGGUIFloatWidget m_CurrentSpeed{"Current Speed:", 0}, m_MinCoin{"Min Coins:", 0}, m_MaxCoin{"Max Coins:", 0};
    SGGUIVector3Widget m_PositionWidget;
    int jumpTypeIndex_ = 0;
};
