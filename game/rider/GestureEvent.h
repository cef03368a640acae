#pragma once
// A subscriber list for the touch input's events. Handlers run in the order they were added,
// synchronously, on the main thread. Adding and removing swap in a new list atomically, so
// they are safe from any thread; raising reads the current list without allocating.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

template <class... Args>
class GestureEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;  // names a subscription for Remove; 0 is never a subscription

    GestureEvent() = default;
    // A copied component starts with the original's subscribers.
    GestureEvent(const GestureEvent& other) : list_(other.list_.load()), nextToken_(other.nextToken_.load()) {}
    GestureEvent& operator=(const GestureEvent&) = delete;

    Token Add(Handler handler) {
        const Token token = nextToken_.fetch_add(1);
        auto current = list_.load();
        for (;;) {
            auto next = std::make_shared<std::vector<Entry>>();
            if (current) *next = *current;
            next->push_back(Entry{token, handler});
            std::shared_ptr<const std::vector<Entry>> replacement = std::move(next);
            if (list_.compare_exchange_weak(current, replacement)) return token;
        }
    }

    void Remove(Token token) {
        auto current = list_.load();
        for (;;) {
            if (!current) return;
            auto next = std::make_shared<std::vector<Entry>>();
            for (const Entry& e : *current)
                if (e.token != token) next->push_back(e);
            if (next->size() == current->size()) return;  // not subscribed
            std::shared_ptr<const std::vector<Entry>> replacement = next->empty() ? nullptr : std::move(next);
            if (list_.compare_exchange_weak(current, replacement)) return;
        }
    }

    bool Empty() const {
        auto current = list_.load();
        return !current || current->empty();
    }

    // Handlers added or removed by a handler take effect from the next raise.
    void Raise(Args... args) const {
        const auto current = list_.load();
        if (!current) return;
        for (const Entry& e : *current) e.handler(args...);
    }

    void Clear() { list_.store(nullptr); }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::atomic<std::shared_ptr<const std::vector<Entry>>> list_;
    std::atomic<Token> nextToken_{1};
};
