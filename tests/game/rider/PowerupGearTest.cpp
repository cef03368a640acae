// Pickups and the timed power-ups, the hoverboard and helmets, the jetpack.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/foundation/PoolingManager.h"
#include "game/rider/HelmetController.h"
#include "game/rider/HelmetControllerFootballer.h"
#include "game/rider/JetpackController.h"
#include "game/rider/PlayerPowerups.h"
#include "game/rider/RunMenus.h"
#include "tests/game/rider/RecordingRunMenus.h"
#include "game/track/PowerUpObject.h"
#include "game/track/stCell.h"
#include "tests/game/profile/ProfileTest.h"

namespace {

// Fixture that puts one rider beside one street cell, so a test can either drop pickups into the
// cell and run the collision check, or call Collect and the gear controllers directly. Timers,
// upgrade levels and stock are static GameData fields, so the PlayerPowerups under test and the
// test body read and write the same values.
class PowerupGearTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Static state outlives a test object, so it is reset before the scene is built; the tests
        // compare counters with exact numbers, such as powerupsCollected being 6 after six
        // pickups.
        RunMenus::Reset();
        PlayerPowerups::Reset();
        engine::GameObject::create("Pool")->addComponent<PoolingManager>();
        prefab = engine::GameObject::create("PickupModel");
        cell = std::make_shared<stCell>(glm::vec3(0.0f, 0.0f, 20.0f), enCellType::Run, nullptr);
        // The collision check is given only the rider's position, so the cell holding the pickups
        // has to be published here first.
        GameData::PlayerCurrentCell = cell;
        rider = engine::GameObject::create("Rider");
        helmet = rider->addComponent<HelmetController>();
        jetpack = rider->addComponent<JetpackController>();
        // Both controllers must already exist, because Start receives them as pointers. Collecting
        // a magnet then shows on helmet, and collecting a double jump shows on jetpack.
        powerups.Start(helmet, jetpack, nullptr);
    }
    void TearDown() override {
        // Both handles to the cell are let go before the resources are reset and the base fixture
        // is torn down, the reverse of the order in SetUp.
        GameData::PlayerCurrentCell.reset();
        cell.reset();
        RunMenus::Reset();
        engine::Resources::reset();
        ProfileTest::TearDown();
    }
    // Spawns the model through the pool and hands the pickup to the cell, which owns it. The
    // returned pointer is only a view: don't use it once the pickup has been collected, since
    // collecting takes it out of powerUps.
    PowerUpObject* place(PowerUpType type, glm::vec3 at) {
        cell->powerUps.push_back(std::make_unique<PowerUpObject>(PoolingManager::Create(prefab, at), type));
        return cell->powerUps.back().get();
    }

    // The raw pointers here come from create and addComponent, and the fixture never deletes them.
    engine::GameObject* prefab = nullptr;
    engine::GameObject* rider = nullptr;
    HelmetController* helmet = nullptr;
    JetpackController* jetpack = nullptr;
    stCell::Ref cell;
    PlayerPowerups powerups;
};

}  // namespace

TEST_F(PowerupGearTest, EachPickupKindHasItsEffectAndIsRemovedAndCounted) {
    // The three levels differ, so a timer read from the wrong rung shows up: magnet uses rung 2,
    // score doubler rung 1, double jump rung 3.
    GameData::MagnetLevel = 2;
    GameData::ScoreDoublerLevel = 1;
    GameData::DoubleJumpLevel = 3;
    for (PowerUpType type : {PowerUpType::Magnet, PowerUpType::ScoreMultiplier, PowerUpType::MysteryBox,
                             PowerUpType::DoubleJump, PowerUpType::Helmet, PowerUpType::CoinMultiplier}) {
        place(type, {0.0f, 0.5f, 20.0f});
        // The rider is off by 0.5 sideways, 0.5 in height and 0.8 along the road, about 1.07 in
        // all, so a pickup is taken without an exact hit.
        powerups.UpdatePowerUpCollisions({0.5f, 0.0f, 19.2f});
    }
    EXPECT_TRUE(cell->powerUps.empty());
    EXPECT_EQ(GameData::powerupsCollected, 6);
    EXPECT_FLOAT_EQ(GameData::MagnetTimeRemaining, PlayerData::MagnetLengths[2]);
    EXPECT_FLOAT_EQ(GameData::ScoreMultiplierTimeRemaining, PlayerData::ScoreDoublerLengths[1]);
    EXPECT_EQ(GameData::PickupMultipier, 2);
    EXPECT_FLOAT_EQ(GameData::DoubleJumpTimeRemaining, PlayerData::DoubleJumpLengths[3]);
    EXPECT_TRUE(GameData::GotMysteryBoxThisRun);
    EXPECT_TRUE(powerups.canDoubleJump);
    EXPECT_TRUE(helmet->isMagnetActive);
    EXPECT_TRUE(jetpack->isActive);
    // Three kinds for the first time: the all-power-ups achievement is counted once.
    EXPECT_EQ(PlayerData::NumDiffPowerupsUsed(), 4);
}

