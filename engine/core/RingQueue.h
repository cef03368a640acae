#pragma once
// A first-in first-out queue on one growing ring of slots: push at the back and pop at the
// front in constant time, and no allocation once reserve() has made room. (std::deque would
// allocate a block now and then in play; a vector popped at the front is linear.)
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <typename T>
class RingQueue {
public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    size_t capacity() const { return slots_.size(); }

    const T& front() const { return slots_[head_]; }
    T& front() { return slots_[head_]; }
    // The i-th waiting element, 0 being the front.
    const T& operator[](size_t i) const { return slots_[(head_ + i) % slots_.size()]; }

    void reserve(size_t n) {
        if (n > slots_.size()) regrow(n);
    }
    void push_back(T value) {
        if (size_ == slots_.size()) regrow(slots_.empty() ? 16 : slots_.size() * 2);
        slots_[(head_ + size_) % slots_.size()] = std::move(value);
        ++size_;
    }
    void pop_front() {
        head_ = (head_ + 1) % slots_.size();
        --size_;
    }
    void clear() {
        head_ = 0;
        size_ = 0;
    }

private:
    // Unrolls the ring into a larger one, front first.
    void regrow(size_t n) {
        std::vector<T> grown(n);
        for (size_t i = 0; i < size_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
        slots_ = std::move(grown);
        head_ = 0;
    }

    std::vector<T> slots_;
    size_t head_ = 0;
    size_t size_ = 0;
};

}  // namespace engine
