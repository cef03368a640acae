// SGMain: the catalogue operations, the workspace's tiles and segments, save, load and the
// test play.
#include <imgui.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/editor/BaseWindow.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGSegmentInstance.h"
#include "game/editor/SGSettings.h"
#include "game/editor/SGTextBuffer.h"
#include "game/editor/SGTileInstance.h"
#include "game/editor/SGUtility.h"
#include "game/track/HXSegmentManager.h"
#include "game/track/KTSegmentLoader.h"
#include "game/track/KTTileLoader.h"
#include "game/track/LevelDataSource.h"

// --- Save and load ---

engine::Status SGMain::Load() {
    engine::Status status = catalogue->Load();
    // A failed load returns before any refresh is requested; the caller gets the status and the
    // user gets the message.
    if (!status) {
        ShowLevelProblems("Load failed", {status.error(), "Nothing was loaded, and saving stays refused until a load succeeds."});
        return status;
    }
    // New segments may be listed; what the workspace shows is the catalogue's own and stays.
    Segwright::BaseWindow::ReportRefreshRequired();
    requiresRefresh = true;
    return status;
}

void SGMain::RequestLoad() {
    // With unsaved changes this only raises a flag. The GUI pass then opens the question and
    // queues Load after a yes. While the question is open, further requests are ignored.
    if (!HasUnsavedChanges()) {
        Load();
    } else if (!IsLoadQuestionOpen()) {
        loadQuestion_.wanted = true;
    }
}

engine::Status SGMain::Save() {
    engine::Status status = catalogue->Save();
    if (!status) {
        ShowLevelProblems("Save failed", {status.error()});
        return status;
    }
    // Reached only after a successful save, so a failed one leaves the edits counted as unsaved
    // and the quit and load questions still guard them.
    ClearUnsavedChanges();
    return status;
}

// Call this straight after the catalogue operation, before another save can replace the result it
// reads.
void SGMain::NoteCatalogueSave() {
    // Creating and renaming a tile save the whole catalogue: all is saved, or nothing new.
    if (catalogue->LastSaveFailed()) {
        MarkUnsavedChanges();
    } else {
        ClearUnsavedChanges();
    }
}

// Makes no ImGui calls, so it can run outside the GUI pass. It replaces any earlier list, and
// resetting the shown flag makes DrawLevelProblems open the popup on its next run.
void SGMain::ShowLevelProblems(std::string title, std::vector<std::string> problems) {
    levelProblemsTitle = std::move(title);
    levelProblems = std::move(problems);
    levelProblemsShown_ = false;
}

// --- Creating ---

SGSegmentInstance* SGMain::CreateNewSegment(const std::string& name) {
    auto segment = catalogue->CreateNewSegment(name);
    if (!segment) {
        ShowLevelProblems("Cannot create the segment", {segment.error()});
        // Null tells the caller that nothing was created; the message has already been set, so
        // callers just stop.
        return nullptr;
    }
    NoteCatalogueSave();
    return *segment;
}

void SGMain::CreateNewSegmentInWorkspace(const std::string& name) {
    if (SGSegmentInstance* segment = CreateNewSegment(name)) AddToWorkspace(segment);
}

std::unique_ptr<SGTileInstance> SGMain::CreateNewTile(const std::string& name) {
    auto tile = catalogue->CreateNewTile(name);
    if (!tile) {
        ShowLevelProblems("Cannot create the tile", {tile.error()});
        return nullptr;
    }
    NoteCatalogueSave();
    // The result is a new view on the tile's data, owned by whoever receives it. Segments differ:
    // there the catalogue's own instance is passed around.
    return std::make_unique<SGTileInstance>(*tile);
}

void SGMain::CreateNewTileInWorkspace(const std::string& name) {
    if (auto view = CreateNewTile(name)) AddToWorkspace(std::move(view));
}

