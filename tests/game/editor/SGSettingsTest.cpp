// The editor's settings and what hangs off them: the grid step and the grid it spaces, the
// capture of the engine log into the editor's log window.
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "game/editor/DebugLogWindow.h"
#include "game/editor/EditorFixture.h"
#include "game/editor/PlacedTileStandIn.h"
#include "game/editor/SGGrid.h"

// Checks the grid step's limits through the lines the grid draws, and the editor's log through the
// messages it keeps and the window it opens. The log list is static and guarded by a mutex, so the
// tests lock it before reading; the window and the grid are checked after a frame has run.
class SGSettingsTest : public EditorFixture {
protected:
    // Frees the tiles before the base tears down. Left to the member's own destructor, they would
    // outlive the whole of TearDown.
    void TearDown() override {
        tiles_.clear();
        EditorFixture::TearDown();
    }
    // Owns the tiles; the editor's workspace list holds plain pointers to them.
    std::vector<std::unique_ptr<PlacedTileStandIn>> tiles_;
};

TEST_F(SGSettingsTest, AGridStepOfZeroOrLessOrNotANumberIsRefused) {
    // NaN fails every ordered comparison and infinity is above zero, so a bare "zero or less" test
    // would let both through.
    for (float bad : {0.0f, -1.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SGSettings::SetGridstep(bad));
        EXPECT_FLOAT_EQ(SGSettings::Gridstep(), 1.5f);
    }
    // A tiny positive step is accepted but raised to the minimum, unlike the values above, which
    // leave the old step in place.
    EXPECT_TRUE(SGSettings::SetGridstep(1e-6f));
    EXPECT_FLOAT_EQ(SGSettings::Gridstep(), SGSettings::GridStepMinimum);
}

TEST_F(SGSettingsTest, TheGridOverTheSelectedTileHasALineEveryStepShortOfTheFarEdges) {
    tiles_.push_back(std::make_unique<PlacedTileStandIn>("Grid"));
    PlacedTileStandIn* tile = tiles_.back().get();
    editor->workspaceTiles.push_back(tile);
    tile->_AddToScene(nullptr, {0, 0, 0});
    editor->SetSelectedHeirarchyObject(tile);
    struct Case {
        float step;
        size_t eachWay;
    };
    // The grid spans 39.99 units. A step of 1.5 puts lines at 0, 1.5 and so on to 39, which makes
    // 27 each way and 54 in total; a step of 39.99 leaves just the first, since a line on the far
    // edge is not drawn.
    for (const Case& k : {Case{1.5f, 27}, Case{10, 4}, Case{39.99f, 1}, Case{SGSettings::GridStepMinimum, 400}}) {
        SCOPED_TRACE(k.step);
        ASSERT_TRUE(SGSettings::SetGridstep(k.step));
        frames(1);
        const engine::DebugLinePass& lines = engine::DebugLinePass::get();
        ASSERT_EQ(lines.lineCount(), 2 * k.eachWay) << "drawn in the main camera's view by the debug-line pass";
        // The first line runs along z at the tile's left edge, at the grid's height.
        EXPECT_NEAR(lines.lineStart(0).x, -19.995f, 1e-3f);
        EXPECT_NEAR(lines.lineStart(0).z, -19.995f, 1e-3f);
        EXPECT_NEAR(lines.lineEnd(0).z, 19.995f, 1e-3f);
        EXPECT_NEAR(lines.lineStart(0).y, 0.01f, 1e-5f);
    }
    // Not selected: no grid.
    editor->UnselectAllObjects();
    frames(1);
    EXPECT_EQ(engine::DebugLinePass::get().lineCount(), 0u);
}

TEST_F(SGSettingsTest, TheLogKeepsTheLatest5000Messages) {
    for (int i = 0; i < 5001; ++i) engine::Log::info("line " + std::to_string(i));
    std::lock_guard lock(SGMain::DebugLogsMutex());
    ASSERT_EQ(SGMain::debugLogs.size(), 5000u);
    EXPECT_EQ(SGMain::debugLogs.front().Message, "line 1");
    EXPECT_EQ(SGMain::debugLogs.back().Message, "line 5000");
}

TEST_F(SGSettingsTest, ErrorsOpenTheLogWindowWarningsDoNot) {
    auto* logs = Segwright::BaseWindow::GetWindow<Segwright::DebugLogWindow>();
    engine::Log::warning("a warning");
    frames(1);
    EXPECT_FALSE(logs->isOpen);
    engine::Log::error("a broken tile");
    frames(1);
    EXPECT_TRUE(logs->isOpen);
    // At the bottom left, right of the toolbox.
    EXPECT_FLOAT_EQ(logs->windowRect.min.x, 75);
    EXPECT_FLOAT_EQ(logs->windowRect.min.y, 800 - 400);
    std::lock_guard lock(SGMain::DebugLogsMutex());
    EXPECT_EQ(SGMain::debugLogs.back().LType, SGLog::LogType::Error);
    // Counting from the back works only while the frames above log nothing themselves.
    EXPECT_EQ(SGMain::debugLogs[SGMain::debugLogs.size() - 2].LType, SGLog::LogType::Warning);
}

TEST_F(SGSettingsTest, WithNoEditorRunningErrorsAreKeptButOpenNothing) {
    SGMain::instance = nullptr;  // as during a test play in the game scene
    engine::Log::error("in the game scene");
    // Restored before the frame, so the check also shows that the error does not open the window
    // late, once the editor is back.
    SGMain::instance = editor;
    frames(1);
    EXPECT_FALSE(Segwright::BaseWindow::GetWindow<Segwright::DebugLogWindow>()->isOpen);
    std::lock_guard lock(SGMain::DebugLogsMutex());
    EXPECT_EQ(SGMain::debugLogs.back().Message, "in the game scene");
}

TEST_F(SGSettingsTest, AnExceptionKeepsItsStackTraceOnTheNextLines) {
    // The callback is called directly to supply a stack trace. For an exception it joins the trace
    // to the message with a line break; for a plain log it drops it.
    SGMain::DebugLogCallback("KeyNotFound", "at Load()\nat Start()", SGLog::LogType::Exception);
    SGMain::DebugLogCallback("plain", "dropped", SGLog::LogType::Log);
    std::lock_guard lock(SGMain::DebugLogsMutex());
    EXPECT_EQ(SGMain::debugLogs[SGMain::debugLogs.size() - 2].Message, "KeyNotFound\nat Load()\nat Start()");
    EXPECT_EQ(SGMain::debugLogs.back().Message, "plain");
}
