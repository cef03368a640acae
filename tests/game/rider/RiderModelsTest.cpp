// The rider, board and rocket models: every clip the rider's animation asks for is there by
// its exact name with the length and wrap mode play depends on, and each one moves parts of
// the model (a clip that holds the rest pose would let a jump or a crash pass unseen).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/profile/GameData.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/HelmetController.h"
#include "game/rider/HelmetControllerFootballer.h"
#include "game/rider/JetpackController.h"
#include "game/rider/JetpackParticles.h"
#include "game/rider/RiderScene.h"
#include "game/rider/RiderTemplateTypes.h"
#include "game/track/MainScene.h"
#include "support/EngineTest.h"

using engine::Animation;
using engine::GameObject;
using WM = engine::WrapMode;

namespace {

// Loads the rider, board and rocket templates, makes live models of them and measures the result:
// clip tables, poses, part positions, triangle counts and bone links. The tables pair a clip name
// with its length and wrap, and checkClips walks such a table against one model by sampling each
// clip and comparing world matrices. The fixture registers the component types before a template
// is loaded and keeps a log capture, so tests can also assert which loader messages appeared.
// Sizes are compared in model units, by dividing by the model's scale or converting into a bone's
// frame.
struct ClipRow {
    // Exact lookup key for Animation::state and sample, so the double spaces in the two Chopper
    // names are part of the name.
    const char* name;
    // Also fixes the sampling times: checkClips looks at eighths of it, so a 0.8 s row is sampled
    // at 0.1, 0.2 and so on up to 0.8 s.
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
    // The select screen plays the hello until it ends, then the idle loop.
    {"Character_Select", 2.0f, WM::Once},
    {"Long_Idle_Loop", 4.0f, WM::Loop},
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

// Names, lengths and wraps equal the three DeathRocket rows of kRiderClips. Change both tables
// together, or rider and rocket are held to different timings.
const ClipRow kRocketClips[] = {
    {"Running_DeathRocketStart", 0.8f, WM::Once},
    {"Running_DeathRocketLoop", 1.0f, WM::Loop},
    {"Running_DeathRocketEnd", 1.2f, WM::Once},
};

// A name here becomes the template path "Riders/" + name and puts that model through all the
// per-rider tests below, including the comparison with the other riders.
const char* const kRiders[] = {"Kit", "Juno", "Dex", "Mara", "Otto", "Pip", "Rook", "Sol"};
const char* const kBoards[] = {"Plank", "Comet", "Ripple", "Volt", "Nimbus", "Scout", "Ember", "Aurora"};

// Shared ground for the model tests: component types registered, a log capture attached for the
// length of the test, and helpers that load a model and compare its poses.
class RiderModelsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MainScene::RegisterTemplateTypes();
        // Both registrations must precede the first template load, because a template names its
        // components by type and the loader has to know those types.
        RiderTemplateTypes::Register();
        // Attached last, so the capture starts after the base setup and the registrations.
        engine::Log::addSink(&log);
    }
    void TearDown() override {
        // The log holds a pointer to a member of this fixture, so the sink has to be detached
        // before the fixture is destroyed.
        engine::Log::removeSink(&log);
        GameData::Reset();  // the board gear's setup allows boards
        EngineTest::TearDown();
    }

    // Returns null after recording a failure, because a gtest ASSERT cannot be used in a function
    // that returns a value. Callers follow up with ASSERT_NE so that a missing model ends their
    // check instead of being dereferenced.
    GameObject* instantiate(const std::string& path) {
        auto prototype = engine::Resources::tryLoadTemplate(path);
        EXPECT_TRUE(prototype) << prototype.error();
        return prototype ? GameObject::instantiate(**prototype) : nullptr;
    }

