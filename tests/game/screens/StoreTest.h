#pragma once
// Fixture for the store and reward rules: the profile fixture's empty store, the shipped
// rider and board catalogues, and the game clock held at a fixed local time that a restart
// keeps (the phone's clock does not move back because the game was killed).
#include <string>

#include "game/profile/GameClock.h"
#include "tests/game/profile/ProfileTest.h"

class StoreTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        setNow(DateTime(2026, 12, 29, 10, 55, 0));
        loadCatalogues();
    }
    void setNow(const DateTime& now) {
        now_ = now;
        GameClock::SetNow(now);
    }
    // What the next launch sees, on the same clock.
    void restart() {
        relaunch();
        GameClock::SetNow(now_);
        loadCatalogues();
    }
    static void loadCatalogues() {
        ASSERT_TRUE(CharacterData::Load().ok());
        ASSERT_TRUE(HoverboardData::Load().ok());
    }
    // Saves what the test set up, as a launch before the one under test would have.
    void saveAndRestart() {
        ASSERT_TRUE(PlayerData::SaveAll().ok());
        restart();
    }

    DateTime now_;
};
