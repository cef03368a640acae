#include "game/editor/SGMain.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLinePass.h"
#include "engine/render/Screen.h"
#include "game/editor/BaseWindow.h"
#include "game/editor/SGBaseInstance.h"
#include "game/editor/SGSelectableObject.h"
#include "game/editor/SGSettings.h"
#include "game/editor/SGUtility.h"
#include "game/profile/GameData.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "game/profile/PlayerData.h"

using engine::Input;
using engine::KeyCode;

SGMain* SGMain::instance = nullptr;
std::deque<SGLog> SGMain::debugLogs;
glm::vec3 SGMain::guiScaleVector{1, 1, 1};
float SGMain::testingSpeed = NorvashRemoteConfig::MinSpeed();
float SGMain::guiScaleFloat = 1;
bool SGMain::isInTestingMode = false;
bool SGMain::initialised = false;

namespace {

// Set by the log hook (any thread) when an error arrives while the editor runs; the next GUI
// pass opens the log window on the main thread.
std::atomic<bool> s_OpenLogsRequested{false};

// The engine log's levels are fewer than the editor's kinds: its errors carry any failure,
// exceptions included (their text names the exception).
class EditorLogSink : public engine::LogSink {
public:
    void write(engine::LogLevel level, std::string_view message) override {
        const SGLog::LogType type = level == engine::LogLevel::Error     ? SGLog::LogType::Error
                                    : level == engine::LogLevel::Warning ? SGLog::LogType::Warning
                                                                         : SGLog::LogType::Log;
        SGMain::DebugLogCallback(std::string(message), std::string(), type);
    }
};

EditorLogSink& logSink() {
    static EditorLogSink sink;
    return sink;
}

}  // namespace

std::mutex& SGMain::DebugLogsMutex() {
    static std::mutex m;
    return m;
}

void SGMain::DebugLogCallback(const std::string& message, const std::string& stackTrace, SGLog::LogType type) {
    SGLog log;
    log.LType = type;
    log.Message = type == SGLog::LogType::Exception ? message + "\n" + stackTrace : message;
    {
        std::lock_guard lock(DebugLogsMutex());
        debugLogs.push_back(std::move(log));
        while (debugLogs.size() > size_t(SGSettings::MaxDebugLogs)) debugLogs.pop_front();
    }
    if ((type == SGLog::LogType::Error || type == SGLog::LogType::Exception) && instance) s_OpenLogsRequested = true;
}

void SGMain::QueueGUIOperation(std::function<void()> action) {
    if (!instance) {
        engine::Log::warning("SGMain: no editor is running; a GUI operation was dropped");
        return;
    }
    instance->pendingGUIOperations.push_back(std::move(action));
}

glm::vec2 SGMain::ScreenSizeInGuiUnits() {
    return {float(engine::Screen::width()) / guiScaleVector.x, float(engine::Screen::height()) / guiScaleVector.y};
}

void SGMain::CalculateGUIScale() {
    guiScaleVector = {float(engine::Screen::width()) / OriginalWidth * guiScaleFloat,
                      float(engine::Screen::height()) / OriginalHeight * guiScaleFloat, 1};
}

bool SGMain::ConsumeOpenLogsRequest() { return s_OpenLogsRequested.exchange(false); }

void SGMain::Reset() {
    if (initialised) engine::Log::removeSink(&logSink());
    instance = nullptr;
    {
        std::lock_guard lock(DebugLogsMutex());
        debugLogs.clear();
    }
    s_OpenLogsRequested = false;
    guiScaleVector = {1, 1, 1};
    testingSpeed = NorvashRemoteConfig::MinSpeed();
    guiScaleFloat = 1;
    isInTestingMode = false;
    initialised = false;
}

// --- Lifecycle ---

