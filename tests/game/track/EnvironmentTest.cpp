// The city environment set: loading and forgetting its templates, the getters, the street
// models themselves and the clouds.
#include <functional>

#include "TrackFixture.h"
#include "engine/physics/Collider.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/track/TrixelCharacterAssetData.h"
#include "game/track/TrixelEnvironmentAssetData.h"
#include "game/track/TrixelEnvironmentHelper.h"
#include "game/track/TrixelEnvironmentSet.h"

using NY = TrixelEnvironmentSet::New_York;
using H = TrixelEnvironmentHelper;

namespace {

// Exercises the city assets through the static pointers of the environment set and the getters
// that choose among them. SetUp registers the template types and then initialises the manager,
// which fills the asset list but leaves the models unloaded. A test that needs models calls
// LoadEnvironment first; until then, and again after UnloadEnvironment, an asset gives null and
// logs its path. The getters pick by player history, cell type or sub-theme and return the loaded
// template of the chosen asset. The cloud and character tests use no environment load at all.
class EnvironmentTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        MainScene::RegisterTemplateTypes();
        TrixelEnvironmentManager::Instance().Initialise();
    }
    TrixelEnvironmentManager& manager() { return TrixelEnvironmentManager::Instance(); }
    // A member initialiser, so this cell is made when the fixture is constructed, before SetUp
    // runs.
    stCell::Ref cell = stCell::Create(glm::vec3(0), enCellType::Run, nullptr);
};

void CollectColliders(engine::GameObject& o, std::vector<engine::Collider*>& out) {
    o.getComponentsInChildren<engine::Collider>(out, true);
}

}  // namespace

TEST_F(EnvironmentTest, RegistersTheCitySetOnce) {
    // SetUp has already initialised the manager, so this is the second call; the count of 27 shows
    // that it adds no entries.
    manager().Initialise();
    EXPECT_EQ(manager().AssetData.size(), 27u);
    EXPECT_EQ(NY::StraightTiles.size(), 4u);
    EXPECT_EQ(NY::GliderTiles.size(), 3u);
    // This slot holds no asset in the set, so code using these pointers has to expect null here.
    EXPECT_EQ(NY::HalfPipe1, nullptr);
    EXPECT_EQ(NY::StartTile->Path, "Env/Start/Trixel_Tile_Start");
    EXPECT_EQ(NY::CityUnderpassTile->Path, "Env/NewYork/Underpass/Trixel_Tile_Underpass");
}

TEST_F(EnvironmentTest, LoadingTwiceLoadsOnceAndUnloadForgets) {
    manager().LoadEnvironment(enCellTheme::NewYork);
    engine::GameObject* straight = NY::Straight1->ObjectData();
    ASSERT_NE(straight, nullptr);
    NY::Straight1->Path = "Env/Nowhere";  // a second load would fail on it
    manager().LoadEnvironment(enCellTheme::NewYork);
    EXPECT_EQ(NY::Straight1->ObjectData(), straight);
    EXPECT_FALSE(log.contains("Env/Nowhere"));

    // The real path goes back before the unload, because the reload further down reads it again.
    NY::Straight1->Path = "Env/NewYork/Trixel_Tile_Straight";
    manager().UnloadEnvironment(enCellTheme::NewYork);
    for (const auto& asset : manager().AssetData) EXPECT_FALSE(asset->IsLoaded()) << asset->Path;
    // Cleared so that the "is not loaded" message can only come from the getter call that follows.
    log.clear();
    EXPECT_EQ(H::GetRandomStraightTile(*cell), nullptr);
    EXPECT_TRUE(log.contains("is not loaded"));
    manager().LoadEnvironment(enCellTheme::NewYork);
    EXPECT_EQ(NY::Straight1->ObjectData(), straight) << "a reload finds the same template";
}