void SGMain::CreateNewTileInSegment(SGSegmentInstance* segment, const std::string& name) {
    if (!segment) return;
    if (auto view = CreateNewTile(name)) {
        segment->AddTileToSegment(std::move(view), true);
        segment->_Expanded = true;
        // This has to come last. CreateNewTile may just have cleared the unsaved mark after its
        // own save, and that save came before the tile was placed in the segment.
        MarkUnsavedChanges();
    }
}

// --- The workspace ---

void SGMain::AddToWorkspace(SGSegmentInstance* segment) {
    if (!segment) return;
    // The workspace shows the segment instance itself, not a view of it, so it can appear only
    // once. A repeated request leaves the selection alone.
    if (std::find(workspaceSegments.begin(), workspaceSegments.end(), segment) != workspaceSegments.end()) {
        engine::Log::info("Workspace already contains this segment: " + segment->Name());
    } else {
        workspaceSegments.push_back(segment);
        // The segment is already in the list, so size minus one is its index: the third one stands
        // at twice WorkspaceSpacing.
        segment->_AddToScene(nullptr, {WorkspaceSpacing * float(workspaceSegments.size() - 1), 0, 0});
        SetSelectedHeirarchyObject(segment);
    }
    requiresRefresh = true;
}

void SGMain::AddToWorkspace(std::unique_ptr<SGTileInstance> view) {
    if (!view) return;
    // Taken before the move below, which leaves view empty.
    SGTileInstance* shown = view.get();
    // workspaceTileViews owns the view, while workspaceTiles holds a plain pointer to it for
    // drawing. The two lists must gain and lose entries together.
    workspaceTileViews.push_back(std::move(view));
    workspaceTiles.push_back(shown);
    shown->currentParent = nullptr;
    // Tiles are placed after the segments: with two segments present, the first tile gets index 2.
    shown->_AddToScene(nullptr, {WorkspaceSpacing * float(workspaceSegments.size() + workspaceTiles.size() - 1), 0, 0});
    SetSelectedHeirarchyObject(shown);
    requiresRefresh = true;
}

void SGMain::AddToWorkspace(const SGTileData::Ref& tile) {
    // A fresh view is made for each call, so the same tile can stand in the workspace several
    // times.
    if (tile) AddToWorkspace(std::make_unique<SGTileInstance>(tile));
}

void SGMain::AddToSegment(const SGTileData::Ref& tile) {
    if (selectedHierarchyObjects.size() != 1) return;
    // The cast gives null when the single selected object is not a segment, and then nothing is
    // added.
    if (auto* segment = dynamic_cast<SGSegmentInstance*>(selectedHierarchyObjects[0])) AddNewTileWithDataToSegment(tile, segment);
}

void SGMain::AddNewTileWithDataToSegment(const SGTileData::Ref& tile, SGSegmentInstance* segment) {
    if (!tile || !segment) return;
    // The segment takes ownership of the new view; the tile data behind it is shared, not copied.
    segment->AddTileToSegment(std::make_unique<SGTileInstance>(tile), true);
    MarkUnsavedChanges();
}

void SGMain::RemoveFromWorkspace(SGSegmentInstance* segment) {
    // The erase count tells whether the segment was shown, so this may be called for one that is
    // not in the workspace, as DeleteSegment does. The segment itself is not destroyed here.
    if (std::erase(workspaceSegments, segment) > 0) segment->_RemoveFromScene();
    UnselectObjectIfSelected(segment);
    requiresRefresh = true;
}

void SGMain::RemoveFromWorkspace(SGTileInstance* view) {
    // The selection and workspaceTiles hold plain pointers, so both let go before the view is
    // destroyed below. After that, the caller's pointer is dead as well.
    UnselectObjectIfSelected(view);
    std::erase(workspaceTiles, view);
    // Destroying the view takes its model out of the scene and off its tile's views.
    std::erase_if(workspaceTileViews, [view](const auto& owned) { return owned.get() == view; });
    requiresRefresh = true;
}

// --- Renaming and deleting ---

