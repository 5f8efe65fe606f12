#pragma once
// Told when a virtual camera becomes live: the new camera and the one it replaces (nullptr
// when none was live). Listeners run in the order they were added; a listener may add or
// remove listeners while it runs.
#include <deque>
#include <functional>
#include <utility>

namespace trackside::vcam {

class VirtualCamera;

class CameraActivatedEvent {
  public:
    using Listener = std::function<void(VirtualCamera* incoming, VirtualCamera* outgoing)>;

    // Returns a handle for RemoveListener.
    int AddListener(Listener listener);
    void RemoveListener(int handle);
    void Invoke(VirtualCamera* incoming, VirtualCamera* outgoing);

  private:
    void Compact();
    // A deque keeps a running listener in place while others are added.
    std::deque<std::pair<int, Listener>> listeners_;
    int nextHandle_ = 1;
    int invoking_ = 0;
};

}  // namespace trackside::vcam