TEST_F(EnvironmentTest, MissingModelIsAnErrorNamingItsPath) {
    // The path has to change after Initialise, which set it, and before the load, which reads it.
    // The failure leaves the asset empty, and the hill getter passes that on as null instead of
    // substituting another model.
    NY::Hill1->Path = "Env/NewYork/No_Such_Hill";
    manager().LoadEnvironment(enCellTheme::NewYork);
    EXPECT_TRUE(log.contains("Env/NewYork/No_Such_Hill"));
    EXPECT_EQ(H::GetRandomHillTile(*cell), nullptr);
}

TEST_F(EnvironmentTest, GettersFollowThePlayerTheLaneLayoutAndTheSubTheme) {
    manager().LoadEnvironment(enCellTheme::NewYork);
    // The flag is read at the time of the call, so the same getter changes from the first-run
    // start tile to the ordinary one without a reload.
    PlayerData::SetPlayedBefore(false);
    EXPECT_EQ(H::GetStartTile(false, *cell), NY::StartTileFirst->ObjectData());
    PlayerData::SetPlayedBefore(true);
    EXPECT_EQ(H::GetStartTile(false, *cell), NY::StartTile->ObjectData());

    // The last pair is the fallback: Run is no bridge type, yet it gets the plain bridge rather
    // than null.
    const std::pair<enCellType, TrixelEnvironmentAssetData*> bridges[] = {
        {enCellType::Bridge_Left_Lane, NY::LeftBridge},   {enCellType::Bridge_Right_Lane, NY::RightBridge},
        {enCellType::Bridge_Middle_Lane, NY::MiddleBridge}, {enCellType::Bridge_Two_Lane, NY::DoubleBridge},
        {enCellType::Bridge, NY::Bridge},                 {enCellType::Run, NY::Bridge}};
    for (const auto& [type, asset] : bridges) EXPECT_EQ(H::GetCityBridge(*cell, type), asset->ObjectData()) << asset->Path;

    // Kept as callables so that each getter is asked afresh under every sub-theme of the loop
    // below.
    const std::function<engine::GameObject*()> cityOnly[] = {
        [&] { return H::GetRandomHillTile(*cell); },      [&] { return H::GetRandomMegaRampTile(*cell); },
        [&] { return H::GetRandomMegaRampStartTile(*cell); }, [&] { return H::GetRandomGliderTile(*cell); },
        [&] { return H::GetCityBridgeStart(*cell); },     [&] { return H::GetUnderpassSection(*cell); }};
    for (enCellSubTheme sub : {enCellSubTheme::City, enCellSubTheme::Default, enCellSubTheme::Park, enCellSubTheme::Tutorial}) {
        GameData::CurrentSubTheme = sub;
        // Default counts as the city. In Park and Tutorial the six getters must give null, though
        // their models are loaded.
        const bool city = sub == enCellSubTheme::City || sub == enCellSubTheme::Default;
        for (const auto& get : cityOnly) EXPECT_EQ(get() != nullptr, city) << static_cast<int>(sub);
        // Underpass ends and straights are not bound to the city and must come back under all four
        // sub-themes.
        EXPECT_NE(H::GetCityUnderpassEnd(*cell), nullptr);
        EXPECT_NE(H::GetRandomStraightTile(*cell), nullptr);
    }
}

// Every street model loads, stands on walkable ground on layer 14 and carries the tags the
// rider reacts to where it needs them.
TEST_F(EnvironmentTest, EveryModelLoadsWithWalkableGround) {
    manager().LoadEnvironment(enCellTheme::NewYork);
    for (const auto& asset : manager().AssetData) {
        SCOPED_TRACE(asset->Path);
        engine::GameObject* model = asset->ObjectData();
        // Fatal, because the model is dereferenced just below.
        ASSERT_NE(model, nullptr);
        std::vector<engine::Collider*> colliders;
        CollectColliders(*model, colliders);
        bool walkable = false;
        // One collider on layer 14 is enough; the others may sit on different layers.
        for (auto* c : colliders) walkable = walkable || c->gameObject().layer() == 14;
        EXPECT_TRUE(walkable);
    }
    // Tag and layer must be found on the same collider's object. A tagged object on another layer
    // next to an untagged one on the right layer does not pass.
    const auto tagged = [&](TrixelEnvironmentAssetData* asset, const char* tag, int layer) {
        std::vector<engine::Collider*> colliders;
        CollectColliders(*asset->ObjectData(), colliders);
        for (auto* c : colliders)
            if (c->gameObject().compareTag(tag) && c->gameObject().layer() == layer) return true;
        return false;
    };
    EXPECT_TRUE(tagged(NY::Hill1, "Hill", 14));
    // The ramp trigger is looked for on layer 17, unlike the hill and water, which share layer 14
    // with the walkable ground.
    EXPECT_TRUE(tagged(NY::MegaRamp1, "MegaRamp", 17));
    EXPECT_TRUE(tagged(NY::Bridge, "Water", 14));
    EXPECT_TRUE(tagged(NY::BrokenBridgeLeft, "Water", 14));
}