void SGMain::OnRename(const std::string& oldName, const std::string& newName, bool isTile) {
    // A refused rename returns here and leaves the unsaved mark as it was.
    if (engine::Status s = catalogue->OnRename(oldName, newName, isTile); !s) {
        ShowLevelProblems("Cannot rename", {s.error()});
        return;
    }
    // A tile's new name is saved at once; a segment's waits for the next save.
    if (isTile) {
        NoteCatalogueSave();
    } else {
        MarkUnsavedChanges();
    }
}

void SGMain::OnDelete(const std::string& name, bool isTile) {
    if (isTile) {
        // A name the catalogue does not know is ignored without a message.
        if (const SGTileData::Ref tile = catalogue->GetTileByName(name)) DeleteTile(tile);
    } else if (SGSegmentInstance* segment = catalogue->GetSegmentByName(name)) {
        DeleteSegment(segment);
    }
}

void SGMain::DeleteTile(const SGTileData::Ref& tile) {
    // The catalogue goes first because it can refuse; the views are removed only once it has
    // agreed.
    if (engine::Status s = catalogue->DeleteTile(tile); !s) {
        ShowLevelProblems("Cannot delete the tile", {s.error()});
        return;
    }
    // Runs backwards because RemoveFromWorkspace erases from this same list. With matches at 1 and
    // 3, removing 3 first leaves index 1 valid.
    for (size_t i = workspaceTileViews.size(); i-- > 0;) {
        if (workspaceTileViews[i]->data == tile) RemoveFromWorkspace(workspaceTileViews[i].get());
    }
    MarkUnsavedChanges();
}

void SGMain::DeleteSegment(SGSegmentInstance* segment) {
    // Done before the catalogue deletes the segment, so that neither the workspace list nor the
    // selection keeps a pointer to it.
    RemoveFromWorkspace(segment);
    catalogue->DeleteSegment(segment);
    MarkUnsavedChanges();
}

// --- Poly budgets ---

void SGMain::UpdatePolyBudgets() {
    for (SGBaseInstance* object : workspaceSegments) {
        // The cast has no runtime check and relies on workspaceSegments holding nothing but
        // segments.
        auto* segment = static_cast<SGSegmentInstance*>(object);
        // Stores the figure that DrawPolyCountWarning compares with the limits. That warning goes
        // through the whole catalogue, but only segments in the workspace are measured anew here.
        segment->SetMaxPolyCount(segment->GetMaxPolys(SGSettings::NumTilesToCheckForLimits));
    }
}

// --- Test play ---

std::vector<std::string> SGMain::CheckWithTheGamesLoaders() const {
    // The game's own loaders read the documents about to be played, so the designer meets
    // their complaints here rather than a built-in street in the test play. What they
    // leave in the scheduler's lists is put back.
    const auto lists = {&HXSegmentManager::CitySegments, &HXSegmentManager::ParkSegments,
                        &HXSegmentManager::BoostSegments, &HXSegmentManager::GliderSegments,
                        &HXSegmentManager::GliderSegments2, &HXSegmentManager::FromParkTransitionSegments,
                        &HXSegmentManager::FromCityTransitionSegments, &HXSegmentManager::MegaRampSegments,
                        &HXSegmentManager::TutorialSegments};
    // Full copies, taken before the loaders run and in the same order as lists, since the restore
    // below pairs them by position.
    std::vector<HXSegmentManager::SegmentList> kept;
    for (auto* list : lists) kept.push_back(*list);
    const bool sorted = HXSegmentManager::HasSortedLists;

    std::vector<std::string> problems;
    // A temporary object that carries the loader components for the length of this check.
    engine::GameObject* probe = engine::GameObject::create("Level Check");
    auto* tiles = probe->addComponent<KTTileLoader>();
    probe->addComponent<KTSegmentLoader>();
    const std::string folder = catalogue->Folder().string() + "/";
    if (engine::Status s = tiles->LoadDocument(catalogue->TilesDocument(), folder + std::string(LevelDataSource::kEditorTilesFile)); !s) {
        // The segments are read only if the tiles loaded, so at most one problem comes back per
        // check.
        problems.push_back(s.error());
    } else if (engine::Status s = KTSegmentLoader::LoadDocument(
                   catalogue->SegmentsDocument(), folder + std::string(LevelDataSource::kEditorSegmentsFile), true);
               !s) {
        problems.push_back(s.error());
    }
    engine::GameObject::destroyImmediate(probe);

    size_t i = 0;
    // No return stands between the copies and this loop, so the lists are restored whether or not
    // a loader complained.
    for (auto* list : lists) *list = std::move(kept[i++]);
    HXSegmentManager::HasSortedLists = sorted;
    return problems;
}

