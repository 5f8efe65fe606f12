#pragma once
// A list of listeners added and removed by handle. Invoking allocates nothing, and listeners
// may add or remove listeners (themselves included) while they are called: removals take
// effect at once, additions wait until the outermost invocation ends. An exception thrown by a
// listener leaves the list consistent.
#include <functional>
#include <utility>
#include <vector>

namespace trackside::engine {

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Returns a handle above 0 for RemoveListener.
    int AddListener(Listener listener) {
        const int handle = nextHandle_++;
        (invoking_ > 0 ? pending_ : entries_).push_back(Entry{handle, std::move(listener)});
        return handle;
    }

    void RemoveListener(int handle) {
        if (handle <= 0) return;
        for (auto* list : {&entries_, &pending_})
            for (Entry& e : *list)
                if (e.handle == handle) e.handle = 0;
        if (invoking_ == 0) Compact();
    }

    void RemoveAllListeners() {
        for (auto* list : {&entries_, &pending_})
            for (Entry& e : *list) e.handle = 0;
        if (invoking_ == 0) Compact();
    }

    bool Empty() const {
        for (const auto* list : {&entries_, &pending_})
            for (const Entry& e : *list)
                if (e.handle != 0) return false;
        return true;
    }

    void Invoke(Args... args) const {
        Guard guard(const_cast<Event&>(*this));
        // Entries do not move while an invocation runs, so calling through them is safe.
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i)
            if (entries_[i].handle != 0) entries_[i].listener(args...);
    }

  private:
    struct Entry {
        int handle;
        Listener listener;
    };
    struct Guard {
        explicit Guard(Event& e) : event(e) { ++event.invoking_; }
        ~Guard() {
            if (--event.invoking_ == 0) event.Compact();
        }
        Event& event;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.handle == 0; });
        for (Entry& e : pending_)
            if (e.handle != 0) entries_.push_back(std::move(e));
        pending_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    int nextHandle_ = 1;
    int invoking_ = 0;
};

}  // namespace trackside::engine
