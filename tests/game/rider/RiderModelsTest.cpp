// The rider, board and rocket models: every clip the rider's animation asks for is there by
// its exact name with the length and wrap mode play depends on, and each one moves parts of
// the model (a clip that holds the rest pose would let a jump or a crash pass unseen).
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/HelmetController.h"
#include "game/rider/RiderScene.h"
#include "game/rider/RiderTemplateTypes.h"
#include "game/track/MainScene.h"
#include "support/EngineTest.h"

using engine::Animation;
using engine::GameObject;
using WM = engine::WrapMode;

namespace {

struct ClipRow {
    const char* name;
    float length;
    WM wrap;
};

// The bike set, the constants shared by both sets, and the hoverboard set as the rider holds
// them. Lengths in seconds; the slide clips outlast the slide timer (1 / 1.63 s), so a slide
// lasts as long as its clip.
const ClipRow kRiderClips[] = {
    {"Running_Run", 0.5f, WM::Loop},
    {"Running_MoveLeft", 0.35f, WM::Once},
    {"Running_MoveRight", 0.35f, WM::Once},
    {"Running_Jump", 0.55f, WM::Once},
    {"Running_Flip", 0.8f, WM::Once},
    {"Running_DoubleJump", 0.7f, WM::Once},
    {"Running_JumpDrop", 0.4f, WM::ClampForever},
    {"Running_JumpLand", 0.3f, WM::Once},
    {"Running_Duck", 0.9f, WM::Once},
    {"Running_HitLarge", 1.0f, WM::Once},
    {"Running_Stumble", 0.5f, WM::Once},
    {"Running_Swim", 1.4f, WM::Once},
    {"Running_GrindStart", 0.4f, WM::Once},
    {"Running_GrindIdle", 0.6f, WM::Loop},
    {"Running_HitMoving", 1.2f, WM::Once},
    {"Running_HitJump", 1.0f, WM::Once},
    {"Running_HitDuck", 0.9f, WM::Once},
    {"Running_DeathRocketStart", 0.8f, WM::Once},
    {"Running_DeathRocketLoop", 1.0f, WM::Loop},
    {"Running_DeathRocketEnd", 1.2f, WM::Once},
    {"Hb_Ride", 0.8f, WM::Loop},
    {"Hb_Turn_left", 0.4f, WM::Once},
    {"Hb_Turn_Right", 0.4f, WM::Once},
    {"Hb_Jump_01", 0.55f, WM::Once},
    {"Hb_Jump_02", 0.8f, WM::Once},
    {"Hb_Jump_03", 0.8f, WM::Once},
    {"Hb_Double_Jump", 0.7f, WM::Once},
    {"Hb_Jump_Drop", 0.4f, WM::ClampForever},
    {"Hb_Jump_Land", 0.3f, WM::Once},
    {"Hb_Duck", 0.9f, WM::Once},
    {"Hb_Stumble", 0.5f, WM::Once},
    {"Hb_Swim", 1.4f, WM::Once},
    {"Hb_Grind_Start", 0.4f, WM::Once},
    {"Hb_Grind_Idle", 0.6f, WM::Loop},
    {"Hb_Fast", 0.5f, WM::Loop},
    {"Hb_Ride2Fast", 0.5f, WM::Once},
    {"Hb_Expire", 0.8f, WM::Once},
    {"Chopper_grab  0-69", 2.3f, WM::Once},
    {"Chopper_idle  70-191", 121.0f / 30.0f, WM::Loop},
};

// The board holds the hoverboard set under the rider's names, plus the wing close.
const ClipRow kBoardClips[] = {
    {"Hb_Ride", 0.8f, WM::Loop},
    {"Hb_Turn_left", 0.4f, WM::Once},
    {"Hb_Turn_Right", 0.4f, WM::Once},
    {"Hb_Jump_01", 0.55f, WM::Once},
    {"Hb_Jump_02", 0.8f, WM::Once},
    {"Hb_Jump_03", 0.8f, WM::Once},
    {"Hb_Double_Jump", 0.7f, WM::Once},
    {"Hb_Jump_Drop", 0.4f, WM::ClampForever},
    {"Hb_Jump_Land", 0.3f, WM::Once},
    {"Hb_Duck", 0.9f, WM::Once},
    {"Hb_Stumble", 0.5f, WM::Once},
    {"Hb_Swim", 1.4f, WM::Once},
    {"Hb_Grind_Start", 0.4f, WM::Once},
    {"Hb_Grind_Idle", 0.6f, WM::Loop},
    {"Hb_Fast", 0.5f, WM::Loop},
    {"Hb_Ride2Fast", 0.5f, WM::Once},
    {"Hb_Expire", 0.8f, WM::Once},
    {"Hb_Fast_Ride_Close_Wings", 0.5f, WM::Once},
};

const ClipRow kRocketClips[] = {
    {"Running_DeathRocketStart", 0.8f, WM::Once},
    {"Running_DeathRocketLoop", 1.0f, WM::Loop},
    {"Running_DeathRocketEnd", 1.2f, WM::Once},
};

const char* const kRiders[] = {"Kit", "Juno", "Dex", "Mara", "Otto", "Pip", "Rook", "Sol"};
const char* const kBoards[] = {"Plank", "Comet", "Ripple", "Volt", "Nimbus", "Scout", "Ember", "Aurora"};

class RiderModelsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MainScene::RegisterTemplateTypes();
        RiderTemplateTypes::Register();
        engine::Log::addSink(&log);
    }
    void TearDown() override {
        engine::Log::removeSink(&log);
        EngineTest::TearDown();
    }

    GameObject* instantiate(const std::string& path) {
        auto prototype = engine::Resources::tryLoadTemplate(path);
        EXPECT_TRUE(prototype) << prototype.error();
        return prototype ? GameObject::instantiate(**prototype) : nullptr;
    }

    // World matrices of every drawn part, to see whether a clip moves anything.
    static std::vector<glm::mat4> pose(GameObject& model) {
        std::vector<engine::MeshRenderer*> parts;
        model.getComponentsInChildren(parts, true);
        std::vector<glm::mat4> out;
        for (auto* p : parts) out.push_back(p->transform().localToWorldMatrix());
        return out;
    }
    static float largestChange(const std::vector<glm::mat4>& a, const std::vector<glm::mat4>& b) {
        float most = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 3; ++r) most = std::max(most, std::abs(a[i][c][r] - b[i][c][r]));
        return most;
    }

    // Every row's clip is held with its length and wrap mode and moves the model by more
    // than `visible` (units of a part's position or axis) somewhere in its course.
    void checkClips(const std::string& path, const ClipRow* rows, size_t count) {
        SCOPED_TRACE(path);
        GameObject* model = instantiate(path);
        ASSERT_NE(model, nullptr);
        Animation* anim = model->getComponent<Animation>();
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->clipCount(), count) << "a clip nobody plays, or one missing";
        for (size_t i = 0; i < count; ++i) {
            const ClipRow& row = rows[i];
            SCOPED_TRACE(row.name);
            engine::AnimationState* s = anim->state(row.name);
            ASSERT_NE(s, nullptr) << "no clip named '" << row.name << "'";
            EXPECT_NEAR(s->length(), row.length, 1e-3f);
            EXPECT_EQ(s->clip().wrapMode(), row.wrap);

            ASSERT_TRUE(anim->sample(row.name, 0));
            const auto start = pose(*model);
            float most = 0;
            for (int k = 1; k <= 8; ++k) {
                ASSERT_TRUE(anim->sample(row.name, row.length * float(k) / 8.0f));
                most = std::max(most, largestChange(start, pose(*model)));
            }
            // In the model's own units: riders are drawn smaller than they are built.
            EXPECT_GT(most / model->transform().localScale().x, 0.1f) << "the clip barely moves the model";
        }
        EXPECT_FALSE(log.contains("has no node")) << "a clip animates a node the model lacks";
    }

    engine::CaptureSink log;
};

