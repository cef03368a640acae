#pragma once
// The level editor's controller, on the main camera of scene "Editor" (one per scene,
// SGMain::instance while it runs). It owns the workspace (what the designer placed in the 3D
// view), the selection, the queue of GUI operations, the orbiting camera and the editor's
// whole GUI: info lines, toolbox, hierarchy, the selected object's inspector, the poly-count
// warning and the floating windows. Its statics carry what outlives the scene: the test-play
// flag and speed the game scene reads, the captured log and the GUI scale.
//
// Sections: statics and lifecycle; selection; frame update (SGMain.cpp); camera
// (SGMainCamera.cpp); GUI pass (SGMainGui.cpp).
//
// Frame update, in order (nothing at all while a test play runs):
//   1. queued GUI operations, most recently queued first; actions they queue wait a frame
//   2. keyboard camera, then mouse camera
//   3. a left press on a picker's collider selects its object
//   4. workspace layout when asked for
//   5. each selected object's _Update (its editing keys)
//   6. grid and test-speed keys
//   7. relayout when the screen size changed
//   8. Escape: quit, after asking when there are unsaved changes (closing the window asks too)
// Every key binding, the wheel, the drags and the picking stand aside while the GUI has the
// keyboard (a text field is being typed in) or the mouse (it is over or dragging a panel).
// The GUI pass runs after the late updates (engine::gui::GuiSystem); what its buttons change
// goes through the queue to the next frame update. Lines are drawn in the main camera's view
// by the engine's debug-line pass: each selected object's _OnPostRender.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/gui/GuiDrawer.h"
#include "engine/render/DebugLineDrawer.h"
#include "engine/core/Result.h"
#include "engine/ui/Rect.h"
#include "game/editor/SGCatalogue.h"
#include "game/editor/SGLog.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine
class SGBaseInstance;
class SGSegmentInstance;
class SGSelectableObject;
class SGTileInstance;
class csSmoothFollow;

class SGMain : public engine::ComponentT<SGMain>, public engine::gui::GuiDrawer, public engine::DebugLineDrawer {
public:
    static constexpr const char* TempFileName = "ServerData";
    static constexpr const char* LevelDataFileName = "Assets/Resources/JSON/LevelData/ServerData";
    static constexpr int OriginalWidth = 1280;
    static constexpr int OriginalHeight = 800;
    // Workspace entries stand side by side along x, this far apart.
    static constexpr float WorkspaceSpacing = 79.98f;
    static constexpr const char* EditorName = "Segwright";
    static constexpr const char* OwnerText = "Kerbside Rush level editor";
    static constexpr const char* QuitQuestionTitle = "Unsaved changes";
    static constexpr const char* LoadQuestionTitle = "Load the saved files?";

    // --- Statics: live for the whole process, survive scene changes ---
    static SGMain* instance;
    // Captured engine log, oldest first, at most SGSettings::MaxDebugLogs. Written from any
    // thread the log is written on: read it under DebugLogsMutex.
    static std::deque<SGLog> debugLogs;
    static std::mutex& DebugLogsMutex();
    static glm::vec3 guiScaleVector;
    // The rider's run speed in a test play (0.4 to 0.8).
    static float testingSpeed;
    static float guiScaleFloat;
    // True from the start of a test play until the editor scene starts again.
    static bool isInTestingMode;
    static bool initialised;  // the log hook is registered

    // The engine log's hook: every message, with its stack trace (kept for exceptions).
    static void DebugLogCallback(const std::string& message, const std::string& stackTrace, SGLog::LogType type);
    // Queues an action on the running controller; dropped (logged) without one.
    static void QueueGUIOperation(std::function<void()> action);
    // The screen in GUI units (pixels divided by guiScaleVector).
    static glm::vec2 ScreenSizeInGuiUnits();
    static void CalculateGUIScale();
    // Everything back to a fresh process (tests).
    static void Reset();

    // --- Instance ---
    engine::Camera* mainCamera = nullptr;
    csSmoothFollow* smoothFollowCamera = nullptr;
    uint64_t cameraTargetId = 0;  // "Camera Target", by id
    SGSelectableObject* scheduledSelectableObj = nullptr;
    std::vector<std::function<void()>> pendingGUIOperations;
    std::vector<SGBaseInstance*> selectedHierarchyObjects;
    // Not owned: the catalogue owns segments and tiles, the workspace shows some of them.
    std::vector<SGBaseInstance*> workspaceSegments;
    std::vector<SGBaseInstance*> workspaceTiles;
    glm::vec3 cameraTargetPosition{0};
    glm::vec3 cameraTargetTargetPosition{0};
    glm::vec3 lastMouseWorldPosition{0};
    glm::vec2 lastMousePosition{0};
    glm::vec2 workspaceHierarchyScrollVector{0};
    glm::vec2 screenSize{0};
    std::string delayedGuiSizeString = "1";
    float cameraZoom = 1;
    float cameraHeight = 1;
    bool requiresRefresh = false;
    bool polyWarning = false;
    bool hasInteractedWithGUILastFrame = false;
    bool hasChangedSelection = false;
    bool manualCameraPan = false;

