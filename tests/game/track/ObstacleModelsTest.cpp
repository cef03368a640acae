// The obstacle and pickup templates as the game loads them: every one the tables name is
// there, its colliders sit where the rider's probes look (direct children of the root, on the
// layers and with the tags the rider reacts to, narrow enough for one lane), the kind table
// and the bus colours, and the start-up warm-up.
#include <map>
#include <string>

#include "TrackFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "game/track/ObstacleOverride.h"
#include "game/track/SmashObstacle.h"
#include "game/track/TrackPrewarm.h"
#include "game/track/VelmorObstacles.h"

namespace {

using T = HXObstacleType;

// Loads the real templates once per test; the tests then read them directly, through pooled copies
// or through the warm-up.
class ObstacleModelsTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        // The template types have to be known before the two Load calls build objects from them,
        // and the pool has to exist before a test asks for copies.
        MainScene::RegisterTemplateTypes();
        engine::GameObject::create("Pool")->addComponent<PoolingManager>();
        obstacles.Load();
        pickups.Load();
    }
    // What the rider's probes meet first on a model: the point-test box (the first box
    // collider), or for ramps the deck.
    struct Expect {
        int layer;
        const char* tag;
    };
    // Gives the layer and tag a kind must show to the rider. Kinds without a case of their own are
    // plain obstacles on layer 0, so a new kind with special handling needs an entry here.
    static Expect ExpectedFor(T kind) {
        switch (kind) {
            case T::SPRING_PLATFORM: return {16, "Spring"};
            // Bars to duck under have a layer of their own but no tag, so the layer alone tells
            // them from a solid obstacle.
            case T::FENCE_DUCK:
            case T::ARROW_DUCK: return {15, "Untagged"};
            case T::GRIND_SECTION:
            case T::GRIND_SECTION_HIGH:
            case T::GRIND_SECTION_UP:
            case T::GRIND_SECTION_DOWN:
            case T::GRIND_SECTION_LEFT_RIGHT:
            case T::GRIND_SECTION_RIGHT_LEFT:
            case T::GRIND_SECTION_LEFT_RIGHT_HIGH:
            case T::GRIND_SECTION_RIGHT_LEFT_HIGH:
            case T::GRIND_SECTION_LEFT_RIGHT_KERB:
            case T::GRIND_SECTION_RIGHT_LEFT_KERB:
            case T::GRIND_SECTION_DOWN_KERB:
            case T::GRIND_SECTION_HIGH_KERB:
            case T::GRIND_SECTION_KERB:
            case T::GRIND_SECTION_UP_KERB: return {19, "Grind"};
            case T::RAMP: return {17, "Ramp"};
            default: return {0, "Untagged"};
        }
    }

    VelmorObstacles obstacles;
    Powerups pickups;
};

TEST_F(ObstacleModelsTest, EveryTemplateLoadsWithItsCollidersWhereTheRiderLooks) {
    // Load reports no result to this test, so a template that could not be read is noticed here
    // through the log.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    for (const VelmorObstacles::Slot& slot : VelmorObstacles::Slots()) {
        SCOPED_TRACE(std::string(slot.path));
        // A slot pairs a path with a pointer to a member, so one loop reaches each template field
        // and a failure is reported with its path.
        engine::GameObject* prefab = obstacles.*slot.field;
        // Fatal, since the lines below go through the pointer. The same holds for the other ASSERT
        // checks in this file that guard a pointer.
        ASSERT_NE(prefab, nullptr);
        EXPECT_NE(prefab->getComponent<ObstacleOverride>(), nullptr);
        std::vector<engine::Collider*> all;
        prefab->getComponentsInChildren<engine::Collider>(all, true);
        // An empty list would let the loop below pass without checking a single collider.
        ASSERT_FALSE(all.empty());
        for (engine::Collider* c : all) {
            // The rider asks the collider's parent for the obstacle's components and tag.
            EXPECT_EQ(c->transform().parent(), &prefab->transform()) << c->gameObject().name();
        }
    }
    for (engine::GameObject* p : {pickups.Magnet, pickups.ScoreMultiplier, pickups.MonthlyCollectable, pickups.MysteryBox,
                                  pickups.DoubleJump, pickups.ChristmasPresent})
        EXPECT_NE(p, nullptr);
}

