#include <gtest/gtest.h>

#include <memory>

#include "engine/core/RecyclingAllocator.h"

using engine::RecyclingAllocator;

namespace {
struct Piece : engine::RecycledBlocks<Piece> {
    int value = 0;
};
struct BiggerPiece : Piece {
    long more[4] = {};
};
}  // namespace

// A dropped object's block is the next one handed out; other sizes never enter the list.
TEST(RecyclingAllocatorTest, BlocksComeBackAndOtherSizesPassThrough) {
    RecyclingAllocator<Piece>::clear();
    Piece* first = new Piece;
    delete first;
    EXPECT_EQ(RecyclingAllocator<Piece>::kept(), 1u);
    Piece* again = new Piece;
    EXPECT_EQ(again, first);
    EXPECT_EQ(RecyclingAllocator<Piece>::kept(), 0u);
    Piece* other = new Piece;
    EXPECT_NE(other, again);
    delete again;
    delete other;

    BiggerPiece* big = new BiggerPiece;
    delete big;
    EXPECT_EQ(RecyclingAllocator<Piece>::kept(), 2u);
    RecyclingAllocator<Piece>::clear();
    EXPECT_EQ(RecyclingAllocator<Piece>::kept(), 0u);
}

// A shared object's block waits for its last weak reference: a stale weak reference never
// reaches the object made next in its place.
TEST(RecyclingAllocatorTest, SharedBlockOutlivesTheObjectWhileWeaklyHeld) {
    std::weak_ptr<Piece> stale;
    {
        auto shared = std::allocate_shared<Piece>(RecyclingAllocator<Piece>());
        shared->value = 7;
        stale = shared;
    }
    EXPECT_TRUE(stale.expired());
    auto next = std::allocate_shared<Piece>(RecyclingAllocator<Piece>());
    next->value = 8;
    EXPECT_EQ(stale.lock(), nullptr);
    EXPECT_EQ(next->value, 8);
}
