// The pickup roll of a cell with a scripted random source: the chance thresholds, the
// shared timer, random kinds, the mystery box's rules and the daily word's letter slot.
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/PoolingManager.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameData.h"
#include "game/track/PowerUpObject.h"
#include "game/track/PowerupPlacement.h"
#include "game/track/StandInRider.h"
#include "game/track/TrackPrewarm.h"
#include "game/track/csVelmor.h"

namespace {

// Each test sets the shared timer, puts the draws it expects into script and rolls a cell built
// from a few slots. The script is checked both ways: a draw too many fails in Range and a draw too
// few fails in Roll, so the tests also pin down when no random number is taken.
class PowerupPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        engine::Log::addSink(&log);
        engine::GameObject::create("Pool")->addComponent<PoolingManager>();
        rider = engine::GameObject::create("Rider")->addComponent<StandInRider>();
        // Not stepped: the controller's start (which loads level data) never runs.
        velmor = engine::GameObject::create("csVelmor")->addComponent<csVelmor>();
        // Set by hand, because the controller's own start does not run here.
        velmor->m_GamePlayer = rider;
        Powerups& p = velmor->PowerupTemplates;
        p.Magnet = Prefab("Magnet");
        p.ScoreMultiplier = Prefab("ScoreMultiplier");
        p.DoubleJump = Prefab("DoubleJump");
        p.MysteryBox = Prefab("MysteryBox");
        p.MonthlyCollectable = Prefab("MonthlyCollectable");
        p.ChristmasPresent = Prefab("ChristmasPresent");
        // Needs the pool and the templates from the lines above, since it warms the models that
        // placement later takes.
        TrackPrewarm::CreatePowerups(*velmor);
        PowerupPlacement::Range = [this](int min, int maxExclusive) {
            EXPECT_FALSE(script.empty()) << "an unscripted draw in [" << min << "," << maxExclusive << ")";
            // Returning the minimum after the failure is recorded lets the test run on; front() on
            // an empty deque is undefined behaviour.
            if (script.empty()) return min;
            const int r = script.front();
            script.pop_front();
            EXPECT_GE(r, min);
            EXPECT_LT(r, maxExclusive);
            return r;
        };
        GameData::PlayerRunSpeed = 0.5f;
        DailyTaskManager::SpawningLetters = false;
    }
    void TearDown() override {
        // Pickups go back while the pool still exists, so this has to come before ResetStatics.
        for (auto& c : made) c->Release();
        // The sink is a member of this fixture, so leaving it registered would give the log a
        // dangling pointer once the test ends.
        engine::Log::removeSink(&log);
        ResetStatics();
    }
    // Runs before and after each test, so neither leftovers from another suite nor changes made
    // here carry over in the static state.
    static void ResetStatics() {
        engine::Engine::reset();
        engine::PlayerPrefs::reset();
        GameData::Reset();
        PoolingManager::Reset();
        csVelmor::Reset();
        PowerupPlacement::Reset();
        DailyTaskManager::Reset();
    }
    static engine::GameObject* Prefab(const char* name) {
        engine::GameObject* o = engine::GameObject::create(name);
        o->markAsAsset();
        return o;
    }
    struct Slot {
        PowerUpType type;
        float chance = 100.0f;
        bool global = false;
    };
    // Puts the slots on a tile of their own and places the cells 40 apart: the first at z 0, the
    // second at z 40. Cells are also kept in made, which lets TearDown release their pickups.
    stCell::Ref Cell(std::initializer_list<Slot> slots) {
        auto tile = std::make_shared<KTTile>();
        for (const Slot& s : slots) {
            KTPowerupDefinition d;
            d.Type = s.type;
            d.Chance = s.chance;
            d.UseGlobalChance = s.global;
            d.Position = glm::vec3(1.5f, 0.5f, 3.0f);
            tile->Powerups.push_back(d);
        }
        auto cell = std::make_shared<stCell>(glm::vec3(0.0f, 0.0f, 40.0f * static_cast<float>(made.size())),
                                             enCellType::Run, nullptr);
        cell->tileDefinition = tile;
        made.push_back(cell);
        return cell;
    }
    // Returns the placed kinds in slot order. With an empty script, a passing call also proves
    // that nothing was drawn.
    std::vector<PowerUpType> Roll(const stCell::Ref& cell) {
        PowerupPlacement::CreatePowerups(*velmor, cell);
        EXPECT_TRUE(script.empty()) << "scripted draws left over";
        std::vector<PowerUpType> kinds;
        for (const auto& p : cell->powerUps) kinds.push_back(p->type);
        return kinds;
    }

    engine::CaptureSink log;
    csVelmor* velmor = nullptr;
    StandInRider* rider = nullptr;
    std::deque<int> script;
    std::vector<stCell::Ref> made;
};

