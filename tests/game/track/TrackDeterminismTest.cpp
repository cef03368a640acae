// The same seed and the same frame times give the same track: every cell, coin and cloud in
// the same place, run after run.
#include <cstdint>
#include <cstring>

#include "TrackFixture.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/track/Coin.h"

namespace {

// FNV-1a over the run's track state.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    void add(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void add(const glm::vec3& v) { add(&v, sizeof v); }
    void add(int v) { add(&v, sizeof v); }
};

}  // namespace

class TrackDeterminismTest : public TrackFixture {
protected:
    uint64_t Ride(uint32_t seed) {
        TearDown();
        SetUp();
        engine::Random::initState(seed);
        UseBuiltInLevelData();
        BuildScene();
        velmor->StartNewGame();
        Hash hash;
        for (int f = 0; f < 60 * 90; ++f) {
            frames(1);
            if (f % 60 != 0) continue;
            hash.add(GameData::DistanceThisRun);
            hash.add(&GameData::PlayerTimer, sizeof GameData::PlayerTimer);
            for (const auto& cell : cells()) {
                hash.add(cell->cellPosition);
                hash.add(static_cast<int>(cell->cellType));
                for (Coin* c : cell->coins) hash.add(c->Position);
                for (KTManagedGameObject* cloud : cell->clouds) hash.add(cloud->transform()->position());
            }
        }
        return hash.h;
    }
};

TEST_F(TrackDeterminismTest, SameSeedSameTrack) {
    const uint64_t first = Ride(99);
    EXPECT_EQ(Ride(99), first);
    EXPECT_NE(Ride(100), first) << "the seed must matter";
}