    // World matrices of every drawn part, to see whether a clip moves anything.
    static std::vector<glm::mat4> pose(GameObject& model) {
        std::vector<engine::MeshRenderer*> parts;
        // The order of the parts must be the same from call to call, since largestChange pairs two
        // poses by index.
        model.getComponentsInChildren(parts, true);
        std::vector<glm::mat4> out;
        for (auto* p : parts) out.push_back(p->transform().localToWorldMatrix());
        return out;
    }
    // Largest absolute difference between matching matrix entries. Columns 0 to 2 carry rotation
    // and scale, column 3 the position, and the fourth row is skipped because it is constant in an
    // affine matrix. A part raised by 0.2 changes entry [3][1] by 0.2 and gives at least 0.2. Two
    // empty poses give 0, which fails the motion check in checkClips.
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
        // The ASSERT macros here return from checkClips alone, so after one broken model the
        // calling test still goes on to the next name.
        GameObject* model = instantiate(path);
        ASSERT_NE(model, nullptr);
        Animation* anim = model->getComponent<Animation>();
        ASSERT_NE(anim, nullptr);
        // Together with the lookup by name below, an equal count shows that the model holds no
        // clip outside the table, provided the table's names are distinct.
        EXPECT_EQ(anim->clipCount(), count) << "a clip nobody plays, or one missing";
        for (size_t i = 0; i < count; ++i) {
            const ClipRow& row = rows[i];
            SCOPED_TRACE(row.name);
            engine::AnimationState* s = anim->state(row.name);
            ASSERT_NE(s, nullptr) << "no clip named '" << row.name << "'";
            // The tolerance of a millisecond absorbs rounding in lengths such as 121 / 30 s.
            EXPECT_NEAR(s->length(), row.length, 1e-3f);
            EXPECT_EQ(s->clip().wrapMode(), row.wrap);

            // The pose at time 0 is the reference the later samples are measured against, so it
            // has to be taken before the loop moves the model on.
            ASSERT_TRUE(anim->sample(row.name, 0));
            const auto start = pose(*model);
            // World matrices shrink with the model, so the threshold is applied after dividing by
            // the scale: on a model drawn at half size, a part that moves 0.2 in its own units
            // shows up as 0.1 here and is turned back into 0.2.
            float most = 0;
            // Several points are needed because a looping clip may end in the pose it began with;
            // comparing the first and last pose alone could then report no motion. The largest
            // change over the eight samples counts.
            for (int k = 1; k <= 8; ++k) {
                ASSERT_TRUE(anim->sample(row.name, row.length * float(k) / 8.0f));
                most = std::max(most, largestChange(start, pose(*model)));
            }
            // In the model's own units: riders are drawn smaller than they are built.
            EXPECT_GT(most / model->transform().localScale().x, 0.1f) << "the clip barely moves the model";
        }
        // The capture is not cleared between models, so a message caused by one model also fails
        // this line for the models checked after it in the same test.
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
    // The rocket's template lies in the Riders folder, although it has a short clip table of its
    // own.
    checkClips("Riders/DeathRocket", kRocketClips, std::size(kRocketClips));
}

TEST_F(RiderModelsTest, TheRiderIsABodyOnABikeAboutOnePointEightTall) {
    GameObject* model = instantiate("Riders/Kit");
    ASSERT_NE(model, nullptr);
    for (const char* part : {"Rig/Bike/WheelFront", "Rig/Bike/WheelBack", "Rig/Bike/Handlebar", "Rig/Body/Torso/Head",
                             "Rig/Body/Torso/ArmL", "Rig/Body/Torso/ArmR", "Rig/Body/LegL", "Rig/Body/LegR"})
        EXPECT_NE(model->transform().find(part), nullptr) << part;

    Animation* anim = model->getComponent<Animation>();
    // The bounds below depend on the current pose, so the model is first put into the opening pose
    // of the run.
    ASSERT_TRUE(anim->sample("Running_Run", 0));
    std::vector<engine::MeshRenderer*> parts;
    model->getComponentsInChildren(parts, true);
    // Start values far outside any real height, so the first part replaces both. With no drawn
    // parts they would remain and the height checks would fail.
    float low = 1e9f, high = -1e9f;
    for (auto* p : parts) {
        // World bounds can be read as heights above the root because the model stands at the
        // origin, which the last check of this test confirms for its local position.
        engine::Aabb b = p->worldBounds();
        low = std::min(low, b.min().y);
        high = std::max(high, b.max().y);
    }
    EXPECT_NEAR(low, 0.0f, 0.02f) << "the wheels stand on the road";
    // Built 1.8 tall, drawn at the model's scale so the follow camera sees over it.
    const float scale = model->transform().localScale().y;
    // Guards the division below against passing on an unscaled model: built height is high /
    // scale, so at a scale of s the highest point must lie near 1.8 * s.
    EXPECT_LT(scale, 1.0f);
    EXPECT_NEAR(high / scale, 1.8f, 0.15f);
    // The run clip leaves the root alone: the rider controller places it.
    EXPECT_EQ(model->transform().localPosition(), glm::vec3(0));
}