using V = std::vector<PowerUpType>;

// At 0.8 the chance is 35 / 0.8 = 43.75, so 43 places and 44 does not. At 0.5 it is 15 / 0.5 = 30,
// and at 0.3 the floor of 0.4 gives 37.5. The slot's own chance is 0, which shows that the global
// one is used instead.
TEST_F(PowerupPlacementTest, GlobalChanceFollowsTheRunSpeed) {
    // 15 / max(speed, 0.4) below 0.7, 35 / speed from 0.7 on.
    struct Case {
        float speed;
        int passes;  // the highest roll that still places
    };
    for (const Case& c : {Case{0.8f, 43}, Case{0.7f, 50}, Case{0.5f, 30}, Case{0.3f, 37}}) {
        for (int r : {c.passes, c.passes + 1}) {
            GameData::PlayerRunSpeed = c.speed;
            // Between 9 and 25 seconds the roll decides; outside that window the timer would.
            velmor->timeSincePowerupSpawned = 10.0f;
            script = {r};
            const V placed = Roll(Cell({{PowerUpType::Magnet, 0.0f, true}}));
            EXPECT_EQ(placed.size(), r == c.passes ? 1u : 0u) << "speed " << c.speed << " roll " << r;
        }
    }
}

// A roll equal to the chance passes: 40 against 40 places, 41 does not. That is why a chance of 0
// still succeeds on a roll of 0.
TEST_F(PowerupPlacementTest, SlotChanceZeroPassesOnlyTheZeroRollAndHundredPassesAll) {
    for (auto [chance, r, placed] : {std::tuple{0.0f, 0, true}, std::tuple{0.0f, 1, false}, std::tuple{100.0f, 99, true},
                                     std::tuple{40.0f, 40, true}, std::tuple{40.0f, 41, false}}) {
        velmor->timeSincePowerupSpawned = 20.0f;
        script = {r};
        EXPECT_EQ(Roll(Cell({{PowerUpType::DoubleJump, chance}})).size(), placed ? 1u : 0u) << chance << " " << r;
    }
}

// One timer serves the whole track. Placing an ordinary pickup sets it to 0, which holds back the
// following slots, in the same cell too.
TEST_F(PowerupPlacementTest, TheSharedTimerGatesOrdinarySlots) {
    // 9 s or less: never, whatever the roll, and the timer keeps running.
    velmor->timeSincePowerupSpawned = 9.0f;
    // The draw is still made when the timer refuses the slot; otherwise Roll would report a
    // leftover number.
    script = {0};
    EXPECT_EQ(Roll(Cell({{PowerUpType::Magnet}})), V{});
    EXPECT_EQ(velmor->timeSincePowerupSpawned, 9.0f);
    // Above 25 s: placed without a roll; then the timer is 0 and the next slot fails.
    velmor->timeSincePowerupSpawned = 25.5f;
    script = {0};  // only the second slot rolls
    EXPECT_EQ(Roll(Cell({{PowerUpType::Magnet}, {PowerUpType::ScoreMultiplier}})), V{PowerUpType::Magnet});
    EXPECT_EQ(velmor->timeSincePowerupSpawned, 0.0f);
    // A kind with no model still spends the slot's turn.
    velmor->timeSincePowerupSpawned = 30.0f;
    script = {0};  // the second slot's roll
    // Neither kind has a template here. The first slot resets the timer without placing anything,
    // so the second has to roll and is then refused by the timer.
    EXPECT_EQ(Roll(Cell({{PowerUpType::CoinMultiplier}, {PowerUpType::Helmet}})), V{});
    EXPECT_EQ(velmor->timeSincePowerupSpawned, 0.0f);
}

