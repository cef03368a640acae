/*
 * Grows, fills and empties the table that find probes. Each search starts at home(id) and steps
 * forward, wrapping, until it meets the id or an empty entry. Insert therefore keeps at least half
 * the entries empty, and erase closes the gap it makes.
 */
#include "engine/core/IdTable.h"

#include <bit>

namespace engine {

void IdTable::reserve(size_t count) {
    // For 100 ids: 200 rounds up to 256 entries. The table never shrinks.
    const size_t capacity = std::bit_ceil(2 * count < 8 ? size_t(8) : 2 * count);
    if (capacity > entries_.size()) rehash(capacity);
}

void IdTable::rehash(size_t capacity) {
    std::vector<Entry> old(capacity);
    old.swap(entries_);
    // Must precede the inserts, as home uses it: capacity 8 gives 61, leaving the top three bits,
    // 0 to 7.
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));
    count_ = 0;
    for (const Entry& e : old)
        if (e.id != 0) insert(e.id, e.object);
}

void IdTable::insert(uint64_t id, GameObject* object) {
    if (id == 0) return;
    // With 8 entries, the fifth id doubles the table to 16.
    if (2 * (count_ + 1) > entries_.size()) rehash(entries_.empty() ? 8 : 2 * entries_.size());
    const size_t mask = entries_.size() - 1;
    for (size_t i = home(id);; i = (i + 1) & mask) {
        Entry& e = entries_[i];
        if (e.id == id) {
            e.object = object;
            return;
        }
        if (e.id == 0) {
            e = Entry{id, object};
            ++count_;
            return;
        }
    }
}

void IdTable::erase(uint64_t id) {
    if (id == 0 || entries_.empty()) return;
    const size_t mask = entries_.size() - 1;
    size_t hole = home(id);
    while (entries_[hole].id != id) {
        if (entries_[hole].id == 0) return;
        hole = (hole + 1) & mask;
    }
    // Backward shift: pull later entries of the run into the hole when their home lies at or
    // before it, so every held id stays reachable from its home without a tombstone.
    for (size_t j = (hole + 1) & mask; entries_[j].id != 0; j = (j + 1) & mask) {
        const size_t k = home(entries_[j].id);
        // The second case is a wrapped run: with 8 entries, hole 6 and j 1, home 7 stays and home
        // 5 moves.
        const bool stays = hole < j ? (k > hole && k <= j) : (k > hole || k <= j);
        if (stays) continue;
        entries_[hole] = entries_[j];
        hole = j;
    }
    entries_[hole] = Entry{};
    --count_;
}

void IdTable::clear() {
    for (Entry& e : entries_) e = Entry{};
    count_ = 0;
}

}  // namespace engine
