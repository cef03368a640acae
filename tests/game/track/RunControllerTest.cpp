// The run controller: start-up, the run lifecycle, the frame driver's keys, the menu camera
// and the obstacle-wide commands.
#include <limits>

#include "TrackFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/track/CameraPoseTween.h"

namespace {

// Drives the run controller, velmor, through whole scenes. Each test sets up level and profile
// data, builds the scene, then calls the controller or pushes keys and steps frames, and reads the
// outcome from the shared GameData, PlayerData and SGMain state. The run hooks are replaced by
// recorders that append to one string, so a test can check which of them ran and in what order.
// Level and tutorial settings have to be in place before the scene is built, because start-up
// plans the track from them.
class RunControllerTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        // A default level only: a test may write another one before it builds the scene, as the
        // bad-data test does.
        WritePlainLevel();
        RunHooks::ResetPlay = [this] { calls += "reset;"; };
        RunHooks::PlayMainMusic = [this] { calls += "music;"; };
        RunHooks::HideDeathRocketTilt = [this] { calls += "tilt;"; };
        RunHooks::PlayAmbientStreet = [this] { calls += "ambient;"; };
    }
    // One frame with these keys held (and gone down this frame).
    void FrameWithKeys(std::initializer_list<engine::KeyCode> keys, float dt = 1.0f / 60.0f) {
        // The key events are queued before beginFrame, so the game frame below sees the keys as
        // pressed.
        for (engine::KeyCode k : keys) {
            engine::InputEvent e;
            e.type = engine::InputEvent::Type::KeyDown;
            e.key = k;
            engine::Input::push(e);
        }
        engine::Input::beginFrame(dt);
        frames(1, dt);
        for (engine::KeyCode k : keys) {
            engine::InputEvent e;
            e.type = engine::InputEvent::Type::KeyUp;
            e.key = k;
            engine::Input::push(e);
        }
        // Takes in the releases without running a game frame, so the next call with the same keys
        // counts as a new press.
        engine::Input::beginFrame(dt);
    }
    // Grows over the whole test. Calling TearDown and SetUp by hand does not empty it, so a test
    // that rebuilds has to clear it itself.
    std::string calls;
};

}  // namespace

TEST_F(RunControllerTest, StartUpBuildsTheBackdropWithCoinsMadeAndTheMenuState) {
    BuildScene();
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_EQ(coins->CoinsMade(), 200u);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_FALSE(cells().empty());
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::City) << "a completed tutorial keeps the sub-theme";
    // Nothing moves in the menu.
    const float timer = GameData::PlayerTimer;
    frames(60);
    EXPECT_EQ(GameData::PlayerTimer, timer);
}

TEST_F(RunControllerTest, StartUpWithTheTutorialToDoBuildsTheTutorial) {
    PlayerData::SetCompletedTutorial(false);
    BuildScene();
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::Tutorial);
    // Index 0 is the start cell, so index 1 is the first planned tile. With the tutorial done an
    // empty straight stands there instead.
    EXPECT_EQ(cells()[1]->tileDefinition->Name, "TT");
}

TEST_F(RunControllerTest, BadLevelDataStopsTheStartUp) {
    WriteLevel(R"({"Name":"S","Type":"NoSuchType"})", Segment("A", "City", R"("S")"));
    MainScene::Build();
    frames(1);
    // An ASSERT, because the lines below dereference the instance.
    ASSERT_NE(csVelmor::Instance, nullptr);
    EXPECT_FALSE(csVelmor::Instance->StartedUp());
    EXPECT_TRUE(csVelmor::Instance->m_cells.empty());
    EXPECT_TRUE(log.contains("no track"));
    // Kept for the runner and the autoplay, which end on it instead of riding a bare street.
    EXPECT_NE(LevelDataSource::LoadFailure.find("NoSuchType"), std::string::npos) << LevelDataSource::LoadFailure;
    // A good start-up makes 200 coins, so 0 shows that it stopped before that step.
    EXPECT_EQ(GameCoinManager::Instance->CoinsMade(), 0u);
    frames(10);  // and the frames after it do no harm
}

TEST_F(RunControllerTest, StartNewGameRunsOnTheStandingTrack) {
    BuildScene();
    // Copies the references, so the comparison below is by identity: the run must use the very
    // same cells, not equal new ones.
    const std::vector<stCell::Ref> backdrop = cells();
    const int runs = PlayerData::RunsDone();
    velmor->StartNewGame();
    EXPECT_EQ(cells(), backdrop);
    EXPECT_EQ(PlayerData::RunsDone(), runs + 1);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::Default);
    EXPECT_TRUE(GameData::JustRun);
    EXPECT_EQ(GameData::PlayerCurrentCell, backdrop[0]);
    EXPECT_FLOAT_EQ(GameData::PlayerTimer, StandInRider::kStartTimer);
    EXPECT_EQ(calls, "reset;music;tilt;");
}

