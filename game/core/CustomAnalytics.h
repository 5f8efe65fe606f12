#pragma once
// The game's one way to send design events. A failed send is logged, never thrown: analytics
// must never stop play.
#include <string>

namespace trackside {

// The one place through which the game sends its design events.
class CustomAnalytics {
public:
    static inline bool isInitiated = false;
    static inline int ConsentValue = -1;

    // Spaces become underscores; logs "Analytics: <id>" or the error line. Never throws.
    static void eventMessage(const std::string& msg);
    static int getConsentValue();
};

}  // namespace trackside