TEST_F(PowerupGearTest, PickupOutOfReachStays) {
    place(PowerUpType::Magnet, {1.5f, 0.0f, 20.0f});  // next lane
    place(PowerUpType::Magnet, {0.0f, 2.5f, 20.0f});  // overhead
    // Each pickup is off on one axis only, 1.5 sideways or 2.5 up, so both the lane and the height
    // limit are exercised.
    powerups.UpdatePowerUpCollisions({0.0f, 0.0f, 20.0f});
    EXPECT_EQ(cell->powerUps.size(), 2u);
    EXPECT_EQ(GameData::powerupsCollected, 0);
}

TEST_F(PowerupGearTest, SecondMagnetRestartsAtTheLadderValue) {
    GameData::MagnetLevel = 1;
    place(PowerUpType::Magnet, {0.0f, 0.0f, 20.0f});
    powerups.UpdatePowerUpCollisions({0.0f, 0.0f, 20.0f});
    // Stands for a partly used magnet. The second pickup must replace these 3 seconds with the
    // full rung 1 time, not add to them.
    GameData::MagnetTimeRemaining = 3.0f;
    place(PowerUpType::Magnet, {0.0f, 0.0f, 20.0f});
    powerups.UpdatePowerUpCollisions({0.0f, 0.0f, 20.0f});
    EXPECT_FLOAT_EQ(GameData::MagnetTimeRemaining, PlayerData::MagnetLengths[1]);
}

// Levels outside the ladder are clamped, not used as an index: 5000 reads the last rung and -3 the
// first. The level that is too high is also logged.
TEST_F(PowerupGearTest, EditedUpgradeLevelsReadTheLadderEnds) {
    GameData::MagnetLevel = 5000;
    GameData::DoubleJumpLevel = -3;
    powerups.Collect(PowerUpType::Magnet);
    powerups.Collect(PowerUpType::DoubleJump);
    EXPECT_FLOAT_EQ(GameData::MagnetTimeRemaining, PlayerData::MagnetLengths.back());
    EXPECT_FLOAT_EQ(GameData::DoubleJumpTimeRemaining, PlayerData::DoubleJumpLengths.front());
    EXPECT_EQ(PlayerPowerups::LadderSeconds(PlayerData::GliderLengths, 99), PlayerData::GliderLengths.back());
    EXPECT_TRUE(log_.contains("upgrade level 5000"));
}

TEST_F(PowerupGearTest, TimersRunOutAndTakeTheGearOff) {
    powerups.Collect(PowerUpType::Magnet);
    powerups.Collect(PowerUpType::DoubleJump);
    powerups.Collect(PowerUpType::ScoreMultiplier);
    GameData::MagnetTimeRemaining = 0.05f;
    GameData::DoubleJumpTimeRemaining = 0.05f;
    GameData::ScoreMultiplierTimeRemaining = 0.05f;
    // A 0.1 step overruns the 0.05 left on each timer. The gear goes in this update, while
    // canDoubleJump and the score multiplier hold their values until the next one.
    powerups.UpdatePowerups(0.1f);
    EXPECT_FALSE(helmet->isMagnetActive);
    EXPECT_FALSE(jetpack->isActive);
    EXPECT_TRUE(powerups.canDoubleJump);  // cleared one frame after the jetpack goes
    EXPECT_EQ(GameData::PickupMultipier, 2);
    powerups.UpdatePowerups(0.1f);
    EXPECT_FALSE(powerups.canDoubleJump);
    EXPECT_EQ(GameData::PickupMultipier, 1);
}

TEST_F(PowerupGearTest, MissingGearControllersOnlySkipTheVisuals) {
    PlayerPowerups bare;
    bare.Start(nullptr, nullptr, nullptr);
    bare.Collect(PowerUpType::Magnet);
    bare.Collect(PowerUpType::DoubleJump);
    EXPECT_TRUE(bare.canDoubleJump);
    GameData::MagnetTimeRemaining = 0.01f;
    GameData::DoubleJumpTimeRemaining = 0.01f;
    // Two updates are needed, because the first only runs the timers out and the second clears
    // canDoubleJump.
    bare.UpdatePowerups(0.1f);
    bare.UpdatePowerups(0.1f);
    EXPECT_FALSE(bare.canDoubleJump);
}

