#pragma once
// The views that observe one editor data object. Every real change is told to each of
// them in the order they subscribed; the loop re-reads the count on every step, since a
// view may subscribe or leave while it is being told.
#include <algorithm>
#include <utility>
#include <vector>

template <typename Observer>
class SGSubscribers {
public:
    void Subscribe(Observer* view) { views_.push_back(view); }
    // Only the first entry of the view leaves: a view subscribed twice is told twice until
    // it leaves twice.
    void Unsubscribe(Observer* view) {
        auto it = std::find(views_.begin(), views_.end(), view);
        if (it != views_.end()) views_.erase(it);
    }
    template <typename Hook, typename... Args>
    void Tell(Hook hook, const Args&... args) const {
        for (size_t i = 0; i < views_.size(); ++i) (views_[i]->*hook)(args...);
    }
    size_t size() const { return views_.size(); }
    bool empty() const { return views_.empty(); }
    Observer* operator[](size_t i) const { return views_[i]; }

private:
    std::vector<Observer*> views_;
};
