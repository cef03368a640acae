#pragma once
// The game scene "main" exactly as the runner builds it, with the screen driver's finger on
// it: every screen, the top bar and the menu manager up, the first screen shown.
#include "engine/prefs/PlayerPrefs.h"
#include "game/PluginInterface/AgeVerification.h"
#include "game/foundation/DrawingSettings.h"
#include "game/ui/IMenu.h"
#include "game/ui/NMenuManager.h"
#include "support/ScreenDriver.h"
#include "tests/game/GameSceneFixture.h"

class MenuFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        PluginInterface::AgeVerification::Reset();
        driver.Install();
    }
    void TearDown() override {
        driver.Uninstall();
        GameSceneFixture::TearDown();
        PluginInterface::AgeVerification::Reset();
    }
    // The scene, and frames until its first screen is up.
    void LoadMain(const char* scene = GameSceneInventory::kMainScene) {
        ScreenDriver::LoadGameScene(scene, 3);
        ASSERT_NE(NMenuManager::Manager, nullptr);
    }
    static NMenuManager& menus() { return *NMenuManager::Manager; }
    static IMenu* Top() { return NMenuManager::Manager->Top(); }
    // Names of the stack, bottom first: readable in a failure.
    static std::string StackNames() {
        std::string out;
        for (IMenu* m : NMenuManager::Manager->menuStack) out += std::string(out.empty() ? "" : " ") + m->MenuName();
        return out;
    }
    static IMenu* MenuByName(const std::string& name) {
        for (IMenu* m : NMenuManager::Manager->AllMenus())
            if (name == m->MenuName()) return m;
        ADD_FAILURE() << "no screen " << name;
        return nullptr;
    }
    static std::string ShownNames() {
        std::string out;
        for (IMenu* m : NMenuManager::Manager->AllMenus())
            if (m->IsPanelShowing()) out += std::string(out.empty() ? "" : " ") + m->MenuName();
        return out;
    }

    ScreenDriver driver;
};