// A run count at the top of its range wrapped negative at the next run.
TEST_F(RunControllerTest, ARunCountAtTheTopStaysThere) {
    BuildScene();
    PlayerData::SetRunsDone(std::numeric_limits<int>::max());
    velmor->StartNewGame();
    EXPECT_EQ(PlayerData::RunsDone(), std::numeric_limits<int>::max());
}

TEST_F(RunControllerTest, RunAgainAndEndGameRebuildFromScratch) {
    struct Case {
        bool tutorialDone;
        enCellSubTheme buildTheme;
    } cases[] = {{true, enCellSubTheme::City}, {false, enCellSubTheme::Tutorial}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorialDone);
        // The framework sets up once per test, so the second case gets its fresh world by hand.
        TearDown();
        SetUp();
        PlayerData::SetCompletedTutorial(c.tutorialDone);
        BuildScene();
        velmor->StartNewGame();
        frames(200);
        // Holding these references keeps the old cells alive. No new cell can then take an old
        // address and make the IndexOf checks below misleading.
        const std::vector<stCell::Ref> before = cells();
        // Set away from their resting values so that the checks after RunAgain can tell a reset
        // from a value that was never touched.
        GameData::MysteryBoxChance = 12.0f;
        GameData::SpawnFlightTiles = true;
        const int runs = PlayerData::RunsDone();
        // Drops what StartNewGame recorded, and in the second round what the first one left.
        calls.clear();
        // The new track is planned with the sub-theme of the table (the tutorial has tiles of
        // its own); the run then sets Default.
        velmor->RunAgain();
        EXPECT_EQ(cells()[1]->tileDefinition->Name, c.tutorialDone ? "Straight empty" : "TT");
        EXPECT_EQ(GameData::CurrentSubTheme, c.tutorialDone ? enCellSubTheme::Default : enCellSubTheme::Tutorial);
        EXPECT_EQ(PlayerData::RunsDone(), runs + 1);
        EXPECT_EQ(GameData::MysteryBoxChance, 0.0f);
        EXPECT_FALSE(GameData::SpawnFlightTiles);
        EXPECT_EQ(GameData::DistanceThisRun, 0);
        EXPECT_EQ(cells()[0]->cellPosition, glm::vec3(0.0f));
        for (const auto& old : before) EXPECT_EQ(IndexOf(old), -1);
        EXPECT_EQ(GameData::PlayerCurrentCell, cells()[0]);

        frames(200);
        GameData::GameState = GameState::Death;
        const std::vector<stCell::Ref> runTrack = cells();
        velmor->EndGame();
        // One string covers both calls: RunAgain gives the first three entries and EndGame adds
        // only the ambient one.
        EXPECT_EQ(calls, "reset;music;tilt;ambient;");
        EXPECT_EQ(PlayerData::RunsDone(), runs + 1) << "ending counts no run";
        EXPECT_EQ(GameData::GameState, GameState::Death) << "the menu manager sets the state";
        EXPECT_EQ(GameData::CurrentSubTheme, c.buildTheme);
        EXPECT_EQ(cells()[1]->tileDefinition->Name, c.tutorialDone ? "Straight empty" : "TT");
        EXPECT_EQ(cells()[0]->cellType, enCellType::StartTile);
        for (const auto& old : runTrack) EXPECT_EQ(IndexOf(old), -1);
        EXPECT_NE(cells()[0]->cellModel, nullptr) << "the theme is loaded again for the backdrop";
    }
}

TEST_F(RunControllerTest, ClearUninitilizedKeepsBuiltCellsAndTheRidersCell) {
    BuildScene();
    velmor->StartNewGame();
    // The plain level gives eight cells and the first six are built, so 6 and 7 are both unbuilt.
    // Cell 7 can survive the clearing only because the rider is in it, while cell 6 has to go.
    GameData::PlayerCurrentCell = cells()[7];  // outside the window: not built
    ASSERT_FALSE(cells()[7]->hasInitialized);
    const std::vector<stCell::Ref> before = cells();
    velmor->ClearUninitilized();
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(cells()[i], before[i]) << i;
    // Looked up rather than indexed, since the cell moves forward in the list once cell 6 is gone.
    EXPECT_GE(IndexOf(before[7]), 0);
    EXPECT_EQ(IndexOf(before[6]), -1);
}

