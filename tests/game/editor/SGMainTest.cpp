// The editor controller driven through its real scene, headless, by scripted mouse, keys and
// text: the queue of GUI operations, selection, camera, keys, picking, and the bindings
// standing aside while the GUI has the keyboard or the mouse.
#include <memory>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/physics/Physics.h"
#include "game/editor/DebugLogWindow.h"
#include "game/editor/EditorFixture.h"
#include "game/editor/PlacedTileStandIn.h"
#include "game/editor/SGSelectableObject.h"
#include "game/rider/csSmoothFollow.h"

using engine::KeyCode;
using engine::MouseButton;

class SGMainTest : public EditorFixture {
protected:
    // Placed in the workspace like a tile the designer added, laid out at the next frame.
    PlacedTileStandIn* place(const std::string& name) {
        tiles_.push_back(std::make_unique<PlacedTileStandIn>(name));
        PlacedTileStandIn* t = tiles_.back().get();
        editor->workspaceTiles.push_back(t);
        t->_AddToScene(nullptr, {SGMain::WorkspaceSpacing * float(editor->workspaceTiles.size() - 1), 0, 0});
        editor->requiresRefresh = true;
        return t;
    }
    void drop(PlacedTileStandIn* t) {
        std::erase_if(tiles_, [&](const auto& p) { return p.get() == t; });
    }
    // Where a world point shows on screen, from the top left.
    glm::vec2 onScreen(const glm::vec3& world) const {
        const glm::vec3 s = editor->mainCamera->worldToScreenPoint(world);
        return {s.x, float(engine::Screen::height()) - s.y};
    }
    void TearDown() override {
        tiles_.clear();
        EditorFixture::TearDown();
    }
    std::vector<std::unique_ptr<PlacedTileStandIn>> tiles_;
};

TEST_F(SGMainTest, TheSceneCarriesTheControllerOnTheMainCameraWithItsFollowCamera) {
    EXPECT_EQ(editor->mainCamera, engine::Camera::main());
    ASSERT_NE(editor->smoothFollowCamera, nullptr);
    EXPECT_FLOAT_EQ(editor->smoothFollowCamera->height, 30.0f);
    EXPECT_FLOAT_EQ(editor->smoothFollowCamera->TargetDistance, 30.0f);
    EXPECT_NE(engine::GameObject::find("Camera Target"), nullptr);
    EXPECT_FALSE(SGMain::isInTestingMode);
    EXPECT_TRUE(PlayerData::CompletedTutorial());
}

TEST_F(SGMainTest, QueuedOperationsRunNextFrameMostRecentFirstAndTheirOwnWaitAnother) {
    std::vector<int> ran;
    SGMain::QueueGUIOperation([&] { ran.push_back(1); });
    SGMain::QueueGUIOperation([&] {
        ran.push_back(2);
        SGMain::QueueGUIOperation([&] { ran.push_back(3); });
    });
    EXPECT_TRUE(ran.empty());
    frames(1);
    EXPECT_EQ(ran, (std::vector<int>{2, 1}));
    frames(1);
    EXPECT_EQ(ran, (std::vector<int>{2, 1, 3}));
    EXPECT_TRUE(editor->pendingGUIOperations.empty());
}

TEST_F(SGMainTest, AFailingOperationIsLoggedAndTheRestStillRun) {
    bool later = false;
    SGMain::QueueGUIOperation([&] { later = true; });
    SGMain::QueueGUIOperation([] { throw std::runtime_error("broken tile"); });
    frames(2);
    EXPECT_TRUE(later);
    std::lock_guard lock(SGMain::DebugLogsMutex());
    ASSERT_FALSE(SGMain::debugLogs.empty());
    EXPECT_NE(SGMain::debugLogs.back().Message.find("broken tile"), std::string::npos);
}

