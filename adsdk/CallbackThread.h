#pragma once
// The network's own thread, on which every ad callback runs. The main thread hands it one
// delivery at a time and waits until the callback has returned, so the frame in which a
// callback happens never depends on thread timing; what the callback carries over to the main
// thread is run in the next frame.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace trackside::adsdk {

class CallbackThread {
  public:
    CallbackThread();
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    // Runs `callback` on the thread and returns when it has finished. An exception it throws
    // is logged there.
    void Deliver(const std::function<void()>& callback);

    bool IsCallbackThread() const { return std::this_thread::get_id() == thread_.get_id(); }

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    const std::function<void()>* job_ = nullptr;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace trackside::adsdk