    // Selection.
    void SetSelectedHeirarchyObject(SGBaseInstance* object);
    void UnselectObjectIfSelected(SGBaseInstance* object);
    void UnselectAllObjects();
    bool IsObjectSelected(const SGBaseInstance* object) const;
    void ScheduleSelectHeirarchyObject(SGSelectableObject* picker) { scheduledSelectableObj = picker; }
    void SetCameraTarget(const glm::vec3& goal) { cameraTargetTargetPosition = goal; }
    // An object going away: out of the selection and the workspace, at once, without hooks.
    void ForgetObject(SGBaseInstance* object);

    // --- Catalogue, workspace, save, load and test play (SGMainCatalogue.cpp) ---
    // Every tile and segment, read from the two level files when the scene starts. Held
    // shared only because components are copyable; one controller uses it.
    std::shared_ptr<SGCatalogue> catalogue = std::make_shared<SGCatalogue>();
    // The workspace's own tile views (segments own theirs); workspaceTiles lists them.
    std::vector<std::shared_ptr<SGTileInstance>> workspaceTileViews;
    // A failed save, load or check: shown in a message box until dismissed.
    std::string levelProblemsTitle;
    std::vector<std::string> levelProblems;

    // Reads the two files on top of the catalogue (SGCatalogue::Load): what it holds keeps
    // its unsaved edits, what only the files hold is added; the workspace stays.
    engine::Status Load();
    // The toolbox's "Load": with unsaved changes it asks first, since what the designer
    // deleted or renamed since the last save comes back from the files.
    void RequestLoad();
    engine::Status Save();
    SGSegmentInstance* CreateNewSegment(const std::string& name);
    void CreateNewSegmentInWorkspace(const std::string& name);
    // A view of the new tile, not yet in the scene; none when the name was refused.
    std::unique_ptr<SGTileInstance> CreateNewTile(const std::string& name);
    void CreateNewTileInWorkspace(const std::string& name);
    void CreateNewTileInSegment(SGSegmentInstance* segment, const std::string& name);
    void AddToWorkspace(SGSegmentInstance* segment);
    void AddToWorkspace(std::unique_ptr<SGTileInstance> view);
    void AddToWorkspace(const SGTileData::Ref& tile);
    // To the one selected segment; nothing unless exactly one segment is selected.
    void AddToSegment(const SGTileData::Ref& tile);
    void AddNewTileWithDataToSegment(const SGTileData::Ref& tile, SGSegmentInstance* segment);
    void RemoveFromWorkspace(SGSegmentInstance* segment);
    void RemoveFromWorkspace(SGTileInstance* view);
    void OnRename(const std::string& oldName, const std::string& newName, bool isTile);
    void OnDelete(const std::string& name, bool isTile);
    // By object, so a second segment or tile of the same name is never the one that goes.
    void DeleteSegment(SGSegmentInstance* segment);
    void DeleteTile(const SGTileData::Ref& tile);
    // Saves, checks the catalogue (and has the game's loaders read it), and only then
    // switches to scene "main" in testing mode; any problem is shown instead.
    void StartTest();
    void ShowLevelProblems(std::string title, std::vector<std::string> problems);

    // Unsaved work: set by edits, cleared by a save; Escape asks before quitting while set.
    void MarkUnsavedChanges() { unsavedChanges_ = true; }
    void ClearUnsavedChanges() { unsavedChanges_ = false; }
    bool HasUnsavedChanges() const { return unsavedChanges_; }
    bool IsQuitQuestionOpen() const { return quitQuestion_.wanted || quitQuestion_.shown; }
    bool IsLoadQuestionOpen() const { return loadQuestion_.wanted || loadQuestion_.shown; }

    void OnScreenSizeChanged();
    void InitCameraSettings();
    void UpdateCamera(float dt);
    void UpdateCameraFromMouse();
    void UpdateSelectedObjects(float dt);
    void UpdateGrid(float dt);
    void PickUnderMouse();
    // The GUI pass.
    void onGui() override;
    bool DrawToolbox();
    bool DrawHierarchy();
    void DrawInspectorWindow(SGBaseInstance* object);
    void DrawPolyCountWarning();
    void DrawLevelProblems();
    // After the main camera's meshes: each selected object's lines.
    void drawLines(engine::DebugLinePass& lines) override;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void RunPendingGUIOperations();
    void LayoutWorkspace();
    void HandleEscape();
    // With unsaved work: the question is (or stays) up and true comes back; else false.
    bool AskBeforeQuitting();
    // A modal question centred on the screen: wanted by a key or a button, opened by the
    // GUI pass. The first answer queues onYes; the second only closes it.
    struct Question {
        bool wanted = false;
        bool shown = false;
    };
    void DrawQuestion(Question& question, const char* title, const char* text, const char* yes, const char* no,
                      std::function<void()> onYes);
    glm::vec3 SelectionGoal(bool& any) const;
    bool GuiHasKeyboard() const;
    bool GuiHasMouse() const;
    static bool ConsumeOpenLogsRequest();
    void UpdatePolyBudgets();
    void NoteCatalogueSave();
    std::vector<std::string> CheckWithTheGamesLoaders() const;

    glm::ivec2 screenPixels_{0};
    std::string infoLine_;  // the info line being built, its room kept between passes
    bool unsavedChanges_ = false;
    Question quitQuestion_;  // Escape or closing the window with unsaved changes
    Question loadQuestion_;  // "Load" with unsaved changes
    bool levelProblemsShown_ = false;
    bool rightDragging_ = false;   // the drag began over the 3D view
    bool middleDragging_ = false;
    std::vector<std::function<void()>> running_;  // the queue as it is being run
};