TEST_F(RiderModelsTest, EveryRiderHoldsTheGripsStandsOnThePegsAndFitsAPhonesBudget) {
    for (const char* name : kRiders) {
        SCOPED_TRACE(name);
        GameObject* model = instantiate(std::string("Riders/") + name);
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(model->getComponent<Animation>()->sample("Running_Run", 0));
        const float scale = model->transform().localScale().x;
        // Position of a node in model units. Dividing by the scale is enough because the model has
        // not been moved from the origin. A missing node is reported and yields zero, so the
        // distance checks after it may fail as well.
        auto at = [&](const char* path) {
            engine::Transform* t = model->transform().find(path);
            EXPECT_NE(t, nullptr) << path;
            return t ? t->position() / scale : glm::vec3(0);
        };
        // In the model's own units: the hands close round the grips, the boots rest on the pegs.
        for (const char* side : {"L", "R"}) {
            SCOPED_TRACE(side);
            const std::string arm = std::string("Rig/Body/Torso/Arm") + side + "/Elbow" + side + "/Glove";
            EXPECT_LT(glm::distance(at(arm.c_str()), at((std::string("Rig/Bike/Grip") + side).c_str())), 0.04f);
            // The shoe's origin may lie from 0 to 0.1 above the pegs' origin and within 0.08 of it
            // front to back. The sideways check takes the absolute value, so one range of 0.09 to
            // 0.15 serves the left and the right foot.
            const glm::vec3 shoe = at((std::string("Rig/Body/Leg") + side + "/Knee" + side + "/Shoe").c_str());
            const glm::vec3 pegs = at("Rig/Bike/Pegs");
            EXPECT_NEAR(shoe.z, pegs.z, 0.08f);
            EXPECT_NEAR(shoe.y, pegs.y + 0.05f, 0.05f) << "the sole on the peg, not in it or above it";
            EXPECT_NEAR(std::abs(shoe.x), 0.12f, 0.03f);
        }
        std::vector<engine::MeshRenderer*> parts;
        model->getComponentsInChildren(parts, true);
        size_t triangles = 0;
        // Counted per renderer, so a mesh used by two parts counts twice, just as it is drawn
        // twice.
        for (auto* p : parts) triangles += p->mesh()->triangleCount();
        EXPECT_LE(triangles, 3000u) << "rider and bike, drawn every frame of a run";
        EXPECT_GT(triangles, 600u) << "shaped, not a few boxes";
    }
}

TEST_F(RiderModelsTest, EveryRiderWearsSomethingOfTheirOwn) {
    // The parts no other rider has, by name and colour: every rider has some, and no two
    // riders have the same.
    std::vector<std::set<std::string>> looks;
    for (const char* name : kRiders) {
        GameObject* model = instantiate(std::string("Riders/") + name);
        ASSERT_NE(model, nullptr);
        std::vector<engine::MeshRenderer*> parts;
        model->getComponentsInChildren(parts, true);
        std::set<std::string> look;
        for (auto* p : parts) {
            const glm::vec4 c = p->material()->color;
            // An entry is the part name, a space and the colour cut to whole steps of 255: a part
            // named Cap coloured (1, 0.5, 0) becomes "Cap 255,127,0". Identical parts collapse
            // into one entry because the look is a set.
            look.insert(p->gameObject().name() + " " + std::to_string(int(c.r * 255)) + "," +
                        std::to_string(int(c.g * 255)) + "," + std::to_string(int(c.b * 255)));
        }
        looks.push_back(look);
    }
    for (size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(kRiders[i]);
        std::set<std::string> names;  // part names of this rider that no other rider has
        for (const std::string& part : looks[i]) {
            // Cuts the entry at its first space to get the bare name back, which relies on part
            // names without spaces.
            const std::string partName = part.substr(0, part.find(' '));
            bool shared = false;
            // Compares names without their colours, so a part that another rider wears in a
            // different colour still counts as shared. The search stops at the next rider once a
            // match is found.
            for (size_t j = 0; j < looks.size() && !shared; ++j)
                for (const std::string& other : looks[j])
                    if (j != i && other.substr(0, other.find(' ')) == partName) shared = true;
            if (!shared) names.insert(partName);
        }
        EXPECT_FALSE(names.empty()) << "a feature no other rider wears";
        // Starting at i + 1 compares each pair of riders once. Here colours do count, so two looks
        // differ even if just one colour does.
        for (size_t j = i + 1; j < looks.size(); ++j) EXPECT_NE(looks[i], looks[j]) << kRiders[j];
    }
}

