/*
 * Shows and edits a single coin by treating it as a coin row of length one. Edits from the keys or
 * the inspector go into the shared data, which reports back to its subscribed views, and each view
 * moves its mesh on that report. The constructor subscribes and the destructor unsubscribes, so
 * the data is never left calling a view that is gone.
 */
#include "game/editor/SGCoinInstance.h"

#include <imgui.h>

#include "game/editor/SGTileInstance.h"
#include "game/editor/SGUtility.h"

engine::ui::Rect SGCoinInstance::m_InspectorWindowRect{{1280 - 510, 800 - 668}, {270, 668}};

SGCoinInstance::SGCoinInstance(SGTileInstance& tile, SGCoinData::Ref data)
    : SGCoinRowInstance(tile), TileParent(tile), Data(std::move(data)), position_{Data->Position()} {
    Data->SubscribedEditorCoins.Subscribe(this);
    m_PositionWidget.onChanged = [this](const glm::vec3& p) { Data->SetPosition(p); };
    _UpdateGUIWidgets();
}

SGCoinInstance::~SGCoinInstance() { Data->SubscribedEditorCoins.Unsubscribe(this); }

void SGCoinInstance::_AddToScene(engine::Transform* parent, const glm::vec3& position) {
    SGCoinRowInstance::_AddToScene(parent, position);
    engine::GameObject* mesh = CoinMesh(0);
    // Replaces the base call's result, which is four times the mesh's triangles. The mesh is null
    // when the coin template failed to load.
    _PolyCount = mesh ? SGUtility::CalculateObjectTriangleCount(mesh) : 0;
}

void SGCoinInstance::OnCoinDataPositionChanged(const glm::vec3& position) {
    // Must come before FollowData, which places the mesh from this vector.
    position_[0] = position;
    FollowData();
}

void SGCoinInstance::DuplicateInParent() { TileParent.Duplicate(*Data); }

void SGCoinInstance::_OnScreenSizeChanged() { m_InspectorWindowRect = SGUtility::InspectorRect(); }

void SGCoinInstance::_UpdateGUIWidgets() { m_PositionWidget.SetVector(Data->Position()); }

bool SGCoinInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Coin Inspector");
    const engine::ui::Rect rect = m_InspectorWindowRect;
    if (SGUtility::BeginArea("##CoinInspector", rect, SGUtility::Area::ScrollingBox)) {
        SGUtility::Label("Position:");
        m_PositionWidget.Draw();
        ImGui::Dummy(ImVec2(1, SGUtility::GuiToPixels(8)));
        if (ImGui::Button("Remove Coin from Tile")) TileParent.RemoveFromTile(this);
    }
    SGUtility::EndArea();
    return rect.contains(SGUtility::MouseInGuiUnits());
}
