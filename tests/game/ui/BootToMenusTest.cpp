// The runner's way in: the boot scene with its services, then the game scene's first screen.
// A device that never played meets the first-launch screen; once a rider has been chosen the
// next launch opens on the main menu.
#include <fstream>

#include "engine/core/SceneManager.h"
#include "game/foundation/BootScene.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMain2.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

class BootToMenusTest : public MenuFixture {
protected:
    // Boots as the runner does (the consent answered before) and waits for the first screen.
    void Boot() {
        UseInstantServices();
        std::ofstream(engine::DataFolder::path() / "consent.json") << R"({"version":1,"answered":true,"personalised":true})";
        GameSceneInventory::RegisterAll();
        ASSERT_TRUE(engine::SceneManager::loadScene(BootScene::kName).ok());
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return NMenuManager::Manager && NMenuManager::Manager->Top(); }, 600))
            << "no screen after the boot";
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(engine::DataFolder::path() / "consent.json", ec);
        MenuFixture::TearDown();
    }
};

}  // namespace

TEST_F(BootToMenusTest, AFreshDeviceBootsIntoTheFirstLaunchScreenAndAChosenRiderIntoTheMainMenu) {
    Boot();
    EXPECT_EQ(StackNames(), "MenuMain");
    EXPECT_NE(PluginInterface::KTAdMobManager::CreationStatus(), PluginInterface::KTAdMobCreationStatus::NotCreated)
        << "the boot scene created the adverts through the menu manager";
    WaitForTheLoading();
    ASSERT_TRUE(driver.Tap(menus().mainMenu, "Girl")) << driver.LastError();
    EXPECT_EQ(PlayerData::CharacterSelected(), 1);
    DailyRewardTakenToday();

    // The next launch: a new process on the same saved profile.
    driver.Uninstall();
    ResetScene();
    ResetStatics();
    ResetServices();
    driver.Install();
    Boot();
    EXPECT_EQ(StackNames(), "MenuMain2");
    EXPECT_EQ(ShownNames(), "MenuMain2");
    EXPECT_EQ(PlayerData::NumTimesPlayed(), 2);
}
