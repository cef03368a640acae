/*
 * Draws the catalogue's tiles as a list filtered by the search text, and queues what the buttons
 * ask for on SGMain instead of doing it in the middle of drawing. The selection is held as a tile
 * reference, and the two add operations carry their own copy of it. The name test is static and
 * also serves the segment window.
 */
#include "game/editor/TileExplorerWindow.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cctype>

#include "game/editor/SGCatalogue.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGSettings.h"
#include "game/editor/SGUtility.h"

namespace Segwright {

TileExplorerWindow::TileExplorerWindow() {
    windowName = "Tile Explorer";
    windowRect = {{float(SGSettings::ToolboxWidth), SGMain::ScreenSizeInGuiUnits().y - 400}, {270, 400}};
}

void TileExplorerWindow::Open() {
    windowRect.min.y = SGMain::ScreenSizeInGuiUnits().y - 400;
    selectedTile = nullptr;
    BaseWindow::Open();
}

bool TileExplorerWindow::Matches(std::string_view name, std::string_view term) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    auto it = std::search(name.begin(), name.end(), term.begin(), term.end(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    // The empty term needs its own test: searching an empty name returns its end, which would
    // otherwise read as no match.
    return term.empty() || it != name.end();
}

void TileExplorerWindow::OnDeleteResponse() {
    // Taken out of the member first, so the window no longer selects the tile while DeleteTile
    // runs.
    SGTileData::Ref tile = std::move(selectedTile);
    selectedTile = nullptr;
    if (tile && SGMain::instance) SGMain::instance->DeleteTile(tile);
}

void TileExplorerWindow::DrawWindow(int index) {
    BaseWindow::DrawWindow(index);
    if (!SGMain::instance) return;
    SGUtility::Label("Search:");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(SGUtility::GuiToPixels(200));
    ImGui::InputText("##Search", &searchTerm);
    // Room for two rows of buttons under the list, "Delete" on its own.
    const float buttons = ImGui::GetFrameHeightWithSpacing() * 3;
    ImGui::BeginChild("##Tiles", ImVec2(0, -buttons), true);
    for (const auto& tile : SGMain::instance->catalogue->masterTiles) {
        if (!Matches(tile->Name, searchTerm)) continue;
        // Two tiles may share a name, so the row's id comes from the address.
        ImGui::PushID(tile.get());
        if (ImGui::Selectable(tile->Name.c_str(), tile == selectedTile)) selectedTile = tile;
        ImGui::PopID();
    }
    ImGui::EndChild();
    ImGui::BeginDisabled(!selectedTile);
    // One copy for both add buttons, captured by value, so choosing another tile before the queue
    // runs doesn't change what is added. It is null when nothing is selected, but the buttons are
    // then disabled.
    const SGTileData::Ref tile = selectedTile;
    if (ImGui::Button("Add To Workspace")) SGMain::QueueGUIOperation([tile] {
        if (SGMain::instance) SGMain::instance->AddToWorkspace(tile);
    });
    SGUtility::SameLineIfRoom(SGUtility::ButtonWidth("Add To Segment"));
    if (ImGui::Button("Add To Segment")) SGMain::QueueGUIOperation([tile] {
        if (SGMain::instance) SGMain::instance->AddToSegment(tile);
    });
    const SGSettings::GuiStyle red = SGSettings::ButtonRedStyle();
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(red.textColor.r * 0.7f, 0.1f, 0.1f, 1));
    // Unlike the add buttons, this captures the window, and the tile is read from the selection
    // when the operation runs.
    if (ImGui::Button("Delete")) SGMain::QueueGUIOperation([this] { OnDeleteResponse(); });
    ImGui::PopStyleColor();
    ImGui::EndDisabled();
}

}  // namespace Segwright
