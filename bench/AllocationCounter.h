#pragma once
// Counts heap allocations, for the benches' "none per frame once warm" figures. Include it in
// one file of a bench program only: it replaces the global operator new and delete.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<uint64_t> gAllocations{0};
inline uint64_t allocations() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace bench

// The replaced pair hands out malloc'd blocks; GCC can't see that new and delete match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
