#pragma once
// Keeps the blocks of objects of one type that come and go all run long (track cells, their
// obstacles) and hands them out again, so once a run is warm making one costs no heap
// allocation. As an allocator (allocate_shared: object and counts in one block) or through
// a class's own operator new and delete, which deriving from RecycledBlocks<T> gives it:
//   class Obstacle : public RecycledBlocks<Obstacle> { ... };
// Frame logic only: no locking.
#include <cstddef>
#include <new>

namespace engine {

template <typename T>
class RecyclingAllocator {
public:
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "recycled blocks come from plain operator new");

    RecyclingAllocator() noexcept = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { give(p, n * sizeof(T)); }

    template <typename U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }

    // A block of another size (an array, a derived class) is not kept.
    static void* take(std::size_t size) {
        if (size != sizeof(T)) return ::operator new(size);
        if (Block* b = free_) {
            free_ = b->next;
            --kept_;
            return b;
        }
        return ::operator new(sizeof(Slot));
    }
    static void give(void* p, std::size_t size) noexcept {
        if (!p) return;
        if (size != sizeof(T)) {
            ::operator delete(p);
            return;
        }
        auto* b = static_cast<Block*>(p);
        b->next = free_;
        free_ = b;
        ++kept_;
    }
    // Makes sure that many blocks wait, so the first of a run's objects find theirs too.
    static void prefill(std::size_t count) {
        while (kept_ < count) give(::operator new(sizeof(Slot)), sizeof(T));
    }
    // Blocks waiting to be handed out again.
    static std::size_t kept() noexcept { return kept_; }
    // Gives the kept blocks back to the heap.
    static void clear() noexcept {
        while (Block* b = free_) {
            free_ = b->next;
            ::operator delete(b);
        }
        kept_ = 0;
    }

private:
    struct Block {
        Block* next;
    };
    union Slot {
        alignas(T) unsigned char bytes[sizeof(T)];
        Block block;
    };
    static inline Block* free_ = nullptr;
    static inline std::size_t kept_ = 0;
};

// new and delete of T through RecyclingAllocator<T>; a class derived from T, being larger,
// goes to the heap as usual.
template <typename T>
struct RecycledBlocks {
    static void* operator new(std::size_t size) { return RecyclingAllocator<T>::take(size); }
    static void operator delete(void* p, std::size_t size) noexcept { RecyclingAllocator<T>::give(p, size); }
};

}  // namespace engine
