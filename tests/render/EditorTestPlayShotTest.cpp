// A test play from the level editor, drawn for real: a segment built in the editor (a bus in
// the right lane, a coin set down the middle, then the same tiles again), "Test" as the
// toolbox queues it, and a run started on the game scene that reads the editor's files. The
// picture is kept in the temp folder (editor_test_play.png) for a look by eye.
#include <unistd.h>

#include <filesystem>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/GameSceneFixture.h"
#include "game/editor/EditorFixture.h"
#include "game/editor/SGSegmentInstance.h"
#include "game/editor/SGTileInstance.h"
#include "game/track/Coin.h"
#include "game/track/LevelDataSource.h"
#include "tests/render/ScreenShots.h"

namespace {

class EditorTestPlayShot : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ResetEditorStatics();
        folder = std::filesystem::temp_directory_path() / ("editor-test-play-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        LevelDataSource::SetStreamingAssetsFolder(folder);
    }
    void TearDown() override {
        ResetEditorStatics();
        GameSceneFixture::TearDown();
        LevelDataSource::Reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(EditorTestPlayShot, TheRunRidesTheSegmentBuiltInTheEditor) {
    SKIP_WITHOUT_DISPLAY();
    ScreenShots shots("test play", {.width = 360, .height = 640, .canvas = false, .editor = true});
    ASSERT_TRUE(shots.ok()) << shots.error();

    LoadScene(EditorScene::kName);
    SGMain* editor = SGMain::instance;
    ASSERT_NE(editor, nullptr);
    editor->CreateNewSegmentInWorkspace("Test Street");
    SGSegmentInstance* segment = editor->catalogue->GetSegmentByName("Test Street");
    ASSERT_NE(segment, nullptr);
    editor->CreateNewTileInSegment(segment, "Bus Stop");
    editor->CreateNewTileInSegment(segment, "Coins");
    for (const char* name : {"Bus Stop", "Coins"}) editor->catalogue->GetTileByName(name)->SetType(enCellType::Run);
    const SGObstacleData::Ref bus = editor->catalogue->GetTileByName("Bus Stop")->CreateNewObstacle();
    bus->SetStartPosition({1.5f, 0.0f, 0.0f});
    bus->SetEndPosition({1.5f, 0.0f, 0.0f});
    bus->SetAnimationOverride(HXObstacleDefinition::AnimationType::DEFAULT);
    const SGCoinSetData::Ref coins = editor->catalogue->GetTileByName("Coins")->CreateNewCoinSet();
    coins->SetPosition({0.0f, 0.5f, -12.0f});
    coins->SetZOffset(16.0f);
    coins->SetCoinNumOffset(4);
    for (const char* name : {"Bus Stop", "Coins"})
        editor->AddNewTileWithDataToSegment(editor->catalogue->GetTileByName(name), segment);
    Frames(30, 1 / 60.0f);

    SGMain::testingSpeed = 0.8f;  // the designer's fastest test speed: less street to wait out
    editor->StartTest();
    Frames(3, 1 / 60.0f);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "main")
        << (editor->levelProblems.empty() ? std::string() : editor->levelProblems[0]);
    ASSERT_NE(NMenuManager::Manager, nullptr);
    for (int i = 0; i < 60 && !(csVelmor::Instance && csVelmor::Instance->StartedUp()); ++i) Frame(1 / 60.0f);
    NMenuManager::Manager->PlayGame();  // the play button
    for (int i = 0; i < 600 && !(GameData::GameState == GameState::Playing && !GameData::inCutscene); ++i) Frame(1 / 60.0f);
    ASSERT_EQ(GameData::GameState, GameState::Playing);
    GameData::IsInvincible = true;
    // Onto the first of the editor's tiles, the bus ahead in the right lane.
    for (int i = 0; i < 1200; ++i) {
        const auto& cell = GameData::PlayerCurrentCell;
        if (cell && cell->tileDefinition && cell->tileDefinition->Name == "Coins") break;
        Frame(1 / 60.0f);
    }
    ASSERT_TRUE(GameData::PlayerCurrentCell && GameData::PlayerCurrentCell->tileDefinition);
    EXPECT_EQ(GameData::PlayerCurrentCell->tileDefinition->Name, "Coins");
    EXPECT_TRUE(SGMain::isInTestingMode);

    const engine::Image shot = shots.Shoot("editor_test_play.png");
    ASSERT_GT(shot.width(), 0);
    engine::Camera* camera = engine::Camera::main();
    auto pixel = [&](const glm::vec3& world) {
        const glm::vec3 p = camera->worldToScreenPoint(world);
        return shot.at(int(p.x), shot.height() - 1 - int(p.y));
    };
    // The coin set's coins ahead of the rider down the middle lane, drawn gold: lit, so a coin
    // turned away from the light is a darker gold, but gold (red over green well over blue), not
    // asphalt, paint or sky.
    const float riderZ = GamePlayer::instance->playerTransform->position().z;
    int gold = 0, ahead = 0;
    for (Coin* coin : GameData::PlayerCurrentCell->coins) {
        const glm::vec3 at = coin->Position;
        if (at.z < riderZ + 4.0f) continue;
        ++ahead;
        const glm::u8vec4 c = pixel(at);
        gold += c.r > 90 && c.r >= c.g && c.g > 2 * c.b + 30;
    }
    EXPECT_GT(ahead, 2);
    EXPECT_GT(gold, ahead / 2) << gold << " of " << ahead << " coins drawn gold";
    // The next tile's bus stands in the right lane: its blue body, not asphalt or sky.
    const auto next = GameData::PlayerCurrentCell->Next();
    ASSERT_TRUE(next && next->tileDefinition);
    EXPECT_EQ(next->tileDefinition->Name, "Bus Stop");
    int blue = 0;
    for (float y = 0.5f; y <= 3.01f; y += 0.5f) {
        const glm::u8vec4 c = pixel(next->cellPosition + glm::vec3(1.5f, y, 0.0f));
        blue += int(c.b) > int(c.r) + 40;
    }
    EXPECT_GT(blue, 1) << "the bus's blue body in the right lane";
}

}  // namespace