TEST_F(RiderModelsTest, EveryRiderHoldsEveryClipWithItsLengthAndWrapAndMovesItsParts) {
    for (const char* rider : kRiders)
        checkClips(std::string("Riders/") + rider, kRiderClips, std::size(kRiderClips));
}

TEST_F(RiderModelsTest, EveryBoardAndTheRocketHoldTheirClips) {
    for (const char* board : kBoards)
        checkClips(std::string("Boards/") + board, kBoardClips, std::size(kBoardClips));
    checkClips("Riders/DeathRocket", kRocketClips, std::size(kRocketClips));
}

TEST_F(RiderModelsTest, TheRiderIsABodyOnABikeAboutOnePointEightTall) {
    GameObject* model = instantiate("Riders/Kit");
    ASSERT_NE(model, nullptr);
    for (const char* part : {"Rig/Bike/WheelFront", "Rig/Bike/WheelBack", "Rig/Bike/Handlebar", "Rig/Body/Torso/Head",
                             "Rig/Body/Torso/ArmL", "Rig/Body/Torso/ArmR", "Rig/Body/LegL", "Rig/Body/LegR"})
        EXPECT_NE(model->transform().find(part), nullptr) << part;

    Animation* anim = model->getComponent<Animation>();
    ASSERT_TRUE(anim->sample("Running_Run", 0));
    std::vector<engine::MeshRenderer*> parts;
    model->getComponentsInChildren(parts, true);
    float low = 1e9f, high = -1e9f;
    for (auto* p : parts) {
        engine::Aabb b = p->worldBounds();
        low = std::min(low, b.min().y);
        high = std::max(high, b.max().y);
    }
    EXPECT_NEAR(low, 0.0f, 0.02f) << "the wheels stand on the road";
    // Built 1.8 tall, drawn at the model's scale so the follow camera sees over it.
    const float scale = model->transform().localScale().y;
    EXPECT_LT(scale, 1.0f);
    EXPECT_NEAR(high / scale, 1.8f, 0.15f);
    // The run clip leaves the root alone: the rider controller places it.
    EXPECT_EQ(model->transform().localPosition(), glm::vec3(0));
}

TEST_F(RiderModelsTest, RidersCarryTheBoardGearAndTheSceneHandsTheRiderItsEffects) {
    GameObject* model = instantiate("Riders/Kit");
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->getComponent<HelmetController>(), nullptr) << "without it no board can be mounted";

    GameObject* riderObject = GameObject::create("Rider");
    auto* rider = static_cast<GamePlayer*>(RiderScene::MakeRider(*riderObject));
    ASSERT_NE(rider, nullptr);
    ASSERT_NE(rider->GrindSparkParticles, nullptr);
    EXPECT_FALSE(rider->GrindSparkParticles->isPlaying()) << "sparks only on a rail";
    ASSERT_NE(rider->SplashParticles, nullptr);
    EXPECT_NE(rider->SplashParticles->getComponent<engine::ParticleSystem>(), nullptr);
    EXPECT_NE(GameObject::find("AnimationSpeedController"), nullptr);
    EXPECT_FALSE(log.contains("Riders/")) << "every rider template loads";
    GamePlayer::Reset();
}

}  // namespace