TEST_F(PowerupGearTest, BoardFromStockOnlyWhenThereIsOneAndNoneIsRidden) {
    GameData::m_HelmetQuantity = 0;
    EXPECT_FALSE(helmet->ShowHelmet());
    GameData::m_HelmetQuantity = 2;
    EXPECT_TRUE(helmet->ShowHelmet());
    EXPECT_EQ(GameData::m_HelmetQuantity, 1);
    EXPECT_FLOAT_EQ(GameData::HelmetTimeRemaining, 30.0f);
    // A refused call must not use up stock, so the quantity stays at 1.
    EXPECT_FALSE(helmet->ShowHelmet());  // already riding one
    EXPECT_EQ(GameData::m_HelmetQuantity, 1);

    // 29 of the 30 seconds leave 1, so the ride goes on; the next 1.5 pass zero, and that call
    // alone returns true.
    EXPECT_FALSE(helmet->UpdateHelmet(29.0f));
    EXPECT_TRUE(helmet->UpdateHelmet(1.5f));
    EXPECT_FALSE(helmet->isActive);
    EXPECT_FALSE(helmet->UpdateHelmet(1.0f));  // reports the run-out once
}

TEST_F(PowerupGearTest, MegaRampBoardIsFreeAndRestartsItsTime) {
    GameData::m_HelmetQuantity = 0;
    helmet->ShowHelmetForMegaRamp();
    // Leaves 20 of the 30 seconds, so the second call shows that the time goes back to 30 and does
    // not grow to 50.
    helmet->UpdateHelmet(10.0f);
    helmet->ShowHelmetForMegaRamp();
    EXPECT_TRUE(helmet->isActive);
    EXPECT_FLOAT_EQ(GameData::HelmetTimeRemaining, 30.0f);
    EXPECT_EQ(GameData::m_HelmetQuantity, 0);
}

TEST_F(PowerupGearTest, HelmetsHideAndShowTheHatAndCopeWithoutOne) {
    engine::GameObject* head = engine::GameObject::create("Head", &rider->transform());
    engine::GameObject* hat = engine::GameObject::create("Hat", &head->transform());
    // The bone is assigned before Setup, which hangs the magnet helmet under it and leaves that
    // helmet inactive until it is shown.
    helmet->HelmetBone = &head->transform();
    helmet->HatHair = hat;
    engine::GameObject* board = engine::GameObject::create("Helmet");
    engine::GameObject* magnet = engine::GameObject::create("MagnetHelmet");
    helmet->Setup(board, magnet, &rider->transform());
    EXPECT_EQ(magnet->transform().parent(), &head->transform());
    EXPECT_FALSE(magnet->activeSelf());
    helmet->ShowMagnetHelmet();
    EXPECT_TRUE(magnet->activeSelf());
    EXPECT_FALSE(hat->activeSelf());
    helmet->HideHelmet();  // the board going keeps the hat off under the magnet helmet
    EXPECT_FALSE(hat->activeSelf());
    helmet->HideMagnetHelmet();
    EXPECT_TRUE(hat->activeSelf());

    // No head bone, hat or board helmet: the magnet helmet still goes with the model.
    auto* bare = engine::GameObject::create("Bare")->addComponent<HelmetControllerFootballer>();
    engine::GameObject* loose = engine::GameObject::create("MagnetHelmet");
    bare->Setup(nullptr, loose, nullptr);
    // With neither a head bone nor a parent passed in, Setup falls back to the controller's own
    // transform.
    EXPECT_EQ(loose->transform().parent(), &bare->transform());
    bare->ShowMagnetHelmet();
    EXPECT_TRUE(loose->activeSelf());
    bare->HideMagnetHelmet();
    EXPECT_FALSE(bare->isMagnetActive);
}

TEST_F(PowerupGearTest, MissingJetpackResourceIsLoggedAndTheDoubleJumpStillWorks) {
    engine::Resources::setRoot(folder_);  // an empty resource folder
    jetpack->Setup(&rider->transform());
    EXPECT_EQ(jetpack->Jetpack, nullptr);
    EXPECT_TRUE(log_.contains("Powerups/Jetpack"));
    // With no model loaded, isActive must still follow show and hide, and Jump has to cope with
    // the null Jetpack.
    jetpack->ShowJetpack();
    jetpack->Jump();
    EXPECT_TRUE(jetpack->isActive);
    jetpack->HideJetpack();
    EXPECT_FALSE(jetpack->isActive);
}
