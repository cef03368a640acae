// The rider models in a real window: a line-up of riders in the poses of their clips (riding,
// mid-flip, mid-slide, on a hoverboard, on the death rocket) on a strip of road, the view
// from behind that the follow camera gives in a run, a rider wearing the jetpack and one
// wearing the magnet helmet. The PNGs are kept in the temp folder (rider_lineup.png,
// rider_behind_jump.png, rider_behind_slide.png, rider_jetpack.png, rider_magnet_helmet.png)
// for a look by eye; the test checks that each rider really drew where it stands, that the
// jetpack is drawn on the back and the magnet helmet on the head in place of the rider's own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/rider/HelmetController.h"
#include "game/rider/JetpackController.h"
#include "game/rider/RiderScene.h"
#include "game/rider/RiderTemplateTypes.h"
#include "game/track/MainScene.h"
#include "tests/render/ScreenShots.h"

using namespace engine;

namespace {

class RiderModelShots : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        Engine::reset();
        RenderSettings::reset();
        MainScene::RegisterTemplateTypes();
        RiderTemplateTypes::Register();
    }
    void open(int width, int height) {
        shots.emplace("rider models", ShotSetup{.width = width, .height = height, .canvas = false});
        ASSERT_TRUE(shots->ok()) << shots->error();  // the caller checks HasFatalFailure()
        road();
    }
    void road() {
        RenderSettings::lighting() = SceneLighting{};
        GameObject* road = GameObject::create("Road");
        road->addComponent<MeshRenderer>(MeshPrimitives::plane(12, 60),
                                         std::make_shared<Material>(Color::hex("#3B3F46")));
        road->transform().setPosition({0, 0, 10});
    }
    void TearDown() override {
        Engine::reset();
        shots.reset();
    }

    // A rider (with board or rocket) at `at`, held in `clip` at `time` seconds.
    GameObject* pose(const char* rider, const char* clip, float time, glm::vec3 at, const char* extra = nullptr,
                     const char* extraClip = nullptr) {
        GameObject* model = GameObject::instantiate(*Resources::loadTemplate(std::string("Riders/") + rider));
        model->transform().setPosition(at);
        if (extra) {
            GameObject* e = GameObject::instantiate(*Resources::loadTemplate(extra), &model->transform());
            e->transform().setLocalPosition({0, 0, 0});
            if (std::string(extra).rfind("Boards/", 0) == 0) {
                // What the board holder does: everything the rider carries rides 0.3 higher.
                e->transform().setLocalPosition({0, 0.3f, 0});
            }
            auto* a = e->getComponent<Animation>();
            a->stop();
            EXPECT_TRUE(a->sample(extraClip ? extraClip : clip, time));
        }
        auto* anim = model->getComponent<Animation>();
        anim->stop();
        EXPECT_TRUE(anim->sample(clip, time)) << clip;
        if (extra && std::string(extra).rfind("Boards/", 0) == 0) {
            Transform* rig = model->transform().find("Rig");
            rig->setLocalPosition(rig->localPosition() + glm::vec3(0, 0.3f, 0));
        }
        return model;
    }

    Camera* camera(glm::vec3 at, glm::vec3 euler, float fov = 50) {
        GameObject* cam = GameObject::create("Main Camera");
        cam->setTag(Camera::kMainCameraTag);
        cam->transform().setPosition(at);
        cam->transform().setEulerAngles(euler);
        Camera* c = cam->addComponent<Camera>();
        c->fieldOfView = fov;
        c->backgroundColor = Color::hex("#6FB7E9");
        return c;
    }

    static bool isSky(glm::u8vec4 p) {
        glm::vec4 sky = Color::hex("#6FB7E9");
        return std::abs(p.r - int(sky.r * 255)) < 4 && std::abs(p.g - int(sky.g * 255)) < 4 &&
               std::abs(p.b - int(sky.b * 255)) < 4;
    }
    glm::u8vec4 pixelAt(const Image& shot, Camera& cam, glm::vec3 world) {
        glm::vec3 s = cam.worldToScreenPoint(world);
        return shot.at(int(s.x), shot.height() - 1 - int(s.y));
    }

    std::optional<ScreenShots> shots;
};

TEST_F(RiderModelShots, LineUpOfPoses) {
    open(1200, 540);
    ASSERT_FALSE(HasFatalFailure());
    // From the right side, so the bikes show their profile.
    Camera* cam = camera({13.0f, 3.2f, 5.2f}, {8, -90, 0}, 42);
    pose("Kit", "Running_Run", 0.2f, {0, 0, 0});
    pose("Juno", "Running_Flip", 0.3f, {0, 1.0f, 2.6f});
    pose("Dex", "Running_Duck", 0.45f, {0, 0, 5.2f});
    pose("Mara", "Hb_Ride", 0.2f, {0, 0, 7.8f}, "Boards/Comet");
    pose("Otto", "Running_DeathRocketLoop", 0.3f, {0, 0, 10.4f}, "Riders/DeathRocket");
    Image shot = shots->Shoot("rider_lineup.png");
    ASSERT_GT(shot.width(), 0);
    // Each rider's body covers the sky behind it (heights in the model's units, drawn at its scale).
    const float s = engine::Resources::loadTemplate("Riders/Kit")->transform().localScale().y;
    EXPECT_FALSE(isSky(pixelAt(shot, *cam, {0, 1.2f * s, -0.1f}))) << "the riding rider";
    EXPECT_FALSE(isSky(pixelAt(shot, *cam, {0, 1.0f + 0.85f * s, 2.6f}))) << "the flipping rider";
    EXPECT_FALSE(isSky(pixelAt(shot, *cam, {0, 1.5f * s, 7.8f}))) << "the rider on the board";
    EXPECT_FALSE(isSky(pixelAt(shot, *cam, {0, 1.2f * s, 10.4f}))) << "the rocket rider";
}

