/*
 * Sends design events through the analytics client and keeps the started flag and consent value in
 * a service of the current world.
 */
#include "game/core/CustomAnalytics.h"

#include <algorithm>

#include "analytics/AnalyticsClient.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"

namespace trackside {

namespace {
// What the analytics layer remembers, per world: a new world starts uninitiated.
struct AnalyticsState {
    explicit AnalyticsState(engine::World&) {}
    bool isInitiated = false;
    int ConsentValue = -1;
};
}  // namespace

bool CustomAnalytics::isInitiated() {
    const engine::World* world = engine::World::TryCurrent();
    // FindService may give null, so with no world or no state yet the answer is simply false.
    const AnalyticsState* state = world ? world->FindService<AnalyticsState>() : nullptr;
    return state && state->isInitiated;
}

void CustomAnalytics::MarkInitiated(engine::World& world) {
    world.Service<AnalyticsState>().isInitiated = true;
}

void CustomAnalytics::eventMessage(const std::string& msg) {
    std::string id = msg;
    // "Level 3 start" is sent, and logged, as "Level_3_start".
    std::replace(id.begin(), id.end(), ' ', '_');
    std::string error;
    analytics::AnalyticsClient* client = analytics::Client();
    if (!client)
        error = "the analytics service is not available";
    else if (client->SendDesignEvent(id, error)) {
        engine::Log::Info("Analytics: " + id);
        return;
    }
    engine::Log::Info("Analytics: Error in Analytics: " + error);
}

int CustomAnalytics::getConsentValue() {
    engine::World* world = engine::World::TryCurrent();
    // With no world there is nowhere to keep the value, so the saved preference is read directly,
    // 0 if none was saved.
    if (!world) return engine::Prefs::GetInt("ConsentValue", 0);
    int& consent = world->Service<AnalyticsState>().ConsentValue;
    if (consent <= 1) consent = engine::Prefs::GetInt("ConsentValue", 0);
    return consent;
}

}  // namespace trackside
