/*
 * Queues loads, initialisation and work from other threads, and moves them on once a frame in the
 * service phase: carried-over work first, then the initialisation, then the loads that are due,
 * and the overlay last. Because carried-over work goes first, anything a callback queues during
 * the phase waits for the next frame. A pending load points to its ad without owning it, so an ad
 * must cancel its load before it dies, as its destructor does.
 */
#include "adsdk/AdNetwork.h"

#include <array>
#include <charconv>
#include <string_view>

#include "adsdk/Ad.h"
#include "adsdk/AdOverlay.h"
#include "adsdk/Advert.h"
#include "adsdk/CallbackThread.h"
#include "engine/World.h"

namespace trackside::adsdk {

namespace {

// Small margin so that latencies summed from float frame steps still fall due on time.
constexpr double kDueTolerance = 1e-6;

struct Advertiser {
    const char* name;
    glm::vec4 colour;
};

constexpr std::array<Advertiser, 6> kAdvertisers{{
    {"Hilltop Tea", {0.35f, 0.55f, 0.25f, 1.0f}},
    {"Bluewater Ferries", {0.15f, 0.35f, 0.70f, 1.0f}},
    {"Redbrick Bakery", {0.70f, 0.25f, 0.20f, 1.0f}},
    {"Northgate Cycles", {0.85f, 0.60f, 0.10f, 1.0f}},
    {"Quarry Lane Books", {0.45f, 0.30f, 0.55f, 1.0f}},
    {"Sunny Orchard Jams", {0.90f, 0.45f, 0.30f, 1.0f}},
}};

// "RRGGBB" to a colour; nothing for any other text.
std::optional<glm::vec4> ParseHexColour(std::string_view hex) {
    if (hex.size() != 6) return std::nullopt;
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // from_chars stops at the first character that is no hex digit, so the end is checked too:
    // "12G456" would otherwise pass as 0x12. "FF8000" gives 1.0, 128/255 and 0.0.
    if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    return glm::vec4(((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
                     (value & 0xFF) / 255.0f, 1.0f);
}

}  // namespace

AdNetwork::AdNetwork(engine::World& world)
    : world_(world),
      settings_(AdSettings::Read(world.settings())),
      random_(settings_.seed),
      callbackThread_(std::make_unique<CallbackThread>()),
      overlay_(std::make_unique<AdOverlay>(*this)) {
    loads_.reserve(16);
    carried_.reserve(8);
    running_.reserve(8);
    hook_ = world_.AddPhaseHook(engine::FramePhase::Services, [this] { ServicePhase(); });
    backKeyHook_ =
        world_.AddPhaseHook(engine::FramePhase::Input, [this] { overlay_->TakeBackKey(); });
}

AdNetwork::~AdNetwork() {
    // Both hooks capture this network and use the overlay, so they go before it does.
    world_.RemovePhaseHook(hook_);
    world_.RemovePhaseHook(backKeyHook_);
    overlay_.reset();
    callbackThread_.reset();
}

double AdNetwork::Now() const {
    return world_.time().frameStartRealTime;
}

void AdNetwork::Initialize(std::function<void()> onComplete) {
    // initDue_ is cleared on completion, so both tests are needed to ignore a call while pending
    // and one after it.
    if (initDue_ || initialized_) return;
    onInitialized_ = std::move(onComplete);
    initDue_ = Now() + settings_.initLatency;
}

void AdNetwork::RunOnMainThread(std::function<void()> work) {
    std::lock_guard lock(carriedMutex_);
    carried_.push_back(std::move(work));
}

int AdNetwork::RequestLoad(AdFormat format, const AdRequest& request, Ad& ad) {
    PendingLoad load;
    load.handle = nextHandle_++;
    load.due = Now() + settings_.Latency(format);
    load.format = format;
    load.ad = &ad;
    // A missing or unreadable colour leaves load.colour empty, and the advertiser's own colour is
    // used when the load is filled.
    if (auto it = request.extras.find("color_bg"); it != request.extras.end())
        load.colour = ParseHexColour(it->second);
    for (const std::string& keyword : request.keywords)
        load.caption += (load.caption.empty() ? "" : ", ") + keyword;
    loads_.push_back(std::move(load));
    return loads_.back().handle;
}

void AdNetwork::CancelLoad(int handle) {
    std::erase_if(loads_, [handle](const PendingLoad& l) { return l.handle == handle; });
}

void AdNetwork::Deliver(const std::function<void()>& callback) {
    callbackThread_->Deliver(callback);
}

void AdNetwork::ServicePhase() {
    RunCarriedOver();
    const double now = Now();
    if (initDue_ && now + kDueTolerance >= *initDue_) {
        initDue_.reset();
        initialized_ = true;
        Deliver(onInitialized_);
    }
    CompleteDueLoads(now);
    overlay_->Tick();
}

void AdNetwork::RunCarriedOver() {
    {
        std::lock_guard lock(carriedMutex_);
        if (carried_.empty()) return;
        // The lock covers just the swap, so work that itself calls RunOnMainThread does not
        // deadlock; what it adds lands in carried_ for the next frame. running_ was cleared after
        // the last run, so carried_ starts empty.
        running_.swap(carried_);
    }
    for (auto& work : running_) world_.Guard(nullptr, "ad callback", [&work] { work(); });
    running_.clear();
}

void AdNetwork::CompleteDueLoads(double now) {
    for (;;) {
        // The earliest due load first; equal times in request order.
        auto next = loads_.end();
        // The strict comparison keeps the earlier request on a tie: loads due at 3.0, 2.0 and 2.0
        // complete as second, third, first. The search starts anew on each pass because
        // LoadFinished calls out to ad code that may change the list.
        for (auto it = loads_.begin(); it != loads_.end(); ++it)
            if (now + kDueTolerance >= it->due && (next == loads_.end() || it->due < next->due))
                next = it;
        if (next == loads_.end()) return;
        // Taken off the list before it is reported, so the load cannot complete twice.
        PendingLoad load = std::move(*next);
        loads_.erase(next);

        if (load.ad->unitId().empty()) {
            load.ad->LoadFinished(nullptr, AdError{"Invalid ad unit id"});
            continue;
        }
        if (!world_.device().reachable) {
            load.ad->LoadFinished(nullptr, AdError{"Network error"});
            continue;
        }
        // Dropping 8 of the 32 random bits leaves 24, and scaling by 1/2^24 gives a draw from 0 up
        // to but not including 1. A fill rate of 1 therefore fills every draw and 0 fills none.
        // The failures above use no random number, a missed fill uses one and a fill two, so
        // adding a draw shifts all later results for the same seed.
        const double draw = static_cast<double>(random_() >> 8) * (1.0 / 16777216.0);
        if (draw >= settings_.fillRate) {
            load.ad->LoadFinished(nullptr, AdError{"No fill"});
            continue;
        }
        const Advertiser& who = kAdvertisers[random_() % kAdvertisers.size()];
        Advert advert{who.name, load.colour.value_or(who.colour), std::move(load.caption)};
        load.ad->LoadFinished(&advert, AdError{});
    }
}

}  // namespace trackside::adsdk
