#pragma once
// A list of listeners for one kind of happening on a spline object (nodes passed, motion
// applied, an end reached). Adding returns a handle for removing. Invoking allocates nothing,
// and listeners may add or remove listeners (themselves included) while they are being called:
// additions wait until the outermost call ends, removals take effect at once.
#include <functional>
#include <utility>
#include <vector>

namespace trackside::spline {

template <typename... Args>
class SplineEvent {
  public:
    using Listener = std::function<void(Args...)>;

    SplineEvent() = default;
    SplineEvent(const SplineEvent&) = delete;
    SplineEvent& operator=(const SplineEvent&) = delete;

    // Returns a handle greater than 0.
    int Add(Listener listener) {
        int handle = nextHandle_++;
        (invoking_ > 0 ? pending_ : entries_).push_back({handle, std::move(listener)});
        return handle;
    }

    void Remove(int handle) {
        if (handle <= 0) return;
        for (auto* list : {&entries_, &pending_}) {
            for (Entry& entry : *list) {
                if (entry.handle == handle) entry.handle = 0;
            }
        }
        if (invoking_ == 0) Compact();
    }

    bool Empty() const {
        for (const auto* list : {&entries_, &pending_}) {
            for (const Entry& entry : *list) {
                if (entry.handle != 0) return false;
            }
        }
        return true;
    }

    void Invoke(Args... args) {
        Guard guard(*this);
        // Entries are never moved while invoking_ > 0, so calling through a reference is safe.
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (entries_[i].handle != 0) entries_[i].listener(args...);
        }
    }

  private:
    struct Entry {
        int handle;
        Listener listener;
    };

    struct Guard {
        explicit Guard(SplineEvent& e) : event(e) { ++event.invoking_; }
        ~Guard() {
            if (--event.invoking_ == 0) event.Compact();
        }
        SplineEvent& event;
    };

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.handle == 0; });
        for (Entry& entry : pending_) {
            if (entry.handle != 0) entries_.push_back(std::move(entry));
        }
        pending_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    int nextHandle_ = 1;
    int invoking_ = 0;
};

}  // namespace trackside::spline
