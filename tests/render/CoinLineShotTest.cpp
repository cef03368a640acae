// Coins in the game scene at the start of a run, seen by the follow camera: gold discs with a
// darker rim and a mark on the face, and in a line at the street's spacings each coin drawn
// apart from its neighbour where the rider rides, whatever way the coins have turned. The
// picture is kept in the temp folder (coin_line.png) for a look by eye.
#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/profile/GameData.h"
#include "game/rider/RiderFixture.h"
#include "game/track/Coin.h"
#include "game/track/GameCoinManager.h"
#include "tests/render/ScreenShots.h"

namespace {

class CoinLineShot : public RiderFixture {
protected:
    struct ScreenBox {
        glm::vec2 lo{1e9f}, hi{-1e9f};
    };
    static ScreenBox OnScreen(engine::Camera& camera, Coin& coin) {
        ScreenBox b;
        std::vector<engine::MeshRenderer*> parts;
        coin.gameObject().getComponentsInChildren(parts, false);
        // Every corner of the drawn meshes: the outline as drawn, not a box round it.
        for (auto* p : parts) {
            const glm::mat4 toWorld = p->transform().localToWorldMatrix();
            for (const engine::Vertex& v : p->mesh()->vertices()) {
                const glm::vec3 s = camera.worldToScreenPoint(glm::vec3(toWorld * glm::vec4(v.position, 1)));
                b.lo = glm::min(b.lo, glm::vec2(s));
                b.hi = glm::max(b.hi, glm::vec2(s));
            }
        }
        return b;
    }
};

TEST_F(CoinLineShot, GoldDiscsDrawnApartFromTheirNeighboursWhereTheRiderRides) {
    SKIP_WITHOUT_DISPLAY();
    ScreenShots shots("coin line", {.canvas = false});
    ASSERT_TRUE(shots.ok()) << shots.error();

    ASSERT_TRUE(StartShippedRun());
    Frames(30, 1 / 60.0f);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    GameCoinManager* coins = GameCoinManager::Instance;
    ASSERT_NE(coins, nullptr);
    const glm::vec3 rider = GamePlayer::instance->playerTransform->position();

    // Pairs at the level data's spacings (most lines 3 apart, the closest 2), the nearer coin
    // where the rider is, in each lane, at every turn a spin gives them: the farther coin is
    // drawn wholly above the nearer one.
    for (float spacing : {2.0f, 3.0f}) {
        for (float lane : {-1.5f, 0.0f, 1.5f}) {
            Coin* near = coins->SpawnCoin({lane, 0.5f, rider.z});
            Coin* far = coins->SpawnCoin({lane, 0.5f, rider.z + spacing});
            ASSERT_TRUE(near && far);
            for (int degrees = 0; degrees < 180; degrees += 15) {
                SCOPED_TRACE(testing::Message() << "spacing " << spacing << " lane " << lane << " turned " << degrees);
                for (Coin* c : {near, far})
                    c->transform().setRotation(glm::angleAxis(glm::radians(float(degrees)), glm::vec3(0, 1, 0)));
                const ScreenBox a = OnScreen(*camera, *near), b = OnScreen(*camera, *far);
                EXPECT_GT(a.hi.y - a.lo.y, 12.0f) << "a coin big enough to read";
                EXPECT_GE(b.lo.y, a.hi.y) << "the neighbours overlap on screen";
            }
            coins->DestroyCoin(near);
            coins->DestroyCoin(far);
        }
    }

    // A line in each side lane ahead of the rider at the common spacing, for the picture.
    std::vector<Coin*> line;
    for (float lane : {-1.5f, 1.5f})
        for (int i = 0; i < 10; ++i) line.push_back(coins->SpawnCoin({lane, 0.5f, rider.z + 2.0f + 3.0f * float(i)}));
    const engine::Image shot = shots.Shoot("coin_line.png");
    ASSERT_GT(shot.width(), 0);

    // The third coin of the left line, well inside the picture: its face gold, the mark on it
    // brighter and the rim darker, all lit.
    Coin* nearest = line[2];
    auto pixel = [&](const char* part, glm::vec3 offset) {
        engine::Transform* t = nearest->transform().find(part);
        EXPECT_NE(t, nullptr) << part;
        const glm::vec3 s = camera->worldToScreenPoint((t ? t->position() : nearest->Position) + offset);
        return shot.at(int(s.x), shot.height() - 1 - int(s.y));
    };
    glm::quat turn = nearest->transform().rotation();
    const glm::vec3 across = turn * glm::vec3(1, 0, 0);
    const glm::u8vec4 face = pixel("Face", across * 0.13f - glm::vec3(0, 0, 0.05f));
    const glm::u8vec4 mark = pixel("Mark", -glm::vec3(0, 0, 0.05f));
    const glm::u8vec4 rim = pixel("Disc", glm::vec3(0, 0.225f, -0.03f));
    auto rgb = [](glm::u8vec4 p) { return testing::Message() << int(p.r) << "," << int(p.g) << "," << int(p.b); };
    EXPECT_GT(int(face.r), 170) << "gold face " << rgb(face);
    EXPECT_GT(int(face.g), 110) << "gold face " << rgb(face);
    EXPECT_LT(int(face.b), int(face.g) / 2) << "gold face " << rgb(face);
    EXPECT_GT(int(mark.g), int(face.g) + 8) << "the mark stands out of the face: " << rgb(mark) << " on " << rgb(face);
    EXPECT_LT(int(rim.g) + 8, int(face.g)) << "the rim darker than the face: " << rgb(rim) << " round " << rgb(face);
    for (Coin* c : line) coins->DestroyCoin(c);
}

}  // namespace