void SGMain::start() {
    instance = this;
    PlayerData::SetCompletedTutorial(true);
    InitCameraSettings();
    isInTestingMode = false;
    // The catalogue as saved: at the first start, and back from a test play.
    Load();
    if (!initialised) {
        engine::Log::addSink(&logSink());
        initialised = true;
    }
    engine::gui::GuiSystem::get().addDrawer(this);
    engine::DebugLinePass::get().addDrawer(this);
    // Closing the window is quitting too: with unsaved work it asks, like Escape.
    engine::Engine::get().setQuitGuard([this] { return !AskBeforeQuitting(); });
}

void SGMain::onDestroy() {
    engine::Engine::get().setQuitGuard(nullptr);
    engine::gui::GuiSystem::get().removeDrawer(this);
    engine::DebugLinePass::get().removeDrawer(this);
    if (instance == this) instance = nullptr;
    // The "Camera Target" is a scene object of its own and goes with the scene: destroying it
    // here would free it under the scene unload that is destroying this controller.
}

bool SGMain::GuiHasKeyboard() const { return engine::gui::GuiSystem::get().wantsKeyboard(); }
bool SGMain::GuiHasMouse() const { return engine::gui::GuiSystem::get().wantsMouse(); }

void SGMain::update() {
    if (isInTestingMode) return;
    const float dt = engine::Time::deltaTime();
    // The follow camera steps by the run state's frame time; the editor has no run to set it.
    GameData::deltaTime = dt;

    RunPendingGUIOperations();
    UpdateCamera(dt);
    UpdateCameraFromMouse();
    PickUnderMouse();
    hasInteractedWithGUILastFrame = false;
    if (requiresRefresh) LayoutWorkspace();
    UpdatePolyBudgets();
    UpdateSelectedObjects(dt);
    UpdateGrid(dt);
    CalculateGUIScale();
    // In GUI units the screen only changes with the GUI scale; a resized window keeps them but
    // moves every pixel, so either asks for a relayout.
    const glm::ivec2 pixels(engine::Screen::width(), engine::Screen::height());
    if (ScreenSizeInGuiUnits() != screenSize || pixels != screenPixels_) OnScreenSizeChanged();
    HandleEscape();
}

void SGMain::RunPendingGUIOperations() {
    // Actions queued while these run go to the emptied queue and wait for the next frame.
    running_.swap(pendingGUIOperations);
    for (size_t i = running_.size(); i-- > 0;) {
        std::function<void()> action = std::move(running_[i]);
        running_.pop_back();
        try {
            if (action) action();
        } catch (const std::exception& e) {
            engine::Log::error(std::string("SGMain: a GUI operation failed: ") + e.what());
        }
    }
}

void SGMain::LayoutWorkspace() {
    const size_t segments = workspaceSegments.size();
    for (size_t k = 0; k < segments; ++k) {
        workspaceSegments[k]->_Refresh();
        workspaceSegments[k]->_SetPosition({WorkspaceSpacing * float(k), 0, 0});
    }
    for (size_t j = 0; j < workspaceTiles.size(); ++j) {
        workspaceTiles[j]->_Refresh();
        workspaceTiles[j]->_SetPosition({WorkspaceSpacing * float(j + segments), 0, 0});
    }
    requiresRefresh = false;
}

void SGMain::UpdateSelectedObjects(float dt) {
    // The element views read their editing keys here: not while the designer types.
    if (GuiHasKeyboard()) return;
    // By index: an object's editing may change the selection (duplicating selects the copy).
    for (size_t i = 0; i < selectedHierarchyObjects.size(); ++i) selectedHierarchyObjects[i]->_Update(dt);
}

void SGMain::UpdateGrid(float dt) {
    if (GuiHasKeyboard()) return;
    if (Input::getKey(KeyCode::Minus))
        SGSettings::SetGridstep(std::max(SGSettings::Gridstep() - 0.2f * dt, SGSettings::GridStepMinimum));
    if (Input::getKey(KeyCode::Equals)) SGSettings::SetGridstep(SGSettings::Gridstep() + 0.2f * dt);
    if (Input::getKey(KeyCode::Backspace)) SGSettings::SetGridstep(SGSettings::GridStepDefault);
    if (Input::getKey(KeyCode::Comma))
        testingSpeed = std::max(testingSpeed - 0.2f * dt, NorvashRemoteConfig::MinSpeed());
    if (Input::getKey(KeyCode::Period))
        testingSpeed = std::min(testingSpeed + 0.2f * dt, NorvashRemoteConfig::MaxSpeed());
}