TEST_F(RiderModelsTest, EveryRiderCarriesTheBoardGearAndHangsTheJetpackOnItsBackAndTheHelmetsOnItsHead) {
    for (const char* name : kRiders) {
        SCOPED_TRACE(name);
        GameObject* model = instantiate(std::string("Riders/") + name);
        ASSERT_NE(model, nullptr);
        ASSERT_NE(model->getComponent<HelmetController>(), nullptr) << "without it no board can be mounted";
        auto* gear = model->getComponent<JetpackController>();
        ASSERT_NE(gear, nullptr);
        engine::Transform* torso = model->transform().find("Rig/Body/Torso");
        // The bone has to be resolved as soon as the model is instantiated, before Setup is
        // called, because the pack is hung on it.
        ASSERT_NE(gear->JetpackBone, nullptr);
        EXPECT_EQ(gear->JetpackBone->parent(), torso) << "the pack leans and turns with the torso";

        gear->Setup(&model->transform());
        ASSERT_NE(gear->Jetpack, nullptr);
        EXPECT_FALSE(gear->Jetpack->activeSelf()) << "hidden until the double jump is picked up";
        EXPECT_EQ(gear->Jetpack->transform().root(), &model->transform()) << "it goes with the model";
        ASSERT_NE(gear->leftFlame, nullptr);
        ASSERT_NE(gear->rightFlame, nullptr);
        EXPECT_NE(gear->leftFlame, gear->rightFlame);
        EXPECT_FALSE(gear->leftFlame->isPlaying());

        // Every drawn part of the pack, in the torso's frame (model units): behind the chest,
        // whose back face is at z -0.13, between the belt and the shoulders, astride the spine.
        std::vector<engine::MeshRenderer*> parts;
        gear->Jetpack->getComponentsInChildren(parts, true);
        ASSERT_FALSE(parts.empty());
        glm::vec3 low(1e9f), high(-1e9f), sum(0.0f);
        for (auto* part : parts) {
            // Converting into the torso's frame removes the model's scale and pose, so the limits
            // below are plain model units. What is measured is the origin of each part, not the
            // extent of its mesh.
            const glm::vec3 p = torso->inverseTransformPoint(part->transform().position());
            low = glm::min(low, p);
            high = glm::max(high, p);
            sum += p;
        }
        // The mean of the part origins is near x = 0 when left and right parts balance, even
        // though no single part needs to lie on the spine.
        const glm::vec3 middle = sum / float(parts.size());
        EXPECT_NEAR(middle.x, 0.0f, 0.02f) << "centred on the spine";
        EXPECT_LT(low.z, -0.2f) << "the tanks stand out behind the back";
        EXPECT_GT(low.y, -0.05f) << "above the belt";
        EXPECT_LT(high.y, 0.65f) << "below the top of the shoulders";
        EXPECT_LT(high.x - low.x, 0.42f) << "no wider than the chest";

        // The helmets, copied as the rider copies them (turned -90 degrees about x), sit upright
        // on the head: in its frame (model units) the magnet's white tips top the red dome, the
        // peak is in front, the board helmet's visor too.
        auto* helmets = model->getComponent<HelmetController>();
        engine::Transform* head = model->transform().find("Rig/Body/Torso/Head");
        ASSERT_NE(helmets->HelmetBone, nullptr);
        EXPECT_EQ(helmets->HelmetBone->parent(), head) << "the helmets nod with the head";
        ASSERT_NE(helmets->HatHair, nullptr);
        EXPECT_EQ(helmets->HatHair->transform().parent(), head);
        EXPECT_NE(helmets->HatHair->getComponent<engine::MeshRenderer>(), nullptr) << "the hat is drawn";
        // Makes a turned copy of a helmet template. The turn is set before Setup attaches the
        // copy, and the position checks below show whether it ends up upright on the head.
        auto copy = [](const char* path) {
            GameObject* made = GameObject::instantiate(*engine::Resources::loadTemplate(path));
            made->transform().setRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
            return made;
        };
        // The board helmet goes first and the magnet helmet second. Swapped, the lookups of TipL,
        // TipR and Peak on one and Visor on the other would tell.
        helmets->Setup(copy(RiderScene::kBoardHelmetTemplate), copy(RiderScene::kMagnetHelmetTemplate), &model->transform());
        ASSERT_NE(helmets->magnetHelmet, nullptr);
        ASSERT_NE(helmets->helmet, nullptr);
        EXPECT_FALSE(helmets->magnetHelmet->activeSelf());
        EXPECT_FALSE(helmets->helmet->activeSelf());
        // Position of a helmet part in the head's frame, found below the helmet's Upright node. A
        // missing part is reported and gives zero.
        auto onHead = [&](GameObject* helmet, const char* part) {
            engine::Transform* t = helmet->transform().find(std::string("Upright/") + part);
            EXPECT_NE(t, nullptr) << part;
            return t ? head->inverseTransformPoint(t->position()) : glm::vec3(0.0f);
        };
        const glm::vec3 shell = onHead(helmets->magnetHelmet, "Shell");
        EXPECT_NEAR(shell.x, 0.0f, 0.01f);
        EXPECT_GT(shell.y, 0.05f) << "over the crown, the face free below it";
        EXPECT_LT(onHead(helmets->magnetHelmet, "TipL").x, -0.05f);
        EXPECT_GT(onHead(helmets->magnetHelmet, "TipR").x, 0.05f);
        EXPECT_GT(onHead(helmets->magnetHelmet, "TipL").y, shell.y + 0.25f) << "the magnet stands on top";
        EXPECT_GT(onHead(helmets->magnetHelmet, "Peak").z, shell.z + 0.15f) << "the peak over the eyes";
        EXPECT_GT(onHead(helmets->helmet, "Visor").z, 0.1f);
        EXPECT_NEAR(onHead(helmets->helmet, "Shell").y, 0.05f, 0.05f);
    }
    // Checked after the loop, so a single look at the log covers the components of all eight
    // riders.
    EXPECT_FALSE(log.contains("JetpackController")) << "every bone path names a node of the model";
    EXPECT_FALSE(log.contains("HelmetController")) << "every bone and hat path names a node of the model";
}