// At 30 seconds the pickup needs no roll, so the script stays empty. Release clears the mesh
// pointer, which is what makes a second call harmless.
TEST_F(PowerupPlacementTest, PlacedPickupStandsAtItsSlotAndGoesBackWithRelease) {
    velmor->timeSincePowerupSpawned = 30.0f;
    const stCell::Ref cell = Cell({{PowerUpType::ChristmasPresent}});
    ASSERT_EQ(Roll(cell), V{PowerUpType::ChristmasPresent});
    KTManagedGameObject* model = cell->powerUps[0]->mesh;
    EXPECT_EQ(model->prefab(), velmor->PowerupTemplates.ChristmasPresent);
    EXPECT_EQ(model->transform()->position(), cell->cellPosition + glm::vec3(1.5f, 0.5f, 3.0f));
    cell->powerUps[0]->Release();
    EXPECT_EQ(cell->powerUps[0]->mesh, nullptr);
    EXPECT_FALSE(model->activeInScene());
    cell->powerUps[0]->Release();  // twice is harmless
}

// With the timer above 25 the chance is not rolled, so the one draw is the index into the list of
// kinds.
TEST_F(PowerupPlacementTest, RandomSlotDrawsOneOfThreeKinds) {
    for (int pick : {0, 1, 2}) {
        velmor->timeSincePowerupSpawned = 30.0f;
        script = {pick};
        const PowerUpType expected = velmor->randomPowerupsForSpawn[static_cast<size_t>(pick)];
        EXPECT_EQ(Roll(Cell({{PowerUpType::Random}})), V{expected});
    }
    // The loop takes its expected kinds from this same array and would pass with any content, so
    // the content is checked separately.
    EXPECT_EQ(velmor->randomPowerupsForSpawn,
              (std::array<PowerUpType, 3>{PowerUpType::Magnet, PowerUpType::ScoreMultiplier, PowerUpType::DoubleJump}));
}

// A box needs a free model and a run in which none has been collected. The timer goes back to 30
// before each roll, so it cannot be what refuses the box.
TEST_F(PowerupPlacementTest, OneMysteryBoxAtATimeAndNoneOnceCollected) {
    velmor->timeSincePowerupSpawned = 30.0f;
    const stCell::Ref first = Cell({{PowerUpType::MysteryBox}});
    ASSERT_EQ(Roll(first), V{PowerUpType::MysteryBox});
    velmor->timeSincePowerupSpawned = 30.0f;
    EXPECT_EQ(Roll(Cell({{PowerUpType::MysteryBox}})), V{}) << "its one model is on the track";
    first->powerUps[0]->Release();
    velmor->timeSincePowerupSpawned = 30.0f;
    EXPECT_EQ(Roll(Cell({{PowerUpType::MysteryBox}})), V{PowerUpType::MysteryBox});
    GameData::GotMysteryBoxThisRun = true;
    // Frees the model first, which leaves the collected flag as the sole reason for placing
    // nothing.
    for (auto& c : made) c->Release();
    velmor->timeSincePowerupSpawned = 30.0f;
    EXPECT_EQ(Roll(Cell({{PowerUpType::MysteryBox}})), V{});
}

// The template is swapped after SetUp warmed the pool, so no copy of the new one is waiting. A box
// takes a warmed model or none; it does not have another one made.
TEST_F(PowerupPlacementTest, MysteryBoxNeedsItsWarmedModel) {
    velmor->PowerupTemplates.MysteryBox = Prefab("NeverWarmed");
    velmor->timeSincePowerupSpawned = 30.0f;
    EXPECT_EQ(Roll(Cell({{PowerUpType::MysteryBox}})), V{});
}