void SGMain::StartTest() {
    if (!Save()) return;  // the problem is on screen
    // The checks run in order, and the game's loaders are tried only when the catalogue's own
    // check finds nothing.
    std::vector<std::string> problems = catalogue->CheckForTestPlay();
    if (problems.empty()) problems = CheckWithTheGamesLoaders();
    if (!problems.empty()) {
        ShowLevelProblems("Cannot start the test", std::move(problems));
        return;
    }
    isInTestingMode = true;
    Segwright::BaseWindow::DestroyAllWindows();
    // Queued GUI operations test instance before using it, so clearing it stops them from reaching
    // the editor during the test play.
    instance = nullptr;
    if (engine::Status s = engine::SceneManager::loadScene("main"); !s) {
        // When the scene does not load, the flag and the instance are put back, because onGui
        // draws nothing in testing mode and the message would stay hidden.
        isInTestingMode = false;
        instance = this;
        ShowLevelProblems("Cannot start the test", {s.error()});
    }
}

void SGMain::DrawLevelProblems() {
    if (levelProblems.empty()) return;
    // The popup is opened once per list, not once per frame. Its title is also its ImGui id, so
    // the call here and the one to BeginPopupModal must use the same string.
    if (!levelProblemsShown_) {
        ImGui::OpenPopup(levelProblemsTitle.c_str());
        levelProblemsShown_ = true;
    }
    const ImVec2 centre(ImGui::GetIO().DisplaySize.x * 0.5f, ImGui::GetIO().DisplaySize.y * 0.5f);
    ImGui::SetNextWindowPos(centre, ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    if (!ImGui::BeginPopupModal(levelProblemsTitle.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        // The popup is no longer open, so the list is dropped; otherwise this method would keep
        // trying to draw it.
        levelProblems.clear();
        return;
    }
    ImGui::PushTextWrapPos(SGUtility::GuiToPixels(600));
    for (const std::string& problem : levelProblems) ImGui::TextUnformatted(problem.c_str());
    ImGui::PopTextWrapPos();
    if (ImGui::Button("OK")) {
        ImGui::CloseCurrentPopup();
        levelProblems.clear();
    }
    ImGui::EndPopup();
}

void SGMain::DrawPolyCountWarning() {
    polyWarning = false;
    for (const auto& segment : catalogue->masterSegments) {
        if (segment->MaxPolyCount() <= SGSettings::PolyCountWarning) continue;
        // The heading is drawn just before the first segment over the limit, so it does not appear
        // when there is none.
        if (!polyWarning) {
            ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 255, 255, 255));
            static const std::string kHeader = "####### Poly counts high on following segments ####### ";
            SGUtility::Label(kHeader);
            ImGui::PopStyleColor();
        }
        polyWarning = true;
        const bool error = segment->MaxPolyCount() > SGSettings::PolyCountError;
        ImGui::PushStyleColor(ImGuiCol_Text, error ? IM_COL32(255, 0, 0, 255) : IM_COL32(255, 235, 4, 255));
        // One buffer serves all rows and frames; Clear empties it before each use.
        static SGTextBuffer line;
        SGUtility::Label(line.Clear().Add("'").Add(segment->Name()).Add("' Sequential Poly Count: ").Add(segment->MaxPolyCount()).str());
        ImGui::PopStyleColor();
    }
}
