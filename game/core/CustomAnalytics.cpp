#include "game/core/CustomAnalytics.h"

#include <algorithm>

#include "analytics/AnalyticsClient.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace trackside {

void CustomAnalytics::eventMessage(const std::string& msg) {
    std::string id = msg;
    std::replace(id.begin(), id.end(), ' ', '_');
    std::string error;
    analytics::AnalyticsClient* client = analytics::Client();
    if (!client) error = "the analytics service is not available";
    else if (client->SendDesignEvent(id, error)) {
        engine::Log::Info("Analytics: " + id);
        return;
    }
    engine::Log::Info("Analytics: Error in Analytics: " + error);
}

int CustomAnalytics::getConsentValue() {
    if (ConsentValue <= 1) ConsentValue = engine::Prefs::GetInt("ConsentValue", 0);
    return ConsentValue;
}

}  // namespace trackside