TEST_F(RiderModelsTest, GearTemplatesFindTheirPartsByPathAndErrorsNameTheFileAndField) {
    engine::Resources::reset();
    // A template with one bad component field, and the piece of text its error must contain. The
    // rows cover a wrong JSON type, an empty path, a path with a leading slash and unknown field
    // names.
    struct Case {
        const char* json;
        const char* expect;
    } cases[] = {
        {R"({"name": "M", "components": [{"type": "JetpackController", "JetpackBone": 3}]})", "'JetpackBone'"},
        {R"({"name": "M", "components": [{"type": "JetpackController", "Cape": ""}]})", "'Cape'"},
        {R"({"name": "M", "components": [{"type": "JetpackController", "Bone": "Rig"}]})", "unknown field 'Bone'"},
        {R"({"name": "M", "components": [{"type": "JetpackParticles", "LeftFlame": "X"}]})", "unknown field 'LeftFlame'"},
        {R"({"name": "M", "components": [{"type": "HelmetController", "HelmetBone": ["Rig"]}]})", "'HelmetBone'"},
        {R"({"name": "M", "components": [{"type": "HelmetController", "HatHair": "/Rig/Hat"}]})", "'HatHair'"},
        {R"({"name": "M", "components": [{"type": "HelmetControllerFootballer", "Hat": "Rig"}]})", "unknown field 'Hat'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The JSON is passed in memory; the path is the label that the error must repeat, so that
        // a reader can tell which template is at fault.
        auto built = engine::TemplateRegistry::build(nlohmann::json::parse(c.json), "Riders/Broken.json");
        ASSERT_FALSE(built);
        EXPECT_NE(built.error().find("Riders/Broken.json"), std::string::npos) << built.error();
        EXPECT_NE(built.error().find(c.expect), std::string::npos) << built.error();
    }
    // A caped model: each copy finds its own bone and cape, and the cape gives way to the pack.
    auto caped = engine::TemplateRegistry::build(nlohmann::json::parse(R"({"name": "M",
        "components": [{"type": "JetpackController", "JetpackBone": "Rig/Back", "Cape": "Rig/Cape"}],
        "children": [{"name": "Rig", "children": [{"name": "Back"}, {"name": "Cape"}]}]})"),
                                                 "Riders/Caped.json");
    ASSERT_TRUE(caped) << caped.error();
    // Two copies of one template show that the paths are resolved per copy: a bone pointer shared
    // between copies would differ from what find returns in at least one of them.
    for (int copy = 0; copy < 2; ++copy) {
        GameObject* model = GameObject::instantiate(**caped);
        auto* gear = model->getComponent<JetpackController>();
        ASSERT_EQ(gear->JetpackBone, model->transform().find("Rig/Back"));
        ASSERT_EQ(gear->Cape, &model->transform().find("Rig/Cape")->gameObject());
        // There is no Setup call before this, so showing and hiding must also work on gear that
        // has not been set up, with the cape still switched over.
        gear->ShowJetpack();
        EXPECT_FALSE(gear->Cape->activeSelf());
        gear->HideJetpack();
        EXPECT_TRUE(gear->Cape->activeSelf());
    }
    // The footballer's variant finds its head and hat the same way.
    auto footballer = engine::TemplateRegistry::instantiate(nlohmann::json::parse(R"({"name": "F",
        "components": [{"type": "HelmetControllerFootballer", "HelmetBone": "Head", "HatHair": "Head/Cap"}],
        "children": [{"name": "Head", "children": [{"name": "Cap"}]}]})"),
                                                            "Riders/Footballer.json");
    ASSERT_TRUE(footballer) << footballer.error();
    // The lookup asks for the base type and must find the footballer's subclass; the cast then
    // proves which of the two was created.
    auto* gear = dynamic_cast<HelmetControllerFootballer*>((*footballer)->getComponent<HelmetController>());
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->HelmetBone, (*footballer)->transform().find("Head"));
    EXPECT_EQ(gear->HatHair, &(*footballer)->transform().find("Head/Cap")->gameObject());
    // A path the model lacks is reported when a copy wakes; the gear then hangs on the root.
    auto built = engine::TemplateRegistry::instantiate(nlohmann::json::parse(R"({"name": "M", "components": [
        {"type": "JetpackController", "JetpackBone": "Rig/Nope"}, {"type": "HelmetController", "HatHair": "Rig/Hat"}]})"),
                                                       "Riders/Broken.json");
    // Unlike the malformed fields above, a well-formed path to a node that does not exist does not
    // stop the build. The pointer stays null and the log names field and path.
    ASSERT_TRUE(built) << built.error();
    EXPECT_EQ((*built)->getComponent<JetpackController>()->JetpackBone, nullptr);
    EXPECT_TRUE(log.contains("'JetpackBone' names 'Rig/Nope'"));
    EXPECT_EQ((*built)->getComponent<HelmetController>()->HatHair, nullptr);
    EXPECT_TRUE(log.contains("'HatHair' names 'Rig/Hat'"));
}

