// The daily word's letter as the game scene places it ahead of a running rider: the letter
// template wearing the texture of the word's next letter, a blue tile with the white letter,
// seen by the follow camera. The picture is kept in the temp folder (letter_pickup.png).
#include <cstdio>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/GameSceneFixture.h"
#include "game/profile/DailyTaskManager.h"
#include "game/track/LetterMaterial.h"
#include "tests/render/ScreenShots.h"

namespace {
class LetterPickupShot : public GameSceneFixture {};
}  // namespace

TEST_F(LetterPickupShot, TheNextLetterStandsOnTheStreetOnItsTile) {
    SKIP_WITHOUT_DISPLAY();
    ScreenShots shots("letter", {.canvas = false, .particles = false});
    ASSERT_TRUE(shots.ok()) << shots.error();

    LoadScene(GameSceneInventory::kRunScene);
    for (int i = 0; i < 600 && !(GameData::GameState == GameState::Playing && !GameData::inCutscene); ++i) Frame(1 / 60.0f);
    ASSERT_EQ(GameData::GameState, GameState::Playing);
    GameData::IsInvincible = true;
    Frames(60, 1 / 60.0f);  // the follow camera settles behind the rider
    DailyTaskManager* task = DailyTaskManager::Manager;
    ASSERT_NE(task, nullptr);

    // Placed as the track builder places it: the pooled template, then the letter's texture.
    const glm::vec3 at = GamePlayer::instance->playerTransform->position() + glm::vec3(0.0f, 1.0f, 12.0f);
    KTManagedGameObject* letter = task->SpawnLetter(at);
    ASSERT_NE(letter, nullptr);
    auto* look = letter->gameObject()->getComponentInChildren<LetterMaterial>(true);
    ASSERT_NE(look, nullptr);
    ASSERT_NE(task->m_CurrentTexture, nullptr);
    look->letterMat->texture = task->m_CurrentTexture;

    const engine::Image shot = shots.Shoot("letter_pickup.png");
    ASSERT_GT(shot.width(), 0);
    std::printf("letter '%c'\n", task->GetCurrentWord()[0]);

    // Around the letter's centre: the tile's blue and the letter's white both show.
    engine::Camera* camera = engine::Camera::main();
    const glm::vec3 centre = letter->transform()->position();
    int blue = 0, white = 0;
    for (float dx = -0.3f; dx <= 0.31f; dx += 0.1f) {
        for (float dy = -0.3f; dy <= 0.31f; dy += 0.1f) {
            const glm::vec3 s = camera->worldToScreenPoint(centre + glm::vec3(dx, dy, 0.0f));
            if (s.x < 0 || s.y < 0 || s.x >= shot.width() || s.y >= shot.height()) continue;
            const glm::u8vec4 p = shot.at(int(s.x), shot.height() - 1 - int(s.y));
            if (p.b > p.r + 60 && p.b > p.g + 20) ++blue;
            if (p.r > 220 && p.g > 220 && p.b > 220) ++white;
        }
    }
    EXPECT_GT(blue, 0) << "no blue tile where the letter stands";
    EXPECT_GT(white, 0) << "no white letter on the tile";
}
