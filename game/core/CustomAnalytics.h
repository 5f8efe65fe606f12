#pragma once
// The game's one way to send design events. A failed send is logged, never thrown: analytics
// must never stop play.
#include <string>

namespace trackside {

namespace engine {
class World;
}

// The one place through which the game sends its design events.
class CustomAnalytics {
  public:
    // The current world's analytics client has been started.
    static bool isInitiated();
    static void MarkInitiated(engine::World& world);

    // Spaces become underscores; logs "Analytics: <id>" or the error line. Never throws.
    static void eventMessage(const std::string& msg);
    static int getConsentValue();
};

}  // namespace trackside
