#pragma once
// Scene objects by id, for the lookups frame logic makes every frame (a pooled model asked
// whether it is still alive). Open addressing with linear probing in a power-of-two table
// kept at most half full: a lookup is a multiply and, nearly always, one cache line. Id 0
// is never an object's and marks an empty entry.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class GameObject;

class IdTable {
public:
    // Room for `count` ids without growing, so play that stays under it allocates nothing.
    void reserve(size_t count);
    // An id already held takes the new object.
    void insert(uint64_t id, GameObject* object);
    void erase(uint64_t id);
    void clear();
    size_t size() const { return count_; }

    GameObject* find(uint64_t id) const {
        if (entries_.empty()) return nullptr;
        const size_t mask = entries_.size() - 1;
        for (size_t i = home(id);; i = (i + 1) & mask) {
            const Entry& e = entries_[i];
            if (e.id == id) return e.object;  // id 0 meets an empty entry and answers null
            if (e.id == 0) return nullptr;
        }
    }

private:
    struct Entry {
        uint64_t id = 0;
        GameObject* object = nullptr;
    };
    // Fibonacci hashing: consecutive ids land far apart.
    size_t home(uint64_t id) const { return static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> shift_); }
    void rehash(size_t capacity);

    std::vector<Entry> entries_;
    size_t count_ = 0;
    unsigned shift_ = 63;  // 64 - log2(capacity)
};

}  // namespace engine