TEST_F(ObstacleModelsTest, EachKindMeetsTheRiderOnItsLayerAndFitsItsLane) {
    // Runs through the kinds by number, 0 to 44, which relies on the name table being in number
    // order.
    for (int k = 0; k < 45; ++k) {
        const T kind = static_cast<T>(k);
        SCOPED_TRACE(std::string(kHXObstacleTypeNames[static_cast<size_t>(k)].name));
        engine::GameObject* prefab = obstacles.TemplateFor(kind);
        ASSERT_NE(prefab, nullptr);
        // Copies are live: their colliders report world bounds.
        KTManagedGameObject* copy = PoolingManager::Create(prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        engine::GameObject* model = copy->gameObject();
        const Expect expect = ExpectedFor(kind);
        // A ramp is ridden on, so its mesh deck is checked and not a box; the lane and height
        // limits below do not apply to it.
        if (kind == T::RAMP) {
            auto* deck = model->getComponentInChildren<engine::MeshCollider>();
            ASSERT_NE(deck, nullptr);
            EXPECT_EQ(deck->gameObject().layer(), 17);
            EXPECT_EQ(deck->gameObject().tag(), "Ramp");
        } else {
            auto* box = model->getComponentInChildren<engine::BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->gameObject().layer(), expect.layer);
            EXPECT_EQ(box->gameObject().tag(), expect.tag);
            // Straight obstacles stay inside their lane: a rider in the next lane passes.
            const bool crossing = kind == T::GRIND_SECTION_LEFT_RIGHT || kind == T::GRIND_SECTION_RIGHT_LEFT ||
                                  kind == T::GRIND_SECTION_LEFT_RIGHT_HIGH || kind == T::GRIND_SECTION_RIGHT_LEFT_HIGH ||
                                  kind == T::GRIND_SECTION_LEFT_RIGHT_KERB || kind == T::GRIND_SECTION_RIGHT_LEFT_KERB;
            // Lanes lie 1.5 apart, so a box in the middle of its lane may reach 0.75 to each side.
            // A width of 1.45 reaches 0.725 and leaves a small gap. The rails listed above run
            // from one lane to another and are let off.
            if (!crossing) { EXPECT_LE(box->bounds().size().x, 1.45f); }
            // The hundredth below zero only allows for rounding in the world bounds.
            EXPECT_GE(box->bounds().min().y, -0.01f) << "below the road";
        }
        std::vector<engine::Collider*> all;
        model->getComponentsInChildren<engine::Collider>(all);
        for (engine::Collider* c : all) {
            const int layer = c->gameObject().layer();
            // Looks at each collider on the copy, not just the first box, so a helper part on a
            // stray layer is found as well.
            EXPECT_TRUE(layer == 0 || (layer >= 14 && layer <= 19)) << c->gameObject().name() << " on layer " << layer;
        }
        // The copy goes back to the pool before the next kind is tried, so live models do not pile
        // up at the origin.
        PoolingManager::Recycle(copy);
    }
    // These parts are not the first box of their model, so the loop above does not check them by
    // tag or exact layer.
    EXPECT_EQ(obstacles.ScenerySafeBus->transform().find("Ramp")->gameObject().tag(), "Ramp");
    EXPECT_EQ(obstacles.SceneryBus->transform().find("Roof")->gameObject().layer(), 14);
    EXPECT_EQ(obstacles.SceneryPipe->tag(), "Pipe");
    EXPECT_EQ(obstacles.SceneryPipeLong->tag(), "Pipe");
    EXPECT_NE(obstacles.SceneryRoadSign->getComponent<SmashObstacle>(), nullptr);
    EXPECT_EQ(obstacles.SceneryBanana->getComponent<ObstacleOverride>()->DefaultAnimationToPlay,
              HXObstacleDefinition::AnimationType::HIT_BANANA);
    EXPECT_EQ(obstacles.SceneryBus->getComponent<ObstacleOverride>()->DefaultIdleSoundToPlay,
              HXObstacleDefinition::IdleSound::BUS_STATIONARY);
}

