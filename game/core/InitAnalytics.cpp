/*
 * Starts the analytics client and only then marks the world as initiated, so without a service the
 * flag stays false and play goes on.
 */
#include "game/core/InitAnalytics.h"

#include "analytics/AnalyticsClient.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/core/CustomAnalytics.h"

namespace trackside {

TRACKSIDE_TYPE(InitAnalytics, engine::Behaviour) {}

void InitAnalytics::Start() {
    analytics::AnalyticsClient* client = analytics::Client();
    if (!client) {
        engine::Log::Info("Analytics: no analytics service; events are not sent");
        return;
    }
    client->Start();
    CustomAnalytics::MarkInitiated(world());
}

}  // namespace trackside
