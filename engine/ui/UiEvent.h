#pragma once
// A list of listeners called in the order they were added (button clicks, value changes,
// tween ends). Listeners may add or remove listeners, or clear the list, while it is being
// raised: removed ones are not called again, added ones are called from the next raise on.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <typename... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    // The id removes this one listener later; 0 is never handed out.
    ListenerId addListener(Callback callback) {
        ListenerId id = nextId_++;
        listeners_.push_back({id, std::move(callback)});
        return id;
    }
    bool removeListener(ListenerId id) {
        for (auto& l : listeners_)
            if (l.id == id) {
                l.id = 0;
                compact();
                return true;
            }
        return false;
    }
    void removeAllListeners() {
        for (auto& l : listeners_) l.id = 0;
        compact();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (const auto& l : listeners_) n += l.id != 0;
        return n;
    }
    void invoke(Args... args) {
        ++depth_;
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
            if (listeners_[i].id == 0) continue;
            // A copy: the listener may clear the list (and so its own std::function) while it runs.
            Callback cb = listeners_[i].callback;
            cb(args...);
        }
        --depth_;
        compact();
    }

private:
    struct Listener {
        ListenerId id;
        Callback callback;
    };
    void compact() {
        if (depth_ > 0) return;
        std::erase_if(listeners_, [](const Listener& l) { return l.id == 0; });
    }
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine::ui
