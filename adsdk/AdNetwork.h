#pragma once
// The simulated ad network of one world (world.Service<AdNetwork>()). Loads and the
// initialisation complete on the real-time clock after the latencies of AdSettings; a load is
// filled by a draw of the network's own seeded generator, in the order the loads fall due.
// Everything the network reports runs on its callback thread while the main thread waits, in
// the service phase of the frame the happening falls in; work carried over with RunOnMainThread
// runs in the service phase of the next frame. The shown adverts are the overlay's.
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

#include "adsdk/AdSettings.h"
#include "adsdk/AdTypes.h"

namespace trackside::engine {
class World;
}

namespace trackside::adsdk {

class Ad;
class AdOverlay;
class CallbackThread;

class AdNetwork {
  public:
    explicit AdNetwork(engine::World& world);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    const AdSettings& settings() const { return settings_; }
    engine::World& world() { return world_; }

    // Completes after the initialisation latency; `onComplete` runs on the callback thread.
    // A second call while one is pending or done is ignored.
    void Initialize(std::function<void()> onComplete);
    bool IsInitialized() const { return initialized_; }

    // Runs `work` on the main thread in the next frame. Callable from any thread.
    void RunOnMainThread(std::function<void()> work);

    // --- Used by the ads and the overlay (main thread)
    int RequestLoad(AdFormat format, const AdRequest& request, Ad& ad);
    void CancelLoad(int handle);
    // Runs the callback on the callback thread and waits for it; an empty callback is skipped.
    void Deliver(const std::function<void()>& callback);
    AdOverlay& overlay() { return *overlay_; }

  private:
    struct PendingLoad {
        int handle = 0;
        double due = 0.0;
        AdFormat format = AdFormat::Banner;
        Ad* ad = nullptr;
        std::optional<glm::vec4> colour;
        std::string caption;
    };

    void ServicePhase();
    void RunCarriedOver();
    void CompleteDueLoads(double now);
    double Now() const;

    engine::World& world_;
    AdSettings settings_;
    std::mt19937 random_;
    std::unique_ptr<CallbackThread> callbackThread_;
    std::unique_ptr<AdOverlay> overlay_;

    std::optional<double> initDue_;
    std::function<void()> onInitialized_;
    bool initialized_ = false;

    std::vector<PendingLoad> loads_;  // in request order
    int nextHandle_ = 1;

    std::mutex carriedMutex_;
    std::vector<std::function<void()>> carried_;
    std::vector<std::function<void()>> running_;

    int hook_ = 0;
    int backKeyHook_ = 0;
};

}  // namespace trackside::adsdk