TEST_F(SGMainTest, SelectionRules) {
    PlacedTileStandIn* a = place("A");
    PlacedTileStandIn* b = place("B");
    frames(1);

    editor->SetSelectedHeirarchyObject(a);
    EXPECT_EQ(editor->selectedHierarchyObjects, (std::vector<SGBaseInstance*>{a}));
    EXPECT_TRUE(a->_Selected);
    // Clicking the only selection again keeps it and only recentres.
    editor->hasChangedSelection = false;
    editor->SetSelectedHeirarchyObject(a);
    EXPECT_EQ(editor->selectedHierarchyObjects.size(), 1u);
    EXPECT_TRUE(editor->hasChangedSelection);

    // Control adds, and Control on a selected one removes it.
    script.keyDown(KeyCode::LeftControl);
    frames(1);
    editor->SetSelectedHeirarchyObject(b);
    EXPECT_EQ(editor->selectedHierarchyObjects, (std::vector<SGBaseInstance*>{a, b}));
    frames(60);
    const glm::vec3 mean = (a->_GetWorldPosition() + b->_GetWorldPosition()) * 0.5f;
    EXPECT_NEAR(editor->cameraTargetPosition.x, mean.x, 0.01f) << "the camera looks at the middle of two";
    editor->SetSelectedHeirarchyObject(a);
    EXPECT_EQ(editor->selectedHierarchyObjects, (std::vector<SGBaseInstance*>{b}));
    EXPECT_FALSE(a->_Selected);
    script.keyUp(KeyCode::LeftControl);
    frames(1);

    // Without Control, clicking one of two leaves it alone.
    editor->SetSelectedHeirarchyObject(a);
    editor->SetSelectedHeirarchyObject(b);
    EXPECT_EQ(editor->selectedHierarchyObjects, (std::vector<SGBaseInstance*>{b}));

    // Nothing selected: the goal stays where it was.
    frames(30);
    const glm::vec3 before = editor->cameraTargetTargetPosition;
    editor->UnselectAllObjects();
    frames(5);
    EXPECT_EQ(editor->cameraTargetTargetPosition, before);
    EXPECT_FALSE(b->_Selected);
}

TEST_F(SGMainTest, AHierarchyRowClickSelectsAtTheNextFrameAndTheInspectorUnderscoreUnselects) {
    PlacedTileStandIn* a = place("Row Tile");
    frames(2);
    // The hierarchy's first row, just under its 32-unit header at the right edge.
    click({1280 - 240 + 30, 32 + 14});
    EXPECT_EQ(editor->selectedHierarchyObjects, (std::vector<SGBaseInstance*>{a}));

    // "_" at the right end of the inspector header, left of the hierarchy, 700 up from the bottom.
    click({1280 - 240 - 14, 800 - 700 + 16});

    EXPECT_TRUE(editor->selectedHierarchyObjects.empty());
    EXPECT_FALSE(a->_Selected);
}

TEST_F(SGMainTest, CameraFactorsStopAtTheirFloorAndControlMovesTheHeightAlone) {
    hold(KeyCode::UpArrow, 400);
    EXPECT_FLOAT_EQ(editor->cameraZoom, 0.01f);
    EXPECT_FLOAT_EQ(editor->cameraHeight, 0.01f);
    EXPECT_NEAR(editor->smoothFollowCamera->height, 0.3f, 1e-5f);
    EXPECT_NEAR(editor->smoothFollowCamera->TargetDistance, 0.3f, 1e-5f);

    hold(KeyCode::DownArrow, 30);
    const float zoom = editor->cameraZoom;
    const float height = editor->cameraHeight;
    script.keyDown(KeyCode::LeftControl);
    hold(KeyCode::DownArrow, 30);
    EXPECT_FLOAT_EQ(editor->cameraZoom, zoom);
    EXPECT_GT(editor->cameraHeight, height);
}

TEST_F(SGMainTest, ArrowKeysOrbitTheCameraTargetAndPOSwitchProjection) {
    engine::GameObject* target = engine::GameObject::find("Camera Target");
    ASSERT_NE(target, nullptr);
    hold(KeyCode::LeftArrow, 30);
    const float turned = target->transform().eulerAngles().y;
    EXPECT_NEAR(std::abs(turned), 140.0f * 31 * kDt, 3.0f);
    tap(KeyCode::O);
    EXPECT_TRUE(editor->mainCamera->orthographic);
    tap(KeyCode::P);
    EXPECT_FALSE(editor->mainCamera->orthographic);
}

TEST_F(SGMainTest, TestSpeedAndGridKeysKeepTheirRanges) {
    hold(KeyCode::Comma, 120);
    EXPECT_FLOAT_EQ(SGMain::testingSpeed, 0.4f);
    hold(KeyCode::Period, 300);
    EXPECT_FLOAT_EQ(SGMain::testingSpeed, 0.8f);
    // Held far longer than 1.5 / 0.2 seconds: the step stops at its floor, above zero.
    hold(KeyCode::Minus, 600);
    EXPECT_FLOAT_EQ(SGSettings::Gridstep(), SGSettings::GridStepMinimum);
    tap(KeyCode::Backspace);
    EXPECT_FLOAT_EQ(SGSettings::Gridstep(), 1.5f);
}