TEST_F(RiderModelShots, FromBehindMidJumpAndMidSlide) {
    open(540, 960);
    ASSERT_FALSE(HasFatalFailure());
    // Where the follow camera sits in a run: behind and above the rider, looking down the road.
    Camera* cam = camera({0, 3.0f, -5.5f}, {14, 0, 0}, 60);
    GameObject* rider = pose("Kit", "Running_Jump", 0.2f, {0, 0.9f, 0});
    Image jump = shots->Shoot("rider_behind_jump.png");
    ASSERT_GT(jump.width(), 0);
    EXPECT_FALSE(isSky(pixelAt(jump, *cam, {0, 2.1f, 0})));

    GameObject::destroyImmediate(rider);
    pose("Kit", "Running_Duck", 0.45f, {0, 0, 0});
    Image slide = shots->Shoot("rider_behind_slide.png");
    ASSERT_GT(slide.width(), 0);
}

TEST_F(RiderModelShots, JetpackWornOnTheBackWithItsFlamesFired) {
    open(540, 540);
    ASSERT_FALSE(HasFatalFailure());
    // Behind the rider and a little to its right, close enough to see the pack's tanks.
    Camera* cam = camera({1.1f, 2.1f, -2.4f}, {16, -22, 0}, 45);
    GameObject* rider = pose("Kit", "Running_Jump", 0.2f, {0, 0.4f, 0});
    auto* gear = rider->getComponent<JetpackController>();
    ASSERT_NE(gear, nullptr);
    gear->Setup(&rider->transform());
    ASSERT_NE(gear->Jetpack, nullptr);
    gear->ShowJetpack();
    gear->Jump();
    Engine::get().step(1 / 60.0f);
    Engine::get().step(1 / 60.0f);
    Image shot = shots->Shoot("rider_jetpack.png");
    ASSERT_GT(shot.width(), 0);
    // The tanks' green where the right tank hangs, nearest the camera.
    Transform* tank = gear->Jetpack->transform().find("TankR");
    ASSERT_NE(tank, nullptr);
    glm::u8vec4 p = pixelAt(shot, *cam, tank->position() + glm::vec3(0.03f, 0, -0.03f));
    EXPECT_GT(int(p.g), int(p.r) + 60) << "pack colour " << int(p.r) << "," << int(p.g) << "," << int(p.b);
    EXPECT_GT(int(p.g), int(p.b)) << "pack colour " << int(p.r) << "," << int(p.g) << "," << int(p.b);
}

TEST_F(RiderModelShots, MagnetHelmetWornOnTheHeadInPlaceOfTheRidersOwn) {
    open(540, 540);
    ASSERT_FALSE(HasFatalFailure());
    GameObject* rider = pose("Kit", "Running_Run", 0.2f, {0, 0, 0});
    auto* gear = rider->getComponent<HelmetController>();
    ASSERT_NE(gear, nullptr);
    ASSERT_NE(gear->HelmetBone, nullptr);
    auto copy = [](const char* path) {  // as the rider copies them
        GameObject* made = GameObject::instantiate(*Resources::loadTemplate(path));
        made->transform().setRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
        return made;
    };
    gear->Setup(copy(RiderScene::kBoardHelmetTemplate), copy(RiderScene::kMagnetHelmetTemplate), &rider->transform());
    gear->ShowMagnetHelmet();
    // In front of the rider, to its right and a little above the head, looking at the head.
    const glm::vec3 head = gear->HelmetBone->position();
    const glm::vec3 from = head + glm::vec3(0.9f, 0.35f, 1.6f);
    const glm::vec3 d = head - from;
    Camera* cam = camera(from, {glm::degrees(std::asin(-d.y / glm::length(d))), glm::degrees(std::atan2(d.x, d.z)), 0}, 40);
    Image shot = shots->Shoot("rider_magnet_helmet.png");
    ASSERT_GT(shot.width(), 0);
    auto rgb = [](glm::u8vec4 p) {
        return testing::Message() << int(p.r) << "," << int(p.g) << "," << int(p.b);
    };
    // The magnet's red on top of the head, and the dome's red beside it (shaded: the light
    // comes from behind the rider, so red by its share, not its brightness).
    for (const char* part : {"Upright/ArmR", "Upright/Shell"}) {
        Transform* t = gear->magnetHelmet->transform().find(part);
        ASSERT_NE(t, nullptr) << part;
        const glm::vec3 at = part == std::string("Upright/Shell") ? t->transformPoint({0.1f, 0.08f, 0.05f}) : t->position();
        const glm::u8vec4 p = pixelAt(shot, *cam, at);
        EXPECT_GT(int(p.r), 2 * int(p.g) + 20) << part << " colour " << rgb(p);
        EXPECT_GT(int(p.r), 2 * int(p.b) + 20) << part << " colour " << rgb(p);
    }
    // Below the dome the face, not the rider's own yellow helmet.
    Transform* face = rider->transform().find("Rig/Body/Torso/Head");
    const glm::u8vec4 p = pixelAt(shot, *cam, face->transformPoint({0, -0.08f, 0.125f}));
    EXPECT_GT(int(p.b), 60) << "face colour " << rgb(p);
}

}  // namespace
