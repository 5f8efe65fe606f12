/*
 * Runs callbacks on a dedicated thread, one at a time, with the caller blocked until each is done.
 * job_ is the handshake under mutex_: Deliver sets it, Run clears it, and both sides sleep on the
 * one condition variable wake_.
 */
#include "adsdk/CallbackThread.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace trackside::adsdk {

// thread_ is declared last, so the mutex, condition variable and flags exist before Run touches
// them.
CallbackThread::CallbackThread() : thread_([this] { Run(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CallbackThread::Deliver(const std::function<void()>& callback) {
    if (!callback) return;
    if (IsCallbackThread()) {
        // Waiting on ourselves would never end.
        engine::Log::Error(
            "An ad callback asked the network for more; carry it over to the main thread");
        return;
    }
    std::unique_lock lock(mutex_);
    // A pointer is enough: this call does not return, and so keeps callback alive, until Run has
    // cleared job_.
    job_ = &callback;
    wake_.notify_all();
    wake_.wait(lock, [this] { return job_ == nullptr; });
}

void CallbackThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || job_ != nullptr; });
        // A pending job goes before stop_, so its waiting caller is released.
        if (job_) {
            // The main thread waits for us: the callback may read what it wrote before.
            lock.unlock();
            try {
                (*job_)();
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("Ad callback failed: ") + e.what());
            } catch (...) {
                engine::Log::Error("Ad callback failed");
            }
            lock.lock();
            job_ = nullptr;
            wake_.notify_all();
        } else if (stop_) {
            return;
        }
    }
}

}  // namespace trackside::adsdk