TEST_F(SGMainTest, APressOnAPlacedTileSelectsItUnlessAPanelCoversIt) {
    PlacedTileStandIn* a = place("Picked");
    frames(40);  // the follow camera settles behind the target
    click(onScreen(a->_GetWorldPosition()));
    EXPECT_EQ(editor->selectedHierarchyObjects, (std::vector<SGBaseInstance*>{a}));

    // Look past the tile so its near end shows under the log window at the bottom left.
    editor->UnselectAllObjects();
    frames(1);
    editor->manualCameraPan = true;
    editor->SetCameraTarget({12, 0, 0});
    Segwright::BaseWindow::GetWindow<Segwright::DebugLogWindow>()->Open();
    frames(40);
    const glm::vec2 under = onScreen({0, 0, -10});
    const engine::ui::Rect logs = Segwright::BaseWindow::GetWindow<Segwright::DebugLogWindow>()->windowRect;
    ASSERT_TRUE(logs.contains(under)) << under.x << ", " << under.y;
    engine::RaycastHit hit;
    const engine::Ray ray = editor->mainCamera->screenPointToRay(engineMouse(under));
    ASSERT_TRUE(engine::Physics::raycast(ray.origin, ray.direction, hit));
    ASSERT_NE(hit.gameObject->getComponent<SGSelectableObject>(), nullptr) << "the tile lies behind the window";
    click(under);
    EXPECT_TRUE(editor->selectedHierarchyObjects.empty()) << "a press on a panel picked what lies behind it";

    // With the window closed the same press picks the tile.
    Segwright::BaseWindow::GetWindow<Segwright::DebugLogWindow>()->Close();
    frames(2);
    click(under);
    EXPECT_EQ(editor->selectedHierarchyObjects, (std::vector<SGBaseInstance*>{a}));
}

TEST_F(SGMainTest, TypingInAFieldNeitherEditsTheSelectionNorQuits) {
    PlacedTileStandIn* a = place("Typed Over");
    frames(1);
    editor->SetSelectedHeirarchyObject(a);
    frames(2);
    const int updatesBefore = a->updates;
    EXPECT_GT(updatesBefore, 0) << "a selected object edits each frame while nothing is typed";

    // The GUI-scale field in the toolbox, then W typed into it and Escape.
    click(findWidget("##Toolbox", "##GuiScale", 37));
    ASSERT_TRUE(engine::gui::GuiSystem::get().wantsKeyboard());
    const float z = a->_GetWorldPosition().z;
    const float gridStep = SGSettings::Gridstep();
    script.keyDown(KeyCode::W);
    script.text("w");
    script.keyDown(KeyCode::Minus, 1);
    frames(20);
    script.keyUp(KeyCode::W);
    script.keyUp(KeyCode::Minus);
    frames(1);
    EXPECT_FLOAT_EQ(a->_GetWorldPosition().z, z);
    EXPECT_FLOAT_EQ(SGSettings::Gridstep(), gridStep);
    EXPECT_EQ(editor->delayedGuiSizeString.find('w') != std::string::npos, true);
    editor->MarkUnsavedChanges();
    tap(KeyCode::Escape);  // leaves the field, does not ask to quit
    EXPECT_FALSE(editor->IsQuitQuestionOpen());
    EXPECT_FALSE(engine::Engine::get().quitRequested());

    // Out of the field, W moves the selection again.
    hold(KeyCode::W, 10);
    EXPECT_GT(a->_GetWorldPosition().z, z);
}

TEST_F(SGMainTest, EscapeQuitsAtOnceWithNothingUnsaved) {
    tap(KeyCode::Escape);
    EXPECT_TRUE(engine::Engine::get().quitRequested());
}

TEST_F(SGMainTest, ClosingTheWindowWithUnsavedChangesAsksFirst) {
    engine::InputEvent close;
    close.type = engine::InputEvent::Type::Quit;
    editor->MarkUnsavedChanges();
    script.at(0, close);
    frames(2);
    EXPECT_FALSE(engine::Engine::get().quitRequested());
    EXPECT_TRUE(editor->IsQuitQuestionOpen());
    editor->ClearUnsavedChanges();  // saved meanwhile
    script.at(0, close);
    frames(2);
    EXPECT_TRUE(engine::Engine::get().quitRequested());
}

TEST_F(SGMainTest, EscapeWithUnsavedChangesAsksFirst) {
    struct Case {
        const char* answer;
        float buttonX;  // from the question's left edge: "Quit", then "Keep Editing" beside it
        bool quits;
    };
    for (const Case& k : {Case{"Keep Editing", 99, false}, Case{"Quit", 20, true}}) {
        SCOPED_TRACE(k.answer);
        editor->MarkUnsavedChanges();
        tap(KeyCode::Escape);
        EXPECT_FALSE(engine::Engine::get().quitRequested());
        ASSERT_TRUE(editor->IsQuitQuestionOpen());
        ImGuiWindow* question = ImGui::FindWindowByName(SGMain::QuitQuestionTitle);
        ASSERT_NE(question, nullptr);
        click({question->Pos.x + k.buttonX, question->Pos.y + question->Size.y - 18});
        EXPECT_EQ(engine::Engine::get().quitRequested(), k.quits);
        EXPECT_FALSE(editor->IsQuitQuestionOpen());
    }
}
