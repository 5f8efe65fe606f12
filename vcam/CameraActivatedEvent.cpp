/*
 * Keeps listeners under integer handles and calls them in the order they were added. Removing one
 * first blanks its entry, and Compact erases blanked entries only while no Invoke is running, so a
 * walk's indexes keep their meaning.
 */
#include "vcam/CameraActivatedEvent.h"

#include <algorithm>

namespace trackside::vcam {

int CameraActivatedEvent::AddListener(Listener listener) {
    listeners_.emplace_back(nextHandle_, std::move(listener));
    return nextHandle_++;
}

void CameraActivatedEvent::RemoveListener(int handle) {
    for (auto& l : listeners_) {
        if (l.first == handle) {
            l.first = 0;
            l.second = nullptr;
        }
    }
    Compact();
}

void CameraActivatedEvent::Invoke(VirtualCamera* incoming, VirtualCamera* outgoing) {
    // Counted down even when a listener throws, so removed listeners still get dropped.
    struct Walking {
        CameraActivatedEvent& event;
        ~Walking() {
            --event.invoking_;
            event.Compact();
        }
    } walking{*this};
    ++invoking_;
    for (size_t i = 0; i < listeners_.size(); ++i)
        if (listeners_[i].second) listeners_[i].second(incoming, outgoing);
}

void CameraActivatedEvent::Compact() {
    // Invoke can nest: when an inner call ends at depth 2 the count is still 1, so erasing waits
    // for the outer one.
    if (invoking_ > 0) return;
    std::erase_if(listeners_, [](const auto& l) { return l.first == 0; });
}

}  // namespace trackside::vcam
