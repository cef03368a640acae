/*
 * Connects one coin set's data to its scene coins and its inspector. The inspector writes through
 * the data's setters and does not move a coin itself; the data's report then updates this view and
 * any other subscribed to the same set. The subscription lasts from constructor to destructor.
 */
#include "game/editor/SGCoinSetInstance.h"

#include <imgui.h>

#include "game/editor/SGUtility.h"

engine::ui::Rect SGCoinSetInstance::m_InspectorWindowRect{{1280 - 510, 800 - 668}, {270, 668}};

SGCoinSetInstance::SGCoinSetInstance(SGBaseInstance& parent, SGCoinSetData::Ref data)
    : SGCoinRowInstance(parent), Data(std::move(data)) {
    Data->SubscribedEditorCoinSets.Subscribe(this);
    m_PositionWidget.onChanged = [this](const glm::vec3& p) { Data->SetPosition(p); };
    _UpdateGUIWidgets();
}

SGCoinSetInstance::~SGCoinSetInstance() { Data->SubscribedEditorCoinSets.Unsubscribe(this); }

void SGCoinSetInstance::_OnScreenSizeChanged() { m_InspectorWindowRect = SGUtility::InspectorRect(); }

void SGCoinSetInstance::_UpdateGUIWidgets() {
    m_PositionWidget.SetVector(Data->Position());
    m_XOffsetArea.SetValue(Data->XOffset());
    m_YOffsetArea.SetValue(Data->YOffset());
    m_ZOffsetArea.SetValue(Data->ZOffset());
    m_CoinNumOffset.SetValue(float(Data->CoinNumOffset()));
}

bool SGCoinSetInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Coin Set Inspector");
    const engine::ui::Rect rect = m_InspectorWindowRect;
    if (SGUtility::BeginArea("##CoinSetInspector", rect, SGUtility::Area::ScrollingBox)) {
        auto space = [] { ImGui::Dummy(ImVec2(1, SGUtility::GuiToPixels(8))); };
        SGUtility::Label("Position:");
        m_PositionWidget.Draw();
        space();
        // ImGui edits a local copy, so that the change goes through SetCurved, which lays the
        // coins out and reports.
        bool curved = Data->Curved();
        if (ImGui::Checkbox("Curved", &curved)) Data->SetCurved(curved);
        space();
        if (m_XOffsetArea.Draw()) Data->SetXOffset(m_XOffsetArea.value);
        if (m_YOffsetArea.Draw()) Data->SetYOffset(m_YOffsetArea.value);
        if (m_ZOffsetArea.Draw()) Data->SetZOffset(m_ZOffsetArea.value);
        if (m_CoinNumOffset.Draw()) {
            // The data stays silent when the stored value does not change: entering -5 at offset 0
            // with 5 coins per set stores 0 again, so without the refresh below the field would
            // keep its -5.
            Data->SetCoinNumOffset(SGUtility::TruncatedCount(m_CoinNumOffset.value));
            _UpdateGUIWidgets();  // show what was stored (truncated, or 0 when it left no coin)
        }
        space();
        // After this call only the local rect is used, no member of this view, whatever the parent
        // does with it.
        if (ImGui::Button("Remove Coin")) Parent.RemoveChild(this);
    }
    SGUtility::EndArea();
    return rect.contains(SGUtility::MouseInGuiUnits());
}