TEST_F(RiderModelsTest, TheSceneHandsTheRiderItsEffects) {
    GameObject* riderObject = GameObject::create("Rider");
    // MakeRider returns a more general type, and the static cast is not checked at run time, so it
    // relies on the scene building a GamePlayer.
    auto* rider = static_cast<GamePlayer*>(RiderScene::MakeRider(*riderObject));
    ASSERT_NE(rider, nullptr);
    ASSERT_NE(rider->GrindSparkParticles, nullptr);
    EXPECT_FALSE(rider->GrindSparkParticles->isPlaying()) << "sparks only on a rail";
    ASSERT_NE(rider->SplashParticles, nullptr);
    EXPECT_NE(rider->SplashParticles->getComponent<engine::ParticleSystem>(), nullptr);
    EXPECT_NE(GameObject::find("AnimationSpeedController"), nullptr);
    EXPECT_NE(rider->MagnetHelmetTemplate, nullptr);
    ASSERT_EQ(rider->PlayerHelmetTemplates.size(), 1u);
    EXPECT_NE(rider->PlayerHelmetTemplates[0], nullptr);
    EXPECT_FALSE(log.contains("Riders/") || log.contains("Powerups/")) << "every rider template loads";

    // Without the helmet files the loader names them and the rider goes bare-headed.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "rider_models_no_helmets";
    // An empty folder as resource root makes the template lookups miss. Creating it again on a
    // later run is harmless, as create_directories accepts an existing folder.
    std::filesystem::create_directories(empty);
    engine::Resources::setRoot(empty);
    auto* bare = static_cast<GamePlayer*>(RiderScene::MakeRider(*GameObject::create("Bare Rider")));
    EXPECT_EQ(bare->MagnetHelmetTemplate, nullptr);
    EXPECT_TRUE(bare->PlayerHelmetTemplates.empty());
    EXPECT_TRUE(log.contains(RiderScene::kMagnetHelmetTemplate));
    EXPECT_TRUE(log.contains(RiderScene::kBoardHelmetTemplate));
    // The resource root is process-wide, so it is reset here before another test loads templates.
    engine::Resources::reset();
    GamePlayer::Reset();
}

}  // namespace
