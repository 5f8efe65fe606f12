/*
 * Fills an AdSettings from the engine's settings one key at a time, starting from the defaults in
 * the struct. Each number is checked before it is stored, so one bad value costs just its own key
 * and the rest still apply.
 */
#include "adsdk/AdSettings.h"

#include <cmath>
#include <sstream>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace trackside::adsdk {

namespace {

void OutOfRange(const engine::Settings& settings, const char* key, double value,
                const char* range) {
    std::ostringstream text;
    text << settings.Source(key) << ": \"" << key << "\" is " << value << ", not " << range
         << "; using the default";
    engine::Log::Error(text.str());
}

// `out` holds the default on entry and serves as the fallback of the lookup. It is overwritten
// after the check, so a bad value leaves it as it was. The finite test is there for infinity,
// which would pass as 0 or more and never fall due.
void ReadSeconds(const engine::Settings& settings, const char* key, double& out) {
    const double v = settings.GetNumber(key, out);
    if (std::isfinite(v) && v >= 0.0)
        out = v;
    else
        OutOfRange(settings, key, v, "a time of 0 seconds or more");
}

}  // namespace

double AdSettings::Latency(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner:
            return bannerLatency;
        case AdFormat::Interstitial:
            return interstitialLatency;
        case AdFormat::Rewarded:
            return rewardedLatency;
    }
    return 0.0;
}

AdSettings AdSettings::Read(const engine::Settings& settings) {
    AdSettings s;
    ReadSeconds(settings, "ads.latency.init", s.initLatency);
    ReadSeconds(settings, "ads.latency.banner", s.bannerLatency);
    ReadSeconds(settings, "ads.latency.interstitial", s.interstitialLatency);
    ReadSeconds(settings, "ads.latency.rewarded", s.rewardedLatency);
    ReadSeconds(settings, "ads.rewardedCountdown", s.rewardedCountdown);
    const double fill = settings.GetNumber("ads.fillRate", s.fillRate);
    // Written as a test for the good range so that NaN, which fails every comparison, ends up in
    // the error branch.
    if (fill >= 0.0 && fill <= 1.0)
        s.fillRate = fill;
    else
        OutOfRange(settings, "ads.fillRate", fill, "in 0..1");
    const int seed = settings.GetInt("ads.seed", static_cast<int>(s.seed));
    // Checked before the cast, which would turn -1 into 4294967295.
    if (seed >= 0)
        s.seed = static_cast<uint32_t>(seed);
    else
        OutOfRange(settings, "ads.seed", seed, "0 or more");
    s.reward.type = settings.GetString("ads.reward.type", s.reward.type);
    const int amount = settings.GetInt("ads.reward.amount", s.reward.amount);
    if (amount >= 0)
        s.reward.amount = amount;
    else
        OutOfRange(settings, "ads.reward.amount", amount, "0 or more");
    return s;
}

}  // namespace trackside::adsdk
