#pragma once
// What every ad of the network shares: its unit, its callbacks and its load. An ad belongs to
// the main thread; its callbacks run on the network's callback thread.
#include <memory>
#include <optional>
#include <string>

#include "adsdk/AdTypes.h"
#include "adsdk/Advert.h"

namespace trackside::adsdk {

class AdNetwork;

enum class AdState { Idle, Loading, Loaded, Failed, Shown };

class Ad {
  public:
    Ad(AdNetwork& network, AdFormat format, std::string unitId);
    virtual ~Ad();
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    // Attach callbacks here before loading.
    AdEvents& Events() { return *events_; }
    const std::string& unitId() const { return unitId_; }
    AdState state() const { return state_; }
    bool IsLoaded() const { return state_ == AdState::Loaded; }

    // Starts a load (dropping one in flight); it completes after the format's latency.
    void LoadAd(const AdRequest& request);

    // Called by the network when the load completes: the advert, or nullptr with the error.
    void LoadFinished(const Advert* advert, const AdError& error);

  protected:
    AdNetwork& network() { return network_; }
    const Advert& advert() const { return *advert_; }
    // A filled load has just landed (on the main thread, before the loaded callback).
    virtual void Filled() {}
    void MarkShown() { state_ = AdState::Shown; }
    std::shared_ptr<AdEvents> SharedEvents() const { return events_; }
    void CancelLoad();

  private:
    AdNetwork& network_;
    AdFormat format_;
    std::string unitId_;
    std::shared_ptr<AdEvents> events_ = std::make_shared<AdEvents>();
    AdState state_ = AdState::Idle;
    std::optional<Advert> advert_;
    int load_ = 0;  // handle of the load in flight
};

}  // namespace trackside::adsdk
