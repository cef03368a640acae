/*
 * Connects one coin curve's data with its inspector fields. Edits go from a widget to the data's
 * setters, and the data's notices bring the stored values back into the widgets. The window
 * rectangle is static, so all curve inspectors share one placement, which is replaced when the
 * screen size changes.
 */
#include "game/editor/SGCoinCurveInstance.h"

#include <imgui.h>

#include "game/editor/SGUtility.h"

engine::ui::Rect SGCoinCurveInstance::m_InspectorWindowRect{{1280 - 510, 800 - 668}, {270, 668}};

SGCoinCurveInstance::SGCoinCurveInstance(SGBaseInstance& parent, SGCoinCurveData::Ref data)
    : SGCoinRowInstance(parent), Data(std::move(data)) {
    // Uses the member because the parameter has been moved from and is empty here.
    Data->SubscribedEditorCoinSets.Subscribe(this);
    m_PositionWidget.onChanged = [this](const glm::vec3& p) { Data->SetPosition(p); };
    _UpdateGUIWidgets();
}

// The data is shared and can outlive this view, so its pointer must leave the observer list.
SGCoinCurveInstance::~SGCoinCurveInstance() { Data->SubscribedEditorCoinSets.Unsubscribe(this); }

void SGCoinCurveInstance::_OnScreenSizeChanged() { m_InspectorWindowRect = SGUtility::InspectorRect(); }

void SGCoinCurveInstance::_UpdateGUIWidgets() {
    m_PositionWidget.SetVector(Data->Position());
    m_CurrentSpeed.SetValue(Data->CurrentSpeed());
    m_MinCoin.SetValue(float(Data->MinCoins()));
    m_MaxCoin.SetValue(float(Data->MaxCoins()));
    // The enum value serves as an index into kCoinCurveJumpTypeNames, so that table must list the
    // types in value order, starting at 0.
    jumpTypeIndex_ = int(Data->JumpType());
}

bool SGCoinCurveInstance::_DrawInspectorWindow() {
    // Curves share the coin set's title: designers know both as coin sets.
    _DrawInspectorHeader("Coin Set Inspector");
    const engine::ui::Rect rect = m_InspectorWindowRect;
    if (SGUtility::BeginArea("##CoinCurveInspector", rect, SGUtility::Area::ScrollingBox)) {
        auto space = [] { ImGui::Dummy(ImVec2(1, SGUtility::GuiToPixels(8))); };
        SGUtility::Label("Position:");
        m_PositionWidget.Draw();
        space();
        space();
        if (m_CurrentSpeed.Draw()) Data->SetCurrentSpeed(m_CurrentSpeed.value);
        if (m_MinCoin.Draw()) {
            Data->SetMinCoins(SGUtility::TruncatedCount(m_MinCoin.value));
            // Needed even though the setter notifies: if 6.7 is cut to the 6 already stored,
            // SetMinCoins returns early and the field would keep showing 6.7.
            _UpdateGUIWidgets();  // show what was stored
        }
        if (m_MaxCoin.Draw()) {
            Data->SetMaxCoins(SGUtility::TruncatedCount(m_MaxCoin.value));
            _UpdateGUIWidgets();
        }
        space();
        static const auto names = SGUtility::EnumLabels(kCoinCurveJumpTypeNames);
        if (SGUtility::LabelledCombo("Type Of Jump:", "##JumpType", jumpTypeIndex_, names))
            Data->SetJumpType(kCoinCurveJumpTypeNames[size_t(jumpTypeIndex_)].value);
        space();
        bool fromCenter = Data->FromCenter();
        if (ImGui::Checkbox("From Center", &fromCenter)) Data->SetFromCenter(fromCenter);
        space();
        // No member is read after this call, since the result below uses the local rect.
        if (ImGui::Button("Remove Coin")) Parent.RemoveChild(this);
    }
    SGUtility::EndArea();
    // Tells the caller whether the mouse is over the inspector.
    return rect.contains(SGUtility::MouseInGuiUnits());
}