// When no letters are due, a letter slot can turn into a mystery box. This test never raises the
// shared timer, so the change does not depend on it.
TEST_F(PowerupPlacementTest, LetterSlotWithoutLettersDueMayBecomeAMysteryBoxLaterInTheRun) {
    // The first 25 s: nothing and no roll.
    rider->timeRunning = 24.0f;
    EXPECT_EQ(Roll(Cell({{PowerUpType::DailyTaskLetter, 100.0f, true}})), V{});
    rider->timeRunning = 30.0f;
    // The run's mystery-box chance when global; it must lie above the roll.
    GameData::MysteryBoxChance = 12.0f;
    script = {12};
    // The comparison is strict here, unlike for ordinary slots: with a chance of 12, a roll of 12
    // fails and 11 passes. That is also why chance 0 fails further down even on a roll of 0.
    EXPECT_EQ(Roll(Cell({{PowerUpType::DailyTaskLetter, 100.0f, true}})), V{});
    script = {11};
    EXPECT_EQ(Roll(Cell({{PowerUpType::DailyTaskLetter, 100.0f, true}})), V{PowerUpType::MysteryBox});
    // Without this the box would still be on the track, and the next roll could fail for that
    // reason and not because of its chance.
    for (auto& c : made) c->Release();
    script = {0};
    EXPECT_EQ(Roll(Cell({{PowerUpType::DailyTaskLetter, 0.0f}})), V{}) << "chance 0 never converts";
    EXPECT_EQ(velmor->timeSincePowerupSpawned, 0.0f) << "letter slots leave the timer alone";
    EXPECT_EQ(made.back()->tileDefinition->Powerups[0].Type, PowerUpType::DailyTaskLetter) << "the tile keeps its slot";
}

// Letters are due and the word is at its first letter, so the slot places the manager's shared
// letter object and does not turn into a box.
TEST_F(PowerupPlacementTest, LetterSlotPlacesTheLetterOfTheDayOnce) {
    engine::PlayerPrefs::setString("CurrentWord", "cat");
    engine::GameObject* letter = Prefab("Letter");
    auto* daily = engine::GameObject::create("Daily")->addComponent<DailyTaskManager>(letter);
    daily->m_CurrentWord = "cat";
    daily->m_WordLetterIndex = 0;
    DailyTaskManager::SpawningLetters = true;
    // A roll of 99 would fail against the slot's own 50, so passing it proves that the global
    // chance is in use.
    script = {100 - 1};
    const stCell::Ref cell = Cell({{PowerUpType::DailyTaskLetter, 50.0f, true}});  // the global 100 counts
    ASSERT_EQ(Roll(cell), V{PowerUpType::DailyTaskLetter});
    EXPECT_EQ(cell->powerUps[0]->mesh, DailyTaskManager::LetterObject);
    EXPECT_EQ(cell->powerUps[0]->mesh->transform()->position(), cell->cellPosition + glm::vec3(1.5f, 0.5f, 3.0f));
    // Even the best roll cannot place a second letter while the first is out, and the draw is
    // still made.
    script = {0};
    EXPECT_EQ(Roll(Cell({{PowerUpType::DailyTaskLetter}})), V{}) << "one letter on the track at a time";
    script = {51};
    EXPECT_EQ(Roll(Cell({{PowerUpType::DailyTaskLetter, 50.0f}})), V{}) << "its own chance fails";
}

// Covers a cell without a tile and a tile without slots. The timer must stay at 30, because no
// slot has taken its turn.
TEST_F(PowerupPlacementTest, NoTileOrNoSlotsPlaceNothing) {
    auto start = std::make_shared<stCell>(glm::vec3(0.0f), enCellType::StartTile, nullptr);
    velmor->timeSincePowerupSpawned = 30.0f;
    PowerupPlacement::CreatePowerups(*velmor, start);
    EXPECT_TRUE(start->powerUps.empty());
    EXPECT_EQ(Roll(Cell({})), V{});
    EXPECT_EQ(velmor->timeSincePowerupSpawned, 30.0f);
}

}  // namespace