TEST_F(ObstacleModelsTest, KindTableAndBusColours) {
    // Mini bus and the rest: one template each, no draw.
    engine::Random::initState(5);
    // The four lookups up to the unknown kind must leave the random source untouched. The number
    // drawn after them is compared with the first number of a fresh start from the same seed.
    EXPECT_EQ(obstacles.TemplateFor(T::BUS_MINI), obstacles.SceneryBusMini);
    EXPECT_EQ(obstacles.TemplateFor(T::TREX), obstacles.SceneryTrex);
    EXPECT_EQ(obstacles.TemplateFor(T::GRIND_SECTION_UP_KERB), obstacles.GrindSectionUpKerb);
    // The kinds end at 44, so 45 is the first number without a template and gives null.
    EXPECT_EQ(obstacles.TemplateFor(static_cast<T>(45)), nullptr);
    const uint32_t next = engine::Random::next();
    engine::Random::initState(5);
    EXPECT_EQ(engine::Random::next(), next) << "a one-template kind drew from the random source";

    // A bus kind: four colours, about equally often.
    std::map<engine::GameObject*, int> drawn;
    // Of 4000 draws each colour should get about 1000, and the limits below allow 150 either way,
    // over five standard deviations (about 27 each). The seed is fixed, so the outcome is the same
    // on each run.
    for (int i = 0; i < 4000; ++i) ++drawn[obstacles.TemplateFor(T::BENDY_BUS)];
    // Checked before the counts are read, because drawn[colour] would quietly add a missing colour
    // with a count of 0.
    ASSERT_EQ(drawn.size(), 4u);
    for (engine::GameObject* colour : {obstacles.SceneryBusBendy, obstacles.SceneryBusBendyBlue,
                                       obstacles.SceneryBusBendyYellow, obstacles.SceneryBusBendyRed}) {
        EXPECT_GT(drawn[colour], 850);
        EXPECT_LT(drawn[colour], 1150);
    }
    // r = 2 is yellow; a kind that is no bus gives none but still draws.
    engine::Random::initState(77);
    // The two numbers that seed 77 yields are noted first. The source is then rewound before each
    // call, so the expected colour and the number after it are known.
    const int r = engine::Random::range(0, 4);
    const int second = engine::Random::range(0, 4);
    engine::Random::initState(77);
    EXPECT_EQ(obstacles.GetRandomBus(T::SAFE_BUS), obstacles.BusColours(T::SAFE_BUS)[static_cast<size_t>(r)]);
    engine::Random::initState(77);
    EXPECT_EQ(obstacles.GetRandomBus(T::TAXI), nullptr);
    // If the call for a taxi had drawn nothing, this would give the first number, r, and not the
    // second. Skipping the draw would shift the numbers that later code receives.
    EXPECT_EQ(engine::Random::range(0, 4), second) << "the colour is drawn whatever the kind";
    // The order of the colours is part of the contract, because the drawn number is used as the
    // index.
    EXPECT_EQ(obstacles.BusColours(T::BENDY_BUS)[2], obstacles.SceneryBusBendyYellow);
    EXPECT_EQ(obstacles.BusColours(T::BENDY_BUS_2)[3], obstacles.SceneryBusBendyDoubleRed);
}

TEST_F(ObstacleModelsTest, WarmUpLeavesOneIdleCopyOfEachListedTemplate) {
    auto* velmor = engine::GameObject::create("csVelmor")->addComponent<csVelmor>();  // never stepped
    // The warm-up reads its templates from the controller, so the tables loaded by this fixture
    // are handed over first.
    velmor->Obstacles = obstacles;
    velmor->PowerupTemplates = pickups;
    // Each call may draw other bus colours, so ten rounds give repeats a good chance to occur. A
    // repeat must not add a second copy. The obstacle warm-up is repeated for the same reason.
    for (int i = 0; i < 10; ++i) TrackPrewarm::CreateBuses(*velmor);
    for (int i = 0; i < 3; ++i) TrackPrewarm::CreateInitialObstacles(*velmor);
    TrackPrewarm::CreatePowerups(*velmor);
    // A template that was never copied may have no pool yet, which counts as zero copies.
    const auto copies = [](engine::GameObject* prefab) {
        const auto* pool = PoolingManager::Manager->PoolFor(prefab);
        return pool ? static_cast<int>(pool->Objects.size()) : 0;
    };
    for (engine::GameObject* p :
         {obstacles.SceneryBusMini, obstacles.SceneryPipe, obstacles.SceneryTaxi, obstacles.GrindSectionUpKerb,
          obstacles.ArrowDuck, obstacles.SceneryBanana, pickups.DoubleJump, pickups.Magnet, pickups.ScoreMultiplier,
          pickups.MysteryBox, pickups.ChristmasPresent}) {
        EXPECT_EQ(copies(p), 1) << p->name();
        // One copy in the pool is not enough: it must also be idle, ready to be handed out without
        // making another.
        EXPECT_TRUE(PoolingManager::GetIsOneInPool(p)) << p->name();
    }
    for (engine::GameObject* p : {obstacles.SceneryBollard, obstacles.SceneryRamp2, obstacles.SceneryAmericanFootballer,
                                  obstacles.SceneryBurger, obstacles.SceneryTrex, obstacles.SceneryFatMan,
                                  pickups.MonthlyCollectable})
        EXPECT_EQ(copies(p), 0) << p->name() << " is not warmed";
    // Every bus kind got at least one colour; no colour more than one copy.
    for (T kind : {T::BUS, T::BENDY_BUS, T::BENDY_BUS_2, T::BENDY_BUS_2_TRIPLE, T::BENDY_BUS_2_QUAD, T::BENDY_BUS_2_FIVE,
                   T::SAFE_BUS}) {
        int total = 0;
        // The total for a kind lies between 1 and 4, depending on the colours drawn, so only the
        // limits are fixed and not the exact number.
        for (engine::GameObject* colour : obstacles.BusColours(kind)) {
            EXPECT_LE(copies(colour), 1);
            total += copies(colour);
        }
        EXPECT_GE(total, 1);
    }
}

}  // namespace
