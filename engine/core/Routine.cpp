#include "engine/core/Routine.h"

#include <cstddef>
#include <new>

namespace engine {

namespace {
// Kept blocks, by size rounded up to kStep; larger frames go to the heap each time.
constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;
struct Block {
    Block* next;
};
Block* gKept[kClasses] = {};

std::size_t classOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = classOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (Block* b = gKept[c]) {
        gKept[c] = b->next;
        return b;
    }
    return ::operator new((c + 1) * kStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t c = classOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* b = static_cast<Block*>(frame);
    b->next = gKept[c];
    gKept[c] = b;
}

}  // namespace engine