void SGMain::HandleEscape() {
    if (GuiHasKeyboard() || !Input::getKeyDown(KeyCode::Escape)) return;
    if (IsQuitQuestionOpen()) return;
    if (!AskBeforeQuitting()) engine::Engine::get().quit();
}

bool SGMain::AskBeforeQuitting() {
    if (!unsavedChanges_) return false;
    if (!IsQuitQuestionOpen()) quitQuestion_.wanted = true;
    return true;
}

void SGMain::OnScreenSizeChanged() {
    screenSize = ScreenSizeInGuiUnits();
    screenPixels_ = {engine::Screen::width(), engine::Screen::height()};
    Segwright::BaseWindow::ReportResolutionChange();
    for (size_t i = 0; i < selectedHierarchyObjects.size(); ++i) selectedHierarchyObjects[i]->_OnScreenSizeChanged();
}

// --- Picking ---

void SGMain::PickUnderMouse() {
    if (!mainCamera || GuiHasMouse() || !Input::getMouseButtonDown(engine::MouseButton::Left)) return;
    const engine::Ray ray = mainCamera->screenPointToRay(Input::mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(ray.origin, ray.direction, hit, mainCamera->farClipPlane)) return;
    if (!hit.gameObject) return;
    if (auto* picker = hit.gameObject->getComponent<SGSelectableObject>()) picker->OnMouseDown();
}

// --- Selection ---

void SGMain::SetSelectedHeirarchyObject(SGBaseInstance* object) {
    if (!object) return;
    const bool toggle = SGUtility::CommandControlHeld();
    const bool selected = IsObjectSelected(object);
    if (!toggle) {
        if (selected && selectedHierarchyObjects.size() < 2) {
            hasChangedSelection = true;
            return;
        }
        UnselectAllObjects();
    } else if (selected) {
        UnselectObjectIfSelected(object);
        return;
    }
    selectedHierarchyObjects.push_back(object);
    object->_Selected = true;
    object->_OnGainedFocusInHeirarchy();
    hasChangedSelection = true;
}

void SGMain::UnselectObjectIfSelected(SGBaseInstance* object) {
    // Copied: a lost-focus hook may change the selection.
    std::vector<SGBaseInstance*> matches;
    for (SGBaseInstance* o : selectedHierarchyObjects)
        if (o == object) matches.push_back(o);
    std::erase(selectedHierarchyObjects, object);
    for (SGBaseInstance* o : matches) {
        o->_Selected = false;
        o->_OnLostFocusInHeirarchy();
    }
    hasChangedSelection = true;
}

void SGMain::UnselectAllObjects() {
    std::vector<SGBaseInstance*> was;
    was.swap(selectedHierarchyObjects);
    for (SGBaseInstance* o : was) {
        o->_Selected = false;
        o->_OnLostFocusInHeirarchy();
    }
    hasChangedSelection = true;
}

bool SGMain::IsObjectSelected(const SGBaseInstance* object) const {
    return std::find(selectedHierarchyObjects.begin(), selectedHierarchyObjects.end(), object) !=
           selectedHierarchyObjects.end();
}

void SGMain::ForgetObject(SGBaseInstance* object) {
    if (std::erase(selectedHierarchyObjects, object) > 0) hasChangedSelection = true;
    if (std::erase(workspaceSegments, object) + std::erase(workspaceTiles, object) > 0) requiresRefresh = true;
    if (scheduledSelectableObj && scheduledSelectableObj->SGObject() == object) scheduledSelectableObj = nullptr;
}

void SGMain::drawLines(engine::DebugLinePass&) {
    if (isInTestingMode) return;
    for (size_t i = 0; i < selectedHierarchyObjects.size(); ++i) selectedHierarchyObjects[i]->_OnPostRender();
}
