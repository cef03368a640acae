#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

#include "engine/core/IdTable.h"

using namespace engine;

namespace {

GameObject* fake(uint64_t id) { return reinterpret_cast<GameObject*>(static_cast<uintptr_t>(id * 16)); }

}  // namespace

// Ids handed out in sequence and taken back in any order, as scenes and pools do, through
// growth from empty and a clear: every id held is found, every id let go is not, against a
// plain map. Removal is where open addressing goes wrong (an id cut off from its home).
TEST(IdTable, FindsWhatItHoldsThroughChurnAndGrowth) {
    IdTable table;
    std::unordered_map<uint64_t, GameObject*> held;
    std::mt19937 rng(5);
    uint64_t next = 1;
    auto check = [&](const char* when) {
        ASSERT_EQ(table.size(), held.size()) << when;
        for (uint64_t id = 0; id < next + 3; ++id) {
            auto it = held.find(id);
            ASSERT_EQ(table.find(id), it == held.end() ? nullptr : it->second) << when << ", id " << id;
        }
    };
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 400; ++i) {
            if (held.empty() || rng() % 3 != 0) {
                table.insert(next, fake(next));
                held[next] = fake(next);
                ++next;
            } else {
                auto it = held.begin();
                std::advance(it, static_cast<long>(rng() % held.size()));
                table.erase(it->first);
                held.erase(it);
            }
        }
        check("after a round of churn");
        // Let most of the oldest go at once, as a scene unloading does.
        for (uint64_t id = 1; id < next; ++id)
            if (id % 5 != 0 && held.erase(id)) table.erase(id);
        check("after a sweep");
    }
    table.erase(next + 7);  // never held
    table.insert(3, fake(99));
    held[3] = fake(99);
    check("after a stray erase and an id taking a new object");
    table.clear();
    held.clear();
    check("after clear");
    table.insert(next, fake(next));
    EXPECT_EQ(table.find(next), fake(next));
}

// A table of eight kept half full, ids coming and going at random: runs of entries wrap past
// the table's end, where a removal must still pull the right ones back.
TEST(IdTable, RemovalsKeepWrappedRunsReachable) {
    std::mt19937 rng(9);
    for (int trial = 0; trial < 200; ++trial) {
        IdTable table;
        std::unordered_map<uint64_t, GameObject*> held;
        for (int step = 0; step < 40; ++step) {
            const uint64_t id = 1 + rng() % 24;
            if (held.size() < 4 && !held.count(id)) {
                table.insert(id, fake(id));
                held[id] = fake(id);
            } else if (held.erase(id)) {
                table.erase(id);
            }
            for (uint64_t probe = 1; probe <= 24; ++probe) {
                auto it = held.find(probe);
                ASSERT_EQ(table.find(probe), it == held.end() ? nullptr : it->second) << "trial " << trial << ", id " << probe;
            }
        }
    }
}
