// The obstacle view in the editor scene the runner builds: the shipped obstacle models, the
// keys that move, turn, snap and duplicate a selected obstacle, its path and bounds lines,
// and the inspector's fields typed into through the real input.
#include <gtest/gtest.h>

#include "EditorTileFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/editor/SGCatalogue.h"
#include "game/editor/SGObstacleInstance.h"
#include "game/editor/SGTileInstance.h"

namespace {

using engine::KeyCode;

// Drives one new obstacle with scripted keys and text, then reads the result back from its data
// and its view. SetUp adds the obstacle through the tile's data, takes the view the tile made for
// it and selects it, so the key tests start at the origin with both nodes joined. Input needs
// frames to run before it can be checked, while a changed type shows at once.
class SGObstacleInstanceTest : public EditorTileFixture {
protected:
    void SetUp() override {
        EditorTileFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the code would go on to use a tile that may not be there.
        if (HasFatalFailure()) return;
        tile->data->CreateNewObstacle();
        ASSERT_EQ(tile->editorObstacles.size(), 1u);
        view = static_cast<SGObstacleInstance*>(tile->editorObstacles[0].view.get());
        ASSERT_NE(view, nullptr);
        Select(view);
    }
    SGObstacleData& data() { return *view->Data; }

    SGObstacleInstance* view = nullptr;
};

TEST_F(SGObstacleInstanceTest, EveryKindHasAShippedModelAndStrayKindsShowTheBendyBus) {
    for (const auto& kind : kHXObstacleTypeNames) {
        const std::string path = SGObstacleInstance::GetMeshResourcePathFromType(int(kind.value));
        EXPECT_TRUE(engine::Resources::tryLoadTemplate(path)) << kind.name << ": " << path;
    }
    const std::string bendy = SGObstacleInstance::GetMeshResourcePathFromType(int(HXObstacleType::BENDY_BUS));
    EXPECT_EQ(SGObstacleInstance::GetMeshResourcePathFromType(45), bendy);
    EXPECT_EQ(SGObstacleInstance::GetMeshResourcePathFromType(-1), bendy);
    EXPECT_NE(SGObstacleInstance::GetMeshResourcePathFromType(int(HXObstacleType::TAXI)), bendy);
}

TEST_F(SGObstacleInstanceTest, JoinedNodesTravelTogetherWithoutAnEndMeshOrPath) {
    ASSERT_NE(view->ObstacleMesh(), nullptr);
    EXPECT_GT(view->_PolyCount, 0);
    const size_t linesAtRest = engine::DebugLinePass::get().lineCount();
    hold(KeyCode::W, 30);  // half a second
    // Eight units a second for 30 frames at 60 a second gives 4. The margin of 0.15 leaves room
    // for one frame more, 8 / 60 = 0.133.
    EXPECT_NEAR(data().StartPosition().z, 4.0f, 0.15f);
    EXPECT_EQ(data().StartPosition(), data().EndPosition());
    EXPECT_EQ(view->ObstacleEndMesh(), nullptr);
    EXPECT_EQ(engine::DebugLinePass::get().lineCount(), linesAtRest);
    EXPECT_EQ(view->ObstacleMesh()->transform().localPosition(), data().StartPosition());
    EXPECT_TRUE(tile->data->IsDirty());
}

TEST_F(SGObstacleInstanceTest, ShiftMovesOnlyTheEndNodeShowingTheGhostAndPathUntilUnselected) {
    const size_t linesAtRest = engine::DebugLinePass::get().lineCount();
    script.keyDown(KeyCode::LeftShift, 0);
    hold(KeyCode::A, 60);
    EXPECT_EQ(data().StartPosition(), glm::vec3(0));
    EXPECT_NEAR(data().EndPosition().x, -4.0f, 0.15f);
    ASSERT_NE(view->ObstacleEndMesh(), nullptr);
    EXPECT_EQ(view->ObstacleEndMesh()->transform().localPosition(), data().EndPosition());
    EXPECT_EQ(engine::DebugLinePass::get().lineCount(), linesAtRest + 1);  // the path
    script.keyUp(KeyCode::LeftShift, 0);
    frames(1);
    // The nodes are still about 4 apart here, so the ghost must go because the selection is lost,
    // not because the nodes have met again.
    editor->UnselectAllObjects();
    frames(1);
    EXPECT_EQ(view->ObstacleEndMesh(), nullptr);
}

TEST_F(SGObstacleInstanceTest, BracketsStepOneLaneAndStopAtTheEdges) {
    // 0.7 lies between lanes, which tells a snap from a plain shift: the first press must land on
    // 0, where subtracting a lane width would give -0.8. The presses then give -1.5, -1.5 again at
    // the edge, 0, 1.5 and 1.5.
    data().SetStartPosition({0.7f, 0, 0});
    data().SetEndPosition({0.7f, 0, 0});
    const struct {
        KeyCode key;
        float x;
    } steps[] = {{KeyCode::LeftBracket, 0}, {KeyCode::LeftBracket, -1.5f}, {KeyCode::LeftBracket, -1.5f},
                 {KeyCode::RightBracket, 0}, {KeyCode::RightBracket, 1.5f}, {KeyCode::RightBracket, 1.5f}};
    for (const auto& step : steps) {
        tap(step.key);
        EXPECT_EQ(data().StartPosition().x, step.x);
        EXPECT_EQ(data().EndPosition().x, step.x);  // joined nodes snap together
    }
}

TEST_F(SGObstacleInstanceTest, CommaTurnsOnlyTheStartNodeAndThenQTurnsOnlyIt) {
    tap(KeyCode::Comma);
    EXPECT_EQ(data().StartRotation().y, 90.0f);
    EXPECT_EQ(data().EndRotation().y, 0.0f);
    // The comma has parted the two yaws, 90 against 0, so Q must lower the start one and leave the
    // end one at 0.
    hold(KeyCode::Q, 6);
    EXPECT_LT(data().StartRotation().y, 90.0f);
    EXPECT_EQ(data().EndRotation().y, 0.0f);
}

TEST_F(SGObstacleInstanceTest, ControlDDuplicatesOncePerPressWithoutMovingRight) {
    script.keyDown(KeyCode::LeftControl, 0);
    hold(KeyCode::D, 10);
    // Control stays down until the hold is over; lifted sooner, D by itself would count as a move
    // to the right.
    script.keyUp(KeyCode::LeftControl, 0);
    frames(1);
    EXPECT_EQ(tile->data->Obstacles.size(), 2u);
    EXPECT_EQ(tile->editorObstacles.size(), 2u);
    EXPECT_EQ(data().StartPosition(), glm::vec3(0));
}

TEST_F(SGObstacleInstanceTest, ANewTypeRebuildsTheModelAndTheRowNamesIt) {
    // The id is kept and not the pointer, as a new model could be given the address of a freed one
    // and look unchanged.
    const uint64_t before = view->ObstacleMesh()->id();
    data().SetObsType(HXObstacleType::TAXI);
    ASSERT_NE(view->ObstacleMesh(), nullptr);
    EXPECT_NE(view->ObstacleMesh()->id(), before);
    EXPECT_EQ(view->_GetHeirarchyName(), "Obstacle: TAXI");
}

TEST(SGGUIFloatWidgetParse, OnlyPlainFiniteDecimalsAreTaken) {
    // A parser that stops at the first odd character would read "1,5" and "1,000" as 1, and the C
    // library's takes "inf" and "nan"; here they must come back empty. Blanks around the number
    // and an exponent are allowed.
    const struct {
        const char* text;
        bool taken;
        float value;
    } cases[] = {{"2.5", true, 2.5f}, {"-3", true, -3}, {" 1e2 ", true, 100}, {"1,5", false, 0},
                 {"1,000", false, 0}, {"inf", false, 0}, {"nan", false, 0}, {"", false, 0}, {"abc", false, 0}};
    for (const auto& c : cases) {
        auto parsed = SGGUIFloatWidget::ParsePlainDecimal(c.text);
        EXPECT_EQ(parsed.has_value(), c.taken) << c.text;
        if (parsed && c.taken) {
            EXPECT_EQ(*parsed, c.value) << c.text;
        }
    }
}

TEST_F(SGObstacleInstanceTest, AFloatFieldCommitsOnlyOnEnterAndRefusesAGroupSeparator) {
    frames(2);
    ImGuiWindow* w = ImGui::FindWindowByName("##ObstacleInspector");
    ASSERT_NE(w, nullptr);
    const float x = w->Pos.x + ImGui::GetStyle().WindowPadding.x + ImGui::CalcTextSize("Speed").x +
                    ImGui::GetStyle().ItemSpacing.x + 12;
    const glm::vec2 field = findWidget("##ObstacleInspector", "##Speed", x);
    const float before = data().Speed();
    const struct {
        const char* typed;
        float speed;
    } cases[] = {{"1,5", before}, {"2.5", 2.5f}};
    for (const auto& c : cases) {
        click(field);
        script.keyTap(KeyCode::A, 0);  // with Control: select all, so the text is replaced
        script.keyDown(KeyCode::LeftControl, 0);
        script.keyTap(KeyCode::A, 1);
        script.keyUp(KeyCode::LeftControl, 2);
        frames(4);
        script.text(c.typed);
        frames(2);
        // Holds for both rows because the first is refused and leaves the speed alone. A row added
        // after an accepted one would need a fresh value to compare with.
        EXPECT_EQ(data().Speed(), before) << c.typed << ": taken before Enter";
        tap(KeyCode::Return);
        EXPECT_EQ(data().Speed(), c.speed) << c.typed;
    }
}

}  // namespace