TEST_F(RunControllerTest, TestSpeedKeysClampByTheKeyHeld) {
    BuildScene();
    // The speed changes by 0.2 per second held. Thirty frames of 0.1 s would take 0.41 down to
    // -0.19, so the result shows the lower limit of 0.4. Five frames up then add 0.1, and thirty
    // more would reach 1.1 but stop at 0.8.
    SGMain::testingSpeed = 0.41f;
    for (int i = 0; i < 30; ++i) FrameWithKeys({engine::KeyCode::Comma}, 0.1f);
    EXPECT_FLOAT_EQ(SGMain::testingSpeed, 0.4f);
    for (int i = 0; i < 5; ++i) FrameWithKeys({engine::KeyCode::Period}, 0.1f);
    EXPECT_NEAR(SGMain::testingSpeed, 0.5f, 1e-4f);
    for (int i = 0; i < 30; ++i) FrameWithKeys({engine::KeyCode::Period}, 0.1f);
    EXPECT_FLOAT_EQ(SGMain::testingSpeed, 0.8f);
    GameData::GameState = GameState::Pause;
    // A quarter of a second at 0.2 per second takes 0.8 to 0.75, even while paused.
    FrameWithKeys({engine::KeyCode::Comma}, 0.25f);
    EXPECT_NEAR(SGMain::testingSpeed, 0.75f, 1e-4f) << "in every state";
}

TEST_F(RunControllerTest, ShiftPReturnsToTheEditorOnlyFromATestPlay) {
    bool editorLoaded = false;
    // Loading this scene only sets the flag, so no real editor is needed.
    engine::SceneManager::registerScene("Editor", [&] { editorLoaded = true; });
    BuildScene();
    FrameWithKeys({engine::KeyCode::LeftShift, engine::KeyCode::P});
    EXPECT_FALSE(editorLoaded);
    SGMain::isInTestingMode = true;
    FrameWithKeys({engine::KeyCode::P});
    EXPECT_FALSE(editorLoaded) << "P alone";
    FrameWithKeys({engine::KeyCode::LeftShift, engine::KeyCode::P});
    EXPECT_TRUE(editorLoaded);
    EXPECT_FALSE(SGMain::isInTestingMode);
}

TEST_F(RunControllerTest, MenuCameraMovesAndDeferredCallsWaitAFrame) {
    BuildScene();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const CutsceneCameraTransform& store = velmor->MenuCamTransforms.Store;
    velmor->ApplyInstantCameraTransform(store, true);
    // The true passed above defers the move, so the camera must not be there until a frame has
    // run.
    EXPECT_NE(camera->transform().position(), store.CamPosition);
    frames(1);
    EXPECT_NEAR(glm::length(camera->transform().position() - store.CamPosition), 0.0f, 1e-4f);

    const CutsceneCameraTransform& main = velmor->MenuCamTransforms.MainMenu;
    velmor->ApplyCameraTransform(main);
    frames(10);
    // Ten frames must leave the camera between the two poses, which tells a gradual move from a
    // jump. The thirty after them must finish it.
    const float halfway = glm::length(camera->transform().position() - main.CamPosition);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, glm::length(store.CamPosition - main.CamPosition));
    frames(30);
    EXPECT_NEAR(glm::length(camera->transform().position() - main.CamPosition), 0.0f, 1e-4f);
    const glm::vec3 e = camera->transform().eulerAngles();
    EXPECT_NEAR(e.x, main.CamRotation.x, 0.01f);

    velmor->CreateCharacter(true, true);
    EXPECT_EQ(rider->modelBuilds, 0);
    frames(1);
    EXPECT_EQ(rider->modelBuilds, 1);
    // With false as the first argument the model is built within the call, with no frame in
    // between.
    velmor->CreateCharacter(false, true);
    EXPECT_EQ(rider->modelBuilds, 2);

    // A pose given only a place and a turn has the poses' usual field of view.
    const CutsceneCameraTransform placed{{1.0f, 2.0f, 3.0f}, {10.0f, 20.0f, 0.0f}};
    EXPECT_FLOAT_EQ(placed.CamFOV, 34.71f);
    EXPECT_FLOAT_EQ(CutsceneCameraTransform::HXR2_STORE.CamFOV, 34.71f);
}

TEST_F(RunControllerTest, ObstacleWideCommandsReachTheRider) {
    BuildScene();
    velmor->MuteObstacles(true);
    EXPECT_TRUE(rider->rocketMuted);
    velmor->MuteObstacles(false);
    EXPECT_FALSE(rider->rocketMuted);
    // Starts as a non-null dummy, so the null check below proves that a miss clears the output.
    // The test never dereferences it.
    engine::Transform* hit = reinterpret_cast<engine::Transform*>(1);
    EXPECT_FALSE(velmor->CheckIfCollides(glm::vec3(0.0f, 1.0f, 10.0f), hit));
    EXPECT_EQ(hit, nullptr);
}