TEST_F(EnvironmentTest, CloudSlotsFormAGridAboveTheCell) {
    engine::GameObject* poolObject = engine::GameObject::create("PoolingManager");
    poolObject->addComponent<PoolingManager>();
    auto* clouds = engine::GameObject::create("Clouds")->addComponent<Clouds>();
    // SpawnCloud is static and gives null when there is no Clouds component, so the component and
    // its one model have to be in place before the loop.
    clouds->CloudObjects.push_back(engine::Resources::loadTemplate("Env/Clouds/Cloud_1"));
    const glm::vec3 at(0.0f, -10.0f, 400.0f);
    // Each cloud is shifted at random within its slot, so 50 rounds of 6 slots sample the offsets
    // 300 times.
    for (int round = 0; round < 50; ++round) {
        for (int slot = 0; slot < 6; ++slot) {
            KTManagedGameObject* cloud = Clouds::SpawnCloud(at, glm::quat(1, 0, 0, 0), slot);
            ASSERT_NE(cloud, nullptr);
            const glm::vec3 d = cloud->transform()->position() - at;
            // Three columns, 17.5 apart and centred on the cell. Slot 5 is column 2, row 1, which
            // gives x = 2 x 17.5 - 17.5 = 17.5 and z = 1 x 17.5 - 17.5 = 0.
            const float gx = static_cast<float>(slot % 3) * 17.5f - 17.5f;
            // The integer division is intended: slots 0 to 2 give row 0 at z = -17.5, slots 3 to 5
            // give row 1 at z = 0.
            const float gz = static_cast<float>(slot / 3) * 17.5f - 17.5f;
            EXPECT_LE(std::fabs(d.x - gx), 2.5f);
            EXPECT_LE(std::fabs(d.z - gz), 2.5f);
            // Heights are relative to the cell. With the cell at y = -10 the clouds hang between
            // 14 and 19 in the world.
            EXPECT_GE(d.y, 24.0f);
            EXPECT_LE(d.y, 29.0f);
            PoolingManager::Recycle(cloud);
        }
    }
    Clouds::Reset();
    EXPECT_EQ(Clouds::SpawnCloud(at, glm::quat(1, 0, 0, 0), 0), nullptr) << "no clouds in the scene: none";
}

TEST_F(EnvironmentTest, CharacterAssetNamesItsPathWhenMissingOrNotLoaded) {
    TrixelCharacterAssetData asset("Characters/Nobody");
    // Asked before any load, the asset logs that it is not loaded; the failing Load below logs a
    // different message. Both name the path.
    EXPECT_EQ(asset.ObjectData(), nullptr);
    EXPECT_TRUE(log.contains("\"Characters/Nobody\" is not loaded"));
    asset.Load();
    EXPECT_TRUE(log.contains("could not load the model \"Characters/Nobody\""));
    // The coin template serves as a model that does exist, to show the successful load and the
    // unload.
    TrixelCharacterAssetData coin(MainScene::kCoinTemplate);
    coin.Load();
    EXPECT_NE(coin.ObjectData(), nullptr);
    coin.Unload();
    // The first asset has already logged "is not loaded", so without this the last check would
    // pass on the old line.
    log.clear();
    EXPECT_EQ(coin.ObjectData(), nullptr);
    EXPECT_TRUE(log.contains("is not loaded"));
}
